#pragma once

#include "engine/game_kit.h"
#include "shell/box.h"
#include "toys/input/touchable.h"

namespace dawdle {

class Camera;
class Renderer;

/// Turns a camera rig with the phone. With a gyroscope and a compass it first waits for a steady heading and faces
/// it, then follows the gyroscope's rate of turn; without them it aims the rig from the smoothed accelerometer. A hint
/// shows at the start and goes once a watched object has left the view. Nothing happens in the web build.
class CameraGyroController : public Component {
public:
    float sensibilita = 60;      ///< degrees of turn for each degree a second of the gyroscope, over a second
    Ref<Object> pernoCamera;     ///< the rig's pivot, which turns
    Ref<Object> telecameraTrans; ///< the camera under it, which rolls in accelerometer mode
    bool useOnlyAccelerometer = false;
    float smoothnessAccelerazione = 5; ///< a second
    float rotazioneYaw = 0;            ///< the accelerometer aim's fixed heading
    bool useCompass = true;
    Vec3 accelerazione{0}, accelerazioneSmooth{0};
    Vec3 deltaAccelerazione{0}, deltaAccelerazioneSmooth{0};
    bool hasBussola = false, hasGyro = false;
    float bussola = kNoHeading; ///< the last compass heading
    bool bussolaOttenuta = false;
    float timerStabilizzazioneBussola = 0;
    float secondiStabilizzazioneBussola = 1.5f;
    float erroreGradiAllowed = 45; ///< the largest change of heading in a frame that still counts as steady
    int initialOrientationX = 0, initialOrientationY = 0, initialOrientationZ = 0; ///< the rate of turn at the start
    Ref<Object> txt, txtOriginPar; ///< the hint, and where it moves after two seconds
    Ref<Camera> mainCamera;
    Ref<Renderer> objectRenderer; ///< the hint goes once this has left the view
    bool canCheck = false;

    static constexpr float kNoHeading = -999;

    /// Whether a compass heading that moved from `previous` to `heading` held steady, by the shorter way round.
    static bool HeadingSteady(float previous, float heading, float allowed);

    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    Routine StartUp();
    void PitchPivot();

    bool started = false;
    TweenList allTweens;
};

/// Orbits the view round the world's origin by finger drags: a sideways drag turns `asseX` about the vertical, and
/// an upward one turns `asseY` about the world's right. On a landscape screen the sideways turn is off.
class CameraOrbit : public Component {
public:
    Ref<Object> asseX, asseY;
    float velocitaRotazioneX = 0; ///< degrees a second for a drag across the whole screen, up and down
    float velocitaRotazioneY = 0; ///< likewise sideways, times `ratio`
    int ratio = 0;                ///< whole times the screen is taller than wide

    void OnEnable() override;
    /// Bound to a drag of a touch component.
    void Gira(const Tocco& tocco);
};

} // namespace dawdle
