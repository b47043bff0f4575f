#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace quillo::engine {
class Image;
class Label;
}  // namespace quillo::engine

namespace quillo::platform {

/// The dialog of a phone service that a desktop lacks. It covers the game until one of its buttons is pressed.
class StandInCard final : public engine::Component {
public:
    /// The texts are English and get translated, except for `detail`.
    struct Content {
        std::string icon;  ///< a sprite's path
        std::string title;
        std::string text;  ///< says what this stands in for, and what does not happen
        std::string detail;
        std::string confirm;  ///< empty for a card with one button
        std::string cancel;
    };

    using Callback = std::function<void(bool confirmed)>;
    using Translator = std::function<std::string(const std::string& text)>;

    /// `onClosed` is not called if `owner` or the scene goes first.
    static StandInCard& show(const Content& content, const engine::Object& owner, Callback onClosed);
    static StandInCard& show(const Content& content);

    /// Holds for the rest of the run. Without one the cards are in English.
    static void setTranslator(Translator translator);

    void describe(engine::Fields& fields) override;

    void setDetail(const std::string& value);
    void close(bool confirmed);

private:
    void OnConfirm() { close(true); }
    void OnDismiss() { close(false); }

    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Label> title;
    engine::Handle<engine::Label> text;
    engine::Handle<engine::Label> detail;
    engine::Handle<engine::Label> confirmLabel;
    engine::Handle<engine::Label> cancelLabel;
    Callback onClosed;
};

}  // namespace quillo::platform
