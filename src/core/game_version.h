#pragma once

namespace quillo {

/// Shown in the menus, and sent with support mail.
inline constexpr const char* kGameVersion = "zr1.3.12g";

}  // namespace quillo
