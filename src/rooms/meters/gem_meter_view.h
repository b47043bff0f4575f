#pragma once

#include <optional>

#include "core/observation_subject.h"
#include "core/popups/popup_view.h"
#include "engine/routine/routine.h"

namespace quillo {

namespace engine {
class Label;
}

class PlayerGems;

/// Shows the player's gems. A drop shows at once; a rise waits for its congratulation to close, and is then counted up.
class GemMeterView final : public engine::View, public GemMeterInterface, public ObserverInterface {
public:
    void inject(engine::Injector& injector) override;
    void describe(engine::Fields& fields) override;
    void Update(ObservationSubjectInterface* theChangedSubject) override;

    /// When shown, the meter comes in front of its siblings, popups included.
    void SetVisible(bool visible) override;
    bool IsVisible() const override;
    void ExecutePendingAnimationIfAny() override;

private:
    struct Rise {
        int amount;
        int prevAmount;
    };

    void onCreate() override;
    void UpdateGemAmount(int amount, int previousAmount);
    engine::Routine AnimateGemAmount(int amount, int prevAmount);

    Player* player = nullptr;
    PlayerGems* playerGems = nullptr;

    engine::Handle<engine::Node> gIcon;
    engine::Handle<engine::Node> gMeter;
    engine::Handle<engine::Label> txtGemAmount;

    std::optional<Rise> pendingRise;
    engine::RoutineHandle countUp;
};

}  // namespace quillo
