#pragma once

namespace quillo {

/// The names under which a context binds an IPlayerAsset.
enum class PlayerAssetType { SCORE = 1 };

/// Something counted for the player during a level: the score, or a stock of hand boosters.
class IPlayerAsset {
public:
    virtual ~IPlayerAsset() = default;
    virtual int Amount() const = 0;
    virtual void increase(int amount) = 0;
    virtual void decrease(int amount) = 0;
};

/// The score of the level being played. It never goes down.
class PlayerScore final : public IPlayerAsset {
public:
    PlayerScore() = default;
    explicit PlayerScore(int initialValue) : score(initialValue) {}

    int Amount() const override { return score; }
    void SetAmount(int amount) { score = amount; }
    void increase(int amount) override { score += amount; }
    void decrease(int /*amount*/) override {}

private:
    int score = 0;
};

}  // namespace quillo
