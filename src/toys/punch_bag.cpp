#include "engine/game_kit.h"
#include "engine/physics3d/body3d.h"
#include "shell/box.h"
#include "toys/input/touchable.h"

namespace dawdle {

/// A hanging punch bag: a punch on either side or in the middle swings it, shows a glove at the finger and a flash
/// of the hit beside it. Punches by a sliding finger wait for a short cooldown.
class SaccoBoxe : public Component {
public:
    float tempoTraColpi = 0.2f; ///< the cooldown after a hit
    float timerColpi = 0;       ///< since the last hit
    bool canHit = false;
    float potenzaPugno = 100;
    Ref<Body3D> asta;  ///< swings sideways, about its z axis
    Ref<Body3D> astaX; ///< tips forward, about its x axis
    SoundTakes suonoPugno;
    Vec3 previousToccoPosition{0}; ///< on the screen, at the last hit
    Ref<Object> leftQuanTao, rightQuanTao;
    std::vector<Ref<Object>> txAnis; ///< hit flashes, used in turn

    void ColpitoDestraSwipe(const Tocco& tocco) {
        if (canHit && tocco.posizione != previousToccoPosition) ColpitoDestra(tocco);
    }
    void ColpitoSinistraSwipe(const Tocco& tocco) {
        if (canHit && tocco.posizione != previousToccoPosition) ColpitoSinistra(tocco);
    }
    void ColpitoDestra(const Tocco& tocco) {
        asta->AddTorque({potenzaPugno / 2, 0, potenzaPugno + Spread()});
        ColpoSfx(tocco);
    }
    void ColpitoSinistra(const Tocco& tocco) {
        asta->AddTorque({potenzaPugno / 2, 0, -potenzaPugno + Spread()});
        ColpoSfx(tocco);
    }
    void ColpitoCentro(const Tocco& tocco) {
        astaX->AddTorque({potenzaPugno, 0, 0});
        asta->AddTorque({0, 0, RandomFloat(-50, 50)});
        ColpoSfx(tocco);
    }
    void Resetta() { canHit = true; }
    void PlayQuanJiTeXiaoAni(Vec3 worldPos);

    void OnFrame() override {
        if (timerColpi >= tempoTraColpi) return;
        timerColpi += Time::Delta();
        if (timerColpi >= tempoTraColpi) canHit = true;
    }

private:
    float Spread() const { return RandomFloat(-potenzaPugno / 4, potenzaPugno / 4); }
    void ColpoSfx(const Tocco& tocco);

    TweenList allTweens;
    Tween leftQuanTaoTween, rightQuanTaoTween;
};

void SaccoBoxe::ColpoSfx(const Tocco& tocco) {
    constexpr float kGloveOffset = 0.45f, kFlashOffset = 0.75f, kGloveSeconds = 0.3f;
    canHit = false;
    timerColpi = 0;
    previousToccoPosition = tocco.posizione;

    const Vec3 at = tocco.posizioneWorld;
    const bool right = at.x >= 0;
    leftQuanTaoTween.Kill();
    rightQuanTaoTween.Kill();
    const Ref<Object> glove = right ? rightQuanTao : leftQuanTao;
    (right ? leftQuanTao : rightQuanTao)->SetActive(false);
    const float inward = right ? -1.f : 1.f;
    glove->SetPosition({at.x + inward * kGloveOffset, at.y + kGloveOffset, at.z});
    glove->SetActive(true);
    (right ? rightQuanTaoTween : leftQuanTaoTween) =
        MyTool::DelayToDo([glove] { glove->SetActive(false); }, kGloveSeconds, allTweens);

    PlayQuanJiTeXiaoAni({at.x + inward * kFlashOffset, at.y + kFlashOffset, at.z});
    GestoreSuoni::Instance()->Play(suonoPugno, 1, 0.2f, 0.8f, 0);
    Box::Vibrate(7);
}

void SaccoBoxe::PlayQuanJiTeXiaoAni(Vec3 worldPos) {
    if (txAnis.empty()) return;
    const auto idle = std::ranges::find_if(txAnis, [](const Ref<Object>& flash) { return !flash->ActiveSelf(); });
    const Ref<Object> flash = idle == txAnis.end() ? txAnis.front() : *idle;
    flash->SetActive(false);
    flash->SetPosition(worldPos);
    flash->SetActive(true);
    MyTool::DelayToDo([flash] { flash->SetActive(false); }, 0.5f, allTweens);
}

REGISTER_COMPONENT(SaccoBoxe, tempoTraColpi, timerColpi, canHit, potenzaPugno, asta, astaX, suonoPugno,
                   previousToccoPosition, leftQuanTao, rightQuanTao, txAnis, ColpitoDestraSwipe, ColpitoSinistraSwipe,
                   ColpitoDestra, ColpitoSinistra, ColpitoCentro, Resetta, PlayQuanJiTeXiaoAni);

} // namespace dawdle
