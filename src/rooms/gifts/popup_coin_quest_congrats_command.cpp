/*
 * Pays the prize into the player's data, saves it, calls back and only then shows the popup. The
 * payment does not depend on the popup: if none could be created, the player is still paid and the
 * callback still runs.
 */
#include "rooms/gifts/popup_coin_quest_congrats_command.h"

#include <algorithm>

#include "core/player/player.h"
#include "core/popups/popup_kinds.h"
#include "core/util/vosk_util.h"
#include "engine/inject/container.h"
#include "online/server/database_manager.h"

namespace quillo {

namespace {

// The popup's template shows the same.
constexpr int kGems = 15;
constexpr BoosterType kBoosters[] = {BoosterType::HUMMER, BoosterType::BRUSH, BoosterType::BOWL,
                                     BoosterType::PRE_LEVEL_STRIPE_BOMBS};

}  // namespace

void PopupCoinQuestCongratsCommand::inject(engine::Injector& injector) {
    PopupCommand::inject(injector);
    injector(databaseManager);
}

void PopupCoinQuestCongratsCommand::Open(const engine::Callback& callback) {
    PopupView* popup = Create(PopupType::COIN_QUEST_CONGRATS);
    player->AddGems(kGems);
    for (const BoosterType booster : kBoosters) player->IncreaseBoosterAsset(booster, 1);
    // Lives are filled up to the maximum, and a count already above it is kept.
    player->SetLives(std::max(player->Lives(), Player::kMaxLives));
    databaseManager->SaveSelfData();
    VoskUtil::Call(callback);
    if (popup) popup->Show();
}

}  // namespace quillo
