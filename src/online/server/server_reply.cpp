/*
 * Turns the game server's text replies into typed values. The reply parsers split their text
 * through fieldsOf, directly or by way of parseTriplets, and give nothing at all if a number that
 * they need fails to parse. The pieces stay views into the caller's text until a parser copies
 * what it returns.
 */
#include "online/server/server_reply.h"

#include <algorithm>
#include <array>

#include "core/quillo_const.h"
#include "platform/calendar.h"
#include "platform/text.h"

namespace quillo {
namespace {

using Triplet = std::array<std::string_view, 3>;

constexpr std::size_t kUserIdField = 0;
constexpr std::size_t kGemsField = 1;
constexpr std::size_t kCoinsField = 2;
constexpr std::size_t kSavedTimeField = 12;
// Pairs a field's position with its booster. Positions 8, 10 and 11 are not read by parseSelfData.
constexpr std::pair<std::size_t, BoosterType> kBoosterFields[] = {
    {3, BoosterType::PRE_LEVEL_EXTRA_MOVES},
    {4, BoosterType::PRE_LEVEL_STRIPE_BOMBS},
    {5, BoosterType::PRE_LEVEL_SUPER_COLORS},
    {6, BoosterType::HUMMER},
    {7, BoosterType::BRUSH},
    {9, BoosterType::BOWL},
};

std::vector<std::string_view> fieldsOf(std::string_view reply) {
    return engine::split(engine::trim(reply), ';');
}

/// The list ends with the reply, or before the first triplet that has an empty field.
std::optional<std::vector<Triplet>> parseTriplets(std::string_view reply) {
    const auto fields = fieldsOf(reply);
    const auto firstEmpty = std::find(fields.begin(), fields.end(), "");
    // Without an empty field to end the list, a count such as 7 means that the last triplet was
    // cut short.
    if (firstEmpty == fields.end() && fields.size() % 3 != 0) return std::nullopt;
    std::vector<Triplet> triplets;
    // Measuring the distance to firstEmpty drops a partly filled triplet: with the first empty
    // field at index 4, the triplet at 0 is kept and the one at 3 is not, as only one field is
    // left.
    for (auto field = fields.begin(); firstEmpty - field >= 3; field += 3)
        triplets.push_back({field[0], field[1], field[2]});
    return triplets;
}

}  // namespace

std::optional<platform::Instant> parseSavedTime(std::string_view text) {
    const auto time = platform::parseCivil(text);
    return time ? platform::fromUtc(*time) : std::nullopt;
}

std::optional<SelfData> parseSelfData(std::string_view reply) {
    const auto fields = fieldsOf(reply);
    // The saved time is the last field read, so 13 fields are the least that will do, and the
    // indexing below stays in range.
    if (fields.size() <= kSavedTimeField) return std::nullopt;
    // A count below 0 is the player's to refuse.
    const auto gems = platform::parseInt(fields[kGemsField]);
    const auto coins = platform::parseInt(fields[kCoinsField]);
    const auto savedTime = parseSavedTime(fields[kSavedTimeField]);
    if (!gems || !coins || !savedTime) return std::nullopt;

    SelfData data{.userId = std::string(fields[kUserIdField]), .gems = *gems, .coins = *coins, .savedTime = *savedTime};
    for (const auto& [field, type] : kBoosterFields) {
        const auto count = platform::parseInt(fields[field]);
        if (!count) return std::nullopt;
        data.boosters.push_back({type, *count});
    }
    return data;
}

std::optional<std::vector<LevelScore>> parseLevelScores(std::string_view reply) {
    const auto triplets = parseTriplets(reply);
    if (!triplets) return std::nullopt;
    std::vector<LevelScore> scores;
    for (const Triplet& triplet : *triplets) {
        const auto level = platform::parseInt(triplet[0]);
        const auto score = platform::parseInt(triplet[1]);
        const auto stars = platform::parseInt(triplet[2]);
        if (!level || !score || !stars) return std::nullopt;
        // The range check follows the parsing, so a bad number refuses the reply even for a level
        // that would be left out.
        if (*level >= 1 && *level <= QuilloConst::LEVELCOUNT) scores.push_back({*level, *score, *stars});
    }
    return scores;
}

std::optional<std::vector<AddFundsCommand>> parseServerCommands(std::string_view reply) {
    const auto triplets = parseTriplets(reply);
    if (!triplets) return std::nullopt;
    std::vector<AddFundsCommand> commands;
    for (const auto& [id, command, amount] : *triplets) {
        // Skipped before its amount is read, so another command may carry text there.
        if (command != "addfunds") continue;
        const auto gems = platform::parseInt(amount);
        if (!gems) return std::nullopt;
        commands.push_back({std::string(id), *gems});
    }
    return commands;
}

}  // namespace quillo
