#pragma once

#include <vector>

#include "engine/resources/template.h"
#include "engine/scene/component.h"

namespace quillo {

/// Copies of one effect for the moves counter. A copy is free while it is inactive, so the effect must hide itself.
///
/// Template fields: `pooledObject` (a template), `poolAmount`, `willGrow`.
class MoveParticles final : public engine::Component {
public:
    static inline engine::Handle<MoveParticles> instance;

    void describe(engine::Fields& fields) override;

    /// The first free copy, still inactive. Null if all are in use and the pool may not grow.
    engine::Node* GetPooledObject();

private:
    void onCreate() override { instance = this; }
    void onStart() override;
    engine::Node& grow();

    engine::TemplateRef pooledObject;
    int poolAmount = 2;
    bool willGrow = true;
    std::vector<engine::Handle<engine::Node>> pooledObjects;
};

}  // namespace quillo
