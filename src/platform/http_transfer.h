#pragma once

#include <curl/curl.h>

#include <chrono>
#include <memory>

#include "platform/http.h"

namespace quillo::platform {

struct CurlLibrary;

/// libcurl's multi handle: runs any number of transfers side by side. Only the HTTP client uses this file.
class TransferPool {
public:
    explicit TransferPool(const CurlLibrary& curl);
    TransferPool(const TransferPool&) = delete;
    ~TransferPool();

    bool busy() const { return running > 0; }

    /// Does what can be done without waiting.
    void advance();

    /// Sleeps until a transfer can go on, but only for a moment, and then advances.
    void waitAndAdvance();

private:
    friend class Transfer;

    const CurlLibrary& curl;
    CURLM* multi = nullptr;
    int running = 0;
};

/// One request and its reply. Destroying it breaks the request off.
class Transfer {
public:
    /// A request that failed before it could be sent.
    explicit Transfer(std::string error);
    Transfer(std::shared_ptr<TransferPool> pool, HttpRequest request);
    Transfer(const Transfer&) = delete;
    ~Transfer();

    bool done() const { return easy == nullptr; }
    float progress() const;

    HttpResponse response;

private:
    friend class TransferPool;

    static std::size_t onBody(char* data, std::size_t, std::size_t size, Transfer* self);
    static int onProgress(Transfer* self, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded);

    const CurlLibrary& curl() const;
    void configure();
    void finish(CURLcode result);
    void release();

    std::shared_ptr<TransferPool> pool;
    HttpRequest request;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;

    // For the stall limit: the bytes moved so far, and when that last changed.
    curl_off_t bytesMoved = 0;
    std::chrono::steady_clock::time_point movedAt = std::chrono::steady_clock::now();
    bool stalled = false;
};

}  // namespace quillo::platform
