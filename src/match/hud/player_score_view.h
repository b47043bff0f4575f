#pragma once

#include <span>
#include <vector>

#include "engine/inject/view.h"
#include "match/hud/eased_count.h"

namespace quillo {

namespace engine {
class Label;
}

/// A score bar with three stars. Levels award no score, so no scene shows one.
/// Template fields: `text`, `emptyStars`, `fullStars`, `fillMask`.
class PlayerScoreView final : public engine::View {
public:
    void describe(engine::Fields& fields) override;

    void onScoreSetup(std::span<const int> starScores);
    void onScoreChanged(int value) { SetTargetScore(value); }
    void SetTargetScore(int value) { score.runTo(value); }
    void PositionStars(std::span<const int> starScores);
    void SetScore(float newScore);
    static void AnimateStar(engine::Node& star);

private:
    void onUpdate() override;

    engine::Handle<engine::Label> text;
    std::vector<engine::Handle<engine::Node>> emptyStars;
    std::vector<engine::Handle<engine::Node>> fullStars;
    engine::Handle<engine::Node> fillMask;
    std::vector<int> starScores;
    float totalScore = 0;
    EasedCount score{0};
};

}  // namespace quillo
