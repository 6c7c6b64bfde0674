/*
 * Simulates an emitter's particles and builds their camera-facing quads. Begin only resets a run's
 * counters; the work is done in OnLateFrame, where Advance ages and moves the living, drops the
 * dead and then has Release add newcomers through Emit and Spawn. With worldSpace set, Spawn turns
 * place, velocity and size into world units once; otherwise they stay in the object's units until
 * drawing. Advance, WorldBounds and AddQuad branch on that flag too, so a change to one has to
 * suit the others.
 */
#include "engine/sprites/particles.h"

#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/sprites/ramp.h"

namespace dawdle {
namespace {

// With the cap below, a warm-up takes about 600 of these steps at most, all in one frame.
constexpr float kPrewarmStep = 1.f / 20;
constexpr float kLongestPrewarm = 30;
constexpr float kFlutterShade = 0.25f; ///< how much darker paper is when seen edge on

Vec3 OnCircle(float turns) {
    return {std::cos(turns * 2 * kPi), std::sin(turns * 2 * kPi), 0};
}

/// A direction at the given height on the sphere about the z axis.
Vec3 OnSphere(float z, float turns) {
    // Rounding can bring z slightly past 1, and the root of a negative number would be NaN.
    return OnCircle(turns) * std::sqrt(std::max(0.f, 1 - z * z)) + kForward * z;
}

} // namespace

void Particles::Play() {
    for (const auto& emitter : object->GetAllInChildren<Particles>()) {
        // A run without loop that is still playing starts over, bursts included.
        if (!emitter->playing || !emitter->loop) emitter->Begin();
    }
}

void Particles::Stop() {
    for (const auto& emitter : object->GetAllInChildren<Particles>()) emitter->playing = false;
}

void Particles::Clear() {
    for (const auto& emitter : object->GetAllInChildren<Particles>()) emitter->particles.clear();
}

void Particles::Emit(int count) {
    // At the limit the rest of the count is dropped, not kept for later.
    for (; count > 0 && Count() < limit; --count) particles.push_back(Spawn());
}

bool Particles::IsAlive() const {
    return std::ranges::any_of(object->GetAllInChildren<Particles>(),
                               [](const Ref<Particles>& emitter) { return emitter->playing || emitter->Count() > 0; });
}

void Particles::OnEnable() {
    Renderer::OnEnable();
    if (autoPlay) Begin();
}

void Particles::OnDisable() {
    Renderer::OnDisable();
    playing = false;
    particles.clear();
}

void Particles::OnLateFrame() {
    // Not in Begin: whoever made the emitter may place it after it is enabled.
    for (; warmUp > 0; warmUp -= kPrewarmStep) Advance(kPrewarmStep);
    Advance(realTime ? Time::RealDelta() : Time::Delta());
}

void Particles::Begin() {
    playing = true;
    elapsed = owed = 0;
    // After the longest life the first particles have died and a steady rate has filled the
    // emitter, so a longer warm-up would add little.
    warmUp = prewarm ? std::min(std::max(life.x, life.y), kLongestPrewarm) : 0;
}

void Particles::Advance(float seconds) {
    if (seconds <= 0 || (!playing && particles.empty())) return;
    // Speeds in world space were scaled at birth, so gravity has to be scaled to match; in local
    // space the object's matrix does it at drawing.
    const Vec3 pull = gravity * seconds * (worldSpace ? WorldSize() : 1);
    // Exponential decay does not depend on the frame rate: a drag of 2 over half a second keeps
    // about 0.37 of the speed, in one step or in ten.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + pull) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    // Newcomers are added after the move, so they are first drawn at age 0 where they were born.
    if (playing) Release(seconds);
}

// Splits the time where a run ends, so that a loop carries on within the same frame. With a length
// of 1, elapsed at 0.9 and 0.3 seconds to spend, the first pass covers 0.1 and the second spends
// 0.2 in the next run. The minimum length keeps a looping duration of 0 from never using up its
// time.
void Particles::Release(float seconds) {
    const float length = std::max(duration, Time::kFrameStep);
    while (playing && seconds > 0) {
        const bool ends = elapsed + seconds >= length;
        // If duration is shortened during a run, elapsed may already lie past the end; the step is
        // then 0, not negative.
        const float step = ends ? std::max(0.f, length - elapsed) : seconds;
        for (const ParticleBurst& burst : bursts) {
            // The span leaves out its end, so a burst on the border of two frames fires once. The
            // last pass takes all that remain, even those timed after the duration.
            if (burst.time >= elapsed && (ends || burst.time < elapsed + step)) Emit(burst.count);
        }
        owed += rate * step;
        Emit(static_cast<int>(owed));
        // Whole particles are taken off even if the limit refused them, so no backlog bursts out
        // later. At 30 a second and steps of 1/60, owed reaches 0.5, then 1, which releases one.
        owed -= std::floor(owed);
        seconds -= step;
        elapsed = ends ? 0 : elapsed + step;
        if (ends) playing = loop;
    }
}

Particles::Particle Particles::Spawn() {
    Particle particle{};
    particle.position = BirthPlace();
    particle.velocity = Heading(particle.position) * Between(speed);
    particle.color = colors.empty() ? color : color * colors[chance() % colors.size()];
    // AddQuad divides by life, so it must not be 0.
    particle.life = std::max(Between(life), Time::kFrameStep);
    particle.size = Between(size);
    particle.angle = Between(angle);
    particle.spin = Between(spin);
    particle.phase = Between({0, 1});
    if (worldSpace) {
        particle.position = object->ToWorld(particle.position);
        particle.velocity = object->DirectionToWorld(particle.velocity) * WorldSize();
        particle.size *= WorldSize();
    }
    return particle;
}

Vec3 Particles::BirthPlace() {
    const float a = Between({0, 1}), b = Between({0, 1}), c = Between({0, 1});
    if (shape == ParticleShape::Box) return (Vec3(a, b, c) - 0.5f) * area;
    if (shape == ParticleShape::Ring) return OnCircle(a) * area * 0.5f;
    // The roots keep the density even: a quarter of a disc's area lies within half its radius, and
    // the root of 0.25 is 0.5. A ball needs the cube root for the same reason.
    return (flat ? OnCircle(a) * std::sqrt(b) : OnSphere(2 * c - 1, a) * std::cbrt(b)) * area * 0.5f;
}

Vec3 Particles::Heading(Vec3 place) {
    Vec3 axis = Normalized(direction == kZero ? place : direction);
    // With no direction and a birth at the very centre there is nothing to point away from, so the
    // whole circle or sphere is allowed.
    const float reach = axis == kZero ? 180 : spread;
    if (axis == kZero) axis = kUp;
    if (flat) return Vec3(Rotated(Vec2(axis), Between({-reach, reach})), axis.z);
    // Equal bands of height on a sphere have equal areas, so an even pick of height covers the cap
    // evenly. A spread of 90 gives heights from 0 to 1, half a sphere about z, which is then
    // turned onto the axis.
    const float height = Between({std::cos(reach * kDegToRad), 1});
    return FromToRotation(kForward, axis) * OnSphere(height, Between({0, 1}));
}

float Particles::Between(Vec2 range) {
    return Lerp(range.x, range.y, static_cast<float>(chance()) / static_cast<float>(std::minstd_rand::max()));
}

float Particles::WorldSize() const {
    const Vec3 scale = glm::abs(object->WorldScale());
    return std::max(scale.x, scale.y);
}

Bounds Particles::LocalBounds() const {
    return {kZero, area};
}

Bounds Particles::WorldBounds() const {
    // Centred on the emitter, so that its place in the drawing order does not wander with the particles.
    const Vec3 centre = worldSpace ? object->Position() : kZero;
    const float growth = sizeOverLife.empty() ? 1 : std::ranges::max(sizeOverLife);
    Vec3 reach{0};
    for (const Particle& particle : particles) {
        // This is the room to each side of the centre. Twice the width is four times what a square
        // needs, which leaves space for turned and tall pictures.
        const Vec3 own = glm::abs(particle.velocity) * stretch + particle.size * growth * 2;
        reach = glm::max(reach, glm::abs(particle.position - centre) + own);
    }
    const Bounds bounds{centre, reach * 2.f};
    return worldSpace ? bounds : bounds.Transformed(object->WorldMatrix());
}

DrawPass Particles::Pass() const {
    return particles.empty() ? DrawPass::None : DrawPass::Sorted;
}

void Particles::AddQuad(std::vector<Vertex>& vertices, const Particle& particle, const DrawView& view,
                        float aspect) const {
    const float t = particle.age / particle.life;
    const Mat4 matrix = worldSpace ? Mat4(1) : object->WorldMatrix();
    const float width = particle.size * Ramp(sizeOverLife, t, 1.f) * (worldSpace ? 1 : WorldSize());
    Vec2 extents = Vec2(width, width * aspect) * 0.5f;
    Vec2 along = Rotated({1, 0}, particle.angle);
    Color tint = particle.color * Ramp(colorOverLife, t, kWhite);
    if (stretch > 0) {
        const Vec3 velocity = matrix * Vec4(particle.velocity, 0);
        const Vec2 seen{Dot(velocity, view.right), Dot(velocity, view.up)};
        // Motion straight along the view has no direction on screen, so the particle's own angle
        // stays in force.
        if (Length(seen) > 0) along = seen / Length(seen);
        extents.x += Length(seen) * stretch / 2;
    }
    if (flutter > 0) {
        // The phase varies both the start and the pace, from 0.6 to 1.6 times flutter. The result
        // is 1 face on, 0 edge on, and negative when the picture is turned over.
        const float facing = OnCircle(flutter * particle.age * (0.6f + particle.phase) + particle.phase * 17).x;
        const float shade = 1 - kFlutterShade * (1 - std::abs(facing));
        extents.y *= facing;
        tint = tint * Color{shade, shade, shade, 1};
    }
    const Vec3 centre = matrix * Vec4(particle.position, 1);
    const Vec3 x = (view.right * along.x + view.up * along.y) * extents.x;
    const Vec3 y = (view.up * along.x - view.right * along.y) * extents.y;
    for (const Vec2& uv : Picture::kUvs)
        vertices.push_back({centre + x * (2 * uv.x - 1) + y * (2 * uv.y - 1), uv, tint});
}

void Particles::Draw(DrawList& list) {
    const std::size_t kinds = std::max<std::size_t>(images.size(), 1);
    std::vector<Vertex> vertices;
    for (std::size_t kind = 0; kind < kinds; ++kind) {
        const Picture* picture = images.empty() ? nullptr : images[kind].get();
        if (!images.empty() && !picture) continue;
        const float aspect = picture ? picture->PixelSize().y / picture->PixelSize().x : 1;
        vertices.clear();
        for (const Particle& particle : particles) {
            // Three pictures and a phase of 0.5 give 1.5, so the second picture. A phase of
            // exactly 1 would give 3, which the remainder wraps to the first.
            if (static_cast<std::size_t>(particle.phase * static_cast<float>(kinds)) % kinds != kind) continue;
            AddQuad(vertices, particle, list.View(), aspect);
        }
        list.Quads(Mat4(1), vertices,
                   {.picture = picture, .blend = blend, .material = material.get(), .properties = &properties});
    }
}

REGISTER_DERIVED(Particles, Renderer, duration, loop, autoPlay, prewarm, realTime, rate, bursts, limit, shape, area,
                 direction, spread, flat, worldSpace, life, speed, size, angle, spin, gravity, drag, flutter, stretch,
                 images, color, colors, colorOverLife, sizeOverLife, blend, Play, Stop, Clear, Emit, IsPlaying, IsAlive,
                 Count);

} // namespace dawdle
