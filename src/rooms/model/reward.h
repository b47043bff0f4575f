#pragma once

namespace quillo {

namespace engine {
class Fields;
}

class Player;

/// What a finished room or a level gift pays.
struct Reward {
    int gemAmount = 0;
    int preboosterAmount = 0;  ///< pre-level stripe bombs
    int hammerAmount = 0;
    int brushAmount = 0;
    int PRE_LEVEL_SUPER_COLORSAmount = 0;
    int BOWLAmount = 0;

    void describe(engine::Fields& fields);
    void payTo(Player& player) const;
};

/// A reward that is announced after one level and can be opened after a later one.
struct LevelGift {
    int noticeLevel = 0;
    int targetLevel = 0;
    Reward reward;
};

}  // namespace quillo
