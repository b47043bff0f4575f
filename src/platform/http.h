#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/routine/routine.h"

namespace quillo::platform {

class Form;
class Transfer;
class TransferPool;

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Post, Delete };

/// A request for an http, https or file address. An empty address fails as with no network.
struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    std::string body;
    HttpHeaders headers;
    float timeoutSeconds = 30;           ///< for the whole request, in real time; 0 sets no limit
    float stallSeconds = 0;              ///< fails once no byte has moved for this long, to a second or so; 0 never
    std::size_t maxBodyBytes = 1 << 20;  ///< a longer reply is a failure

    static HttpRequest get(std::string url);
    static HttpRequest post(std::string url, const Form& form);
};

/// How a request ended.
struct HttpResponse {
    int status = 0;     ///< 0 when no whole reply came; 200 for a file that was read
    std::string error;  ///< why it failed, an error status included; never holds the address's query
    HttpHeaders headers;
    std::string body;

    /// A whole reply came, with a status of 200 to 299.
    bool ok() const { return error.empty(); }

    /// The value of a header, whatever the case of its name; empty when there is none.
    std::string_view header(std::string_view name) const;
};

/// A request in flight, which ends when this is destroyed. A routine keeps one as a local and awaits `finished()`.
class [[nodiscard]] HttpCall {
public:
    explicit HttpCall(std::unique_ptr<Transfer> transfer);
    HttpCall(HttpCall&&) noexcept;
    HttpCall& operator=(HttpCall&&) noexcept;
    ~HttpCall();

    bool done() const;
    engine::Wait finished() const {
        return engine::until([this] { return done(); });
    }

    /// The share of the reply that has come, from 0 to 1.
    float progress() const;

    /// Complete once `done()`.
    const HttpResponse& response() const;

private:
    std::unique_ptr<Transfer> transfer;
};

/// The HTTP client. Requests advance once a frame, and nothing is set up before the first one.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    Http();
    ~Http();

    HttpCall start(HttpRequest request);

    /// Calls back in a later frame. The request ends, without a call, if `owner` is destroyed first.
    void send(const engine::Object& owner, HttpRequest request, Callback callback);

    /// Sends a request whose outcome nobody looks at. Only one that cannot be made at all is logged.
    void sendAndForget(HttpRequest request);

    /// Blocks until the request has ended.
    HttpResponse perform(HttpRequest request);

    /// Advances the requests and calls back for those that have ended.
    void poll();

    /// Whether any request is in flight.
    bool busy() const;

    /// Blocks until no request is in flight or `seconds` of real time have passed. Callbacks wait for the next poll.
    void waitUntilIdle(float seconds = kLongestWait);

    /// Shortens the time-outs and stall limits of all later requests that have them, so that a stalled server can be
    /// tried out.
    void limitTimeouts(float seconds) { timeoutLimit = seconds; }

private:
    static constexpr float kLongestWait = 600;

    struct Pending;

    void dropOrphans();

    std::shared_ptr<TransferPool> pool;
    std::vector<Pending> pending;
    float timeoutLimit = kLongestWait;
};

/// The running platform's HTTP client.
Http& http();

}  // namespace quillo::platform
