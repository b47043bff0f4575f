#pragma once

#include <string>
#include <string_view>

#include "core/localization/composite_format.h"
#include "core/localization/quillo_localization.h"
#include "engine/scene/component.h"

namespace quillo {

namespace engine {
class Label;
}

/// Translates the label on its node, whose authored text is the key, and gives it the locale's font. A label that
/// code fills is authored empty.
class QuilloTextLocalization final : public engine::Component {
public:
    void UpdateTranslation();

    /// Shows the translation of `value`. A later change of language does not translate it again.
    void SetText(std::string_view value, QuilloLocalization::Domain domain = QuilloLocalization::Domain::MAIN);

    /// The same, filling `{0}`, `{1}` and so on with texts and integers.
    template <class First, class... Rest>
    void SetText(std::string_view value, const First& first, const Rest&... rest) {
        showFinishedText(formatText(QuilloLocalization::GetString(value), first, rest...));
    }

private:
    void onCreate() override;
    void showFinishedText(std::string text);
    void ValidateFont();

    engine::Handle<engine::Label> textBox;
    std::string originalKey;
    bool originalKeyIsMsgId = true;
    std::string originalFont;
    float originalLineSpacing = 1;
    std::string locale;  ///< that the font was chosen for
};

}  // namespace quillo
