#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace quillo {

namespace engine {
class Image;
}

class QuilloRoomStuffView;

/// Shows the three variants of a bought item, and tries the tapped one out in the room.
/// Handlers: `OnFirstItemClick`, `OnSecondItemClick`, `OnThirdItemClick`, `OnOK`.
class QuilloStuffBrowser final : public engine::Component {
public:
    void describe(engine::Fields& fields) override;

    void Open(QuilloRoomStuffView& item);
    void Close() { SetActive(false); }
    bool GetActive() const;

    void OnItemClicked(int index);
    void OnOK();

    /// The size at which a picture is shown in its slot.
    static Vec2 FitPreview(Vec2 size);

private:
    void onCreate() override;
    /// Tells the root of each change.
    void SetActive(bool value);
    void SelectStuffVariant(int index);
    void keepClearOf(const QuilloRoomStuffView& item);

    engine::Handle<QuilloRoomStuffView> stuffView;
    std::vector<engine::Handle<engine::Image>> preview;
    engine::Handle<engine::Node> variantSelector;
    Vec2 home{0};
    float rise = 0;  ///< how far it moves up when it would hide its item, such as a rug
};

}  // namespace quillo
