#pragma once

#include "core/player/player.h"
#include "core/util/vosk_util.h"
#include "engine/inject/container.h"
#include "engine/inject/view.h"
#include "engine/resources/fields.h"
#include "engine/ui/label.h"

namespace quillo {

/// Shows the number of the level that the player has chosen. Template field: `levelText`.
class QuilloPlayerPlayLevelView final : public engine::View {
public:
    void inject(engine::Injector& injector) override { injector(player); }
    void describe(engine::Fields& fields) override { fields.field("levelText", levelText); }
    void SetLevelText(int value) { VoskUtil::ChangeText(levelText, value); }

private:
    void onCreate() override { SetLevelText(player->LevelNumber); }

    Player* player = nullptr;
    engine::Handle<engine::Label> levelText;
};

}  // namespace quillo
