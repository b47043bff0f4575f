#pragma once

#include <type_traits>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/resources/fields.h"
#include "engine/tween/ease.h"

namespace quillo::engine {

namespace detail {
/// The parts of `[time, value]` or `[time, value, ease]`.
struct KeyParts {
    float time;
    Value value;
    Ease ease;
};
/// Throws LoadError unless every key is well formed and they are in order.
std::vector<KeyParts> readKeys(const Value& keys);
}  // namespace detail

/// A value that changes over time, as files give it: a list of keys. It holds still before the first and after the
/// last.
template <class T>
class Keyframes {
public:
    struct Key {
        float time;
        T value;
        /// Shapes the way to this key.
        Ease ease = Ease::Linear;
    };

    std::vector<Key> keys;

    /// Reads the field of that name, if there is one.
    void describe(Fields& fields, std::string_view name) {
        const auto list = fields.take(name);
        if (!list) return;
        keys.clear();
        for (const auto& key : detail::readKeys(*list)) keys.push_back({key.time, key.value.as<T>(), key.ease});
    }

    bool empty() const { return keys.empty(); }

    /// `rest` if there are no keys.
    T at(float time, const T& rest) const {
        if (keys.empty()) return rest;
        if (time < keys.front().time) return keys.front().value;
        for (std::size_t i = 1; i < keys.size(); ++i) {
            const Key& from = keys[i - 1];
            const Key& to = keys[i];
            if (time < to.time)
                return lerp(from.value, to.value, eased(to.ease, (time - from.time) / (to.time - from.time)));
        }
        return keys.back().value;
    }
};

}  // namespace quillo::engine
