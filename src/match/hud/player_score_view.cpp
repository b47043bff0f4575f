/*
 * Draws a score as a growing bar with stars at their thresholds. onScoreSetup must come first,
 * since it sets the thresholds and the scale of the bar. After that, a new target is eased by
 * onUpdate, which passes values to SetScore until the count arrives.
 */
#include "match/hud/player_score_view.h"

#include "core/util/vosk_util.h"
#include "engine/resources/fields.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace quillo {
namespace {

// The bar's left end and its length.
constexpr float STARTING_X = -126;
constexpr float TOTAL_X = 253;

constexpr std::size_t kStarCount = 3;
/// A full bar, in scores of the last star.
constexpr float kFullBar = 1.2f;

}  // namespace

void PlayerScoreView::describe(engine::Fields& fields) {
    fields.field("text", text);
    fields.field("emptyStars", emptyStars);
    fields.field("fullStars", fullStars);
    fields.required("fillMask", fillMask);
}

void PlayerScoreView::onScoreSetup(std::span<const int> scores) {
    PositionStars(scores);
    SetScore(0);
}

void PlayerScoreView::PositionStars(std::span<const int> scores) {
    starScores.assign(scores.begin(), scores.end());
    if (scores.size() < kStarCount) return;
    // The third star sets the scale: with scores 100, 200 and 300 a full bar is 360, and that star
    // sits at about 84.8.
    totalScore = static_cast<float>(scores[kStarCount - 1]) * kFullBar;
    for (std::size_t i = 0; i < std::min(scores.size(), emptyStars.size()) && totalScore > 0; ++i) {
        const float x = static_cast<float>(scores[i]) / totalScore * TOTAL_X + STARTING_X;
        emptyStars[i]->setLocalPosition({x, emptyStars[i]->localPosition().y});
    }
}

void PlayerScoreView::SetScore(float newScore) {
    // Until a positive scale is known the mask keeps its size, which also avoids dividing by zero.
    if (totalScore > 0) fillMask->setSize({newScore / totalScore * TOTAL_X, fillMask->size().y});
    for (std::size_t i = 0; i < std::min(starScores.size(), fullStars.size()); ++i) {
        // A star lights only on the step that crosses its threshold, so score.current must still
        // hold the previous value here and is updated after the loop.
        if (score.current >= starScores[i] || newScore < static_cast<float>(starScores[i])) continue;
        fullStars[i]->setActive(true);
        AnimateStar(*fullStars[i]);
    }
    score.current = static_cast<int>(newScore);
    VoskUtil::ChangeText(text, score.current);
}

void PlayerScoreView::AnimateStar(engine::Node& star) {
    // Read before the scale is zeroed, as it is the size the star grows back to.
    const Vec2 fullSize = star.localScale();
    star.setLocalScale(0);
    tween::scale(star, fullSize, EasedCount::ANIMATION_DURATION).ease(Ease::OutBack);
}

void PlayerScoreView::onUpdate() {
    if (const auto value = score.next()) SetScore(*value);
}

}  // namespace quillo
