/*
 * Swaps a mesh for a grid of tumbling splinters and clears them away when their time is up.
 * Explode disables the object's renderer and colliders, then builds a holder object with the
 * pieces as its children. The ShatterFlight on that holder moves and fades them frame by frame,
 * destroys the holder at the end and calls `done`. The broken object itself stays in the scene,
 * with those components switched off.
 */
#include "engine/render/shatter.h"

#include <array>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"

namespace dawdle {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kFadeShare = 0.35f; ///< of the pieces' flight, at its end

/// A thin splinter with a point, about a unit across.
const Asset<Mesh>& Splinter() {
    // Built at the first call and shared from then on, so later breaks make no new mesh.
    static const Asset<Mesh> mesh = [] {
        const std::array<Vec2, 4> outline{Vec2{-0.5f, -0.45f}, Vec2{0.5f, -0.5f}, Vec2{0.2f, 0.5f}, Vec2{-0.35f, 0.3f}};
        return Asset<Mesh>(std::make_shared<Mesh>(shapes::Extrusion(outline, {}, 0.15f)));
    }();
    return mesh;
}

/// Moves the pieces of one break and takes them away at the end.
class ShatterFlight : public Component {
public:
    struct Piece {
        Ref<Object> object;
        Ref<MeshRenderer> renderer;
        Vec3 velocity{0};
        Vec3 spin{0}; ///< degrees a second
    };

    std::vector<Piece> flying;
    float seconds = 1;
    float alpha = 1;
    std::function<void()> done;

    void OnFrame() override {
        const float dt = Time::Delta();
        age += dt;
        // Stays at 1 until the last share of the flight: with 1.6 seconds, fading starts at 1.04
        // and is half done at 1.32.
        const float fade = Clamp01((seconds - age) / (seconds * kFadeShare));
        for (Piece& piece : flying) {
            piece.velocity.y -= kGravity * dt;
            // Moving in world space keeps a piece's tumbling from bending its path.
            piece.object->Translate(piece.velocity * dt, Space::World);
            piece.object->Rotate(piece.spin * dt);
            piece.renderer->color.a = alpha * fade;
        }
        if (age < seconds) return;
        Destroy(object);
        // `done` is emptied before it is called, so it cannot run a second time.
        if (const auto call = std::exchange(done, {})) call();
    }

private:
    float age = 0;
};

} // namespace

namespace Shatter {

bool Accepts(const Ref<Object>& object) {
    return object && object->Get<Shatterable>();
}

void Explode(const Ref<Object>& object, std::function<void()> done) {
    if (!Accepts(object)) return;
    const auto renderer = object->Get<MeshRenderer>();
    if (!renderer || !renderer->mesh) return;
    const Shatterable& how = *object->Get<Shatterable>();

    renderer->SetEnabled(false);
    for (const auto& collider : object->GetAll<Collider>()) collider->SetEnabled(false);

    // The holder is a sibling of the broken object and takes its position and rotation, but not
    // its scale. The scale is multiplied into the sizes and offsets below instead.
    const auto holder = Object::Create(object->name + " pieces", object->Parent());
    holder->SetPosition(object->Position());
    holder->SetRotation(object->Rotation());
    const auto flight = holder->Add<ShatterFlight>();
    flight->seconds = how.seconds;
    flight->alpha = renderer->color.a;
    flight->done = std::move(done);

    // The pieces tile the mesh's widest face, each about as big as its cell.
    const Bounds bounds = renderer->LocalBounds();
    const Vec3 size = bounds.size * object->LocalScale();
    // The shortest axis is the thin one, and the other two span the face: a size of (2, 3, 0.1)
    // gives thin 2, across 0 and along 1. Ties go to x, then y.
    const int thin = size.x <= size.y && size.x <= size.z ? 0 : (size.y <= size.z ? 1 : 2);
    const int across = thin == 0 ? 1 : 0, along = thin == 2 ? 1 : 2;
    const int count = std::max(1, how.pieces);
    const Vec3 centre = bounds.center * object->LocalScale();
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < count; ++j) {
            Vec3 at = centre;
            // A random spot in the middle of cell i: with a count of 4, cell 0 lies between -0.45
            // and -0.3 of the size from the centre.
            at[across] += ((i + RandomFloat(0.2f, 0.8f)) / count - 0.5f) * size[across];
            at[along] += ((j + RandomFloat(0.2f, 0.8f)) / count - 0.5f) * size[along];
            const auto piece = Object::Create("piece", holder);
            piece->SetLocalPosition(at);
            piece->SetLocalEuler({RandomFloat(0, 360), RandomFloat(0, 360), RandomFloat(0, 360)});
            piece->SetLocalScale(Vec3(std::max(size[across], size[along]) / count * RandomFloat(0.7f, 1.1f)));
            const auto shard = piece->Add<MeshRenderer>([&](MeshRenderer& made) {
                made.mesh = Splinter();
                made.material = renderer->material;
                made.color = renderer->color;
                made.castShadows = false;
            });
            // Offsets are in the holder's space but velocities in the world's, hence the rotation.
            const Vec3 outwards = holder->Rotation() * (at - centre);
            // A piece exactly at the centre has no direction, and normalising a zero vector would
            // give NaN.
            const Vec3 away = glm::length(outwards) > 0 ? glm::normalize(outwards) : kUp;
            flight->flying.push_back({piece,
                                      shard,
                                      away * how.speed * RandomFloat(0.3f, 1) + kUp * RandomFloat(0, how.speed * 0.5f),
                                      {RandomFloat(-400, 400), RandomFloat(-400, 400), RandomFloat(-400, 400)}});
        }
    }
}

} // namespace Shatter

REGISTER_COMPONENT(Shatterable, pieces, speed, seconds);
REGISTER_COMPONENT(ShatterFlight);

} // namespace dawdle
