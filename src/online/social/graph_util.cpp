/*
 * Builds graph paths with escaped ids, and adds a query string only for options that were given.
 */
#include "online/social/graph_util.h"

#include "platform/url.h"

namespace quillo {

std::string GraphUtil::GetObjectPath(std::string_view id) {
    // Percent-encoding leaves dots as they are, and a bare "." or ".." would be resolved as a
    // relative step in the path.
    if (id == ".") return "/%2e";
    if (id == "..") return "/%2e%2e";
    return '/' + platform::percentEncode(id);
}

std::string GraphUtil::GetPictureQuery(std::string_view facebookID, std::optional<int> width, std::optional<int> height,
                                       std::optional<std::string> type, bool onlyURL) {
    platform::Form options;
    if (width) options.add("width", *width);
    if (height) options.add("height", *height);
    if (type) options.add("type", *type);
    if (onlyURL) options.add("redirect", "false");
    const std::string path = GetObjectPath(facebookID) + "/picture";
    return options.encoded().empty() ? path : path + "?g&" + options.encoded();
}

}  // namespace quillo
