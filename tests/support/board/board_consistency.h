#pragma once

#include <string>

namespace quillo {

class Board;

/// What is wrong with a board at rest, a line each; empty when cells, tokens, mechanics' lists and pools all agree.
std::string findInconsistencies(Board& board);

}  // namespace quillo
