/*
 * Shows a percentage by sliding the fill; onUpdate feeds SetValue until the eased count reaches
 * its target.
 */
#include "match/hud/health_bar_view.h"

#include "core/util/vosk_util.h"
#include "engine/resources/fields.h"
#include "engine/ui/label.h"

namespace quillo {

void HealthBarView::describe(engine::Fields& fields) {
    fields.required("gFill", gFill);
    fields.field("text", text);
}

void HealthBarView::SetValue(float newValue) {
    constexpr float BAR_LENGTH = 164;
    percent.current = static_cast<int>(newValue);
    // At 100 the offset is 0; at 75 it is -25 / 100 * 164, so the fill sits 41 units to the left.
    gFill->setLocalPosition({static_cast<float>(percent.current - kFull) / kFull * BAR_LENGTH, 0});
    setText(std::to_string(percent.current) + "%");
}

void HealthBarView::setText(std::string_view value) {
    VoskUtil::ChangeText(text, value);
}

void HealthBarView::onUpdate() {
    if (const auto value = percent.next()) SetValue(*value);
}

}  // namespace quillo
