#include <string>
#include <vector>

#include "engine/game_kit.h"
#include "engine/sprites/sprite.h"
#include "shell/box.h"
#include "toys/input/tilt.h"

namespace dawdle {

/// A fortune ball. Shaken, the view jitters, the liquid sloshes and any answer on show sinks away; once the phone has
/// been still for a moment the view settles and a new answer, drawn at random and set at a slant, rises into the
/// window from under a cover that fades.
class MagicBall : public Component, public ShakeFilter {
public:
    std::vector<std::string> risposte;       ///< the answers
    std::vector<std::string> risposteCinesi; ///< the same in Chinese, shown when the box speaks it
    Ref<Text> scrittaRisposta;
    Ref<SoundSource> suonoCassa; ///< the slosh, a loop, loud while shaking
    Ref<Object> telecamera;      ///< jitters while shaking
    bool hasShaked = false;
    bool isShaking = false;
    float timerShaking = 0;
    float potenzaShake = 0.1f;
    SoundTakes suonoAppari; ///< an answer rises
    Ref<Object> scrittaTutorial;
    Ref<Object> pernoDelPerno; ///< the answer's pivot
    bool rispostaRivelata = false;
    bool isPlaying = false;
    float velocitaFadeOut = 2;  ///< of the cover's opacity, a second
    Ref<Sprite> spriteRisposta; ///< the cover over the answer, opaque at the start
    int answers = 0;            ///< answers revealed since the toy opened

    void OnEnable() override;
    void OnFrame() override;

private:
    static constexpr float kShakeOver = 0.4f; ///< still seconds that end a shake

    Routine Rivela();
    Routine Nascondi();

    bool started = false;
    RoutineHandle fade;
};

void MagicBall::OnEnable() {
    if (started) return;
    started = true;
    Reset();
}

void MagicBall::OnFrame() {
    if (Shaken()) {
        if (!isPlaying && rispostaRivelata) fade = StartRoutine(Nascondi());
        hasShaked = true;
        if (scrittaTutorial && scrittaTutorial->ActiveSelf()) scrittaTutorial->SetActive(false);
        const Vec3 at = telecamera->LocalPosition();
        telecamera->SetLocalPosition(
            {RandomFloat(-potenzaShake, potenzaShake), RandomFloat(-potenzaShake, potenzaShake), at.z});
        timerShaking = kShakeOver;
        Box::Vibrate(8);
        suonoCassa->volume = 1;
    }
    timerShaking -= Time::Delta();
    isShaking = timerShaking >= 0;
    if (timerShaking < 0 && hasShaked) {
        Log::Info("StopShaking");
        Tween::Move(telecamera, Vec3(0), 1);
        if (!isPlaying) {
            Log::Info("Shaked");
            if (!rispostaRivelata) fade = StartRoutine(Rivela());
        }
        suonoCassa->volume = 0;
        hasShaked = false;
    }
}

Routine MagicBall::Rivela() {
    isPlaying = true;
    pernoDelPerno->SetLocalEuler({0, 0, RandomFloat(-45, 45)});
    GestoreSuoni::Instance()->Play(suonoAppari, 1, 0.1f, 0.02f, 0, false);
    const auto& answers = Box::IsChinese() && !risposteCinesi.empty() ? risposteCinesi : risposte;
    if (!answers.empty()) scrittaRisposta->SetText(RandomItem(answers));
    while (spriteRisposta->color.a >= 0) {
        spriteRisposta->color.a -= Time::Delta() * velocitaFadeOut;
        co_await NextFrame();
    }
    rispostaRivelata = true;
    isPlaying = false;
    ++this->answers;
}

Routine MagicBall::Nascondi() {
    isPlaying = true;
    while (spriteRisposta->color.a <= 1) {
        spriteRisposta->color.a += Time::Delta() * velocitaFadeOut * 3;
        co_await NextFrame();
    }
    rispostaRivelata = false;
    isPlaying = false;
}

REGISTER_COMPONENT(MagicBall, risposte, risposteCinesi, scrittaRisposta, suonoCassa, telecamera, hasShaked, isShaking,
                   timerShaking, potenzaShake, suonoAppari, scrittaTutorial, pernoDelPerno, rispostaRivelata, isPlaying,
                   velocitaFadeOut, spriteRisposta, accelerometerUpdateInterval, lowPassKernelWidthInSeconds,
                   shakeDetectionThreshold, lowPassValue, answers);

} // namespace dawdle
