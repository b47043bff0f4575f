#pragma once

#include <functional>
#include <string>

#include "platform/settings.h"

namespace quillo {

/// Gives the value of an environment variable, or an empty text when it is not set.
using Environment = std::function<std::string(const char* name)>;

std::string processEnvironment(const char* name);

/// Reads the QUILLO_* variables. `contentDir` is the folder of the bundles that the build packs, which serves when no
/// content address is set. Throws std::runtime_error, naming the variable, for a value that makes no sense.
platform::Settings readSettings(const std::string& contentDir, const Environment& environment = processEnvironment);

}  // namespace quillo
