#pragma once

#include <functional>

#include "core/observation_subject.h"

namespace quillo {

/// An observer that counts its notices, and may act on each.
struct Watcher final : ObserverInterface {
    explicit Watcher(ObservationSubjectInterface& subject, std::function<void()> action = {})
        : onNotice(std::move(action)) {
        subject.Attach(this);
    }

    void Update(ObservationSubjectInterface*) override {
        ++notices;
        if (onNotice) onNotice();
    }

    int notices = 0;
    std::function<void()> onNotice;
};

}  // namespace quillo
