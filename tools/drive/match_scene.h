#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

#include "board/cell.h"
#include "engine/base/geometry.h"
#include "engine/inject/container.h"
#include "match/level/game_over_command.h"

namespace quillo {

class Grid;
class GridView;

/// A look into the level on screen. It is good until the scene changes.
class MatchScene {
public:
    /// None in any other scene.
    static std::optional<MatchScene> current();

    template <class Type>
    Type& get() const {
        return container->get<Type>();
    }
    Grid& grid() const;
    GameResult result() const;

    /// What the level is still doing, or empty.
    std::string busy() const;
    /// The centre of a cell, in window pixels.
    Vec2 pointOf(CellRC cell) const;

    /// Where the screen differs from the model. Empty while the board is in motion, since they differ then by design.
    std::vector<std::string> viewMismatches() const;
    /// The kinds of the views that are on screen although they stand for no element any more: those still on their way.
    std::vector<std::string> lingeringViews() const;
    /// The `match` member of the driver's state.
    nlohmann::ordered_json describe() const;

private:
    MatchScene(engine::Container& bindings, GridView& view) : container(&bindings), gridView(&view) {}

    engine::Container* container;
    GridView* gridView;
};

}  // namespace quillo
