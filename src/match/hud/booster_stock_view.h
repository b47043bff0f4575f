#pragma once

#include "core/booster_type.h"
#include "core/observation_subject.h"
#include "match/match_game_view_abstract.h"

namespace quillo {

namespace engine {
class Label;
}

class PlayerBoosterAsset;
class BoosterPurchases;

/// A button for one kind of booster. Its badge shows the player's stock, a plus when there is none, or a check mark
/// while the booster is chosen. Template fields: `textAmount`, `gAmount`, `gAdd`, `gChosen`.
class BoosterStockView : public MatchGameViewAbstract, public ObserverInterface {
public:
    void inject(engine::Injector& in) override;
    void describe(engine::Fields& fields) override;
    void Update(ObservationSubjectInterface* theChangedSubject) final;

    BoosterType type() const { return boosterType; }
    void UpdateAmount(int newAmount);

protected:
    void onCreate() override;
    void setChosen(bool value);
    /// The player's stock has changed, and is shown already.
    virtual void onStockChanged() {}
    /// The player has just bought some in the shop.
    virtual void onBought() = 0;

    BoosterType boosterType = BoosterType::NONE;
    int amount = 0;
    bool chosen = false;
    /// A locked button shows no badge and hears of no change.
    bool isLocked = false;

private:
    PlayerBoosterAsset* playerBoosterAsset = nullptr;
    BoosterPurchases* popupBoosterPurchaseCongratsCommand = nullptr;
    engine::Handle<engine::Label> textAmount;
    engine::Handle<engine::Node> gAmount;
    engine::Handle<engine::Node> gAdd;
    engine::Handle<engine::Node> gChosen;
};

}  // namespace quillo
