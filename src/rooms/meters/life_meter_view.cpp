/*
 * Runs a countdown for a START notice of the life timer, writing the time left once a second. When
 * the time is up the routine calls Stop on the timer, and the next START begins a new countdown.
 */
#include "rooms/meters/life_meter_view.h"

#include <fmt/format.h>

#include "core/player/player.h"
#include "core/player/player_subjects.h"
#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "engine/ui/label.h"

namespace quillo {

void LifeMeterView::inject(engine::Injector& injector) {
    injector(playerLifeTimer);
}

void LifeMeterView::describe(engine::Fields& fields) {
    fields.required("txtTime", txtTime);
}

void LifeMeterView::onCreate() {
    playerLifeTimer->Attach(this);
    txtTime->setText({});
}

void LifeMeterView::Update(ObservationSubjectInterface* theChangedSubject) {
    if (theChangedSubject == playerLifeTimer && playerLifeTimer->GetState() == PlayerLifeTimer::State::START) {
        StartTicking(playerLifeTimer->GetLife(), playerLifeTimer->GetTime());
    }
}

void LifeMeterView::StartTicking(int life, platform::Instant startTime) {
    // Comes before the test, so full lives leave an empty label and two countdowns never share it.
    StopTicking();
    if (life < Player::kMaxLives) engine::startRoutine(*this, countDown(startTime));
}

void LifeMeterView::StopTicking() {
    engine::stopRoutines(*this);
    txtTime->setText({});
}

engine::Routine LifeMeterView::countDown(platform::Instant startTime) {
    using namespace std::chrono_literals;
    // The division below drops fractions. With the extra second, 00:01 shows during the last
    // second of the period and 00:00 only after it.
    const platform::Instant end = startTime + Player::kLifeRefillPeriod + 1s;
    while (platform::now() <= end) {
        const auto secondsLeft = (end - platform::now()) / 1s;
        // 125 seconds left show as 02:05.
        txtTime->setText(fmt::format("{:02}:{:02}", secondsLeft / 60, secondsLeft % 60));
        co_await engine::seconds(1);
    }
    txtTime->setText({});
    // Has to stay last: a START sent from within this call leads to StopTicking, which stops this
    // very routine.
    playerLifeTimer->Stop();  // which announces the next period, if there is one
}

}  // namespace quillo
