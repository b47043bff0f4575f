#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace quillo {

namespace engine {
class Image;
}

/// A friend's picture that bobs above a level's icon. Its distances are world units.
class PlayerFriendMarker final : public engine::Component {
public:
    void describe(engine::Fields& fields) override;

    void SetOriginalPosition(Vec2 position);
    /// Stands over the icon, at half its scale.
    void Layout(const engine::Node& levelIcon);
    void SetActive(bool value, engine::Node* parent);

    const std::string& GetFacebookID() const { return fbid_md5; }
    void SetFacebookID(std::string idDigest) { fbid_md5 = std::move(idDigest); }
    /// None keeps the picture.
    void SetProfilePicture(const engine::SpriteRef& sprite);

private:
    void onCreate() override;
    void onUpdate() override;

    Vec2 offset{0, 2};
    engine::Handle<engine::Image> srProfilePicture;
    Vec2 originPos{0};
    double startedTime = 0;
    std::string fbid_md5;
};

}  // namespace quillo
