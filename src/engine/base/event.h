#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/object.h"

namespace quillo::engine {

using Callback = std::function<void()>;

/// A list of listeners, each of which lasts as long as its owner. A listener may change the list, or destroy the event.
template <class... Arguments>
class Event {
public:
    using Listener = std::function<void(Arguments...)>;

    /// `name` is the operation that the listener calls; the driver finds buttons by it.
    void subscribe(const Object& owner, Listener listener, std::string name = {}) {
        auto next = without(nullptr);
        next->push_back(std::make_shared<Entry>(Entry{&owner, std::move(listener), std::move(name)}));
        entries_ = std::move(next);
    }

    /// Removes every listener of this owner.
    void unsubscribe(const Object& owner) { entries_ = without(&owner); }

    void operator()(Arguments... arguments) const {
        const auto entries = entries_;
        if (!entries) return;
        for (const auto& entry : *entries) {
            if (entry->owner) entry->listener(arguments...);
        }
    }

    /// The names of the listeners that have one, in order.
    std::vector<std::string> listenerNames() const {
        std::vector<std::string> names;
        const auto live = without(nullptr);
        for (const auto& entry : *live) {
            if (!entry->name.empty()) names.push_back(entry->name);
        }
        return names;
    }

private:
    struct Entry {
        Handle<const Object> owner;
        Listener listener;
        std::string name;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    std::shared_ptr<Entries> without(const Object* owner) const {
        auto kept = std::make_shared<Entries>();
        if (!entries_) return kept;
        for (const auto& entry : *entries_) {
            if (entry->owner == owner) entry->owner = nullptr;
            if (entry->owner) kept->push_back(entry);
        }
        return kept;
    }

    // Replaced on every change, so that raising the event needs no copy.
    std::shared_ptr<const Entries> entries_;
};

}  // namespace quillo::engine
