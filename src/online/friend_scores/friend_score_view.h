#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace quillo {

namespace engine {
class Image;
class Label;
}  // namespace engine

/// One card of the score strip: a picture, a name, a score and a medal with the rank.
class FriendScoreView final : public engine::Component {
public:
    /// Set it before the name.
    bool isSelf = false;

    void describe(engine::Fields& fields) override;

    float GetScore() const { return score; }
    void SetScore(float value);
    /// Counts up to `target` in about a second and a half. A lower target is shown at once.
    void AnimateScore(float target);

    /// None keeps the picture.
    void SetAvatar(const engine::SpriteRef& sprite);
    void SetName(std::string name);
    void SetRank(int value);
    void ResetRankAccordingToSiblingIndex();

    /// Takes on everything that another card shows.
    void CopyFrom(const FriendScoreView& other);

    /// A hidden card keeps its place in the strip.
    void Hide() { setDrawn(false); }
    void Show() { setDrawn(true); }

private:
    engine::Routine countUp(float target);
    void setDrawn(bool drawn);

    engine::Handle<engine::Image> avatar;
    engine::Handle<engine::Label> txtRank;
    engine::Handle<engine::Label> txtName;
    engine::Handle<engine::Label> txtScore;
    engine::Handle<engine::Node> gShines;
    engine::Handle<engine::Node> gOwnFrame;
    engine::Handle<engine::Node> gOthersFrame;
    std::vector<engine::Handle<engine::Node>> gMedals;  ///< the last serves every further rank
    float score = 0;
    int rank = 1;
};

}  // namespace quillo
