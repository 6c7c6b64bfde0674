#pragma once

#include "engine/game_kit.h"
#include "engine/physics3d/physics3d.h"
#include "engine/sprites/sprite.h"
#include "shell/box.h"

namespace dawdle {

/// An arm that swings between -30 and +30 degrees with a tick on every swing. Each tap makes it swing faster, up to
/// five times its pace, and left alone it slows back to it.
class PendoloController : public Component {
public:
    static constexpr float kSwingSeconds = 1.5f;
    static constexpr float kAngle = 30;
    static constexpr float kMaxTime = 5;

    Ref<Object> tip; ///< the hint, gone at the first tap
    Ref<Object> pen; ///< the arm
    float time = 1;  ///< how many times its own pace it swings
    Asset<SoundClip> shengZiClip;
    bool t1CanPlaySound = true, t2CanPlaySound = true;

    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override { time = std::max(time - 0.01f, 1.f); }
    /// Bound to a tap.
    void AumentaVelocita();

private:
    void Tick(bool& canPlay);

    bool started = false;
    float phase = 0; ///< seconds into the two swings, at the arm's own pace
};

/// One pendulum of a set, as the template describes it; it does nothing itself.
class Pendolo : public Component {
public:
    float velocita = 0, angolo = 0;
    Asset<SoundClip> suono;
    Ref<Object> trans;
    float angoloIniziale = 0;
    bool suonato = false;
};

/// A flat shadow at a fixed height under a cradle's ball, fainter as the ball rises: 0.6 at rest, gone at the top.
class OmbraCradle : public Component {
public:
    float quota = 0;
    Ref<Object> parent; ///< the ball
    Ref<Sprite> sprite;
    float yParentIniziale = 0;
    float yParentMassima = 1;
    float distParent = 0;
    float yParentAttuale = 0; ///< how far the ball has risen, as a share of its rise

    void OnCreate() override;
    void OnFrame() override;
};

/// A shadow on the ground under its parent, lifted a little off it, that can lie along the ground and shrink with
/// height. It goes when its parent goes.
class Ombra : public Component {
public:
    enum class ComportamentoMorte { Disattiva, Destroy };

    Ref<Object> parent;
    float lunghezzaRaycast = 20;
    float altezzaDalSuolo = 0.01f;
    LayerMask layerMask = LayerMask::Only(0);
    ComportamentoMorte comportamentoSenzaParent = ComportamentoMorte::Disattiva;
    bool rotazione = false;
    float velocitaLerpRotazione = 0; ///< 0 lies along the ground at once
    bool dissolviScala = false;
    float distanzaDissolviScalaCompleta = 10;
    Curve curvaDissolviScala = Curve::Linear(0, 1, 1, 0);

    void OnEnable() override;
    void OnLateFrame() override;

private:
    Ref<Renderer> myRenderer;
    Vec3 scalaIniziale{1};
    bool hasParentOldFrame = true;
    bool enabledOnce = false;
};

} // namespace dawdle
