#pragma once

#include "engine/base/random.h"
#include "levels/campaign.h"
#include "levels/level_draft.h"

namespace quillo::leveltool {

/// Makes the campaign's levels: composes boards from a level's recipe until the bot finds one that plays well, and sets
/// the open goals and the moves from its games. A level depends only on the kit, the seed and its own number.
class LevelBuilder {
public:
    LevelBuilder(const Kit& levelKit, std::uint64_t campaignSeed);

    /// Takes the name of a level's file, such as "12" or "12T". Needs a bot::HeadlessRun; throws if no board will do.
    LevelDraft build(const std::string& name) const;

private:
    std::optional<LevelDraft> compose(int number, Recipe recipe, int colorCount, engine::Random random) const;

    const Kit& kit;
    std::uint64_t seed;
    std::vector<Recipe> recipes;
};

}  // namespace quillo::leveltool
