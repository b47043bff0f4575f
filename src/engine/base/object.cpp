/*
 * Marks the liveness record dead, then frees it if no handle remains.
 */
#include "engine/base/object.h"

namespace quillo::engine {

Object::~Object() {
    expire();
    if (--liveness_->references == 0) delete liveness_;
}

void Object::expire() {
    liveness_->alive = false;
}

}  // namespace quillo::engine
