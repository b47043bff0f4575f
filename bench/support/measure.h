#pragma once

// The instruments that the game and the floor share. All are inline, since the floor links nothing of ours.

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace quillo {

template <class Work>
double millisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Of all the threads of this process. Other programs on the machine do not add to it.
inline double processorMilliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

inline double percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values.at((values.size() - 1) * percent / 100);
}

inline double median(const std::vector<double>& values) {
    return percentile(values, 50);
}

/// In milliseconds.
struct FrameTime {
    double elapsed = 0;
    double processor = 0;
};

/// The medians of many calls.
template <class Work>
FrameTime timeFrames(const Work& frame, int count = 200) {
    std::vector<double> elapsed, processor;
    for (int i = 0; i < count; ++i) {
        const double start = processorMilliseconds();
        elapsed.push_back(millisecondsOf(frame));
        processor.push_back(processorMilliseconds() - start);
    }
    return {median(elapsed), median(processor)};
}

/// A line of this process's status, in MiB.
inline double memoryStatus(const std::string& name) {
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        if (word == name) status >> kibibytes;
    }
    return kibibytes / 1024;
}

inline double residentMemory() {
    return memoryStatus("VmRSS:");
}

/// What the program holds of the allocator, in MiB: unlike the resident memory, blind to freed blocks kept for reuse.
inline double heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
}

inline double peakMemory() {
    return memoryStatus("VmHWM:");
}

/// Waits until the current OpenGL context has drawn all that it was given; timing a frame without this misses the work.
inline void finishDrawing() {
    reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
}

}  // namespace quillo
