#pragma once

#include <cstdint>
#include <utility>

namespace quillo::engine {

/// A seeded uniform generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    /// from <= result < to; `from` when the range is empty.
    int range(int from, int to);
    /// from <= result <= to.
    float range(float from, float to);

    template <class List>
    void shuffle(List& list) {
        using std::swap;
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) swap(list[i], list[range(0, i + 1)]);
    }

private:
    std::uint64_t state_;
};

/// The game's one generator: for whatever decides the game. What only changes a picture or a sound must not use it,
/// or the same game would take another course with a screen than without.
Random& random();
/// For choices that only change what is shown or heard: idle pauses, wobbles, which of several animations or texts.
/// It is seeded from the run's seed too, so pictures repeat as well. Particles keep a generator of their own.
Random& presentationRandom();

}  // namespace quillo::engine
