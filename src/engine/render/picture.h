#pragma once

#include <string>

#include "engine/render/sprite.h"

namespace quillo::engine {

/// A sprite of a whole PNG or JPEG file from outside the game, such as a profile picture. None if the bytes are not
/// such a picture, or it is more than 2048 pixels a side.
SpriteRef spriteFromImage(const std::string& bytes);

}  // namespace quillo::engine
