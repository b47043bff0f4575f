/*
 * Builds addresses from plain strings and strips them for the log. Form and fileUrl() escape what
 * they are given, while serviceUrl() joins its parts as they are.
 */
#include "platform/url.h"

#include <fmt/format.h>

#include "engine/base/text.h"

namespace quillo::platform {

std::string percentEncode(std::string_view text) {
    constexpr std::string_view kReserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
    std::string encoded;
    for (const char c : text) {
        // Unsigned, so that a UTF-8 byte above 127 formats as two digits: "é" becomes "%c3%a9".
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte > '~' || kReserved.find(c) != std::string_view::npos) {
            encoded += fmt::format("%{:02x}", byte);
        } else {
            encoded += c;
        }
    }
    return encoded;
}

std::string fileUrl(std::string_view path) {
    std::string url = "file://";
    for (const auto segment : engine::split(path, '/')) {
        if (!segment.empty()) url += '/' + percentEncode(segment);
    }
    return url;
}

std::string serviceUrl(std::string_view base, std::string_view path) {
    return base.empty() ? std::string() : std::string(base).append(path);
}

std::string loggableUrl(std::string_view url) {
    std::string text(url.substr(0, url.find_first_of("?#")));
    const auto scheme = text.find("://");
    const auto host = scheme == std::string::npos ? 0 : scheme + 3;
    const auto at = text.rfind('@', text.find('/', host));
    if (at != std::string::npos && at >= host) text.erase(host, at + 1 - host);
    return text;
}

Form& Form::add(std::string_view name, std::string_view value) {
    if (!text.empty()) text += '&';
    text += percentEncode(name) + '=' + percentEncode(value);
    return *this;
}

Form& Form::add(std::string_view name, int value) {
    return add(name, std::to_string(value));
}

}  // namespace quillo::platform
