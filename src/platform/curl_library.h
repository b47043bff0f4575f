#pragma once

#include <curl/curl.h>

namespace quillo::platform {

/// libcurl, opened the first time a request is made. It and the libraries that it needs for encryption, name look-ups
/// and logins are a quarter of all that the game would load, and neither the splash nor a game without online
/// services needs them.
struct CurlLibrary {
    /// Null if the library cannot be opened; it is opened once for the run.
    static const CurlLibrary* open();

    decltype(&curl_global_init) global_init;
    decltype(&curl_global_cleanup) global_cleanup;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_nextheader) easy_nextheader;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
    decltype(&curl_url) url;
    decltype(&curl_url_set) url_set;
    decltype(&curl_url_cleanup) url_cleanup;
};

}  // namespace quillo::platform
