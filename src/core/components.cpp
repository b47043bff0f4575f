/*
 * Fills a component registry with the core component types, each under a string equal to its class
 * name. The header takes the registry by reference, so the caller owns it and decides when this
 * runs.
 */
#include "core/components.h"

#include "core/audio/audio_bgm.h"
#include "core/audio/audio_manager.h"
#include "core/audio/audio_sfx.h"
#include "core/loading/loading_text_animation.h"
#include "core/loading/loading_view.h"
#include "core/localization/quillo_text_localization.h"
#include "core/localization/select_lang_view.h"
#include "core/popups/quillo_shroud_view.h"
#include "core/util/object_pool_manager.h"
#include "core/widgets/button_effects.h"
#include "core/widgets/game_menu_view.h"
#include "core/widgets/image_text.h"
#include "core/widgets/particle_lifetimes.h"
#include "core/widgets/quillo_radial_progress_bar.h"
#include "core/widgets/small_widgets.h"

namespace quillo {

// A new core component needs its header included above and a line here. The lines stand in ASCII
// order, capitals before small letters and SFX before SelectLangView, which makes a double or
// absent name easy to spot.
void registerCoreComponents(engine::ComponentRegistry& registry) {
    registry.add<AudioBGM>("AudioBGM");
    registry.add<AudioManager>("AudioManager");
    registry.add<AudioSFX>("AudioSFX");
    registry.add<ButtonClickEffect>("ButtonClickEffect");
    registry.add<ButtonClickEffect_Sprite>("ButtonClickEffect_Sprite");
    registry.add<ButtonIdleAnimation>("ButtonIdleAnimation");
    registry.add<Chart>("Chart");
    registry.add<GameMenuView>("GameMenuView");
    registry.add<ImageText>("ImageText");
    registry.add<LoadingTextAnimation>("LoadingTextAnimation");
    registry.add<LoadingView>("LoadingView");
    registry.add<MeshData>("MeshData");
    registry.add<ObjectPoolManager>("ObjectPoolManager");
    registry.add<ParticleAutoDestruct>("ParticleAutoDestruct");
    registry.add<ParticleAutoDisable>("ParticleAutoDisable");
    registry.add<PopupView>("PopupView");
    registry.add<QuilloRadialProgressBar>("QuilloRadialProgressBar");
    registry.add<QuilloShroudView>("QuilloShroudView");
    registry.add<QuilloTextLocalization>("QuilloTextLocalization");
    registry.add<RotatingImage>("RotatingImage");
    // Separate from AudioSFX above: SFX sits with a button and asks AudioSFX for the sound, so a
    // scene's click needs both types.
    registry.add<SFX>("SFX");
    registry.add<SelectLangView>("SelectLangView");
    registry.add<btnGray>("btnGray");
    registry.add<destroyParticle>("destroyParticle");
    registry.add<iPhoneXTopUIAdjustment>("iPhoneXTopUIAdjustment");
}

}  // namespace quillo
