#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "board/elements/element.h"

namespace quillo {

class Board;

/// The elements that take part in one action on the board. It completes when the last of them has turned passive.
class ElementActivity {
public:
    std::string_view GetName() const { return name; }
    /// Replaces what happens on completion, which starts as a request for a cascade pass. May be empty.
    void OnComplete(std::function<void()> action) { onComplete = std::move(action); }

    /// Does nothing for null or for an element that already belongs to an activity.
    void Add(IElement* element);
    bool Remove(IElement* element);
    bool Contains(const IElement* element) const { return element && element->GetActivity() == this; }
    bool IsEmpty() const { return elementCount == 0; }

private:
    friend class ElementActivityList;

    std::string_view name;
    std::function<void()> onComplete;
    int elementCount = 0;
    bool isInUse = false;
};

/// Hands out activities and turns the views' reports into requests for cascade passes.
class ElementActivityList {
public:
    explicit ElementActivityList(Board& owner) : board(owner) {}

    /// The name is a label for debugging and must be a literal.
    ElementActivity* Create(std::string_view activityName);
    /// Takes back an activity that got no element and so would never complete.
    void CollectEmpty(ElementActivity* activity);
    /// An element has turned passive. One that belongs to no activity asks for a pass by itself.
    void Complete(IElement& element);
    int GetActivityCount() const;

private:
    Board& board;
    std::vector<std::unique_ptr<ElementActivity>> activities;
    std::size_t next = 0;
};

}  // namespace quillo
