#pragma once

#include <string>
#include <string_view>

namespace quillo::leveltool {

// Both throw an error that names the file.
std::string readTextFile(const std::string& path);
void writeTextFile(const std::string& path, std::string_view text);

}  // namespace quillo::leveltool
