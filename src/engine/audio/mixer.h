#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/base/event.h"
#include "engine/base/run.h"

namespace quillo::engine {

/// The sound device. Until it is opened, and where there is none, everything is silent and otherwise the same.
class Mixer {
public:
    /// One play of a clip. 0 is none.
    using Voice = int;

    Mixer();
    ~Mixer();

    /// False, with a line in the log, if there is no device.
    bool openDevice();

    Voice start(const AudioClip& clip, float volume, bool loop);
    /// Both do nothing for a voice that has ended.
    void setVolume(Voice voice, float volume);
    void stop(Voice voice);
    /// What the decoded sounds kept for another start hold: at most a budget, beyond those that play.
    std::size_t decodedBytes() const;

    /// A clip was started at a volume above 0, with or without a device.
    Event<const AudioClip&> sounded;

private:
    class Device;
    std::unique_ptr<Device> device_;
    Voice lastVoice_ = 0;
};

inline Mixer& mixer() {
    return perRun<Mixer>();
}

}  // namespace quillo::engine
