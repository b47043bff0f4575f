#pragma once

#include <string>

#include "core/popups/popup_view.h"

namespace quillo {

namespace engine {
class TextInput;
}

/// Lets the player write to the support team. The message goes with a summary of the player's progress.
class ContactUsView final : public PopupView {
public:
    void inject(engine::Injector& injector) override;
    void describe(engine::Fields& fields) override;

    /// Holds the game until the site has answered, for 90 seconds at most. Closes the popup if the message arrived;
    /// otherwise keeps the text, and says so.
    void sendMessage();

private:
    std::string playerState() const;

    Player* player = nullptr;
    engine::Handle<engine::TextInput> message;
    engine::Handle<engine::Node> notSentNotice;
};

}  // namespace quillo
