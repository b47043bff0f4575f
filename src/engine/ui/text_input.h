#pragma once

#include "engine/ui/button.h"

namespace quillo::engine {

class Label;

/// A text field that takes typing after a tap. Template fields: `label`, `placeholder` (a node shown while it is
/// empty), `text`, `maxLength`, `multiline`, `digitsOnly`, `onValueChanged`, `onEndEdit`.
class TextInput final : public Control {
public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    bool focused() const { return focused_; }
    void setFocused(bool focused);

    std::vector<std::string> handlerNames() const override { return onEndEdit.listenerNames(); }
    void describe(Fields& fields) override;
    void onPointerClick(const Pointer&) override;

private:
    void onCreate() override;
    void onDisable() override { setFocused(false); }
    void onUpdate() override;
    void insert(std::string_view typed);
    void onKey(const std::string& key);
    void show();

    std::string text_;
    Handle<Label> label_;
    Handle<Node> placeholder_;
    Handle<Node> caret_;
    int maxLength_ = 1000;
    bool multiline_ = false;
    bool digitsOnly_ = false;
    bool focused_ = false;
};

}  // namespace quillo::engine
