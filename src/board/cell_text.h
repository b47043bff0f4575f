#pragma once

#include <string>

#include "board/cell.h"

namespace quillo {

// The forms in which addresses and sizes appear in messages.
std::string toString(CellRC rc);
std::string toString(CellHolder holder);
std::string toString(ElementSize size);

}  // namespace quillo
