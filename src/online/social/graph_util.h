#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillo {

/// Builds paths of the social graph.
class GraphUtil {
public:
    /// "/" and the id, which stays one segment whatever it holds.
    static std::string GetObjectPath(std::string_view id);

    static std::string GetPictureQuery(std::string_view facebookID, std::optional<int> width = {},
                                       std::optional<int> height = {}, std::optional<std::string> type = {},
                                       bool onlyURL = false);
};

}  // namespace quillo
