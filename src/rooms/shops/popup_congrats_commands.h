#pragma once

#include "core/popups/popup_command.h"
#include "match/room_ports.h"
#include "rooms/shops/item_data.h"

namespace quillo {

/// Congratulates the player on a purchase from the store.
class PopupGemPurchaseCongratsCommand final : public PopupCommand {
public:
    void Open(const GemItemData& data);
};

/// Congratulates the player on a purchase of lives.
class PopupLifePurchaseCongratsCommand final : public PopupCommand {
public:
    void Open(int lifeAmount);
};

/// Shows a reward that cost nothing.
class PopupADCongratsCommand final : public PopupCommand {
public:
    /// `type` is the sign-in day, from 1 to 7.
    void OpenSignInSuccessView(int type);
    void OpenDayAD();
};

/// Opens no popup: it tells the booster buttons which booster was bought, and the matching one switches itself on.
class PopupBoosterPurchaseCongratsCommand final : public PopupCommand, public BoosterPurchases {
public:
    void Open(BoosterType thePurchasedBooster, int boosterAmount);
    ObservationSubjectInterface& purchases() override { return *this; }
    BoosterType GetBoosterType() const override { return boosterType; }

private:
    BoosterType boosterType = BoosterType::NONE;
};

}  // namespace quillo
