#pragma once

#include <optional>
#include <vector>

#include "engine/game_kit.h"
#include "engine/render/camera.h"
#include "engine/sprites/ribbon.h"
#include "shell/box.h"

namespace dawdle {

/// Soft ink: a stroke follows the finger with smoothing, the brush rides on it, and when the finger lifts the stroke
/// glides on to where it was let go.
class SmoothInk : public Component {
public:
    LayerMask layerMask;       ///< the paper's layers
    int tocchiMassimi = 1;     ///< fingers handled at once
    float velocitaLerp = 12;   ///< how fast, per second, the stroke catches up with the finger
    Ref<Object> templateTocco; ///< one stroke, with a trail
    Ref<Object> pennello;      ///< the brush
    Ref<Object> containerScie;
    SoundTakes suoni;
    Ref<Object> pulsanteUndo, pulsanteCancella;
    Ref<Object> sciaAttuale; ///< the stroke being drawn
    Ref<Object> oldScia;     ///< the last finished one, which undo takes away
    bool toccato = false;    ///< a finger is down and its stroke not made yet
    Ref<Camera> teleCamera;

    void OnEnable() override;
    void OnFrame() override;
    void Cancella();
    void Undo();
    void TogglePennello();

private:
    static constexpr float kRayLength = 20, kBrushFade = 0.1f, kCloseEnough = 1;

    void StartStroke(Vec3 at);
    void FadeBrush(float alpha) const;
    /// Lets the stroke glide on to the point, and ends with it if it is taken away first.
    Routine Finish(Vec3 end, Ref<Object> stroke);
};

/// Keeps a mirror stroke at the mirror image, across x = 0, of its source stroke.
class MirrorScia : public Component {
public:
    Ref<Object> target;
    bool parent = false; ///< while set, it does nothing
    Ref<Trail> trail;

    void OnFrame() override;
    void Follow();
};

/// Puts its object's trail in front of everything else of its camera.
class TrailScript : public Component {
public:
    static constexpr int kTopLayer = 100;

    void OnEnable() override;
};

/// Mirror painting: every stroke is drawn twice, mirrored across x = 0, with the pen on the player's side. Until the
/// template's intro animation sets `canDraw`, it draws by itself along an animated point.
class MirrorPaint : public Component {
public:
    LayerMask layerMask;
    int tocchiMassimi = 1;
    Ref<Object> templateTocco, templateToccoMirror;
    Ref<Object> containerScie;
    Ref<Object> pulsanteUndo, pulsanteCancella;
    Ref<Object> sciaAttuale, sciaAttualeMirror;
    bool toccato = false;
    Ref<Camera> teleCamera;
    Ref<Object> bi; ///< the pen
    Ref<Object> leftSide, rightSide;
    float minX = 0, XDis = 0;
    bool canDraw = false; ///< set by the intro's animation; until then the toy draws along `autoDrawPoint`
    Ref<Object> autoDrawPoint;
    Ref<Object> ani; ///< the hint, until the first touch
    Ref<SoundSource> audioSource;
    bool canPlay = true; ///< the drawing sound may start again
    TweenList allTweens;

    void OnEnable() override;
    void OnFrame() override;
    void Cancella();
    void Undo();

    /// The point the pen draws, a little left of and above the finger.
    static Vec2 HandOffset(Vec2 screen);
    /// Where the pen stands for a point of the screen.
    Vec3 PenAt(Vec2 screen) const;
    /// A point of the world on the screen, by the same mapping as the pen's.
    Vec2 ToScreen(Vec3 world) const;

private:
    static constexpr float kRayLength = 20, kHalfHeight = 9.39f;

    std::optional<Vec3> HitAt(Vec2 screen) const;
    void PlayDrawing();
    void PlacePen(Vec2 screen) const;
    void StartPair(Vec3 at);
    void DrawItself();
    bool started = false;
};

} // namespace dawdle
