#pragma once

#include <string>
#include <string_view>

namespace quillo::platform {

/// The MD5 digest of the bytes, as 32 lower-case hexadecimal digits.
std::string md5(std::string_view bytes);

/// A random GUID in lower case, in groups of 8-4-4-4-12. It does not draw from the game's generator.
std::string newGuid();

/// Whether the text is hexadecimal digits of either case in groups of 8-4-4-4-12.
bool isGuid(std::string_view text);

}  // namespace quillo::platform
