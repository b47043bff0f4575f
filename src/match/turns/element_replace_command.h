#pragma once

#include <vector>

#include "board/board_ports.h"
#include "core/token.h"
#include "match/match_game_command.h"

namespace quillo {

class ElementActivityList;

/// Replaces pieces by other elements, a batch at a time: pre-level boosters, new ice, and what spreaders send.
class ElementReplaceCommand final : public MatchGameCommand, public ReplaceCommandInterface {
public:
    static constexpr std::size_t REPLACEMENT_CAPACITY = 40;

    ElementReplaceCommand() { replacementList.reserve(REPLACEMENT_CAPACITY); }
    void inject(engine::Injector& in) override;

    /// Queues one replacement and makes the source active. The destination must be new and not yet placed.
    void setReplacement(IElement* source, IElement* destination) override;
    /// Carries out what is queued. Where the source has gone meanwhile, the destination is deleted.
    void Execute() override;

private:
    struct ElementReplacement {
        Token source;
        IElement* destination = nullptr;  ///< Nobody else knows it, so it cannot be deleted while it waits.
    };

    void abandon(IElement* source, IElement* destination);

    ElementActivityList* elementActivityList = nullptr;
    std::vector<ElementReplacement> replacementList;
};

}  // namespace quillo
