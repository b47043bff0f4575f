#pragma once

#include <string_view>

#include "core/booster_type.h"
#include "core/observation_subject.h"
#include "engine/inject/view.h"

namespace quillo {

namespace engine {
class AudioSource;
class Skeleton;
}  // namespace engine

class HandBoosterSubject;

/// Plays a hand booster's use, and signals its impact halfway through.
/// Template fields: `skeletonGraphic`, on a node of its own, and `audioSource`.
class BoosterAnimationViewAbstract : public engine::View, public ObserverInterface {
public:
    void inject(engine::Injector& in) override;
    void describe(engine::Fields& fields) override;
    void Update(ObservationSubjectInterface* theChangedSubject) override;

protected:
    enum class Place { TargetCell, Fixed };

    BoosterAnimationViewAbstract(BoosterType type, std::string_view animation, Place where)
        : boosterType(type), actionName(animation), place(where) {}

private:
    void onCreate() override;

    BoosterType boosterType;
    std::string_view actionName;
    Place place;
    HandBoosterSubject* handBoosterSubject = nullptr;
    engine::Handle<engine::Skeleton> skeletonGraphic;
    engine::Handle<engine::AudioSource> audioSource;
};

class QuilloHummerHandBoosterView final : public BoosterAnimationViewAbstract {
public:
    QuilloHummerHandBoosterView()
        : BoosterAnimationViewAbstract(BoosterType::HUMMER, "hammer_booster", Place::TargetCell) {}
};

class QuilloBrushHandBoosterView final : public BoosterAnimationViewAbstract {
public:
    QuilloBrushHandBoosterView()
        : BoosterAnimationViewAbstract(BoosterType::BRUSH, "brush_booster", Place::TargetCell) {}
};

/// Its animation lasts a second, so the paint lands after half of one.
class QuilloBowlHandBoosterView final : public BoosterAnimationViewAbstract {
public:
    QuilloBowlHandBoosterView() : BoosterAnimationViewAbstract(BoosterType::BOWL, "bowl_booster", Place::Fixed) {}
};

}  // namespace quillo
