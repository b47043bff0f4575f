#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace quillo {

/// Plays the scene's shared click when the button or toggle on its node is used. Template field: `type`.
class SFX final : public engine::Component, public engine::PointerHandler {
public:
    enum class Type { BUTTON_CLICKED, POPUP_IN, POPUP_OUT, REWARD, LESSCOIN, FINISH, ROOMFINISH, FiveMoveLeft };

    /// Reads the template field `type`.
    static void describeType(engine::Fields& fields, Type& type);

    void describe(engine::Fields& fields) override { describeType(fields, type); }
    void PlaySound();

private:
    void onCreate() override;
    void onPointerClick(const engine::Pointer& pointer) override;

    Type type = Type::BUTTON_CLICKED;
};

}  // namespace quillo
