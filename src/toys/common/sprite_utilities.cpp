/*
 * Builds a filled mesh from an outline, trails a moving sprite with faint copies, and flips
 * through pictures. The mesh is rebuilt whole whenever its points are assigned. The trail creates
 * its copies once and reuses them: each frame hides the last set, compares the sprite's pose with
 * the one recorded a frame earlier, and spreads the copies between the two if they differ. Fades
 * of single copies run as routines, which a new movement cancels.
 */
#include "toys/common/sprite_utilities.h"

#include <algorithm>

namespace dawdle {

void PlaneFromPoly::OnCreate() {
    // Must exist before `CreaMesh`, which does nothing without it; points assigned earlier are
    // merely stored until now.
    mesh = Asset<Mesh>(std::make_shared<Mesh>());
    rend = object->GetOrAdd<MeshRenderer>();
    rend->material = mat;
    rend->mesh = mesh;
    CreaMesh();
}

void PlaneFromPoly::AssegnaVertici(const std::vector<Vec3>& points) {
    poly = points;
    CreaMesh();
}

void PlaneFromPoly::CreaMesh() {
    if (!mesh) return;
    Mesh& made = *mesh;
    made.positions.clear();
    made.uvs.clear();
    made.indices.clear();
    made.normals.clear();
    const auto count = static_cast<std::uint32_t>(poly.size());
    Vec3 centre{0};
    for (const Vec3& point : poly) centre += point;
    if (count > 0) centre /= static_cast<float>(count);

    // Vertex 0 is the hub of the fan, so outline point k becomes vertex k + 1.
    made.positions.push_back(Vec3(0));
    for (Vec3& point : poly) {
        point.z = 0;
        made.positions.push_back(point - centre);
    }
    Vec2 low = Vec2(made.positions[0]), high = low;
    for (const Vec3& vertex : made.positions) {
        low = glm::min(low, Vec2(vertex));
        high = glm::max(high, Vec2(vertex));
    }
    // The builder needs a proper polygon: a line or a point would give no texture to stretch.
    if (count >= 3 && high.x > low.x && high.y > low.y) {
        // Four points give (2, 0, 1), (3, 0, 2) and (4, 0, 3); the line after closes the ring with
        // (1, 0, 4).
        for (std::uint32_t k = 0; k + 1 < count; ++k) made.indices.insert(made.indices.end(), {k + 2, 0, k + 1});
        made.indices.insert(made.indices.end(), {1, 0, count});
        // Maps the bounding box to 0 to 1: in a box from -2 to 2, x = 1 gives 0.75. The division
        // is why the box needs both width and height.
        for (const Vec3& vertex : made.positions) made.uvs.push_back((Vec2(vertex) - low) / (high - low));
        made.RecalculateNormals();
    } else {
        // The hub was already added; the other lists are still empty from the clearing above.
        made.positions.clear();
    }
    made.Changed();
}

void MotionBlurSprite::OnCreate() {
    spriteRenderer = object->Get<Sprite>();
    if (!spriteRenderer) return;
    // The container is a sibling, so the copies don't get dragged along by the sprite's own
    // movement.
    spriteContainerObj = Object::Create(object->name + " blur", object->Parent());
    RecordPose();
    samplesSprite.clear();
    // A negative count would convert to an enormous size, hence the floor of 0.
    isFading.assign(std::max(samples, 0), false);
    fades.assign(isFading.size(), {});
    for (int i = 0; i < samples; ++i) {
        const Ref<Object> copy = Object::Create(fmt::format("{} {}", object->name, i), spriteContainerObj);
        copy->SetLocalScale(object->LocalScale());
        samplesSprite.push_back(copy->Add<Sprite>([&](Sprite& sprite) {
            sprite.image = spriteRenderer->image;
            sprite.size = spriteRenderer->size;
            sprite.pivot = spriteRenderer->pivot;
            sprite.flipX = spriteRenderer->flipX;
            sprite.flipY = spriteRenderer->flipY;
            sprite.color = spriteRenderer->color;
            sprite.sortingLayer = spriteRenderer->sortingLayer;
            // Each copy sorts one step further back: a sprite at order 10 with five samples has
            // copies at 9 down to 5.
            sprite.sortingOrder = spriteRenderer->sortingOrder - (i + 1);
        }));
    }
}

void MotionBlurSprite::RecordPose() {
    posizioneVecchia = object->Position();
    scalaVecchia = object->LocalScale();
    rotazioneVecchia = object->Rotation();
}

void MotionBlurSprite::OnFrame() {
    if (!spriteRenderer || samplesSprite.empty()) return;
    // The copies are switched on together, so the first one tells whether there is a set to hide.
    if (samplesSprite[0] && samplesSprite[0]->Enabled())
        for (const Ref<Sprite>& copy : samplesSprite)
            if (copy) copy->SetEnabled(false);

    const Vec3 position = object->Position(), scale = object->LocalScale();
    const Quat rotation = object->Rotation();
    if (position != posizioneVecchia || scale != scalaVecchia || rotation != rotazioneVecchia) {
        for (int i = 0; i < static_cast<int>(samplesSprite.size()); ++i) {
            const Ref<Sprite>& copy = samplesSprite[i];
            if (!copy) continue;
            // A running tween would go on changing the pose or colour set below.
            Tween::KillOf(copy->object);
            Tween::KillOf(copy);
            // A fade left running would switch the copy off in the middle of the new trail.
            if (isFading[i]) fades[i].Stop();
            isFading[i] = false;
            // Serves as both the place on the path and the opacity: five samples give 0.01, 0.21,
            // 0.41, 0.61 and 0.81, so the copy nearest the old pose is the faintest.
            const float t = static_cast<float>(i) / static_cast<float>(samplesSprite.size()) + 0.01f;
            copy->object->SetActive(true);
            copy->object->SetPosition(Lerp(posizioneVecchia, position, t));
            copy->object->SetLocalScale(Lerp(scalaVecchia, scale, t));
            // A blend of two quaternions is generally shorter than unit length and has to be
            // normalized to be a rotation.
            copy->object->SetRotation(glm::normalize(glm::lerp(rotazioneVecchia, rotation, t)));
            copy->color = spriteRenderer->color;
            copy->color.a = t;
            copy->SetEnabled(true);
        }
    }
    RecordPose();
}

void MotionBlurSprite::Disattiva(int i) {
    if (i < 0 || i >= static_cast<int>(samplesSprite.size()) || !samplesSprite[i]) return;
    // A second call restarts the fade, so the earlier routine can't switch the copy off too soon.
    if (isFading[i]) fades[i].Stop();
    isFading[i] = true;
    fades[i] = StartRoutine(FadeOut(i));
}

Routine MotionBlurSprite::FadeOut(int i) {
    Tween::Fade(samplesSprite[i], 0, tempoScia);
    // The wait matches the tween's length, so the object goes off once it has faded.
    co_await Seconds(tempoScia);
    samplesSprite[i]->object->SetActive(false);
    isFading[i] = false;
}

void SpriteSheet::OnStart() {
    spriteRenderer = object->Get<Sprite>();
    StartRoutine(Flip());
}

Routine SpriteSheet::Flip() {
    while (true) {
        co_await Seconds(velocita);
        // Checked after the wait, so an empty list idles instead of looping without a pause, and
        // may be filled later.
        if (sprites.empty()) continue;
        index = index + 1 >= static_cast<int>(sprites.size()) ? 0 : index + 1;
        if (spriteRenderer) spriteRenderer->image = sprites[index];
    }
}

REGISTER_COMPONENT(PlaneFromPoly, mat, poly, CreaMesh);
REGISTER_COMPONENT(MotionBlurSprite, samples, tempoScia, Disattiva);
REGISTER_COMPONENT(SpriteSheet, sprites, index, velocita);

} // namespace dawdle
