/*
 * Writes a gift's target level into a label, using a localized format.
 */
#include "rooms/gifts/quillo_level_gift_box.h"

#include "core/localization/composite_format.h"
#include "core/localization/quillo_localization.h"
#include "core/util/vosk_util.h"
#include "engine/resources/fields.h"
#include "engine/ui/label.h"
#include "rooms/model/reward.h"

namespace quillo {

void QuilloLevelGiftBox::describe(engine::Fields& fields) {
    fields.required("targetLevel", targetLevel);
}

// The message is looked up first and filled in afterwards, so a translation needs its own {0};
// untranslated, level 20 reads "Lv. 20".
void QuilloLevelGiftBox::SelLevelGift(const LevelGift& gift) {
    constexpr const char* TARGET_LEVEL_MSG_ID = "Lv. {0}";
    VoskUtil::ChangeText(targetLevel, formatText(QuilloLocalization::GetString(TARGET_LEVEL_MSG_ID), gift.targetLevel));
}

}  // namespace quillo
