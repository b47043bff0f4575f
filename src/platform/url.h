#pragma once

#include <string>
#include <string_view>

namespace quillo::platform {

/// Escapes text for a query, a path segment or a form body, with lower-case digits. A blank becomes "%20".
std::string percentEncode(std::string_view text);

/// The file:// address of an absolute path.
std::string fileUrl(std::string_view path);

/// `base` followed by `path`; empty when the base is not set, so that a request for it fails as with no network.
std::string serviceUrl(std::string_view base, std::string_view path);

/// The address as it may be logged: without its query and without a user name or password.
std::string loggableUrl(std::string_view url);

/// URL-encoded fields in the order they were added.
class Form {
public:
    Form& add(std::string_view name, std::string_view value);
    Form& add(std::string_view name, int value);

    const std::string& encoded() const { return text; }

private:
    std::string text;
};

}  // namespace quillo::platform
