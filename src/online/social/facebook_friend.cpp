/*
 * Keeps a friend's scores by level, merging server replies into the map and answering lookups from
 * it.
 */
#include "online/social/facebook_friend.h"

#include "online/server/server_reply.h"

namespace quillo {

bool FacebookFriend::AddScoresFromServerData(std::string_view rawText) {
    const auto scores = parseLevelScores(rawText);
    if (!scores) return false;
    // Levels that the reply does not mention keep their earlier result.
    for (const auto& [level, score, stars] : *scores) scoreMap[level] = {score, stars};
    return true;
}

int FacebookFriend::GetScore(int level) const {
    const auto entry = scoreMap.find(level);
    return entry == scoreMap.end() ? 0 : entry->second.score;
}

}  // namespace quillo
