#pragma once

#include "app/quillo_context.h"

namespace quillo {

/// The room scene's context. What it binds is made anew for each visit.
class RoomContext final : public QuilloContext {
protected:
    void mapBindings() override;
    void Launch() override;
};

}  // namespace quillo
