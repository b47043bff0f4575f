/*
 * Sends HTTP requests over a shared pool of transfers and brings the answers back to their
 * senders. start() checks a request and makes the transfer; send() and sendAndForget() keep the
 * call in a list, while perform() waits for it on the spot. Callbacks run only in poll(), which
 * has to be called regularly for transfers to advance and answers to arrive. A request whose owner
 * is gone is dropped unanswered.
 */
#include "platform/http.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "engine/base/log.h"
#include "engine/base/object.h"
#include "platform/curl_library.h"
#include "platform/http_transfer.h"
#include "platform/url.h"

namespace quillo::platform {
namespace {

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// A line break in a value would end the header early and turn the rest into a header of its own.
bool hasLineBreak(const HttpHeaders& headers) {
    return std::any_of(headers.begin(), headers.end(),
                       [](const auto& header) { return header.second.find_first_of("\r\n") != std::string::npos; });
}

}  // namespace

HttpRequest HttpRequest::get(std::string url) {
    return {.url = std::move(url)};
}

HttpRequest HttpRequest::post(std::string url, const Form& form) {
    return {.url = std::move(url),
            .method = HttpMethod::Post,
            .body = form.encoded(),
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}}};
}

std::string_view HttpResponse::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        // The first match wins, and the view points into this response. A header that is missing
        // and one that is empty look the same.
        if (equalIgnoringCase(key, name)) return value;
    }
    return {};
}

// Needs a real transfer, since the methods below use it without a test. For the same reason a call
// that was moved from must not be asked anything.
HttpCall::HttpCall(std::unique_ptr<Transfer> transfer) : transfer(std::move(transfer)) {}
HttpCall::HttpCall(HttpCall&&) noexcept = default;
HttpCall& HttpCall::operator=(HttpCall&&) noexcept = default;
HttpCall::~HttpCall() = default;

bool HttpCall::done() const {
    return transfer->done();
}

float HttpCall::progress() const {
    return transfer->progress();
}

const HttpResponse& HttpCall::response() const {
    return transfer->response;
}

/// A request that the client keeps for its sender. One that was sent and forgotten has no callback and no owner.
struct Http::Pending {
    HttpCall call;
    engine::Handle<const engine::Object> owner;
    Callback callback;

    // The callback is tested because a forgotten request never had an owner and would otherwise be
    // dropped at the next poll.
    bool orphaned() const { return callback && !owner; }
};

Http::Http() = default;
Http::~Http() = default;

HttpCall Http::start(HttpRequest request) {
    // Failures in this method come back as a call that carries a message, so callers handle them
    // like a failed transfer.
    if (request.url.empty()) return HttpCall(std::make_unique<Transfer>("No address is set for this service"));
    if (hasLineBreak(request.headers)) return HttpCall(std::make_unique<Transfer>("A header holds a line break"));
    if (!pool) {
        const CurlLibrary* curl = CurlLibrary::open();
        if (!curl) return HttpCall(std::make_unique<Transfer>("The network library cannot be opened"));
        pool = std::make_shared<TransferPool>(*curl);
    }
    for (float* limit : {&request.timeoutSeconds, &request.stallSeconds}) {
        // Caps positive limits only. With a timeoutLimit of 5, 30 becomes 5, 3 stays 3 and 0 stays
        // 0.
        if (*limit > 0) *limit = std::min(*limit, timeoutLimit);
    }
    return HttpCall(std::make_unique<Transfer>(pool, std::move(request)));
}

void Http::send(const engine::Object& owner, HttpRequest request, Callback callback) {
    // The callback never runs inside send(): even a request that failed at once waits for the next
    // poll().
    pending.push_back({start(std::move(request)), &owner, std::move(callback)});
}

void Http::sendAndForget(HttpRequest request) {
    if (request.url.empty()) return;
    HttpCall call = start(std::move(request));
    // Nobody will look at this response, so a request that could not start is logged here.
    if (call.done()) {
        engine::log::warning("[Http] {}", call.response().error);
    } else {
        pending.push_back({std::move(call)});
    }
}

HttpResponse Http::perform(HttpRequest request) {
    // The loop below uses the pool, which may not exist if start() gave up early; such a call has
    // to be done from the beginning. Waiting advances the pool's other transfers as well, but
    // their callbacks still wait for poll().
    const HttpCall call = start(std::move(request));
    while (!call.done()) pool->waitAndAdvance();
    return call.response();
}

void Http::poll() {
    dropOrphans();
    // There may be no pool while failed calls are waiting, and those are still delivered below.
    if (pool) pool->advance();

    // A callback may send, which changes the list, or destroy the owner of the next.
    std::vector<Pending> ended;
    for (auto entry = pending.begin(); entry != pending.end();) {
        if (entry->call.done()) {
            ended.push_back(std::move(*entry));
            entry = pending.erase(entry);
        } else {
            ++entry;
        }
    }
    for (const Pending& entry : ended) {
        // The owner is tested again, as a callback earlier in this loop may have destroyed it.
        if (entry.owner && entry.callback) entry.callback(entry.call.response());
    }
}

bool Http::busy() const {
    return pool && pool->busy();
}

void Http::waitUntilIdle(float seconds) {
    dropOrphans();
    if (!busy()) return;
    // A steady clock keeps the wait right when the wall clock is changed. No callbacks run here,
    // so finished requests stay listed until poll().
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (busy() && std::chrono::steady_clock::now() < deadline) pool->waitAndAdvance();
}

void Http::dropOrphans() {
    std::erase_if(pending, [](const Pending& entry) { return entry.orphaned(); });
}

}  // namespace quillo::platform
