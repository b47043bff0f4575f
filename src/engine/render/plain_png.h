#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace quillo::engine {

/// Decodes the two kinds of PNG file that the baker writes, in rows that are not interlaced and with no chunk that
/// asks for a change of colour: 8 bits of red, green, blue and alpha, or 8-bit indices into a palette with alpha for
/// none, some or all of its entries. Gives null for any other file, and for one that is damaged, so that the general
/// decoder can read it or say what is wrong with it.
std::shared_ptr<Pixmap> decodePlainPng(const std::string& bytes);

}  // namespace quillo::engine
