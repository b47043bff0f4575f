/*
 * Links subjects and observers through two lists that mirror each other, so whichever is destroyed
 * first can remove itself from the other side.
 */
#include "core/observation_subject.h"

#include <algorithm>

namespace quillo {

// Each Detach takes the subject out of `observedSubjects`, which is what ends the loop.
ObserverInterface::~ObserverInterface() {
    while (!observedSubjects.empty()) observedSubjects.back()->ObservationSubject::Detach(this);
}

ObservationSubject::~ObservationSubject() {
    for (ObserverInterface* observer : observerList) std::erase(observer->observedSubjects, this);
}

void ObservationSubject::Attach(ObserverInterface* observer) {
    if (!observer || std::ranges::count(observerList, observer) > 0) return;
    observerList.push_back(observer);
    observer->observedSubjects.push_back(this);
}

void ObservationSubject::Detach(ObserverInterface* observer) {
    if (std::erase(observerList, observer) > 0) std::erase(observer->observedSubjects, this);
}

void ObservationSubject::Notify() {
    // Update may attach, detach or destroy observers, so the loop walks a copy and looks each one
    // up in the live list before the call.
    for (ObserverInterface* observer : std::vector(observerList)) {
        if (std::ranges::count(observerList, observer) > 0) observer->Update(this);
    }
}

}  // namespace quillo
