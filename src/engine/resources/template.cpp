/*
 * Builds live nodes from a merged template tree in three passes. The first creates every node,
 * sets its properties and attaches its components, putting their JSON aside. The second reads
 * those fields, when any node of the tree can already be found by name. The third hangs the
 * finished tree under its parent and brings the components to life. Until that last pass the tree
 * is detached, so a failed read never touches the scene.
 */
#include "engine/resources/template.h"

#include <nlohmann/json.hpp>

#include "engine/resources/fields.h"
#include "engine/resources/registry.h"
#include "engine/resources/resources.h"
#include "engine/resources/template_merger.h"
#include "engine/scene/stage.h"

namespace quillo::engine {
namespace {

// Gives two corners as fractions of the parent, with y growing upwards. Equal corners pin to a
// point, while "stretch-x" spans the width at half height, the same as [0, 0.5, 1, 0.5].
Rect readAnchors(const Value& value) {
    static const std::map<std::string, Rect> kNamed{
        {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
        {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
        {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top-left", {{0, 1}, {0, 1}}},
        {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
        {"bottom-right", {{1, 0}, {1, 0}}},       {"stretch", {{0, 0}, {1, 1}}},
        {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    };
    if (value.json().is_string()) {
        const auto found = kNamed.find(value.as<std::string>());
        if (found == kNamed.end()) value.fail("unknown anchor " + value.json().dump());
        return found->second;
    }
    const auto numbers = value.as<std::vector<float>>();
    if (numbers.size() != 4) value.fail("expected a name or four numbers");
    return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

}  // namespace

/// Builds one instance of a template. The whole tree exists before any field is read, so that fields can refer ahead.
class TemplateBuilder {
public:
    // Keeps a reference to the template and a raw pointer to its resources, so both must outlive
    // the builder.
    explicit TemplateBuilder(const Template& source)
        : source_(source), scope_{source.path + ".json", source.resources.get()} {}

    Node& build(Node& parent) {
        // Owned here until adopt, so an exception while reading destroys the whole partial tree.
        auto root = std::make_unique<Node>("");
        scope_.root = root.get();
        buildNode(*root, *source_.tree);

        std::vector<Component*> components;
        for (const auto& unread : unread_) {
            // The stored Values all point to this one scope_, so it must be set to the component's
            // own node before its fields are read; otherwise names would be looked up from the
            // wrong place.
            scope_.node = &unread.component->node();
            unread.fields.readFields([&](Fields& fields) {
                // Taken here for every component, since readFields fails on a member that nobody
                // asks for. A describe therefore need not know of "enabled".
                if (const auto enabled = fields.take("enabled")) unread.component->setEnabled(enabled->as<bool>());
                unread.component->describe(fields);
            });
            components.push_back(unread.component);
        }

        Node& instance = parent.adopt(std::move(root));
        // buildNode worked out the active states while the root had no parent, so an inactive
        // parent counts only from here on.
        instance.refreshActive();
        try {
            Stage::bringToLife(components);
        } catch (...) {
            // The parent owns the tree by now, so it has to be removed explicitly. The instance is
            // still used after destroy, which must not free it at once.
            instance.destroy();
            instance.setActive(false);
            throw;
        }
        return instance;
    }

private:
    struct Unread {
        Component* component;
        Value fields;
    };

    void buildNode(Node& node, const Json& json) {
        // The name is read before the second Value is made, so that the path in later error
        // messages includes it.
        if (const auto name = Value(json, scope_, node.path()).member("name")) name->read(node.name);
        const Value value(json, scope_, node.path());
        for (const auto& [key, member] : value.members()) {
            if (!namesComponent(key)) {
                readProperty(node, key, member);
            } else if (auto component = perRun<ComponentRegistry>().make(key)) {
                // Only attached here; build reads the member later. The Value points into the
                // template's tree, which is not copied.
                unread_.push_back({&node.attach(std::move(component)), member});
            } else {
                value.fail("unknown component or property \"" + key + "\"");
            }
        }
        // Needs the parent's state to be final, which holds because children are created only
        // after this line.
        node.active_ = node.activeSelf_ && (!node.parent_ || node.parent_->active_);
        if (const auto children = json.find("children"); children != json.end()) {
            for (const Json& child : *children) buildNode(node.createChild(""), child);
        }
    }

    // "name" and "children" also come this way and match nothing, as buildNode handles them
    // itself. A property that is left out keeps the node's initial value.
    static void readProperty(Node& node, const std::string& key, const Value& value) {
        if (key == "tag") value.read(node.tag);
        if (key == "active") value.read(node.activeSelf_);
        if (key == "position") value.read(node.anchoredPosition_);
        if (key == "size") value.read(node.extraSize_);
        if (key == "anchor") node.anchors_ = readAnchors(value);
        if (key == "pivot") value.read(node.pivot_);
        if (key == "scale") value.read(node.scale_);
        if (key == "rotation") value.read(node.rotation_);
        if (key == "opacity") value.read(node.opacity_);
        if (key == "sortingOrder") value.read(node.sortingOrder_);
        if (key == "cached") value.read(node.cached_);
    }

    const Template& source_;
    Value::Scope scope_;
    std::vector<Unread> unread_;
};

Node& instantiate(const Template& source, Node* parent) {
    return TemplateBuilder(source).build(parent ? *parent : stage().root());
}

// Looks only in the game's resources. A template from another Resources has to be loaded there and
// passed to the overload above.
Node& instantiate(const std::string& path, Node* parent) {
    return instantiate(*resources().loadTemplate(path), parent);
}

}  // namespace quillo::engine
