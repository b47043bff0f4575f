#pragma once

#include "rooms/economy.h"
#include "rooms/room.h"

namespace quillo::roomtool {

/// The contents of files, by their paths below a source folder of the baker.
using Files = std::map<std::string, std::string>;

/// A room's definition, layout and pictures.
Files roomFiles(const Room& room, const Economy& economy);

/// Makes a folder hold these files and no others, touching only those that differ. Returns how many it wrote.
int updateFolder(const std::filesystem::path& folder, const Files& files);

/// A whole SVG file around definitions and content.
std::string svgFile(std::string_view attributes, std::string_view definitions, std::string_view content);
/// Shows the part `from` of a picture's body in the box `to`.
std::string fitted(std::string_view body, const Box& from, const Box& to);

}  // namespace quillo::roomtool
