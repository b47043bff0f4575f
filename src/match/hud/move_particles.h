#pragma once

#include "core/util/copy_pool.h"

namespace quillo {

/// The sparkles of the moves counter.
class MoveParticles final : public CopyPool {
public:
    static inline engine::Handle<MoveParticles> instance;

private:
    void onCreate() override { instance = this; }
};

}  // namespace quillo
