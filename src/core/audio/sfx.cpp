/*
 * Ties a button's click to the sound that AudioSFX::Find gives for the type, which describeType
 * reads from the template.
 */
#include "core/audio/sfx.h"

#include "core/audio/audio_sfx.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace quillo {

void SFX::describeType(engine::Fields& fields, Type& type) {
    fields.choice("type", type,
                  {{"BUTTON_CLICKED", Type::BUTTON_CLICKED},
                   {"POPUP_IN", Type::POPUP_IN},
                   {"POPUP_OUT", Type::POPUP_OUT},
                   {"REWARD", Type::REWARD},
                   {"LESSCOIN", Type::LESSCOIN},
                   {"FINISH", Type::FINISH},
                   {"ROOMFINISH", Type::ROOMFINISH},
                   {"FiveMoveLeft", Type::FiveMoveLeft}});
}

void SFX::onCreate() {
    // On a node without a Button nothing is subscribed, so the component stays silent there.
    if (auto* button = node().get<engine::Button>()) button->onClick.subscribe(*this, [this] { PlaySound(); });
}

void SFX::PlaySound() {
    // Find gives none for types other than BUTTON_CLICKED, and PlaySound then does nothing.
    if (AudioSFX* sound = AudioSFX::Find(type)) sound->PlaySound();
}

}  // namespace quillo
