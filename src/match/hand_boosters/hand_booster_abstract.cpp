/*
 * Fetches the command bound under the booster's own type, which later does the work when the
 * booster is activated.
 */
#include "match/hand_boosters/hand_booster_abstract.h"

#include "engine/inject/container.h"

namespace quillo {

void HandBoosterAbstract::inject(engine::Injector& in) {
    in(booster, type);
}

}  // namespace quillo
