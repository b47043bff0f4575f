#include "core/loading/loading_text_animation.h"

#include "core/localization/quillo_localization.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace quillo {
namespace {

constexpr float kDelay = 0.1f;
constexpr const char* kDots[] = {".", "..", "...", ".."};

}  // namespace

// Each text comes one delay after the one before it, the first one delay after enabling. The label keeps its last text
// while the cycle is paused, and the cycle resumes where it stopped.
void LoadingTextAnimation::onEnable() {
    stepping = engine::every(*this, kDelay, kDelay, [this] { step(); });
}

void LoadingTextAnimation::step() {
    show(kDots[nextState]);
    nextState = (nextState + 1) % std::size(kDots);
}

void LoadingTextAnimation::show(const char* dots) {
    if (auto* label = node().get<engine::Label>()) label->setText(QuilloLocalization::GetString("Loading") + dots);
}

}  // namespace quillo
