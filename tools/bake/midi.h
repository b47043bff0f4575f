#pragma once

#include <string>

namespace quillo::bake {

/// A MIDI file that plays on in silence after its score, so that the last notes ring out.
struct PaddedMidi {
    std::string bytes;
    double scoreSeconds = 0;
};

/// Takes a file written by abc2midi.
PaddedMidi padMidi(std::string bytes, double tailSeconds);

}  // namespace quillo::bake
