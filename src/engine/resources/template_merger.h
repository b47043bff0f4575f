#pragma once

#include "engine/resources/resources.h"

namespace quillo::engine {

/// Replaces every `extends` of one template file by what it stands for.
class TemplateMerger {
public:
    /// Gives a template that is resolved already, or none.
    using BaseFinder = std::function<std::shared_ptr<const Json>(const std::string& path)>;

    TemplateMerger(std::string file, BaseFinder findBase) : file_(std::move(file)), findBase_(std::move(findBase)) {}

    /// Throws LoadError.
    Json resolve(const Json& node, const std::string& parentPlace = {});

private:
    void merge(Json& base, const Json& node, const std::string& place);
    void mergeChildren(Json& base, const Json& children, const std::string& place);
    std::string placeOf(const Json& node, const std::string& parentPlace) const;

    std::string file_;
    BaseFinder findBase_;
    std::size_t includedNodes_ = 0;
};

/// Whether a key of a node names a component and not a property.
inline bool namesComponent(const std::string& key) {
    constexpr std::string_view kProperties[] = {"name",         "tag",    "active",  "position", "size",
                                                "anchor",       "pivot",  "scale",   "rotation", "opacity",
                                                "sortingOrder", "cached", "children"};
    for (const std::string_view property : kProperties) {
        if (key == property) return false;
    }
    return true;
}

}  // namespace quillo::engine
