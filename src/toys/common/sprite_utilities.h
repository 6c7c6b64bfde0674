#pragma once

#include <vector>

#include "engine/game_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/sprites/sprite.h"

namespace dawdle {

/// A flat filled mesh made from an outline: a fan round the outline's centre, its box spanning the texture.
class PlaneFromPoly : public Component {
public:
    Asset<Material> mat;
    std::vector<Vec3> poly; ///< in order round the polygon; flattened to z = 0 when the mesh is made
    Ref<MeshRenderer> rend;
    Asset<Mesh> mesh;

    void OnCreate() override;
    void AssegnaVertici(const std::vector<Vec3>& points);
    /// Three points or more with some width and height make a mesh; anything less leaves it empty.
    void CreaMesh();
};

/// Fills the path of a sprite's change in each frame in which it moves, turns or changes size with faint copies of
/// it, fainter towards where it was.
class MotionBlurSprite : public Component {
public:
    int samples = 5;
    float tempoScia = 0; ///< seconds in which a copy fades under `Disattiva`

    void OnCreate() override;
    void OnFrame() override;
    /// Fades copy `i` out and then switches it off, unless the sprite moves again first.
    void Disattiva(int i);

    Ref<Object> spriteContainerObj;
    std::vector<Ref<Sprite>> samplesSprite;

private:
    void RecordPose();
    Routine FadeOut(int i);

    Ref<Sprite> spriteRenderer;
    Vec3 posizioneVecchia{0}, scalaVecchia{1};
    Quat rotazioneVecchia{};
    std::vector<bool> isFading;
    std::vector<RoutineHandle> fades;
};

/// Flips through its pictures, one every `velocita` seconds, round and round.
class SpriteSheet : public Component {
public:
    std::vector<Asset<Picture>> sprites;
    int index = 0;
    float velocita = 0.1f; ///< seconds a picture

    void OnStart() override;

private:
    Routine Flip();
    Ref<Sprite> spriteRenderer;
};

} // namespace dawdle
