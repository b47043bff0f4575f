#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "board_view/elements/element_view_abstract.h"
#include "engine/base/event.h"
#include "engine/render/sprite.h"
#include "engine/resources/template.h"
#include "engine/tween/tween.h"

namespace quillo::engine {
class Image;
class ParticleSystem;
class Skeleton;
}  // namespace quillo::engine

namespace quillo {

/// What the views of blockers and special elements share: a skeleton that they may lack, bursts, and calls put off for
/// later. `init` ends whatever the view's previous element left running, and puts the skeleton back to rest.
class ElementSpecialView : public ElementViewAbstract {
public:
    /// The sorting order of a creature in the air.
    static constexpr int kAboveTheBoard = 5;

    void describe(engine::Fields& fields) override;
    void init(const ElementData& data) override;

protected:
    // Track 0 of the skeleton. Without one, these show nothing and take no time.

    void play(std::string_view animation);
    /// Calls back at the end, unless another animation takes over first.
    void play(std::string_view animation, engine::Callback then);
    void loop(std::string_view animation);
    /// Plays `first`, then loops `second`.
    void playThenLoop(std::string_view first, std::string_view second);
    /// Plays the animation, and ends when it has passed that fraction of its length or another has taken over.
    engine::Routine playPast(std::string animation, float fraction = 1);
    bool isPlaying(std::string_view animation) const;
    /// Puts on the skin named after an ElementColor: "red", "yellow" and so on. Any other value keeps the skin.
    void SetColor(int color);

    /// Plays a pooled burst, with its sound, in the middle of the element; it goes on when the view is gone, and calls
    /// back when it has died out. False for none.
    bool playBurst(const engine::TemplateRef& burst, engine::Callback whenOver = {});
    /// Deletes the view and reports it, a moment after its burst has begun to hide it.
    void finishDestroyingSoon();
    /// Sends an item, which the view has made, into the goal and destroys it there.
    void throwItem(engine::Node& item, engine::Handle<GoalAbstractView> goalView, const GoalData& goalData,
                   BezierType curve, float duration = 0);
    /// Makes an item just above the view, too small to see yet.
    engine::Node& createItem(const engine::Template& item);
    /// Lets such an item grow while it rises by `height` world units.
    engine::Tween riseOf(engine::Node& item, float height);
    /// Swells the view and hops it onto the goal.
    engine::Tween hopInto(GoalAbstractView& goalView);
    /// The end of such a hop: the goal counts the element, and the view is deleted and reported.
    engine::Callback arrivalAt(GoalAbstractView& goalView, const GoalData& goalData);
    /// Leaves the image as it is for a charge that has no sprite.
    static void showCharge(engine::Image* image, std::span<const engine::SpriteRef> spriteByCharge, int charge);

    /// Owns what must end when the view is given another element.
    const engine::Object& tenancy() const { return *tenancy_; }
    void schedule(float seconds, engine::Callback callback);
    void start(engine::Routine routine);

    engine::Handle<engine::Skeleton> skeleton;

private:
    void onTreeReady() override;
    /// Of the footprint, in the world.
    Vec2 middle() const;

    std::unique_ptr<engine::Object> tenancy_ = std::make_unique<engine::Object>();
    std::string restingAnimation_;
    bool restingLoops_ = false;
};

}  // namespace quillo
