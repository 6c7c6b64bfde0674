#pragma once

#include <array>

#include "engine/audio/sound_clip.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/slicing.h"
#include "engine/sprites/particles.h"

namespace dawdle {

class enterGame_qieShuiGuo;

/// Fits a fruit out with the engine's slicing.
struct CutManager {
    Ref<SliceController> AddCutControl(Ref<Object> go) const { return go->GetOrAdd<SliceController>(); }
    void AddCutObj(Ref<Object> go) const { go->GetOrAdd<Sliceable>(); }
};

/// One fruit with all its pieces: its first three cuts fling the pieces apart and flash a blade.
class CutSprite : public Component {
public:
    static constexpr int kShownCuts = 3;

    Ref<enterGame_qieShuiGuo> enterGame_qieShuiGuo_1;
    Ref<Object> cutObject;  ///< the whole fruit, until it is cut
    float pieceMass = 1;    ///< heavy pieces part slowly enough to be cut again
    float pieceGravity = 1; ///< their gravity scale
    Ref<Particles> juice;
    std::vector<Asset<SoundClip>> cutClips;
    int cutCount = 0;

    /// The impulse for a piece that is flung that way: the more against gravity, the stronger.
    static float ScatterStrength(Vec2 direction);

    void OnCreate() override;
    void OnLateFrame() override;

private:
    void OnSliced(const SliceResult& slice);
    void Scatter(const std::vector<Ref<Object>>& pieces) const;
    void LeaveStain(Ref<Object> piece) const;
    void ShowBlade(int index, Vec2 position);

    CutManager cut;
    std::array<Ref<Object>, kShownCuts> daoYing; ///< the blade images
    SliceResult fresh;                           ///< all that was cut in this frame, which counts as one cut
};

/// A fruit's body or a piece of it: hides if it is a sliver, and keeps its rim and shadow away from the light.
class qieShuiGuo_obj : public Component {
public:
    Ref<PolygonCollider2D> polygonCollider2D;
    Ref<Object> skin;        ///< the look of the whole fruit
    Ref<Object> flesh;       ///< the look of a piece
    Ref<Object> rim, shadow; ///< each lies below the origin of its parent, however the body has turned

    void ShowFlesh();

    void OnCreate() override;
    void OnLateFrame() override;
};

} // namespace dawdle
