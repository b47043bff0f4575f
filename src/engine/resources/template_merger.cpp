/*
 * Flattens the `extends` of one template file into a plain tree. Resolving copies the base, which
 * is already flat, and lays the node's own members over it; children are matched to inherited ones
 * by name and go through the same steps recursively. One merger serves one file, since its count
 * of included nodes adds up over all of them.
 */
#include "engine/resources/template_merger.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace quillo::engine {
namespace {

// Templates also come in downloads, where a few that include each other many times over must not fill the memory.
constexpr std::size_t kMaxIncludedNodes = 20'000;

// Counts the node itself too: a node with two leaf children gives 3.
std::size_t countNodes(const Json& node) {
    std::size_t count = 1;
    if (const auto children = node.find("children"); children != node.end()) {
        for (const Json& child : *children) count += countNodes(child);
    }
    return count;
}

}  // namespace

// Gives a path such as "Root/Panel" for error messages, with "?" for a node that has no name of
// its own.
std::string TemplateMerger::placeOf(const Json& node, const std::string& parentPlace) const {
    if (!node.is_object()) throw LoadError(file_, parentPlace, "a node must be an object");
    const auto name = node.find("name");
    const std::string own = name != node.end() && name->is_string() ? name->get<std::string>() : "?";
    return parentPlace.empty() ? own : parentPlace + "/" + own;
}

Json TemplateMerger::resolve(const Json& node, const std::string& parentPlace) {
    const std::string place = placeOf(node, parentPlace);
    Json result = Json::object();
    if (const auto extends = node.find("extends"); extends != node.end()) {
        const auto base = extends->is_string() ? findBase_(extends->get<std::string>()) : nullptr;
        if (!base) throw LoadError(file_, place + ".extends", "unknown template " + extends->dump());
        // Checked before the copy is made. A base of 5,000 nodes can be included four times, and
        // the fifth throws.
        includedNodes_ += countNodes(*base);
        if (includedNodes_ > kMaxIncludedNodes) throw LoadError(file_, place, "too many nodes");
        result = *base;
    }
    merge(result, node, place);
    return result;
}

// Null removes an inherited member. Objects merge one level deep: {"text": "B"} over {"text": "A",
// "size": 12} keeps the size, but an object nested inside is replaced whole.
void TemplateMerger::merge(Json& base, const Json& node, const std::string& place) {
    for (const auto& [key, value] : node.items()) {
        if (key == "extends") continue;
        if (key == "children") {
            mergeChildren(base, value, place);
        } else if (value.is_null()) {
            base.erase(key);
        } else if (value.is_object() && base.contains(key) && base[key].is_object()) {
            base[key].update(value);
        } else {
            base[key] = value;
        }
    }
}

void TemplateMerger::mergeChildren(Json& base, const Json& children, const std::string& place) {
    if (!children.is_array()) throw LoadError(file_, place + ".children", "expected a list");
    Json& merged = base["children"];
    if (merged.is_null()) merged = Json::array();
    // Only inherited children can be matched, so two new siblings may share a name.
    const auto inheritedCount = static_cast<std::ptrdiff_t>(merged.size());
    for (const Json& child : children) {
        // merge needs the finished place, whereas resolve gets the parent's and adds the child's
        // name itself.
        const std::string childPlace = placeOf(child, place);
        // Worked out anew for each child, because push_back can invalidate iterators.
        const auto inheritedEnd = merged.begin() + inheritedCount;
        const auto namesake = std::find_if(merged.begin(), inheritedEnd, [&](const Json& inherited) {
            return child.contains("name") && inherited.value("name", Json()) == child["name"];
        });
        if (namesake == inheritedEnd) {
            merged.push_back(resolve(child, place));
        } else if (child.contains("extends")) {
            *namesake = resolve(child, place);
        } else {
            merge(*namesake, child, childPlace);
        }
    }
}

}  // namespace quillo::engine
