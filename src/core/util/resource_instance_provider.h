#pragma once

#include <string>

#include "engine/resources/template.h"
#include "engine/scene/node.h"

namespace quillo {

/// Makes copies of one template from the folder "prefab", for a pool that has run out.
class ResourceInstanceProvider {
public:
    explicit ResourceInstanceProvider(std::string name) : resourceName(std::move(name)) {}

    /// Loads the template, unless it is loaded.
    void init();
    void setParent(engine::Node* parent) { parentTransform = parent; }

    /// A new copy under the parent; none if no template is loaded.
    engine::Node* GetInstance();

    /// The T of a new copy. Throws LoadError if the template has none.
    template <class T>
    T* GetInstance() {
        engine::Node* copy = GetInstance();
        if (copy && !copy->get<T>()) reject(*copy, typeid(T));
        return copy ? copy->get<T>() : nullptr;
    }

    void Clean();

private:
    [[noreturn]] void reject(engine::Node& copy, const std::type_info& missing) const;

    std::string resourceName;
    engine::TemplateRef prototype;
    engine::Handle<engine::Node> parentTransform;
};

}  // namespace quillo
