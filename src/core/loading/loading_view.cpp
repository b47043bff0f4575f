#include "core/loading/loading_view.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "engine/resources/fields.h"
#include "engine/scene/stage.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace quillo {
namespace {

constexpr float SHOWING_DURATION = 0.25f;
constexpr float HIDING_DURATION = 0.4f;
constexpr float kSpinDegreesPerSecond = -360;

}  // namespace

void LoadingView::SetVisible(bool value) {
    if (!instance || IsVisible() == value || instance->hiding) return;
    instance->fading.stop();
    instance->fading = engine::startRoutine(*instance, instance->fade(value));
}

bool LoadingView::IsVisible() {
    return instance && instance->backdrop->node().activeSelf();
}

void LoadingView::SetProgressVisible(bool value) {
    if (IsVisible()) instance->ProgressBar->node().setActive(value);
}

void LoadingView::SetProgress(float progress) {
    if (!instance || std::isnan(progress) || progress == instance->ProgressBar->value()) return;
    instance->ProgressBar->setValue(progress);
    instance->ProgressStatus->setText(fmt::format("{}%", std::lround(progress * 100)));
}

void LoadingView::describe(engine::Fields& fields) {
    fields.required("backdrop", backdrop);
    fields.required("paintRoller", paintRoller);
    fields.required("ProgressBar", ProgressBar);
    fields.required("ProgressStatus", ProgressStatus);
}

void LoadingView::onCreate() {
    if (instance) {
        node().setActive(false);
        node().destroy();
        return;
    }
    instance = this;
    node().keepAcrossScenes();
    // What the screen waits for is most often a scene.
    engine::stage().loadProgressed.subscribe(*this, [this](float share) {
        if (downloadsReporting > 0) return;
        // The new scene may ask for a download as it starts, in the next update: the end waits for that.
        if (share < 1) return SetProgress(share);
        sceneBuilt = true;
    });
}

void LoadingView::onUpdate() {
    if (std::exchange(sceneBuilt, false) && downloadsReporting == 0) SetProgress(1);
    engine::Node& icon = paintRoller->node();
    if (!icon.activeSelf()) return;
    icon.setLocalRotation(std::fmod(icon.localRotation() + kSpinDegreesPerSecond * engine::deltaTime(), 360.0f));
}

engine::Routine LoadingView::fade(bool show) {
    hiding = !show;
    if (show) {
        // Each wait starts from nothing, whatever the last one reached.
        SetProgress(0);
        setPartsActive(true);
    }
    const float duration = show ? SHOWING_DURATION : HIDING_DURATION;
    for (float elapsed = 0; elapsed < duration; elapsed += engine::deltaTime()) {
        paintRoller->setAlpha(show ? elapsed / duration : 1 - elapsed / duration);
        co_await engine::endOfFrame();
    }
    paintRoller->setAlpha(show ? 1 : 0);
    if (!show) {
        setPartsActive(false);
        // The scene that it covered stands by now: what the one before it showed can go.
        engine::stage().releaseUnused();
    }
    hiding = false;
}

void LoadingView::setPartsActive(bool active) {
    backdrop->node().setActive(active);
    ProgressBar->node().setActive(active);
    paintRoller->node().setActive(active);
}

}  // namespace quillo
