#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace quillo::engine {

/// Keeps every object of a kind that is looked for often, so that finding them costs no walk of the scene. A kind
/// takes part by deriving from `Census<Kind>` beside its component base.
template <class Kind>
class Census {
public:
    Census(const Census&) = delete;
    Census& operator=(const Census&) = delete;

    /// Every one that exists and is on an active node, in the order they were made.
    static std::vector<Kind*> active() {
        std::vector<Kind*> found;
        for (Census* member : members()) {
            auto* one = static_cast<Kind*>(member);
            if (one->isAttached() && one->node().activeInHierarchy()) found.push_back(one);
        }
        return found;
    }
    /// The first of `active()`, or none.
    static Kind* first() {
        for (Census* member : members()) {
            auto* one = static_cast<Kind*>(member);
            if (one->isAttached() && one->node().activeInHierarchy()) return one;
        }
        return nullptr;
    }

protected:
    // The list holds the census part, not the object: the object is not whole until its constructor ends.
    Census() { members().push_back(this); }
    ~Census() { std::erase(members(), this); }

private:
    static std::vector<Census*>& members() {
        static std::vector<Census*> list;
        return list;
    }
};

}  // namespace quillo::engine
