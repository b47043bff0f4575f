#include "core/loading/loading_text_animation.h"

#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace quillo {
namespace {

constexpr float kDelay = 0.1f;
constexpr const char* loadingTextStates[] = {"Loading.", "Loading..", "Loading...", "Loading.."};

}  // namespace

void LoadingTextAnimation::onEnable() {
    stepping = engine::every(*this, kDelay, kDelay, [this] { step(); });
}

void LoadingTextAnimation::step() {
    if (auto* loadingText = node().get<engine::Label>()) loadingText->setText(loadingTextStates[nextState]);
    nextState = (nextState + 1) % std::size(loadingTextStates);
}

}  // namespace quillo
