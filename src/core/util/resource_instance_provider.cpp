/*
 * Looks up a template by name and copies it on demand. Until init has found the template
 * GetInstance returns null, and after Clean it does so again.
 */
#include "core/util/resource_instance_provider.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/resources/resources.h"

namespace quillo {

void ResourceInstanceProvider::init() {
    // A failed lookup leaves the prototype null, so a later init searches again.
    if (prototype) return;
    const std::string path = "prefab/" + resourceName;
    prototype = engine::resources().findTemplate(path);
    engine::log::debug("[ResourceInstanceProvider] {}: {}", path, prototype ? "loaded" : "not found");
}

engine::Node* ResourceInstanceProvider::GetInstance() {
    return prototype ? &engine::instantiate(*prototype, parentTransform) : nullptr;
}

void ResourceInstanceProvider::Clean() {
    parentTransform = nullptr;
    resourceName.clear();
    prototype = nullptr;
}

void ResourceInstanceProvider::reject(engine::Node& copy, const std::type_info& missing) const {
    // Otherwise the unusable copy would stay under the parent after the throw.
    copy.destroy();
    throw engine::LoadError(prototype->path, copy.name, "it has no " + engine::typeName(missing));
}

}  // namespace quillo
