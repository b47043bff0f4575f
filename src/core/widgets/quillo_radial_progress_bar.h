#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace quillo {

namespace engine {
class Image;
}

/// Shows how complete a room is, beside its client's picture. Template fields: `circle` (an image with a fill),
/// `profile` and `star`.
class QuilloRadialProgressBar final : public engine::Component {
public:
    void describe(engine::Fields& fields) override;

    void SetProfile(const engine::SpriteRef& value);

    /// Eases the fill to a fraction.
    void SetProgress(float value);

    /// Puts the star at x = 100 * value in its parent, or hides it for 0.
    void SetStarPosition(float value);

private:
    engine::Handle<engine::Image> circle;
    engine::Handle<engine::Image> profile;
    engine::Handle<engine::Node> star;
};

}  // namespace quillo
