#pragma once

#include "app/quillo_context.h"

namespace quillo {

/// The room scene's context.
class RoomContext final : public QuilloContext {};

}  // namespace quillo
