/*
 * Drives libcurl for single requests that share one multi handle. A transfer sets up its easy
 * handle and joins the pool when constructed. From then on advance() moves the data, libcurl hands
 * bytes back through static callbacks, and finish() turns the outcome into a response. Having no
 * easy handle is what marks a transfer as done, so finish() reads all it needs before release()
 * gives the handle up. The pool's running count goes up in the constructor and down in release().
 */
#include "platform/http_transfer.h"

#include <fmt/format.h>

#include <algorithm>
#include <new>

#include "platform/curl_library.h"
#include "platform/url.h"

namespace quillo::platform {
namespace {

constexpr int kLongestSleepMs = 50;
constexpr long kMostRedirects = 5;
constexpr int kStatusOk = 200;

// Integer division keeps the hundreds: 204 / 100 is 2 and passes, 304 / 100 is 3 and does not.
bool isSuccess(long status) {
    return status / 100 == 2;
}

// With no flags set, libcurl's parser guesses no scheme, so an address without one is refused
// here.
bool isWellFormed(const CurlLibrary& curl, const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl.url(), curl.url_cleanup);
    return curl.url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
}

}  // namespace

TransferPool::TransferPool(const CurlLibrary& curl) : curl(curl) {
    curl.global_init(CURL_GLOBAL_DEFAULT);
    multi = curl.multi_init();
    if (!multi) throw std::bad_alloc();
}

// Each transfer that uses the pool holds a shared pointer to it, so their easy handles are gone
// before the multi handle is.
TransferPool::~TransferPool() {
    curl.multi_cleanup(multi);
    curl.global_cleanup();
}

void TransferPool::advance() {
    if (!busy()) return;
    int count = 0;
    curl.multi_perform(multi, &count);
    while (const CURLMsg* message = curl.multi_info_read(multi, &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* transfer = nullptr;
        curl.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The message does not outlive the removal of its handle, which finish() brings about, so
        // the result is passed by value.
        static_cast<Transfer*>(transfer)->finish(message->data.result);
    }
}

void TransferPool::waitAndAdvance() {
    // The poll sleeps its full time even when nothing is running, so a caller that loops should
    // check busy() first.
    curl.multi_poll(multi, nullptr, 0, kLongestSleepMs, nullptr);
    advance();
}

// With no pool and no easy handle, such a transfer is done from the start.
Transfer::Transfer(std::string error) {
    response.error = std::move(error);
}

Transfer::Transfer(std::shared_ptr<TransferPool> pool, HttpRequest request)
    : pool(std::move(pool)), request(std::move(request)), easy(this->pool->curl.easy_init()) {
    if (!easy) throw std::bad_alloc();
    configure();
    // Counted before anything can fail, because finish() ends in release(), which counts down
    // again.
    ++this->pool->running;
    if (!isWellFormed(this->pool->curl, this->request.url)) {
        finish(CURLE_URL_MALFORMAT);
    } else if (curl().multi_add_handle(this->pool->multi, easy) != CURLM_OK) {
        finish(CURLE_FAILED_INIT);
    }
}

Transfer::~Transfer() {
    release();
}

const CurlLibrary& Transfer::curl() const {
    return pool->curl;
}

void Transfer::configure() {
    // advance() finds the transfer again through this pointer, so the object must stay at one
    // address.
    curl().easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl().easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // An address that starts with "https:" may be redirected only to https, and file is in neither
    // list, so no redirect leads to a local file.
    curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
    curl().easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    if (request.timeoutSeconds > 0) {
        // libcurl takes 0 as no limit, so 0.0004 s, which truncates to 0 ms, is raised to 1 ms.
        curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
    }
    if (request.stallSeconds > 0) {
        curl().easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl().easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::onProgress);
        curl().easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    }
    // Refuses a reply whose announced length is too great; onBody() catches one that announces
    // none.
    curl().easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
    curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Breaking a request off must not wait for a slow name look-up.
    curl().easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    curl().easy_setopt(easy, CURLOPT_WRITEDATA, this);

    switch (request.method) {
        case HttpMethod::Get:
            // Only here: a redirected POST would go on as a GET, and succeed without its body.
            curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            break;
        case HttpMethod::Post:
            curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            // libcurl does not copy the body, so it points into the request member, which lives as
            // long as the handle.
            curl().easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.c_str());
            break;
        case HttpMethod::Delete:
            curl().easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "DELETE");
            break;
    }
    for (const auto& [name, value] : request.headers) {
        // libcurl copies the string, so the formatted temporary may go, but the list itself must
        // last until release().
        headerList = curl().slist_append(headerList, fmt::format("{}: {}", name, value).c_str());
    }
    curl().easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
}

std::size_t Transfer::onBody(char* data, std::size_t, std::size_t size, Transfer* self) {
    // Taking fewer bytes than offered makes libcurl fail with CURLE_WRITE_ERROR, which finish()
    // reports as a reply that is too long.
    if (self->response.body.size() + size > self->request.maxBodyBytes) return 0;
    self->response.body.append(data, size);
    return size;
}

// libcurl calls this while bytes move, and about once a second while none do.
int Transfer::onProgress(Transfer* self, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded) {
    const auto now = std::chrono::steady_clock::now();
    if (downloaded + uploaded != self->bytesMoved) {
        self->bytesMoved = downloaded + uploaded;
        self->movedAt = now;
    }
    self->stalled = now - self->movedAt > std::chrono::duration<float>(self->request.stallSeconds);
    return self->stalled ? 1 : 0;
}

// An unknown length gives 0 until the end: 256 bytes of 1024 is 0.25, but 256 of an unannounced
// total is 0.
float Transfer::progress() const {
    if (done()) return response.ok() ? 1.0f : 0.0f;
    curl_off_t total = 0;
    curl().easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    return total > 0 ? std::min(1.0f, static_cast<float>(response.body.size()) / static_cast<float>(total)) : 0.0f;
}

void Transfer::finish(CURLcode result) {
    std::string reason;
    if (result == CURLE_OK) {
        long status = 0;
        curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // A file transfer has no response code, so a completed read is given 200.
        response.status = request.url.starts_with("file:") ? kStatusOk : static_cast<int>(status);
        // The -1 asks for the last request in a chain of redirects, so headers of earlier hops are
        // left out.
        for (curl_header* header = nullptr; (header = curl().easy_nextheader(easy, CURLH_HEADER, -1, header));) {
            response.headers.emplace_back(header->name, header->value);
        }
        if (!isSuccess(response.status)) reason = fmt::format("HTTP status {}", response.status);
    } else {
        const bool tooLong = result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED;
        if (tooLong) {
            reason = fmt::format("The reply is longer than {} bytes", request.maxBodyBytes);
        } else if (stalled) {
            reason = fmt::format("Nothing came for {} s", request.stallSeconds);
        } else {
            reason = curl().easy_strerror(result);
        }
        // A broken transfer drops its partial body, whereas a 404 keeps status, headers and body
        // and only gains an error.
        response.body = {};
    }
    if (!reason.empty()) response.error = fmt::format("{}: {}", loggableUrl(request.url), reason);
    release();
}

// Runs from finish() and again from the destructor; the null handle makes the second call do
// nothing. The header list is freed last because the easy handle refers to it.
void Transfer::release() {
    if (!easy) return;
    curl().multi_remove_handle(pool->multi, easy);
    curl().easy_cleanup(std::exchange(easy, nullptr));
    curl().slist_free_all(std::exchange(headerList, nullptr));
    --pool->running;
}

}  // namespace quillo::platform
