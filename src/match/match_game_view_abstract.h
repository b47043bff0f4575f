#pragma once

#include "engine/inject/view.h"

namespace quillo {

/// The base of the match scene's views. The scene's context injects them wherever they stand, even in a pool outside
/// the root's tree.
class MatchGameViewAbstract : public engine::View {};

}  // namespace quillo
