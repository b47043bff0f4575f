#pragma once

#include <gmock/gmock.h>

#include "rooms/catalogue.h"
#include "rooms/content_error.h"
#include "support/engine/temp_folder.h"

namespace quillo::roomtool {

/// The game's kit, read once.
inline const Catalogue& catalogue() {
    static const Catalogue real(QUILLO_ROOMS_KIT);
    return real;
}

/// Matches a function that throws a ContentError whose text holds both the place and the problem.
inline auto failsAt(const std::string& place, const std::string& problem) {
    return testing::ThrowsMessage<ContentError>(testing::AllOf(testing::HasSubstr(place), testing::HasSubstr(problem)));
}

}  // namespace quillo::roomtool
