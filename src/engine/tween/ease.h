#pragma once

#include <optional>
#include <string_view>

namespace quillo::engine {

/// How a movement speeds up and slows down.
enum class Ease {
    // clang-format off
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// The part of the way covered after the fraction `t` of the time: exactly 0 up to t = 0, and exactly 1 from t = 1.
float eased(Ease ease, float t);
/// By its name in files, as "in-out-sine".
std::optional<Ease> easeNamed(std::string_view name);

}  // namespace quillo::engine

namespace quillo {
using engine::Ease;
}
