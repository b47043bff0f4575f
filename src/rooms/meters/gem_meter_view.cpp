/*
 * Turns notices from the gem subject into the text of the label. A fall is written at once, while
 * a rise is parked in pendingRise until ExecutePendingAnimationIfAny takes it and starts the
 * count. At most one count runs at a time, held by countUp.
 */
#include "rooms/meters/gem_meter_view.h"

#include <cmath>

#include "core/player/player.h"
#include "core/player/player_subjects.h"
#include "core/util/vosk_util.h"
#include "engine/base/run.h"
#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace quillo {

void GemMeterView::inject(engine::Injector& injector) {
    injector(player);
    injector(playerGems);
}

void GemMeterView::describe(engine::Fields& fields) {
    fields.field("gIcon", gIcon);
    fields.field("gMeter", gMeter);
    fields.required("txtGemAmount", txtGemAmount);
}

void GemMeterView::onCreate() {
    // Until the run's first notice the subject holds 0, from which a rise would be counted.
    if (playerGems->GetAmount() != player->Gems()) playerGems->SetAmount(player->Gems(), false);
    // Attached after the correction above, so that it cannot reach this view as a rise.
    playerGems->Attach(this);
    VoskUtil::ChangeText(txtGemAmount, player->Gems());
}

void GemMeterView::Update(ObservationSubjectInterface* theChangedSubject) {
    if (theChangedSubject == playerGems) UpdateGemAmount(playerGems->GetAmount(), playerGems->GetPreviousAmount());
}

void GemMeterView::UpdateGemAmount(int amount, int previousAmount) {
    if (amount > previousAmount) {
        pendingRise = {amount, previousAmount};
        return;
    }
    // Equal amounts come here too. A parked or running count would later write over this text with
    // an outdated number, so both are dropped first.
    pendingRise.reset();
    countUp.stop();
    VoskUtil::ChangeText(txtGemAmount, amount);
}

void GemMeterView::ExecutePendingAnimationIfAny() {
    // Taken out before it is played, so a second call finds nothing to repeat.
    const auto rise = std::exchange(pendingRise, std::nullopt);
    if (!rise) return;
    countUp.stop();
    countUp = engine::startRoutine(*this, AnimateGemAmount(rise->amount, rise->prevAmount));
}

engine::Routine GemMeterView::AnimateGemAmount(int amount, int prevAmount) {
    constexpr double kCountUpSeconds = 2;
    const double start = engine::time();
    for (double progress = 0; progress < 1;) {
        co_await engine::endOfFrame();
        progress = std::min((engine::time() - start) / kCountUpSeconds, 1.0);
        // From 100 to 140, half a second gives progress 0.25 and the text 110. The cap at 1 makes
        // the last text exactly the new amount.
        VoskUtil::ChangeText(txtGemAmount, std::llrint(std::lerp(prevAmount, amount, progress)));
    }
}

// Without a gMeter in the template the meter counts as hidden.
bool GemMeterView::IsVisible() const {
    return gMeter && gMeter->activeSelf();
}

void GemMeterView::SetVisible(bool visible) {
    VoskUtil::SetActive(gIcon, visible);
    VoskUtil::SetActive(gMeter, visible);
    if (visible) node().moveLast();
}

}  // namespace quillo
