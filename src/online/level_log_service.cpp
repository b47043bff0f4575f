/*
 * Turns the player's actions into JSON records with a time stamp, and writes them to an optional
 * stream. The entry points for swaps and boosters check their arguments, write an empty line and
 * build a message; that passes through toJson and logTimeStamp down to log, which drops it if
 * there is no stream. The board layout is formatted separately and returned to the caller.
 */
#include "online/level_log_service.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <ostream>
#include <span>

#include "board/grid.h"
#include "board/level/grid_layout_assembler.h"
#include "core/player/player.h"
#include "engine/inject/context.h"
#include "engine/scene/stage.h"
#include "platform/calendar.h"

namespace quillo {
namespace {

/// Stands for a line break in a record's texts, where JSON would escape a real one.
constexpr std::string_view NEW_LINE = "NEW_LINE";
constexpr std::string_view kRowSeparator = ",NEW_LINE           ";

// Looked up afresh on each call, so no pointer to a grid is kept between levels. Null without a
// context view.
const Grid* liveGrid() {
    const auto* root = engine::stage().find<engine::ContextView>();
    return root ? root->context().container.find<Grid>() : nullptr;
}

}  // namespace

void LevelLogService::inject(engine::Injector& injector) {
    injector(player);
}

void LevelLogService::log(std::string_view message) {
    if (OutputStream) *OutputStream << message << std::endl;
}

void LevelLogService::logTimeStamp(std::string_view message) {
    const platform::CivilTime time = platform::toLocal(platform::now());
    // The message is an argument and not part of the format, so the braces of a JSON record are
    // left alone. Only the hour is unpadded, as in "[ 9:05:07]".
    logFormat("[ {}:{:02}:{:02}] {}", time.hour, time.minute, time.second, message);
}

void LevelLogService::logPlayerTurn(const PlayerTurnMessage& message) {
    // The record is built before log checks the stream, so the player must be injected even if
    // there is no stream.
    logTimeStamp(toJson(message));
}

void LevelLogService::logElementSwap(const IElement* element1, const IElement* element2) {
    // Checking the stream here as well saves the formatting when nothing would be written.
    if (!OutputStream || !element1 || !element2) return;
    log();
    logPlayerTurn({fmt::format("{} <> {}", formatSwapElement(*element1), formatSwapElement(*element2)),
                   fmt::format("{} <> {}", toString(element1->Type()), toString(element2->Type()))});
}

void LevelLogService::logBoosterActivationByTap(const IBoostable* booster) {
    if (!OutputStream || !booster) return;
    log();
    logPlayerTurn({std::string(toString(booster->boosterType())), "booster activated by tap"});
}

void LevelLogService::logHeadBoosterHit(const IBoostable* handBooster, const IElement* element) {
    if (!OutputStream || !handBooster || !element) return;
    log();
    logPlayerTurn({fmt::format("{} > {}", toString(handBooster->boosterType()), formatSwapElement(*element)),
                   std::string(toString(element->Type()))});
}

std::string LevelLogService::formatSwapElement(const IElement& element) {
    return fmt::format("({},{})", element.RC().row + 1, element.RC().column + 1);
}

std::string LevelLogService::formatGridLayout() {
    const Grid* grid = liveGrid();
    if (!grid) return {};
    const std::vector<std::string> codes = GridLayoutAssembler(*grid).Assemble();
    std::vector<std::string> rows;
    for (int row = 0; row < grid->RowCount(); ++row) {
        // The codes are one flat list, row after row: with 9 columns, row 2 takes indices 18 to
        // 26.
        const auto cells = std::span(codes).subspan(row * grid->ColumnCount(), grid->ColumnCount());
        rows.push_back(fmt::format(" {}", fmt::join(cells, ",")));
    }
    return fmt::format("{}", fmt::join(rows, kRowSeparator));
}

std::string LevelLogService::toJson(const PlayerTurnMessage& message) const {
    // The ordered type keeps the keys as written here; the plain one would sort them by name.
    const nlohmann::ordered_json record{{"turn", player->turnAttemptCount},
                                        {"moves", player->Moves},
                                        {"swap", message.swap},
                                        {"comment", message.comment},
                                        {"level", player->LevelNumber}};
    std::string json = record.dump();
    // Done after the dump, which would have escaped a real line break. The replacement does not
    // contain the marker, so the search ends.
    for (std::size_t at; (at = json.find(NEW_LINE)) != std::string::npos;) json.replace(at, NEW_LINE.size(), "\n");
    return json;
}

}  // namespace quillo
