/*
 * Checks the preferences at the end of a frame and puts up at most one card at a time about
 * trouble with the save.
 */
#include "app/save_notices.h"

#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace quillo {
namespace {

// These texts end in a colon because the card also gets a path, as its detail.
constexpr const char* kUnreadable = "Your saved game could not be read, so a new one begins. The old file is kept:";
constexpr const char* kFailure =
    "Your progress cannot be saved right now. Check that this folder has free space and can be written to:";
constexpr const char* kReadOnly =
    "This folder may only be read, so the game plays on from your saved game without saving. Allow writing to it:";
constexpr const char* kDiskFull =
    "The disk is full, so your progress cannot be saved. Make room on the disk that holds this folder:";

}  // namespace

SaveNotices::SaveNotices() {
    engine::Engine::current().frameEnded.subscribe(*this, [this] { update(); });
}

void SaveNotices::update() {
    const platform::Preferences& prefs = platform::prefs();
    // Once saving works again, a later failure is told anew.
    if (!prefs.isFailing()) toldOfFailure = false;
    if (card || engine::stage().sceneName().empty()) return;

    // The unreadable file goes first; a failure waits until that card is gone.
    if (prefs.setAsidePath() && !toldOfUnreadable) {
        show(kUnreadable, *prefs.setAsidePath(), toldOfUnreadable);
    } else if (prefs.isFailing() && !toldOfFailure) {
        // A full disk is named even if the folder is also read-only.
        const char* text = prefs.isDiskFull() ? kDiskFull : prefs.isReadOnly() ? kReadOnly : kFailure;
        show(text, platform::settings().dataDir, toldOfFailure);
    }
}

// The reference is to a flag of this object, set when the card is answered and not when it is
// shown.
void SaveNotices::show(const char* text, const std::string& detail, bool& told) {
    card = &platform::StandInCard::show(
        {.icon = "ui/icon-warning", .title = "Saved game", .text = text, .detail = detail, .cancel = "Okay"}, *this,
        [&told](bool) { told = true; });
}

}  // namespace quillo
