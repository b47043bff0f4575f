#include "bot/bot.h"

#include "bot/move_judge.h"

namespace quillo::bot {
namespace {

/// Added at random to each score, so that turns of nearly equal worth all get their chance.
constexpr float kIndecision = 1.5f;

}  // namespace

std::optional<Strategy> parseStrategy(std::string_view name) {
    if (name == "random") return Strategy::Random;
    if (name == "greedy") return Strategy::Greedy;
    return std::nullopt;
}

std::optional<Move> Bot::chooseMove(Grid& grid, const LevelObjectiveInterface& objective) {
    const std::vector<Move> moves = legalMoves(grid);
    if (moves.empty()) return std::nullopt;
    if (strategy == Strategy::Random) return moves[random.range(0, static_cast<int>(moves.size()))];

    MoveJudge judge(grid, objective);
    const Move* best = nullptr;
    float bestScore = 0;
    for (const Move& move : moves) {
        const float score = judge.score(move) + random.range(0.0f, kIndecision);
        if (!best || score > bestScore) {
            best = &move;
            bestScore = score;
        }
    }
    return *best;
}

}  // namespace quillo::bot
