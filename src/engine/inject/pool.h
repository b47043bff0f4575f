#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

namespace quillo::engine {

/// Lends out items first in, first out, and grows by one when it has none left. An item is a pointer of some kind: a
/// shared_ptr makes the pool the owner, a Handle leaves that to the scene.
template <class Item>
class Pool {
public:
    /// Makes one item, or an empty one if it cannot.
    using Provider = std::function<Item()>;

    explicit Pool(Provider provider = {}) : provider_(std::move(provider)) {}
    void setProvider(Provider provider) { provider_ = std::move(provider); }

    /// Grows until it has `count` items in all.
    void prefill(std::size_t count) {
        while (all_.size() < count && grow()) {
        }
    }

    /// Empty only if the provider fails. Items that died while waiting are passed over.
    Item take() {
        while (!available_.empty() || grow()) {
            Item item = std::move(available_.front());
            available_.pop_front();
            if (item) return item;
        }
        return {};
    }

    /// Takes back an item, given as anything that dereferences to it. False for a stranger or one that is back already.
    template <class Pointer>
    bool giveBack(const Pointer& pointer) {
        const auto same = [&](const Item& item) { return item && &*item == &*pointer; };
        const auto own = std::find_if(all_.begin(), all_.end(), same);
        if (own == all_.end() || std::any_of(available_.begin(), available_.end(), same)) return false;
        available_.push_back(*own);
        return true;
    }

    const std::vector<Item>& all() const { return all_; }
    void clear() {
        available_.clear();
        all_.clear();
    }

private:
    bool grow() {
        Item item = provider_ ? provider_() : Item{};
        if (!item) return false;
        all_.push_back(item);
        available_.push_back(std::move(item));
        return true;
    }

    Provider provider_;
    std::vector<Item> all_;
    std::deque<Item> available_;
};

}  // namespace quillo::engine
