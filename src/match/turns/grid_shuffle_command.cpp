/*
 * Swaps the shuffling pieces among their own cells until the board has a move but no ready match.
 * The grid is disabled before anything changes, and the callback given to the view enables it
 * again.
 */
#include "match/turns/grid_shuffle_command.h"

#include "board/grid.h"
#include "engine/base/random.h"
#include "engine/inject/container.h"
#include "match/level/game_over_command.h"
#include "match/match_view_interface.h"

namespace quillo {
namespace {

constexpr int kMaxPasses = 100;

}  // namespace

void GridShuffleCommand::inject(engine::Injector& in) {
    MatchGameCommand::inject(in);
    in(gameOverCommand);
}

void GridShuffleCommand::Execute() {
    grid->RetainDisabled(true);
    const ElementList elements = grid->findTopElements(&IElement::IsShuffling);

    std::vector<Token> tokens(elements.size());
    std::ranges::transform(elements, tokens.begin(), &IElement::token);
    viewInterface->OnGridShufflingBegin(tokens, engine::guarded(*this, [this] { grid->RetainDisabled(false); }));

    if (!findArrangement(elements)) {
        gameOverCommand->Execute(GameResult::NO_MORE_AVAILABLE_SHUFFLES);
        return;
    }
    std::vector<ElementData> snapshots(elements.size());
    std::ranges::transform(elements, snapshots.begin(), &IElement::toElementData);
    viewInterface->OnGridShufflingComplete(snapshots);
}

bool GridShuffleCommand::findArrangement(std::span<IElement* const> elements) {
    const int count = static_cast<int>(elements.size());
    // Each pass goes on from the arrangement the last one left. With no pieces to shuffle there is
    // no pass, and the level ends.
    for (int pass = 0; pass < kMaxPasses && count > 0; ++pass) {
        // Only the pieces' cells change, not the order of the list, and i is swapped with itself
        // or a later entry.
        for (int i = 0; i + 1 < count; ++i) grid->swapElement(elements[i], elements[engine::random().range(i, count)]);
        if (!grid->hasInstantMatches() && grid->randomCandidateMatches().Success()) return true;
    }
    return false;
}

}  // namespace quillo
