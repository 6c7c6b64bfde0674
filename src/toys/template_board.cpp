/*
 * Holds small components for the toys' scenes, which share no state and are driven by engine
 * callbacks or by methods such as `Invia`. The longer jobs run as routines that give control back
 * between steps: the splash loads and fades side by side, and the feedback form waits for its post
 * to finish. The others do their work within a single callback. What has to outlast a run, the
 * last version seen, is kept in `Settings`.
 */
#include "toys/template_board.h"

#include "engine/content/scenes.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/device/settings.h"
#include "engine/net/http.h"
#include "engine/render/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"

namespace dawdle {

namespace {
constexpr float kReadyProgress = 0.89f; ///< past this a load only waits to be let in
constexpr double kFadeStep = 0.016;
} // namespace

void Fader::OnStart() {
    StartRoutine(Run());
}

Routine Fader::Run() {
    // This comes before any wait, because the routines started from here must outlive the change
    // of scene that `LoadScene` brings about.
    KeepAcrossScenes(object);
    co_await Seconds(0.1);
    if (fader) Tween::Scale(fader, 1, 0.1f);
    // It is started, not awaited, so a slow load does not hold back the fade, which begins 0.4 s
    // later.
    StartRoutine(LoadScene());
    co_await Seconds(0.4);
    StartRoutine(FadeOut());
}

Routine Fader::LoadScene() {
    // The box itself opens on its own menus, so the scene is loaded only where the content has one of that name.
    if (!Scenes::Exists(scena)) co_return;
    const SceneLoad load = Scenes::Load(scena);
    if (!load) co_return;
    // Activation is held back until progress has passed `kReadyProgress`; the loop below gives up
    // the frame between checks.
    load.AllowActivation(false);
    while (load.Progress() <= kReadyProgress) co_await NextFrame();
    load.AllowActivation(true);
}

Routine Fader::FadeOut() {
    if (!faderGroup) co_return;
    while (faderGroup->alpha != 0) {
        // Alpha comes from the clock, not from the previous alpha, so a late step does not
        // lengthen the fade. With `velocita` 1, a clock of 0.6 s gives 0.4. The clamp holds the
        // factor at 1 from then on, which lets the loop meet its exact test for 0.
        faderGroup->alpha = Lerp(1.f, 0.f, std::clamp(Time::RealNow() * velocita, 0.f, 1.f));
        co_await RealSeconds(kFadeStep);
    }
    if (fader) fader->SetActive(false);
}

void PoolingMenu::OnStart() {
    Pass();
}

void PoolingMenu::OnFrame() {
    // After the pass in `OnStart`, a `frame` that starts at 0 gives passes on the 3rd, 6th and 9th
    // frames.
    if (++frame % 3 == 0) Pass();
}

void PoolingMenu::Pass() {
    if (!su || !giu) return;
    const float upper = su->Position().y, lower = giu->Position().y;
    for (const Ref<Object>& entry : obj) {
        if (!entry) continue;
        const float y = entry->Position().y;
        // An entry exactly on a bound keeps its state. With bounds 10 and 0, an active entry at 10
        // stays on and an inactive one stays off.
        if (entry->ActiveSelf() && (y > upper || y < lower))
            entry->SetActive(false);
        else if (!entry->ActiveSelf() && lower < y && y < upper)
            entry->SetActive(true);
    }
}

void Suggestion::OnEnable() {
    sending = false;
    if (textField) textField->text.clear();
    // A successful send leaves the button shrunk to nothing, so it gets its size back when the
    // form opens again.
    if (pulsanteInvia) pulsanteInvia->SetLocalScale(Vec3(1));
}

void Suggestion::Invia() {
    // Decoding counts characters, not bytes: a lone "è" is two bytes but one character, and is
    // refused.
    if (sending || !textField || DecodeUtf8(textField->text).size() < 2) return;
    // Set before the routine starts, so that a second tap during the post is turned away above.
    sending = true;
    StartRoutine(Send());
}

Routine Suggestion::Send() {
    constexpr float kShrinkSeconds = 0.5f;
    if (pulsanteInvia) Tween::Scale(pulsanteInvia, 0, kShrinkSeconds).Easing(Ease::InSine);
    const HttpCall post = Http::Post(indirizzo, {{"Suggestion", textField->text}});
    co_await post.Finished();
    if (!post.Response().Ok()) {
        // Thanks for a suggestion that never arrived would be a lie: the text stays, to be sent again.
        Log::Warning("the suggestion was not sent: {}", post.Response().error);
        if (pulsanteInvia) Tween::Scale(pulsanteInvia, 1, kShrinkSeconds).Easing(Ease::OutSine);
        sending = false;
        co_return;
    }
    if (textField) textField->SetText("THANK YOU!");
    co_await Seconds(1);
    if (container) container->SetActive(false);
    sending = false;
}

void BulletinBoard::OnStart() {
    const std::string& version = Device::Info().appVersion;
    // With no stored version this counts as a fresh install: the version is noted and the board
    // stays hidden.
    if (!Settings::Has(kVersionKey)) {
        Settings::SetString(kVersionKey, version);
        return;
    }
    if (Settings::GetString(kVersionKey) == version) return;
    if (bulletin) bulletin->SetActive(true);
    if (versione) versione->SetText(version);
    Settings::SetString(kVersionKey, version);
}

void OpenUrl::ApriUrl() {
    Device::OpenUrl(url);
}

void ShowFps::OnStart() {
    if (!testo) testo = object->Get<Text>();
    if (!testo) Log::Info("ShowFPS: Aggiungi un text component.");
}

void ShowFps::OnFrame() {
    if (!testo) return;
    if (timer < frequenza) {
        // Frames add up here until `frequenza` is reached; the frame that writes the text does not
        // add its own time.
        timer += Time::RealDelta();
        return;
    }
    // Truncated, but past the float's error: a 60th of a second must read 60, not 59.
    testo->SetText(std::to_string(static_cast<int>(1 / Time::RealDelta() + 1e-3f)));
    timer = 0;
}

void DisattivaSeAndroid::OnCreate() {
    if (Device::Is(DevicePlatform::Android)) object->SetActive(false);
}

REGISTER_COMPONENT(Fader, velocita, fader, faderGroup, scena);
REGISTER_COMPONENT(PoolingMenu, obj, su, giu, frame);
REGISTER_COMPONENT(PoolingCamera);
REGISTER_COMPONENT(Suggestion, textField, pulsanteInvia, container, indirizzo, Invia);
REGISTER_COMPONENT(BulletinBoard, bulletin, versione);
REGISTER_COMPONENT(OpenUrl, url, ApriUrl);
REGISTER_COMPONENT(ShowFps, bloccaFps, frequenza, testo, timer);
REGISTER_COMPONENT(DisattivaSeAndroid);
REGISTER_COMPONENT(DisattivaSeIOS);

} // namespace dawdle
