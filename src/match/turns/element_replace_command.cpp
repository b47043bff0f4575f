/*
 * Queues pairs of pieces and swaps them in one pass. setReplacement marks the source active and
 * keeps its token rather than its pointer; Execute looks the token up again, replaces the pairs
 * that still hold and abandons the others, then empties the queue.
 */
#include "match/turns/element_replace_command.h"

#include "board/element_activity.h"
#include "board/grid.h"
#include "engine/inject/container.h"
#include "match/match_view_interface.h"

namespace quillo {

void ElementReplaceCommand::inject(engine::Injector& in) {
    MatchGameCommand::inject(in);
    in(elementActivityList);
}

void ElementReplaceCommand::setReplacement(IElement* source, IElement* destination) {
    if (!source) return;
    source->SetElementActive();
    replacementList.push_back({source->token(), destination});
}

void ElementReplaceCommand::Execute() {
    ElementActivity* activity = elementActivityList->Create("Replacement");
    for (const auto [sourceToken, destination] : replacementList) {
        IElement* source = grid->getElement(sourceToken);
        // A source may have left the grid or changed state since it was queued. ContainsElement is
        // tested before the calls on source, so these reach only a piece that the grid still
        // holds.
        if (!destination || !grid->ContainsElement(source) || !source->IsActive() || source->InState()) {
            abandon(source, destination);
            continue;
        }
        grid->ReplaceElement(*source, *destination);
        activity->Add(destination);
        viewInterface->elementReplacingStart({sourceToken, destination->toElementData()});
    }
    replacementList.clear();
    // If no pair was replaced, nothing has joined the activity and it is still empty here.
    elementActivityList->CollectEmpty(activity);
}

void ElementReplaceCommand::abandon(IElement* source, IElement* destination) {
    // New ice already names the piece that it was to hold, and must not take it along.
    if (IElementCageable* cage = destination ? destination->asCageable() : nullptr) cage->setProtegee(nullptr);
    grid->DeleteElement(destination);
    // Ends the active mark that setReplacement made, unless the piece is now in a state.
    if (source && !source->InState()) source->SetActionComplete();
}

}  // namespace quillo
