#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace quillo {

class Driver;

/// Splits a line as a shell does: at spaces, with quotes and backslashes, up to a "#". Throws DriverError.
std::vector<std::string> splitWords(const std::string& line);

/// Carries out one line of a driver script, as docs/driver.md lists them. The answer has "ok", and "error" when that is
/// false. A line with no command has no answer.
std::optional<nlohmann::ordered_json> runScriptLine(Driver& driver, const std::string& line);

}  // namespace quillo
