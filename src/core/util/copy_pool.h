#pragma once

#include <vector>

#include "engine/resources/template.h"
#include "engine/scene/component.h"

namespace quillo {

/// Copies of one template. A copy is free while it is inactive, so it must hide itself when it is done.
///
/// Template fields: `pooledObject` (a template), `poolAmount`, `willGrow`.
class CopyPool : public engine::Component {
public:
    void describe(engine::Fields& fields) override;

    /// The first free copy, still inactive. Null if all are in use and the pool may not grow.
    engine::Node* GetPooledObject();

private:
    void onStart() override;
    engine::Node& grow();

    engine::TemplateRef pooledObject;
    int poolAmount = 2;
    bool willGrow = true;
    std::vector<engine::Handle<engine::Node>> pooledObjects;
};

}  // namespace quillo
