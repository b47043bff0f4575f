#pragma once

#include "bake/files.h"

namespace quillo::bake {

enum class ScoreKind {
    Effect,  ///< A .wav file without silence at either end.
    Music,   ///< An .ogg file exactly as long as the score, which loops without a gap.
};

/// Plays an ABC score and returns the sound file.
std::string bakeScore(const Source& score, ScoreKind kind);

}  // namespace quillo::bake
