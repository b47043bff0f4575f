#pragma once

#include "engine/scene/component.h"

namespace quillo {

/// Plays the scene's shared click when the button on its node is clicked; a toggle stays silent. Template field:
/// `type`.
class SFX final : public engine::Component {
public:
    enum class Type { BUTTON_CLICKED, POPUP_IN, POPUP_OUT, REWARD, LESSCOIN, FINISH, ROOMFINISH, FiveMoveLeft };

    /// Reads the template field `type`.
    static void describeType(engine::Fields& fields, Type& type);

    void describe(engine::Fields& fields) override { describeType(fields, type); }
    void PlaySound();

private:
    void onCreate() override;

    Type type = Type::BUTTON_CLICKED;
};

}  // namespace quillo
