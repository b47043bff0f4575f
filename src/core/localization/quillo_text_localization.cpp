/*
 * Keeps one label's text and font in step with the current locale. The first UpdateTranslation
 * that finds the label records what was authored; later ones translate from that key, not from the
 * text on show. SetText replaces the key by finished text, after which only the font follows the
 * language.
 */
#include "core/localization/quillo_text_localization.h"

#include "core/widgets/image_text.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace quillo {

namespace {

constexpr std::pair<std::string_view, const char*> kLocaleFonts[] = {
    {QuilloLocalization::CHINESE, "Fonts/NotoSansSC-Bold SDF"},
    {"jp", "Fonts/SourceHanSansJP-Bold SDF"},
    {"ChineseTraditional", "Fonts/SourceHanSansCN-Bold SDF"},
    {"ko", "Fonts/SourceHanSansKO-Bold SDF"},
    {"ru", "Fonts/SourceHanSansRU-Bold SDF"},
};

}  // namespace

void QuilloTextLocalization::onCreate() {
    UpdateTranslation();
}

void QuilloTextLocalization::UpdateTranslation() {
    if (!textBox) {
        textBox = node().get<engine::Label>();
        // Without a label nothing is recorded, so the next call tries again.
        if (!textBox) return;
        // Rich text may have rewritten its links already, when it came first on the node.
        const auto* rich = dynamic_cast<const ImageText*>(textBox.get());
        // Text given to SetText before the label was found must not be overwritten by the authored
        // one.
        if (originalKeyIsMsgId) originalKey = rich ? rich->sourceText() : textBox->text();
        originalFont = textBox->font();
        originalLineSpacing = textBox->style().lineSpacing;
    }
    ValidateFont();
    if (!originalKeyIsMsgId) {
        textBox->setText(originalKey);
    } else if (!originalKey.empty()) {
        textBox->setText(QuilloLocalization::GetString(originalKey));
    }
}

void QuilloTextLocalization::SetText(std::string_view value, QuilloLocalization::Domain domain) {
    showFinishedText(QuilloLocalization::GetString(value, domain));
}

void QuilloTextLocalization::showFinishedText(std::string text) {
    originalKey = std::move(text);
    originalKeyIsMsgId = false;
    UpdateTranslation();
}

void QuilloTextLocalization::ValidateFont() {
    if (locale == QuilloLocalization::GetCurrentLocale()) return;
    locale = QuilloLocalization::GetCurrentLocale();
    for (const auto& [fontLocale, font] : kLocaleFonts) {
        // A font that cannot be set falls through to the authored one, as does a locale without an
        // entry, such as English.
        if (fontLocale == locale && textBox->setFont(font)) return;
    }
    textBox->setFont(originalFont);
    if (textBox->style().lineSpacing != originalLineSpacing) {
        engine::TextStyle authored = textBox->style();
        authored.lineSpacing = originalLineSpacing;
        textBox->setStyle(authored);
    }
}

}  // namespace quillo
