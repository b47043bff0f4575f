#pragma once

#include <array>

#include "board/cell.h"
#include "core/booster_type.h"
#include "core/observation_subject.h"
#include "core/token.h"
#include "match/turns/user_turn_command.h"

namespace quillo {

class HandBoosterAssets;
class HandBoosterSelection;
class HandBoosterSubject;
class IElement;
class IHandBooster;

/// The turn in which the player taps an element: to set off a booster piece, or to use the selected hand booster on it.
class ElementTouchCommand final : public UserTurnCommand, public ObserverInterface {
public:
    void inject(engine::Injector& in) override;
    void OnPostConstruct();

    /// Whether the board view may start holding the element.
    bool BeginTouch(Token elementToken, CellRC touchCell);
    /// Gives whether the tap started a turn.
    bool EndTouch(Token touchElementToken, CellRC touchCell);

    static bool CanActivateHandBooster(BoosterType handBooster, IElement& element);

    /// Takes a hand booster from the stock once its use has begun.
    void Update(ObservationSubjectInterface* theChangedSubject) override;

private:
    bool tutorialAllowsTap(Token element);
    bool useHandBooster(IElement& element, CellRC touchCell);
    void tapBooster(IElement& tapped);
    engine::Routine activateAfter(float delay, Token leadToken, Token activatorToken);

    HandBoosterSelection* handBoosterSelection = nullptr;
    HandBoosterAssets* handBoosterAssets = nullptr;
    HandBoosterSubject* handBoosterSubject = nullptr;
    std::array<IHandBooster*, 3> handBoosters{};
};

}  // namespace quillo
