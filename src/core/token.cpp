/*
 * Advances one counter shared by every caller in a run and returns it.
 */
#include "core/token.h"

#include "engine/base/run.h"

namespace quillo {

Token Token::create() {
    struct Counter {
        Token lastID;
    };
    Token& lastID = engine::perRun<Counter>().lastID;
    lastID = lastID.next();
    return lastID;
}

}  // namespace quillo
