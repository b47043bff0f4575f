#pragma once

namespace quillo {

/// Which data-protection rules the player's region has, and what the player has answered to them.
class GDPRUtils {
public:
    static bool IsEUCountry();

    /// Whether the event log may be sent. Only the region decides: inside the EU nothing is sent, whatever the answer.
    static bool CanCollectPlayerData() { return !IsEUCountry(); }

    /// Whether the rating button is hidden in this region.
    static bool IsNORateUse();

    // The getters give the stored number, which is 0 until it is set.
    static void SetOPTOUTDataCollecting(bool value);
    static int GetOPTOUTDataCollecting();
    static void SetGDPRShowed();
    static int GetGDPRShowed();
    static void SetPravicyAndTermAccepted();
    static int GetPravicyAndTermAccepted();
};

}  // namespace quillo
