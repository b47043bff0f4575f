/*
 * Walks the tracks of a MIDI file for their last tick and their changes of tempo, works out how
 * long the score lasts, and appends a silent track that ends later. One Reader moves through
 * header and tracks in file order. The tempos of all tracks gather in one map, because the time is
 * summed only once the last tick is known.
 */
#include "bake/midi.h"

#include <algorithm>
#include <map>

namespace quillo::bake {
namespace {

constexpr std::size_t kFormatByte = 9;
constexpr std::size_t kTrackCountByte = 11;
constexpr std::size_t kHeaderSize = 14;
constexpr unsigned kMetaEvent = 0xff;
constexpr unsigned kSystemEvents = 0xf0;
constexpr unsigned kSetTempo = 0x51;
constexpr unsigned kDefaultMicrosPerBeat = 500'000;

struct Reader {
    std::string_view bytes;
    std::size_t at = 0;

    unsigned fixed(int size) {
        unsigned value = 0;
        while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes.at(at++));
        return value;
    }

    unsigned variable() {
        for (unsigned value = 0;;) {
            const unsigned byte = fixed(1);
            // Seven bits a byte, highest first; a set top bit means more follow. So 0x83 0x60
            // gives 3 * 128 + 96 = 480.
            value = value << 7 | (byte & 0x7f);
            if (byte < 0x80) return value;
        }
    }
};

/// Reads one track, notes its changes of tempo by tick, and returns its last tick.
unsigned readTrack(Reader& in, std::map<unsigned, unsigned>& tempos) {
    in.at += 4;
    const std::size_t size = in.fixed(4);
    const std::size_t end = in.at + size;
    unsigned tick = 0;
    for (unsigned status = 0; in.at < end;) {
        tick += in.variable();
        // A byte below 0x80 here is already data: the event repeats the last status, which is why
        // status outlives the loop's turn.
        if (in.bytes.at(in.at) & 0x80) status = in.fixed(1);
        if (status >= kSystemEvents) {
            const bool isTempo = status == kMetaEvent && in.fixed(1) == kSetTempo;
            const unsigned length = in.variable();
            // Read through a copy, so that the skip by length below still starts at the data.
            if (isTempo) tempos[tick] = Reader(in).fixed(3);
            in.at += length;
        } else {
            const bool hasOneByte = (status & 0xe0) == 0xc0;  // A change of program or pressure.
            in.at += hasOneByte ? 1 : 2;
        }
    }
    return tick;
}

/// A track that does nothing but end at `tick`.
std::string silentTrack(unsigned tick) {
    std::string track("MTrk\0\0\0\7", 8);
    // Always four bytes, to match the fixed track length of 7: tick 480 becomes 0x80 0x80 0x83
    // 0x60.
    for (const int shift : {21, 14, 7, 0}) track += static_cast<char>((tick >> shift & 0x7f) | (shift > 0 ? 0x80 : 0));
    return track.append("\xff\x2f\0", 3);
}

}  // namespace

PaddedMidi padMidi(std::string bytes, double tailSeconds) {
    Reader in{bytes, kHeaderSize - 2};
    const unsigned ticksPerBeat = in.fixed(2);
    std::map<unsigned, unsigned> tempos{{0, kDefaultMicrosPerBeat}};
    unsigned end = 0;
    while (in.at < bytes.size()) end = std::max(end, readTrack(in, tempos));

    // abc2midi ends a track a few ticks late, so the end is put back on a sixteenth note.
    const unsigned sixteenth = ticksPerBeat / 4;
    // With 480 ticks to a beat, a sixteenth is 120, and an end at 1925 goes back to 1920.
    end = (end + sixteenth / 2) / sixteenth * sixteenth;

    double seconds = 0;
    double secondsPerTick = 0;
    unsigned previous = 0;
    for (const auto [tick, microsPerBeat] : tempos) {
        if (tick > end) break;
        seconds += (tick - previous) * secondsPerTick;
        secondsPerTick = microsPerBeat / 1e6 / ticksPerBeat;
        previous = tick;
    }
    seconds += (end - previous) * secondsPerTick;

    // Format 0 allows a single track, so a second one needs format 1.
    bytes[kFormatByte] = 1;
    ++bytes[kTrackCountByte];
    bytes += silentTrack(end + static_cast<unsigned>(tailSeconds / secondsPerTick));
    return {std::move(bytes), seconds};
}

}  // namespace quillo::bake
