#include "board/element_activity.h"

#include <algorithm>

#include "board/board.h"
#include "board/element_kinds.h"

namespace quillo {

void ElementActivity::Add(IElement* element) {
    if (!element || element->HasActivity() || element->IsPooled()) return;
    element->SetActivity(this);
    ++elementCount;
    // Reports that came at once may have emptied the activity while its maker was still filling it.
    isInUse = true;
}

bool ElementActivity::Remove(IElement* element) {
    if (!Contains(element)) return false;
    element->SetActivity(nullptr);
    if (--elementCount == 0 && onComplete) onComplete();
    return true;
}

ElementActivity* ElementActivityList::Create(std::string_view activityName) {
    // Going round in turn leaves an activity that has just completed alone for as long as possible.
    ElementActivity* activity = nullptr;
    for (std::size_t tried = 0; tried < activities.size() && !activity; ++tried) {
        next = (next + 1) % activities.size();
        if (!activities[next]->isInUse) activity = activities[next].get();
    }
    if (!activity) activity = activities.emplace_back(std::make_unique<ElementActivity>()).get();

    activity->name = activityName;
    activity->isInUse = true;
    activity->OnComplete([this] { board.cascade->Execute(); });
    return activity;
}

void ElementActivityList::CollectEmpty(ElementActivity* activity) {
    if (activity && activity->IsEmpty()) activity->isInUse = false;
}

void ElementActivityList::Complete(IElement& element) {
    if (ElementActivity* activity = element.GetActivity()) {
        activity->Remove(&element);
        CollectEmpty(activity);
    } else if (element.Type() != ElementType::NONE) {
        board.cascade->Execute();
    }
}

int ElementActivityList::GetActivityCount() const {
    return static_cast<int>(std::ranges::count_if(activities, [](const auto& activity) { return activity->isInUse; }));
}

}  // namespace quillo
