/*
 * Loads libcurl at run time and fills a table of function pointers from it. open() calls load()
 * once and hands out the same table afterwards, so the code that makes requests reaches libcurl
 * through the table and needs no link to it.
 */
#include "platform/curl_library.h"

#include <dlfcn.h>

#include <optional>

namespace quillo::platform {
namespace {

// The number is libcurl's binary interface, which has to agree with the header that the pointer
// types come from.
constexpr const char* kFileName = "libcurl.so.4";

std::optional<CurlLibrary> load() {
    // Never closed: libcurl's global state lives until the process ends.
    void* library = dlopen(kFileName, RTLD_NOW | RTLD_LOCAL);
    if (!library) return std::nullopt;
    bool complete = true;
    // Takes the pointer's type from the member it fills, so a name paired with the wrong member
    // would compile and then be called with the wrong signature. One missing function leaves
    // `complete` false for good.
    const auto bind = [&]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(library, name));
        complete = complete && function != nullptr;
    };
    CurlLibrary curl{};
    bind(curl.global_init, "curl_global_init");
    bind(curl.global_cleanup, "curl_global_cleanup");
    bind(curl.multi_init, "curl_multi_init");
    bind(curl.multi_cleanup, "curl_multi_cleanup");
    bind(curl.multi_perform, "curl_multi_perform");
    bind(curl.multi_poll, "curl_multi_poll");
    bind(curl.multi_info_read, "curl_multi_info_read");
    bind(curl.multi_add_handle, "curl_multi_add_handle");
    bind(curl.multi_remove_handle, "curl_multi_remove_handle");
    bind(curl.easy_init, "curl_easy_init");
    bind(curl.easy_cleanup, "curl_easy_cleanup");
    bind(curl.easy_setopt, "curl_easy_setopt");
    bind(curl.easy_getinfo, "curl_easy_getinfo");
    bind(curl.easy_nextheader, "curl_easy_nextheader");
    bind(curl.easy_strerror, "curl_easy_strerror");
    bind(curl.slist_append, "curl_slist_append");
    bind(curl.slist_free_all, "curl_slist_free_all");
    bind(curl.url, "curl_url");
    bind(curl.url_set, "curl_url_set");
    bind(curl.url_cleanup, "curl_url_cleanup");
    // A library that lacks even one function counts as absent, so users of the table need not test
    // single pointers.
    if (!complete) return std::nullopt;
    return curl;
}

}  // namespace

const CurlLibrary* CurlLibrary::open() {
    // A failure is remembered too: later calls return null without trying again.
    static const std::optional<CurlLibrary> library = load();
    return library ? &*library : nullptr;
}

}  // namespace quillo::platform
