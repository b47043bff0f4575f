/*
 * Plays the board's booster animations: blasts, two boosters merging, a super colour shooting
 * beams at its targets, and flyers leaving for their cells. The longer ones share a pattern: a
 * token is resolved to a view, the view is marked as leaving, and a tween sequence or routine ends
 * by running callbacks and reporting tokens. Delayed callbacks look tokens up again, because a
 * view can disappear while an animation runs. ShootRainbow and the flyer path also finish when
 * their views are missing, so that whoever waits for them can go on.
 */
#include "board/element_kinds.h"
#include "board_view/effects/ps_rainbow_beam.h"
#include "board_view/effects/stripe_effect.h"
#include "board_view/elements/pieces/element_bomb_flyer_view.h"
#include "board_view/grid_view.h"
#include "core/util/object_pool_manager.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"

namespace quillo {
namespace {

constexpr float kSlideDuration = 0.25f;

// The super colour's timeline, in seconds.
constexpr float kSwellDuration = 0.5f;
constexpr float kShrinkDuration = 0.25f;
constexpr float kBeamInterval = 0.08f;
constexpr float kBeamFlight = 0.4f;
// Counted from a beam's start and shorter than kBeamFlight, so the hit effect appears 0.1 s before
// the beam's own flight ends.
constexpr float kHitDelay = 0.3f;
// A stopped effect keeps its node this long, so that what it has already emitted can die out
// before the pool takes it back.
constexpr float kRecycleDelay = 1;
constexpr float kSwollenScale = 1.2f;
constexpr float kSpinPerSecond = -100;

// The result is null when the scene has no pool manager, so a caller that uses the node has to
// check it first.
engine::Node* spawnEffect(std::string_view tag, Vec2 position) {
    if (ObjectPoolManager::instance) return ObjectPoolManager::instance->SpawnFromPool(tag, position);
    engine::log::warning("[GridView] the scene has no pool for {}", tag);
    return nullptr;
}

// The manager is looked up again once the delay is over, as it may have gone by then.
void recycleLater(engine::Node& effect) {
    engine::after(effect, kRecycleDelay, [&effect] {
        if (ObjectPoolManager::instance) ObjectPoolManager::instance->Recycle(effect);
    });
}

void call(const engine::Callback& callback) {
    if (callback) callback();
}

}  // namespace

void GridView::StripeEffect(CellRC rc, float rotationDegree, Callback callback) {
    auto* blast = stripeEffectPool.GetInstance();
    if (!blast) {
        engine::log::warning("[GridView] there is no stripe effect");
        // With no blast to play, an empty sequence still delivers the callback, so a caller that
        // waits for the effect goes on.
        tween::sequence(*this).onComplete(std::move(callback));
        return;
    }
    blast->node().setWorldPosition(convertToPosition(rc));
    blast->node().setLocalRotation(rotationDegree);
    blast->node().moveLast();
    blast->Play(std::move(callback));
}

void GridView::SquareBombEffect(CellRC rc) {
    spawnBlast(bombTemplate, rc);
}

void GridView::SquareBombBoldEffect(CellRC rc) {
    spawnBlast(boldBombTemplate, rc);
}

// A blast removes itself.
void GridView::spawnBlast(const engine::TemplateRef& blast, CellRC rc) {
    if (!blast) return engine::log::warning("[GridView] there is no bomb effect");
    engine::instantiate(*blast, &GetTopLayer()).setWorldPosition(convertToPosition(rc));
}

// Both pieces grow together for 0.2 s, then the activator slides onto the booster for 0.25 s, so
// the caller is told 0.45. If either view is missing, nothing plays and the result is 0. The slide
// aims at the lead's local position, so the two meet when they share a parent space.
float GridView::AnimateCombiningOfBoosters(Token booster, Token activator) {
    constexpr float kGrowth = 1.1f;
    constexpr float kGrowthDuration = 0.2f;
    engine::Node* lead = getElement(booster);
    engine::Node* joiner = getElement(activator);
    if (!lead || !joiner) return 0;
    lead->moveLast();
    return tween::sequence(*this)
        .append(tween::scale(*lead, lead->localScale() * kGrowth, kGrowthDuration))
        .join(tween::scale(*joiner, joiner->localScale() * kGrowth, kGrowthDuration))
        .append(tween::moveLocal(*joiner, lead->localPosition(), kSlideDuration).ease(Ease::OutSine))
        .duration();
}

void GridView::ShootRainbow(Token supercolor, std::span<const Token> targets, Callback onComplete) {
    // The completion is attached before the view is looked up: without a view the empty sequence
    // still completes the token and calls onComplete. The view is fetched anew inside, because the
    // piece may have been removed while the beams flew.
    const engine::Tween show = tween::sequence(*this).onComplete([this, supercolor, onComplete] {
        ElementViewAbstract* view = GetElementView(supercolor);
        view ? view->startDestroying() : SetElementActionComplete(supercolor);
        call(onComplete);
    });
    ElementViewAbstract* view = expectView(supercolor, "ShootRainbow");
    if (!view) return;
    view->markLeaving();
    engine::Node& orb = view->node();
    orb.moveLast();

    std::vector<Vec2> positions;
    for (const Token target : targets) {
        if (const auto position = GetElementPosition(target)) positions.push_back(*position);
    }
    // This changes the order in which the beams leave, not which targets are hit.
    engine::presentationRandom().shuffle(positions);

    show.append(tween::scale(orb, kSwollenScale, kSwellDuration).ease(Ease::OutBack));
    // Without targets the shrink is appended straight after the swell. With targets it stays
    // outside the sequence and waits out a delay of its own, as it has to overlap the end of the
    // shooting.
    const engine::Tween shrink = tween::scale(orb, 0, kShrinkDuration).ease(Ease::InBack);
    if (positions.empty()) {
        show.append(shrink);
        return;
    }

    PlaySFX(sfxSUPERCOLORUser);
    // Each loop adds another turn to the last one, so the spin has no end of its own; the kill in
    // the shrink's onKill stops it.
    tween::rotate(orb, kSpinPerSecond, 1).ease(Ease::Linear).loops(engine::kForever, engine::Loop::Incremental);
    // With three targets the beams leave at 0.5, 0.58 and 0.66 s and this ends at 0.24. The shrink
    // then starts at 0.5 + 0.24 + 0.3 = 1.04 s, and the sequence completes at 0.5 + 0.24 + 0.4 =
    // 1.14 s, after the last beam has landed at 1.06 s.
    float shooting = 0;
    for (const Vec2 position : positions) {
        engine::startRoutine(*this, shootBeam(orb.worldPosition(), position, kSwellDuration + shooting));
        shooting += kBeamInterval;
    }
    // Once it has shrunk, or has been taken off the board before, it neither turns nor tweens any more.
    shrink.delay(kSwellDuration + shooting + kHitDelay).onKill(engine::guarded(orb, [&orb] {
        tween::kill(orb);
        orb.setLocalRotation(0);
    }));
    show.interval(shooting + kBeamFlight);

    const engine::Node* glow = spawnEffect(ObjectPoolManager::strTagPsRainbowGlow, orb.worldPosition());
    if (const engine::Handle particles = glow ? glow->get<engine::ParticleSystem>() : nullptr) {
        particles->setColor(Utils::GetElementColor(ElementColor::RED));
        particles->play();
        show.callback(engine::guarded(*particles, [particles] {
            particles->stop();
            recycleLater(particles->node());
        }));
    }
}

// The arguments are taken by value because the routine outlives the call that starts it. The hit
// is scheduled before the beam is fetched, so a target shows its hit even when the pool yields no
// beam.
engine::Routine GridView::shootBeam(Vec2 from, Vec2 to, float delay) {
    constexpr float kBend = 0.3f;
    co_await engine::seconds(delay);
    engine::after(*this, kHitDelay, [to] { spawnEffect(ObjectPoolManager::strTagPsRainbowHit, to); });
    const engine::Node* object = spawnEffect(ObjectPoolManager::strTagPsRainbowBeam, from);
    PsRainbowBeam* beam = object ? object->get<PsRainbowBeam>() : nullptr;
    if (!beam) co_return;

    const Vec2 way = to - from;
    // The control point lies off the straight line, which bends the path to one side. From (0, 0)
    // to (10, 0) the way is (10, 0), its perpendicular (0, 10), and the control point (3, 3).
    const Vec2 control = from + (way + Vec2(-way.y, way.x)) * kBend;
    beam->Init(way);
    const auto place = [=](float t) {
        beam->node().setWorldPosition(Utils::CalculateQuadraticBezierPoint(from, control, to, t));
    };
    tween::value(*beam, 0, 1, kBeamFlight, place).ease(Ease::Linear).onComplete([beam] {
        beam->DisableGlow();
        recycleLater(beam->node());
    });
}

// Gathers what the launch needs so that it can be moved into a delayed callback. The holders are
// copied, since the caller's span need not live that long.
struct GridView::FlyerLaunch {
    Token flyer;
    /// Invalid unless the partner is a flyer too.
    Token secondFlyer;
    std::vector<CellHolder> holders;
    Callback onHitNearestCells;
    Callback onTakeoff;
    std::function<void(CellHolder)> onComplete;
};

// The partner, if there is one, slides beneath the lead first, and launchFlyers runs when the
// sequence gets there. A missing lead does not stop the sequence; launchFlyers deals with it.
void GridView::AnimateBoosterFlyer(Token flyer, Token booster, std::span<const CellHolder> holders,
                                   Callback onHitNearestCells, Callback onTakeoff,
                                   std::function<void(CellHolder)> onComplete) {
    FlyerLaunch launch{flyer,
                       {},
                       {holders.begin(), holders.end()},
                       std::move(onHitNearestCells),
                       std::move(onTakeoff),
                       std::move(onComplete)};
    ElementViewAbstract* lead = expectView(flyer, "AnimateBoosterFlyer");
    ElementViewAbstract* partner = booster.isValid() ? expectView(booster, "AnimateBoosterFlyer") : nullptr;
    if (lead) {
        lead->markLeaving();
        lead->node().moveLast();
    }

    const engine::Tween sequence = tween::sequence(*this);
    if (partner) {
        partner->markLeaving();
        partner->node().moveFirst();
        if (lead) sequence.append(tween::move(partner->node(), lead->node().worldPosition(), kSlideDuration));
        // A second flyer needs a target of its own, so with a single holder it ends like a partner
        // that cannot fly.
        if (partner->elementType == ElementType::BOOSTER_FLYER && lead && holders.size() > 1)
            launch.secondFlyer = booster;
    }
    // A partner that does not fly ends here.
    if (!launch.secondFlyer.isValid()) {
        // Without a partner the token is invalid, so no view is found and the report is ignored.
        sequence.callback([this, booster] {
            ElementViewAbstract* view = GetElementView(booster);
            view ? view->startDestroying() : SetElementActionComplete(booster);
        });
    }
    sequence.callback([this, launch = std::move(launch)] { launchFlyers(launch); });
    PlaySFX(flyerDirt);
}

void GridView::launchFlyers(const FlyerLaunch& launch) {
    const auto flyerView = [this](Token token) { return dynamic_cast<ElementBombFlyerView*>(GetElementView(token)); };
    ElementBombFlyerView* lead = flyerView(launch.flyer);
    // Without a lead or a target nothing can fly, so what the flight would have set off happens
    // here at once: the two callbacks, the completion for each holder, then the removal and report
    // of both flyers.
    if (!lead || launch.holders.empty()) {
        call(launch.onHitNearestCells);
        call(launch.onTakeoff);
        for (const CellHolder holder : launch.holders) launch.onComplete(holder);
        DeleteElement(launch.flyer);
        DeleteElement(launch.secondFlyer);
        return report(std::array{launch.flyer, launch.secondFlyer});
    }

    lead->node().moveLast();
    const int place = lead->node().siblingIndex();
    const int count = static_cast<int>(launch.holders.size());
    for (int index = 0; index < count; ++index) {
        // With three targets and two flyers, the lead takes the first, the partner the second, and
        // a copy the third. If the partner does not fly, its lookup yields null and copies take
        // both remaining targets.
        ElementBombFlyerView* view = index == 0 ? lead : index == 1 ? flyerView(launch.secondFlyer) : nullptr;
        if (!view) {
            // It comes from the lead's own pool, and stands for no element.
            view = static_cast<ElementBombFlyerView*>(GetElementInstance(lead->elementType, GetTopLayer()));
            view->init({});
            view->node().setWorldPosition(lead->node().worldPosition());
        }
        view->node().setSiblingIndex(place);
        const CellHolder target = launch.holders[index];
        const auto onHit = [onComplete = launch.onComplete, target] { onComplete(target); };
        engine::startRoutine(*view, view->StartFlying(index, count, convertToPosition(target), launch.onHitNearestCells,
                                                      launch.onTakeoff, onHit));
    }
}

}  // namespace quillo
