/*
 * Turns a camera by the phone's sensors or by finger drags. For the sensors, StartUp runs once as
 * a routine alongside OnFrame: it finds out what the phone has, chooses the mode through
 * `useOnlyAccelerometer`, and sets `bussolaOttenuta` when the compass has settled. OnFrame smooths
 * the accelerometer in both modes, then either aims the pivot from it or adds the gyroscope's
 * turns. CameraOrbit shares nothing with this and moves only when Gira is called.
 */
#include "toys/common/gyro_camera.h"

#include <cmath>

#include "engine/device/device.h"
#include "engine/game_kit.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "shell/tool.h"

namespace dawdle {

// From 350 to 10 degrees is a change of 20, not 340, so crossing north does not look like a jump.
bool CameraGyroController::HeadingSteady(float previous, float heading, float allowed) {
    return std::abs(DeltaAngle(previous, heading)) <= allowed;
}

void CameraGyroController::OnEnable() {
    // `started` keeps a second enabling from running StartUp twice. In the web build it stays
    // false, which also idles OnFrame and OnDestroy.
    if (started || Device::Is(DevicePlatform::Web)) return;
    started = true;
    StartRoutine(StartUp());
}

void CameraGyroController::OnDestroy() {
    if (started) Input::SetCompassEnabled(false);
}

Routine CameraGyroController::StartUp() {
    if (txt) txt->SetActive(true);
    MyTool::DelayToDo(
        [this] {
            if (txt && txtOriginPar) txt->SetParent(txtOriginPar);
            canCheck = true;
        },
        2, allTweens);
    Input::SetCompassEnabled(true);
    hasBussola = Input::CompassEnabled();
    hasGyro = Input::HasGyroscope();
    // Gyroscope mode needs both sensors, even with `useCompass` off.
    if (!hasBussola || !hasGyro) useOnlyAccelerometer = true;
    if (hasGyro) {
        // Kept for what it tells of the start; adding it to every turn would spin the view for ever.
        const Vec3 rate = Input::RotationRate();
        initialOrientationX = static_cast<int>(rate.x);
        initialOrientationY = static_cast<int>(rate.y);
        initialOrientationZ = static_cast<int>(-rate.z);
    }
    co_await NextFrame();
    if (useOnlyAccelerometer || !hasBussola || !useCompass) {
        PitchPivot();
        co_return;
    }
    bussola = Input::CompassHeading();
    // There is no time limit: until a heading arrives, the routine waits and OnFrame applies no
    // gyroscope turns.
    while (bussola == kNoHeading) {
        co_await NextFrame();
        bussola = Input::CompassHeading();
    }
    while (timerStabilizzazioneBussola < secondiStabilizzazioneBussola) {
        const float heading = Input::CompassHeading();
        // Each heading is compared with the one a frame earlier, so a slow drift passes while a
        // jump restarts the count. At 30 frames a second, 1.5 seconds take about 45 steady frames.
        if (!HeadingSteady(bussola, heading, erroreGradiAllowed)) timerStabilizzazioneBussola = 0;
        timerStabilizzazioneBussola += Time::Delta();
        bussola = heading;
        co_await NextFrame();
    }
    PitchPivot();
    Log::Info("Bussola calibrata!");
    bussolaOttenuta = true;
    // Read after PitchPivot, so that the new heading keeps the pitch just set.
    const Vec3 euler = pernoCamera->Euler();
    pernoCamera->SetEuler({euler.x, Input::CompassHeading(), euler.z});
}

// Sets the pitch alone: a z reading of -0.5 gives 45 degrees.
void CameraGyroController::PitchPivot() {
    const Vec3 euler = pernoCamera->Euler();
    pernoCamera->SetEuler({Input::Acceleration().z * -90, euler.y, euler.z});
}

void CameraGyroController::OnFrame() {
    if (!started) return;
    if (canCheck && txt && mainCamera && objectRenderer && !mainCamera->Sees(objectRenderer->WorldBounds()))
        txt->SetActive(false);
    const float dt = Time::Delta();
    const Vec3 reading = Input::Acceleration();
    // The difference needs the previous reading, so it comes before the overwrite.
    deltaAccelerazione = reading - accelerazione;
    accelerazione = reading;
    // At smoothness 5 a frame of 0.02 seconds covers a tenth of the gap. One of 0.5 seconds would
    // give 2.5 and overshoot without the cap.
    const float share = std::min(1.0f, dt * smoothnessAccelerazione);
    accelerazioneSmooth = glm::mix(accelerazioneSmooth, accelerazione, share);
    deltaAccelerazioneSmooth = glm::mix(deltaAccelerazioneSmooth, deltaAccelerazione, share);
    if (useOnlyAccelerometer) {
        // A reading of (0, -1, 0) aims level along -z, and (0, 0, -1) aims straight down.
        const Vec3 aim = Normalized(Vec3(0, accelerazioneSmooth.z, accelerazioneSmooth.y));
        const Vec3 point = FromEuler({0, rotazioneYaw, 0}) * aim;
        // As y changes sign the aim passes the vertical and its level part reverses. Reversing the
        // up vector with it keeps the view from spinning half a turn there.
        pernoCamera->LookAt(pernoCamera->Position() + point, accelerazioneSmooth.y < 0 ? kUp : -kUp);
        const Vec3 roll = telecameraTrans->LocalEuler();
        telecameraTrans->SetLocalEuler({roll.x, roll.y, accelerazioneSmooth.x * -90});
        return;
    }
    // Turns made earlier would be partly overwritten when StartUp sets pitch and heading.
    if (useCompass && !bussolaOttenuta) return;
    const Vec3 rate = Input::RotationRate() * dt * sensibilita;
    pernoCamera->Rotate({-rate.x, -rate.y, rate.z}, Space::Local);
}

void CameraOrbit::OnEnable() {
    // 1920 high by 1080 wide gives 1, and the reverse gives 0, which cancels the sideways turn in
    // Gira. A screen turned later is noticed only at the next enabling.
    ratio = Screen::Height() / Screen::Width();
}

void CameraOrbit::Gira(const Tocco& tocco) {
    const float dt = Time::Delta();
    if (asseX) asseX->RotateAround(Vec3(0), kUp, tocco.delta.x * static_cast<float>(ratio) * velocitaRotazioneY * dt);
    if (asseY) asseY->RotateAround(Vec3(0), kRight, tocco.delta.y * velocitaRotazioneX * dt);
}

REGISTER_COMPONENT(CameraGyroController, sensibilita, pernoCamera, telecameraTrans, useOnlyAccelerometer,
                   smoothnessAccelerazione, rotazioneYaw, useCompass, accelerazione, accelerazioneSmooth,
                   deltaAccelerazione, deltaAccelerazioneSmooth, hasBussola, hasGyro, bussola, bussolaOttenuta,
                   timerStabilizzazioneBussola, secondiStabilizzazioneBussola, erroreGradiAllowed, initialOrientationX,
                   initialOrientationY, initialOrientationZ, txt, txtOriginPar, mainCamera, objectRenderer, canCheck);

REGISTER_COMPONENT(CameraOrbit, asseX, asseY, velocitaRotazioneX, velocitaRotazioneY, ratio, Gira);

} // namespace dawdle
