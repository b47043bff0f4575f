/*
 * Finds possible moves by making them: two elements are exchanged on the grid, the finder
 * searches, and they are exchanged back. Single tests, redrawing of colours and the random hint
 * all go through Matches.
 */
#include <algorithm>

#include "board/board.h"
#include "engine/base/random.h"

namespace quillo {

namespace {
/// With one colour left out of six, so many draws miss it less than once in 100,000 times.
constexpr int kMaxColorDraws = 64;
}  // namespace

const ElementMatches* Grid::Matches(IElement* element, IElement* swap) {
    if (!element || !element->asMatchable()) return nullptr;
    swapElement(element, swap);
    // The reference points to the finder's own result, which outlives the exchange back but not
    // the next search. FindCandidateElementMatches therefore returns a copy.
    const ElementMatches& matches = board.finder.Find(*element);
    swapElement(element, swap);
    return &matches;
}

bool Grid::HasMatches(IElement* element, IElement* swap) {
    const ElementMatches* matches = Matches(element, swap);
    return matches && matches->Success();
}

bool Grid::hasInstantMatches() {
    return std::ranges::any_of(activeCells, [this](CellRC rc) { return HasMatches(getTopElement(rc), nullptr); });
}

bool Grid::redrawUntilUnmatched(IElement& element, IElement* swap) {
    for (int draws = 0; HasMatches(&element, swap); ++draws) {
        // Tested after the match check, so the 64th draw still gets its chance. On failure the
        // element keeps the last colour drawn.
        if (draws == kMaxColorDraws) return false;
        board.creator.EnsureElementColor(element, ElementColor::NONE);
    }
    return true;
}

ElementMatches Grid::FindCandidateElementMatches(IElement& element) {
    for (const CellRC step : Directions) {
        IElement* swap = getTopElement(element.RC() + step);
        if (!swap || !swap->IsMovable()) continue;
        if (const ElementMatches* matches = Matches(&element, swap); matches && matches->Success()) return *matches;
        if (element.asBoostable()) return {{&element, swap}, MatchShape::MATCH_BOOSTER};
    }
    return {};
}

ElementMatches Grid::randomCandidateMatches() {
    candidates.clear();
    for (const CellRC rc : activeCells) {
        IElement* element = getTopElement(rc);
        if (element && element->IsMovable() && (element->asMatchable() || element->asBoostable()))
            candidates.push_back(element);
    }
    while (!candidates.empty()) {
        // Draws without repeats: the chosen element goes to the back and is popped if it has no
        // move. Of three candidates, a failed draw of index 0 leaves the other two.
        std::swap(candidates[engine::random().range(0, static_cast<int>(candidates.size()))], candidates.back());
        if (ElementMatches matches = FindCandidateElementMatches(*candidates.back()); matches.Success()) return matches;
        candidates.pop_back();
    }
    return {};
}

}  // namespace quillo
