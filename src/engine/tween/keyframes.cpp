/*
 * Turns a file's list of keys into times, eases and still unconverted values, failing at the first
 * malformed key. Keyframes converts the values to its own type.
 */
#include "engine/tween/keyframes.h"

namespace quillo::engine::detail {

std::vector<KeyParts> readKeys(const Value& keys) {
    std::vector<KeyParts> read;
    for (const Value& key : keys.items()) {
        const std::vector<Value> parts = key.items();
        if (parts.size() != 2 && parts.size() != 3) key.fail("a key is [time, value] or [time, value, ease]");
        const auto time = parts[0].as<float>();
        // Equal times pass and make a jump, since Keyframes::at skips the empty stretch between
        // them.
        if (time < (read.empty() ? 0 : read.back().time)) key.fail("the times of keys rise from 0");
        const auto name = parts.size() == 3 ? parts[2].as<std::string>() : "linear";
        const auto ease = easeNamed(name);
        if (!ease) key.fail("unknown ease \"" + name + "\"");
        read.push_back({time, parts[1], *ease});
    }
    return read;
}

}  // namespace quillo::engine::detail
