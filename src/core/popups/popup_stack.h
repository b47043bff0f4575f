#pragma once

#include <vector>

namespace quillo {

class PopupView;

/// The popups of one scene, in the order they were made. A popup leaves it when it is dismissed or destroyed.
class PopupStack {
public:
    void push(PopupView& popup) { entries.push_back(&popup); }
    void remove(const PopupView& popup) { std::erase(entries, &popup); }

    /// None if it is empty.
    PopupView* top() const { return entries.empty() ? nullptr : entries.back(); }
    bool empty() const { return entries.empty(); }

    /// Bottom first.
    const std::vector<PopupView*>& all() const { return entries; }

private:
    std::vector<PopupView*> entries;
};

}  // namespace quillo
