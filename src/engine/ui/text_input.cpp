/*
 * Edits a UTF-8 string from keyboard events and shows it through a label, with a caret node made
 * on creation. Every field subscribes to the same input, so insert and onKey do nothing unless
 * this one has focus. Typing and Backspace both end in setText, which updates the label before it
 * tells listeners. The caret is placed and blinked in the update, while show only hides it.
 */
#include "engine/ui/text_input.h"

#include <algorithm>
#include <cmath>

#include "engine/base/text.h"
#include "engine/resources/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace quillo::engine {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretWidth = 4;

// In UTF-8 the second and later bytes of a character have the form 10xxxxxx.
bool continuesCharacter(char byte) {
    return (byte & 0xc0) == 0x80;
}

/// The caret's box: after the last character, or at the start of the next line if that is a line break.
Rect caretBox(const Label& label) {
    const TextLayout& layout = label.layout();
    const Vec2 size(kCaretWidth, layout.fontSize);
    const Rect area = label.node().rect();
    const Vec2 alignment = label.style().alignment;
    // A line break gets no glyph of its own, so after one the last glyph still sits on the line
    // above. The caret's place then comes from the bottom of the whole text block, where the new
    // empty line is.
    if (layout.glyphs.empty() || label.text().ends_with('\n')) {
        const float bottom = area.min.y + (area.height() - layout.size.y) * alignment.y;
        return Rect::around({area.at(alignment).x, bottom + size.y / 2}, size);
    }
    return Rect::around(layout.glyphs.back().box.at({1, 0.5f}) + Vec2(kCaretWidth, 0), size);
}

}  // namespace

void TextInput::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    show();
    onValueChanged(text_);
}

void TextInput::setFocused(bool focused) {
    // Focus is stored before the event, so a listener that drops focus again does not raise
    // onEndEdit twice.
    if (std::exchange(focused_, focused) == focused) return;
    show();
    if (!focused) onEndEdit(text_);
}

void TextInput::describe(Fields& fields) {
    Control::describe(fields);
    fields.required("label", label_);
    fields.field("placeholder", placeholder_);
    fields.field("text", text_);
    fields.field("maxLength", maxLength_);
    fields.field("multiline", multiline_);
    fields.field("digitsOnly", digitsOnly_);
    fields.field("onValueChanged", onValueChanged);
    fields.field("onEndEdit", onEndEdit);
}

void TextInput::onPointerClick(const Pointer&) {
    setFocused(usable());
}

void TextInput::onCreate() {
    caret_ = &label_->node().createChild("Caret");
    caret_->add<Image>().setColor(label_->color());
    input().textTyped.subscribe(*this, [this](const std::string& typed) { insert(typed); });
    input().keyTyped.subscribe(*this, [this](const std::string& key) { onKey(key); });
    show();
}

void TextInput::onUpdate() {
    if (!focused_) return;
    const Pointer& pointer = input().pointer();
    // A press on anything but this node ends the edit, as does becoming unusable.
    if (!usable() || (pointer.pressed && pressTargetAt(pointer.world) != &node())) return setFocused(false);
    const Rect box = caretBox(*label_);
    caret_->setSize(box.size());
    caret_->setLocalPosition(box.center());
    // Shown in the first half of each period: at 3.2 s the remainder is 0.2 and the caret shows,
    // at 3.7 s it does not.
    caret_->setActive(std::fmod(time(), kBlinkSeconds) < kBlinkSeconds / 2);
}

void TextInput::insert(std::string_view typed) {
    if (!focused_) return;
    std::string text = text_;
    // maxLength_ counts characters, not bytes. The difference is signed, so a text set from code
    // that is already too long gives negative room and nothing is added.
    auto room = maxLength_ - std::ranges::count_if(text, std::not_fn(continuesCharacter));
    for (std::size_t offset = 0; offset < typed.size() && room > 0;) {
        const std::size_t start = offset;
        const char32_t character = nextCharacter(typed, offset);
        const bool printable = character >= ' ' || (character == '\n' && multiline_);
        // With digitsOnly_ a line break is dropped too, even in a multiline field.
        if (digitsOnly_ ? character < '0' || character > '9' : !printable) continue;
        text += typed.substr(start, offset - start);
        --room;
    }
    setText(std::move(text));
}

void TextInput::onKey(const std::string& key) {
    if (!focused_) return;
    if (key == "Backspace" && !text_.empty()) {
        // Steps back over continuation bytes to remove a whole character: "aé" is three bytes,
        // last goes from 2 to 1, and "a" remains.
        std::size_t last = text_.size() - 1;
        while (last > 0 && continuesCharacter(text_[last])) --last;
        setText(text_.substr(0, last));
    } else if (key == "Return" && multiline_) {
        insert("\n");
    } else if (key == "Return" || key == "Escape") {
        setFocused(false);
    }
}

void TextInput::show() {
    label_->setText(text_);
    if (placeholder_) placeholder_->setActive(text_.empty() && !focused_);
    if (caret_ && !focused_) caret_->setActive(false);
}

}  // namespace quillo::engine
