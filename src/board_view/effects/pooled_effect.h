#pragma once

#include "engine/base/log.h"
#include "engine/inject/pool.h"
#include "engine/resources/template.h"
#include "engine/scene/node.h"

namespace quillo {

/// Has a pool make inactive copies of a template under `parent`, `capacity` of them at once.
template <class Effect>
void fillWithEffects(engine::Pool<engine::Handle<Effect>>& pool, engine::TemplateRef prototype, engine::Node& parent,
                     int capacity) {
    pool.setProvider([prototype = std::move(prototype), parent = engine::Handle(&parent)]() -> Effect* {
        if (!prototype || !parent) return nullptr;
        engine::Node& copy = engine::instantiate(*prototype, parent);
        copy.setActive(false);
        if (auto* effect = copy.get<Effect>()) return effect;
        engine::log::error("{} lacks the component of its effect", prototype->path);
        copy.destroy();
        return nullptr;
    });
    pool.prefill(static_cast<std::size_t>(capacity));
}

}  // namespace quillo
