/*
 * Keeps a card's score, rank and self flag, and writes each change through to the labels, frames
 * and medals. Setters draw at once; only the count-up spreads over frames, and it too goes through
 * SetScore. The self flag is a plain field that draws nothing until a name is set.
 */
#include "online/friend_scores/friend_score_view.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/run.h"
#include "engine/resources/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace quillo {
namespace {

constexpr float kCountUpSeconds = 1.5f;

}  // namespace

void FriendScoreView::describe(engine::Fields& fields) {
    fields.required("avatar", avatar);
    fields.required("txtRank", txtRank);
    fields.required("txtName", txtName);
    fields.required("txtScore", txtScore);
    fields.required("gShines", gShines);
    fields.required("gOwnFrame", gOwnFrame);
    fields.required("gOthersFrame", gOthersFrame);
    fields.required("gMedals", gMedals);
}

void FriendScoreView::SetScore(float value) {
    score = value;
    txtScore->setText(fmt::format("{:.0f}", score));  // halves go to the even neighbour
}

void FriendScoreView::AnimateScore(float target) {
    engine::startRoutine(*this, countUp(target));
}

engine::Routine FriendScoreView::countUp(float target) {
    // From 1000 to 4000 this is 2000 a second. When the target is not above the score, the loop
    // never runs and the rate goes unused.
    const double perSecond = (target - score) / kCountUpSeconds;
    // Counted in a double, so that small steps are not lost on a large score.
    for (double counted = score; counted < target; counted += perSecond * engine::deltaTime()) {
        SetScore(static_cast<float>(counted));
        co_await engine::nextFrame();
    }
    // The loop draws only values below the target, so this step lands on it exactly.
    SetScore(target);
}

void FriendScoreView::SetAvatar(const engine::SpriteRef& sprite) {
    if (sprite) avatar->setSprite(sprite);
}

void FriendScoreView::SetName(std::string name) {
    txtName->setText(std::move(name));
    if (!isSelf) return;
    gOwnFrame->setActive(true);
    gOthersFrame->setActive(false);
    gShines->setActive(true);
}

void FriendScoreView::SetRank(int value) {
    rank = value;
    txtRank->setText(std::to_string(rank));
    const int count = static_cast<int>(gMedals.size());
    // With 4 medals, rank 2 lights index 1, and rank 9 is capped to 4 and lights index 3.
    for (int i = 0; i < count; ++i) gMedals[i]->setActive(i == std::min(count, rank) - 1);
}

void FriendScoreView::ResetRankAccordingToSiblingIndex() {
    SetRank(node().siblingIndex() + 1);
}

void FriendScoreView::CopyFrom(const FriendScoreView& other) {
    // Copied first, because SetName reads it to choose the frame.
    isSelf = other.isSelf;
    SetScore(other.score);
    SetAvatar(other.avatar->sprite());
    SetName(other.txtName->text());
    SetRank(other.rank);
}

void FriendScoreView::setDrawn(bool drawn) {
    for (auto* graphic : node().getAllInChildren<engine::Graphic>(engine::Search::All)) graphic->setEnabled(drawn);
}

}  // namespace quillo
