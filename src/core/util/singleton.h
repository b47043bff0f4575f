#pragma once

#include "engine/scene/node.h"

namespace quillo {

/// The base of a component T that a scene has once: a second one destroys its own node.
template <class T>
class Singleton : public engine::Component {
public:
    /// None if the scene has none.
    static T* Instance() { return instance; }

protected:
    void onCreate() override {
        if (instance) {
            node().destroy();
        } else {
            instance = static_cast<T*>(this);
        }
    }

private:
    static inline engine::Handle<T> instance;
};

}  // namespace quillo
