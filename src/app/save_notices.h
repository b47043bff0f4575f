#pragma once

#include "engine/base/object.h"
#include "platform/stand_in_card.h"

namespace quillo {

/// Tells the player when the saved game was unreadable, and when progress is not being saved. A notice that goes with
/// its scene comes back in the next, until the player has closed it.
class SaveNotices final : public engine::Object {
public:
    SaveNotices();

private:
    void update();
    void show(const char* text, const std::string& detail, bool& told);

    engine::Handle<platform::StandInCard> card;
    bool toldOfUnreadable = false;
    bool toldOfFailure = false;
};

}  // namespace quillo
