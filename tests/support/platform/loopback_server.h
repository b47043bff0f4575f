#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http.h"

namespace quillo {

/// An HTTP server on 127.0.0.1 that records every request and answers as scripted; other paths get 404.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string target;  ///< path and query, exactly as sent
        std::string body;
        platform::HttpHeaders headers;

        /// Empty when the request has no such header.
        std::string header(std::string_view name) const;
    };

    enum class Delivery {
        Whole,
        CutShort,  ///< announces the whole body, sends half of it and hangs up
        Held,      ///< sends half of the body, and the rest after `release()`
        Trickle,   ///< sends the body in ten pieces, `kTrickleGap` apart
        Endless,   ///< sends the body again and again, one byte each `kTrickleGap`, until `release()`
    };

    static constexpr std::chrono::milliseconds kTrickleGap{300};

    struct Reply {
        std::string body;
        int status = 200;
        platform::HttpHeaders headers;
        Delivery delivery = Delivery::Whole;
    };

    LoopbackServer();
    ~LoopbackServer();

    int port() const;

    /// "http://127.0.0.1:PORT", followed by `path`.
    std::string url(std::string_view path = {}) const;

    /// Sets the answer to every later request for a path, whatever its method and query.
    void reply(const std::string& path, Reply reply);

    /// Lets held replies, and all later ones, finish.
    void release();

    /// The requests so far, in order of arrival.
    std::vector<Request> requests() const;
    std::vector<std::string> targets() const;
    void forgetRequests();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace quillo
