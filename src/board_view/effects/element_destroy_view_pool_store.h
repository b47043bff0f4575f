#pragma once

#include <map>
#include <string>

#include "board_view/effects/element_destroy_view.h"
#include "engine/inject/pool.h"
#include "engine/resources/template.h"

namespace quillo {

/// The bursts of one template. Each comes back by itself when it has died out.
class ElementDestroyViewPool : public engine::Object {
public:
    /// How long a destroyed element's view stays under its burst.
    static constexpr float DESTRUCTION_DELAY = 0.1f;

    ElementDestroyViewPool(engine::TemplateRef prototype, engine::Node& parent, int capacity);

    /// Plays a burst at a world position, and calls back when it has died out. Gives DESTRUCTION_DELAY, or 0 if the
    /// template is no burst.
    float Play(Vec2 position, Color tint = engine::kWhite, engine::Callback whenOver = {});

private:
    engine::Pool<engine::Handle<ElementDestroyView>> bursts;
};

/// One pool for each burst template, shared by all views that name it.
class ElementDestroyViewPoolStore {
public:
    /// Null without a prototype. The first call for a template decides the parent and how many are made ahead.
    ElementDestroyViewPool* GetPool(const engine::TemplateRef& prototype, engine::Node& parent, int capacity);

private:
    std::map<std::string, ElementDestroyViewPool> poolMap;
};

}  // namespace quillo
