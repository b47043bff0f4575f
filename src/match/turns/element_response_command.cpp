/*
 * Forwards the token unchanged to the grid; no state is kept here.
 */
#include "match/turns/element_response_command.h"

#include "board/grid.h"

namespace quillo {

void ElementResponseCommand::SetElementActionComplete(Token elementToken) {
    grid->SetElementActionComplete(elementToken);
}

}  // namespace quillo
