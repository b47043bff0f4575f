#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"

namespace quillo {

namespace engine {
class Image;
}

/// A label with pictures and links in its text: `<quad name=ui/icon-gem size=60 width=1 />` and
/// `<a href=target>blue text</a>`. Template field: `onHrefClick`.
class ImageText : public engine::Label, public engine::PointerHandler {
public:
    /// A link, with the bytes of text() that it covers.
    struct HrefInfo {
        std::size_t startIndex = 0;
        std::size_t endIndex = 0;
        std::string name;
    };

    /// Finds a picture by its name. Without one, the name is the path of a sprite.
    std::function<engine::SpriteRef(const std::string& name)> funLoadSprite;

    /// Raised with the target of a link that was tapped.
    engine::Event<const std::string&> onHrefClick;

    ImageText() { catchesTouches = true; }

    void describe(engine::Fields& fields) override;
    void setText(std::string text) override;
    void onPointerClick(const engine::Pointer& pointer) override;

    const std::vector<HrefInfo>& links() const { return m_HrefInfos; }
    /// The text as it was given, with its tags; text() is what is shown.
    const std::string& sourceText() const { return rewritten ? source : text(); }

    /// One box for each line that the link is on, in the node's own units.
    std::vector<engine::Rect> boxesOf(const HrefInfo& link) const;

protected:
    /// Turns links into coloured text, and records them.
    virtual std::string GetOutputText(const std::string& outputText);

private:
    struct Picture {
        engine::Handle<engine::Image> image;
        std::string spriteName;
        std::size_t offset = 0;  ///< of its tag in text()
    };

    void onCreate() override;
    void onLateUpdate() override;
    void UpdateQuadImage();
    Picture& pictureAt(std::size_t index);

    std::vector<HrefInfo> m_HrefInfos;
    std::vector<Picture> m_ImagesPool;
    std::size_t picturesInUse = 0;
    std::string source;
    bool rewritten = false;
};

}  // namespace quillo
