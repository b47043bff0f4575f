#pragma once

#include <string>
#include <vector>

#include "board/elements/element.h"

namespace quillo {

class Grid;

/// Writes a board back as cell codes for the match log. Kinds that the log has no code for are left out.
class GridLayoutAssembler {
public:
    explicit GridLayoutAssembler(const Grid& written) : grid(written) {}

    /// One text for each position. Unlike a level's layout, the top row comes first.
    std::vector<std::string> Assemble() const;
    /// Empty for null.
    static std::string AssembleElementDescriptor(IElement* element);

private:
    const Grid& grid;
};

}  // namespace quillo
