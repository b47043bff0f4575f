/*
 * Flies a star and its particle trail along a smooth path from an origin node to a given point.
 * Play turns the template's guide line into world points, SamplePath turns those into a dense
 * path, and two equal tweens follow it. The flag behind IsPlaying is set before the tweens start
 * and cleared when the star arrives, where the room also returns to its general mode.
 */
#include "rooms/decor/quillo_progress_star_flight.h"

#include "core/popups/quillo_shroud_view.h"
#include "core/util/utils.h"
#include "core/util/vosk_util.h"
#include "engine/particles/particle_system.h"
#include "engine/resources/fields.h"
#include "rooms/quillo_room_root.h"

namespace quillo {

void QuilloProgressStarFlight::describe(engine::Fields& fields) {
    fields.required("originPoint", originPoint);
    fields.required("star", star);
    fields.required("starsTrailFX", starsTrailFX);
    if (const auto line = fields.take("guideLine", true)) {
        line->read(guideLine);
        // Four points make one cubic curve. With fewer, SamplePath would return an empty path, and
        // Play relies on there being a first and a last point to replace.
        if (guideLine.size() < 4) line->fail("needs at least four points");
    }
}

void QuilloProgressStarFlight::onCreate() {
    star->setActive(false);
}

std::vector<Vec2> QuilloProgressStarFlight::SamplePath(std::span<const Vec2> controlPoints) {
    constexpr int kPointsPerCurve = 20;
    std::vector<Vec2> path;
    // Neighbouring curves share a point, hence the step of three: seven points give two curves and
    // 40 samples. Points left over after the last whole curve add nothing, so the path ends on the
    // last control point only for 4, 7, 10 and so on.
    for (auto p = controlPoints; p.size() >= 4; p = p.subspan(3)) {
        // Starting at 1 gives t from 0.05 to 1. A sample at 0 would repeat the end of the curve
        // before.
        for (int i = 1; i <= kPointsPerCurve; ++i) {
            const float t = static_cast<float>(i) / kPointsPerCurve;
            path.push_back(Utils::CalculateCubicBezierPoint(p[0], p[1], p[2], p[3], t));
        }
    }
    return path;
}

void QuilloProgressStarFlight::Play(Vec2 endPosition, const engine::Callback& onStart, engine::Callback onComplete) {
    std::vector<Vec2> controlPoints;
    for (const Vec2 point : guideLine) controlPoints.push_back(node().toWorld(point));
    controlPoints.front() = originPoint->worldPosition();
    controlPoints.back() = endPosition;
    const std::vector<Vec2> path = SamplePath(controlPoints);
    const auto fly = [&](engine::Node& flier) {
        flier.setWorldPosition(controlPoints.front());
        return tween::path(flier, path, TOTAL_DURATION, tween::Path::CatmullRom).ease(engine::Ease::InSine);
    };

    flying = true;
    QuilloShroudView::FadeIn({}, 0.0f);
    // Star and trail get the same path, duration and easing, which keeps them together; only the
    // star's tween carries the completion work.
    fly(starsTrailFX->node());
    starsTrailFX->restart();
    star->setActive(true);
    fly(*star).onComplete([this, onComplete = std::move(onComplete)] {
        // Cleared first, so that onComplete already sees IsPlaying as false. The room changes mode
        // after that callback, and the shroud goes last.
        flying = false;
        starsTrailFX->stop();
        star->setActive(false);
        VoskUtil::Call(onComplete);
        if (QuilloRoomRoot::instance) QuilloRoomRoot::instance->SetMode(QuilloRoomRoot::Mode::GENERAL);
        QuilloShroudView::FadeOut();
    });
    VoskUtil::Call(onStart);
}

}  // namespace quillo
