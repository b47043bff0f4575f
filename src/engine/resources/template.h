#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace quillo::engine {

class Node;
class Resources;

/// A tree of nodes and components that can be instantiated; see docs/templates.md.
struct Template {
    std::string path;
    /// With every `extends` merged in.
    std::shared_ptr<const nlohmann::ordered_json> tree;
    std::shared_ptr<Resources> resources;
};

using TemplateRef = std::shared_ptr<const Template>;

/// Makes a copy as the last child of `parent`, or of the scene's root. Throws LoadError, and then leaves nothing
/// behind.
Node& instantiate(const Template& source, Node* parent = nullptr);
Node& instantiate(const std::string& path, Node* parent = nullptr);

}  // namespace quillo::engine
