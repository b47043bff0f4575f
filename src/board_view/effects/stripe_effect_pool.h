#pragma once

#include "engine/base/object.h"
#include "engine/inject/pool.h"
#include "engine/resources/template.h"

namespace quillo {

class StripeEffect;

/// Keeps stripe blasts ready. Each comes back by itself when it has played.
class StripeEffectPool : public engine::Object {
public:
    void Create(engine::TemplateRef prototype, engine::Node& parent, int capacity);
    /// Null without a template.
    StripeEffect* GetInstance();

private:
    engine::Pool<engine::Handle<StripeEffect>> blasts;
};

}  // namespace quillo
