/*
 * Registers the engine's own component types, each under the name of its class. The constructor of
 * Engine calls this on the run's ComponentRegistry, so the types are known as soon as an engine
 * exists.
 */
#include "engine/audio/audio_source.h"
#include "engine/inject/view.h"
#include "engine/particles/particle_system.h"
#include "engine/resources/registry.h"
#include "engine/scene/canvas.h"
#include "engine/scene/collider.h"
#include "engine/skeleton/node_animation.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"

namespace quillo::engine {

// The registry is a per-run value and goes with its engine, so each new Engine has to fill it
// again. The names are plain strings apart from the types: renaming a class does not change the
// name it is registered under.
void registerEngineComponents(ComponentRegistry& registry) {
    registry.add<AudioSource>("AudioSource");
    registry.add<Button>("Button");
    registry.add<Canvas>("Canvas");
    registry.add<Collider>("Collider");
    registry.add<ContextView>("ContextView");
    registry.add<ControlLock>("ControlLock");
    registry.add<HitArea>("HitArea");
    registry.add<Image>("Image");
    registry.add<Label>("Label");
    registry.add<LayoutElement>("LayoutElement");
    registry.add<LayoutGroup>("LayoutGroup");
    registry.add<Mask>("Mask");
    registry.add<NodeAnimation>("NodeAnimation");
    registry.add<ParticleSystem>("ParticleSystem");
    registry.add<ScrollView>("ScrollView");
    registry.add<Skeleton>("Skeleton");
    registry.add<Slider>("Slider");
    registry.add<TextInput>("TextInput");
    registry.add<Toggle>("Toggle");
    registry.add<ToggleGroup>("ToggleGroup");
}

}  // namespace quillo::engine
