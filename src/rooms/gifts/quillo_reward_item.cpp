/*
 * Shows one reward's amount and hides the whole item at 0 or less, though the label is written
 * either way.
 */
#include "rooms/gifts/quillo_reward_item.h"

#include "core/util/vosk_util.h"
#include "engine/resources/fields.h"
#include "engine/ui/label.h"

namespace quillo {

void QuilloRewardItem::describe(engine::Fields& fields) {
    fields.field("Amount", Amount);
}

void QuilloRewardItem::SetAmount(int value) {
    VoskUtil::SetActive(this, value > 0);
    VoskUtil::ChangeText(Amount, value);
}

}  // namespace quillo
