#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

// Hints for a map with quests. No scene has such a map yet, and their texts are not translated.
namespace quillo {

namespace engine {
class Label;
}

/// Grows into view, and goes away by itself after three seconds. Handler: `OnDismissed`.
class TutorialShroudMap final : public engine::Component {
public:
    void describe(engine::Fields& fields) override;
    void SetCallBack(engine::Callback callback) { callBack = std::move(callback); }
    void OnDismissed();

private:
    void onStart() override;

    engine::Callback callBack;
    bool isDismissing = false;
};

/// What the other hints share. Template fields: `gHint`, `txtDescription`. Handlers: `Dismiss`, `OnDismissed`.
class MapHintAbstract : public engine::Component {
public:
    void describe(engine::Fields& fields) override;
    void Dismiss();

protected:
    void moveHintTo(float worldX);

    engine::Handle<engine::Node> gHint;
    engine::Handle<engine::Label> txtDescription;
};

/// Points at a quest.
class TutorialShroudQuest final : public MapHintAbstract {
public:
    void UpdateHintPosition(float x) { moveHintTo(x); }
};

/// Points at the quests' icon.
class TutorialShroudQuestIcon final : public MapHintAbstract {
public:
    /// The camera looks at the origin.
    void UpdateHintPositionToCameraPosition() { moveHintTo(0); }
};

/// Says how many stars the next bird takes.
class TutorialShroudDidodurezi final : public MapHintAbstract {
public:
    void SetText(int starAmount);
};

/// Praises the stars won so far.
class TutorialShroudDidodureziIcon final : public MapHintAbstract {
public:
    void SetText(int starAmount);
};

}  // namespace quillo
