#pragma once

#include "core/observation_subject.h"
#include "match/boosters/booster_command.h"

namespace quillo {

class HandBoosterSubject;

/// Announces the use of a hand booster, waits for its animation to signal the impact, then applies the effect. The turn
/// stays open meanwhile.
class QuilloHandBoosterCommand : public BoosterCommand, public ObserverInterface {
public:
    void inject(engine::Injector& in) override;
    void OnPostConstruct();

    void activate(IBoostable& handBooster, IElement* activator, std::optional<CellRC> rc) final;
    void Update(ObservationSubjectInterface* theChangedSubject) final;

protected:
    virtual CellRC TransformActivatorCell(const IElement& activator, std::optional<CellRC> /*rc*/) const {
        return activator.RC();
    }
    /// Gives whether the use goes ahead.
    virtual bool OnEnter(IElement& /*activator*/) { return true; }
    /// The effect. The activator is null if it has been cleared since it was tapped.
    virtual engine::Routine OnExit(IBoostable* handBooster, IElement* activator) = 0;

    CellRC activatorCell;

private:
    engine::Routine applyEffect(IBoostable* handBooster);

    HandBoosterSubject* handBoosterSubject = nullptr;
    IBoostable* booster = nullptr;  ///< Null unless a use is waiting for its impact.
    Token activatorToken;
};

/// Hits the tapped element once.
class QuilloHummerHandBoosterCommand final : public QuilloHandBoosterCommand {
private:
    engine::Routine OnExit(IBoostable* handBooster, IElement* activator) override;
};

/// Hits the row and the column of the tapped cell, ring by ring from the inside.
class QuilloBrushHandBoosterCommand final : public QuilloHandBoosterCommand {
private:
    CellRC TransformActivatorCell(const IElement& activator, std::optional<CellRC> rc) const override;
    bool OnEnter(IElement& activator) override;
    engine::Routine OnExit(IBoostable* handBooster, IElement* activator) override;

    std::vector<TokenList> elementRanges;
};

/// Goes off as a super colour with the tapped element for its partner.
class QuilloBowlHandBoosterCommand final : public QuilloHandBoosterCommand {
public:
    void inject(engine::Injector& in) override;

private:
    engine::Routine OnExit(IBoostable* handBooster, IElement* activator) override;

    BoosterCommandInterface* superColorBooster = nullptr;
};

}  // namespace quillo
