#pragma once

#include <string>

#include "rooms/model/legacy_saves.h"

/// Spells out the room files of earlier versions record by record, as [MS-NRBF] lays them down.
namespace quillo::legacy {

inline std::string i32(int value) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
    return bytes;
}

inline std::string text(const std::string& value) {
    std::string length;
    std::size_t left = value.size();
    for (; left >= 0x80; left >>= 7) length += static_cast<char>(left | 0x80);
    return length + static_cast<char>(left) + value;
}

inline std::string reference(int id) {
    return "\x09" + i32(id);
}

inline const std::string kHeader = std::string(1, '\0') + i32(1) + i32(-1) + i32(1) + i32(0);
inline const std::string kEnd = "\x0b";

std::string legacyFile(const std::vector<QuilloPlayerRoom::Stuff>& items,
                       const std::optional<QuilloPlayerRoom::Stuff>& star = {});

}  // namespace quillo::legacy
