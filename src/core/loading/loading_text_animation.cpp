#include "core/loading/loading_text_animation.h"

#include "core/localization/quillo_localization.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace quillo {
namespace {

constexpr float kDelay = 0.1f;
constexpr const char* kDots[] = {".", "..", "...", ".."};

}  // namespace

void LoadingTextAnimation::onEnable() {
    show(kDots[0]);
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
