/*
 * Keeps a list of births and derives everything else from it when drawing. onUpdate() advances the
 * clock, drops particles past the longest lifetime and calls emitDue() to add new ones.
 * drawParticle() then computes place, size and colour from a particle's age and seed. All times
 * are on the system's own clock, which stands still while nothing is emitted or alive.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/base/run.h"
#include "engine/particles/particle_style.h"
#include "engine/render/draw_list.h"

namespace quillo::engine {
namespace {

/// Templates also come in downloads, where a high rate and a long life must not fill the memory.
constexpr std::size_t kMostAlive = 10'000;

/// Apart from the game's generator, so that adding an effect never changes a game.
struct ParticleSeeds {
    Random generator{1};
};

// The list must not be empty; callers check that first.
template <class T>
const T& pick(const std::vector<T>& options, Random& chance) {
    return options[chance.range(0, static_cast<int>(options.size()))];
}

}  // namespace

ParticleSystem::ParticleSystem() : style_(std::make_unique<ParticleStyle>()) {}
// Defined here because the unique_ptr needs the complete ParticleStyle to delete it.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::describe(Fields& fields) {
    Graphic::describe(fields);
    style_->describe(fields);
}

void ParticleSystem::onCreate() {
    for (ParticleSystem* system : node().getAllInChildren<ParticleSystem>(Search::All)) {
        // Left out because forEachSystem() already acts on this system itself.
        if (system != this) below_.emplace_back(system);
    }
}

void ParticleSystem::onEnable() {
    // Starts this system alone, unlike play(): those below have their own onEnable() and their own
    // setting.
    if (style_->playOnEnable) beginEmitting();
}

void ParticleSystem::onDisable() {
    playing_ = emitting_ = false;
    particles_.clear();
}

// below_ reaches all the way down, so `act` must touch just the system it is given. Calling play()
// from it would repeat the work of deeper systems.
void ParticleSystem::forEachSystem(void (*act)(ParticleSystem&)) {
    act(*this);
    for (const auto& system : below_) {
        if (system) act(*system);
    }
}

void ParticleSystem::play() {
    forEachSystem([](ParticleSystem& system) { system.beginEmitting(); });
}

void ParticleSystem::stop() {
    forEachSystem([](ParticleSystem& system) { system.playing_ = system.emitting_ = false; });
}

void ParticleSystem::clear() {
    forEachSystem([](ParticleSystem& system) {
        if (!system.particles_.empty()) system.changed();
        system.particles_.clear();
    });
}

void ParticleSystem::restart() {
    clear();
    play();
}

bool ParticleSystem::isAlive() const {
    const auto alive = [](const ParticleSystem* system) {
        return system && system->isLive() && (system->emitting_ || !system->particles_.empty());
    };
    return alive(this) || std::ranges::any_of(below_, alive);
}

float ParticleSystem::duration() const {
    return style_->delay + style_->duration + style_->lifetime.y;
}

void ParticleSystem::beginEmitting() {
    // The clock is not reset, since particles still under way measure their age by it.
    playing_ = emitting_ = burstDue_ = true;
    emissionStart_ = clock_ + style_->delay;
    emitted_ = 0;
}

void ParticleSystem::onUpdate() {
    if (!emitting_ && particles_.empty()) return;
    clock_ += deltaTime();
    if (!particles_.empty()) changed();
    // Works because births are in order. With a longest lifetime of 2 and the clock at 5, those
    // born up to 3 go. A particle with a shorter life stays listed until then, merely undrawn.
    const auto young = std::ranges::find_if(
        particles_, [&](const Particle& particle) { return clock_ - particle.born < style_->lifetime.y; });
    particles_.erase(particles_.begin(), young);
    if (emitting_ && clock_ >= emissionStart_) emitDue(deltaTime());
}

void ParticleSystem::emitDue(float seconds) {
    const ParticleStyle& style = *style_;
    const Affine here = style.worldSpace ? node().worldTransform() : Affine{};
    // Those born between two frames start between the emitter's two places, which keeps a fast trail even.
    const Vec2 from = burstDue_ ? here.origin : lastOrigin_;
    lastOrigin_ = here.origin;
    Random& seeds = perRun<ParticleSeeds>().generator;
    const auto emit = [&](double born) {
        // A birth beyond the limit is lost, not postponed, as emitted_ counts it all the same.
        if (particles_.size() == kMostAlive) return;
        Affine toWorld = here;
        // In a frame of 0.1 s, a particle born 0.025 s ago starts a quarter of the way back to the
        // last place.
        if (seconds > 0) toWorld.origin = lerp(here.origin, from, static_cast<float>(clock_ - born) / seconds);
        particles_.push_back({born, seeds.next(), toWorld});
        changed();
    };

    if (std::exchange(burstDue_, false)) {
        for (int i = 0; i < style.burst; ++i) emit(emissionStart_);
    }
    const double age = clock_ - emissionStart_;
    // Such a loop never starts a new round; its rate simply goes on.
    const bool steady = style.loop && (style.burst == 0 || style.duration == 0);
    // At a rate of 10 and an age of 0.25, particles 0, 1 and 2 are due, born at 0, 0.1 and 0.2. A
    // rate of 0 never enters the loop, so nothing is divided by it.
    const double emittingFor = steady ? age : std::min<double>(age, style.duration);
    while (emitted_ < emittingFor * style.rate) emit(emissionStart_ + emitted_++ / static_cast<double>(style.rate));

    if (steady || age < style.duration) return;
    emitting_ = burstDue_ = style.loop;
    // Counted from the planned start, not from the clock, so rounds do not drift. The delay is not
    // repeated.
    emissionStart_ += style.duration;
    emitted_ = 0;
}

void ParticleSystem::draw(DrawList& list) const {
    if (style_->sprites.empty()) return;
    for (const Particle& particle : particles_) drawParticle(list, particle);
}

void ParticleSystem::drawParticle(DrawList& list, const Particle& particle) const {
    const ParticleStyle& style = *style_;
    // The same seed gives the same values in every frame. They depend on the order of the calls,
    // so a new one in between changes all that follow.
    Random chance(particle.seed);
    const auto within = [&](Vec2 range) { return lerp(range.x, range.y, chance.range(0.0f, 1.0f)); };
    const auto around = [&](float width) { return width * chance.range(-0.5f, 0.5f); };

    const auto age = static_cast<float>(clock_ - particle.born);
    const float life = age / within(style.lifetime);
    const SpriteRef& sprite = pick(style.sprites, chance);
    if (life >= 1 || !sprite) return;

    // A direction of 90 with a spread of 40 gives angles from 70 to 110.
    const Vec2 heading = rotated({1, 0}, style.direction + around(style.spread));
    const Vec2 start = Vec2{around(style.area.x), around(style.area.y)} + heading * within(style.radius);
    const Vec2 launch = heading * within(style.speed);
    const Vec2 pull{0, -style.gravity};
    // The motion under a constant pull and a drag that is proportional to the speed.
    const float slowed = style.drag > 0 ? std::exp(-style.drag * age) : 1;
    // Without drag these are the plain formulas, which also avoids dividing by 0. With a drag of 2
    // at age 1, slowed is about 0.14, coasted 0.43 and fallen 0.28.
    const float coasted = style.drag > 0 ? (1 - slowed) / style.drag : age;
    const float fallen = style.drag > 0 ? (age - coasted) / style.drag : age * age / 2;
    const Vec2 position = start + launch * coasted + pull * fallen;

    float angle = within(style.rotation);
    angle += within(style.spin) * age;
    // The second case is the velocity at this age. Without any speed the heading is used.
    if (style.align) angle += angleOf(style.speed == Vec2(0) ? heading : launch * slowed + pull * coasted);
    // The size sets the width and the height keeps the sprite's proportions: 64 by 32 at size 32
    // becomes 32 by 16.
    const Vec2 size = sprite->size * (within(style.size) / sprite->size.x) * style.scale.at(life, Vec2(1));
    Color tint = color() * style.tint.at(life, kWhite);
    if (!style.colors.empty()) tint = tint * pick(style.colors, chance);
    tint.a *= std::clamp(style.opacity.at(life, 1), 0.0f, 1.0f);

    // In world space a particle keeps the transform of its birth; otherwise it moves along with
    // the node.
    const Affine& toWorld = style.worldSpace ? particle.toWorld : node().worldTransform();
    list.sprite(*sprite, toWorld * Affine::of(position, angle), Rect::around(Vec2(0), size), tint,
                style.additive ? Blend::Add : Blend::Normal);
}

}  // namespace quillo::engine
