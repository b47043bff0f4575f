#pragma once

#include <stdexcept>
#include <string>

namespace quillo::roomtool {

/// A mistake in the kit or in a room design, with the file and the place where it was made.
class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& place, const std::string& problem) : std::runtime_error(place + ": " + problem) {}
};

}  // namespace quillo::roomtool
