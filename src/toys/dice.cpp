#include <array>

#include "engine/game_kit.h"
#include "engine/physics3d/physics3d.h"
#include "shell/box.h"
#include "toys/input/tilt.h"
#include "toys/input/touchable.h"

namespace dawdle {

/// One die: which face is up, and whether it has stopped.
class Dado : public Component {
public:
    Ref<Body3D> rigid;
    std::vector<Ref<Object>> numeri; ///< a marker on each face, the one with i + 1 pips at i
    Ref<SoundSource> audioSource;    ///< its rattle

    void OnCreate() override { rigid = object->Get<Body3D>(); }
    bool IsFermo() const {
        constexpr float kStill = 0.05f;
        return Length(rigid->angularVelocity) < kStill && Length(rigid->velocity) < kStill;
    }
    /// The pips of the face whose marker stands highest.
    int GetNumero() const;
    void Rumore() {
        audioSource->pitch = 1 + RandomFloat(-0.1f, 0.25f);
        if (!audioSource->IsPlaying()) audioSource->Play();
    }
};

/// A die's skin, which rattles when it knocks into something fast enough.
class ColliderDado : public Component, public ContactListener3D {
public:
    Ref<Dado> dado;
    float sogliaSuono = 1; ///< of `velocita`
    Vec3 oldPosition{0};
    float velocita = 0; ///< the distance of the last frame, times that frame's milliseconds

    void OnFrame() override {
        const Vec3 now = object->Position();
        velocita = Distance(now, oldPosition) * Time::Delta() * 1000;
        oldPosition = now;
    }
    void OnTriggerEnter(const Contact3D&) override {
        if (velocita > sogliaSuono) dado->Rumore();
    }
};

/// Two dice in a closed box: a shake or a swipe throws them, and once both rest their sum shows; seven wins.
class Dadi : public Component {
public:
    std::vector<Ref<Dado>> dadi; ///< the first two are added up
    float potenzaShake = 4, potenzaShakeY = 8, torquePotenza = 6;
    float potenzaLancio = 0.6f;                 ///< throw speed for each world unit a second of flick
    float lancioMinimo = 5, lancioMassimo = 14; ///< the slowest and fastest throw a flick makes
    float lancioDistanza = 0.8f;                ///< world units a flick must cross
    float lancioTempo = 0.45f;                  ///< seconds a flick may take
    Ref<ShakeTrigger> shakeTrigger;
    Ref<Text> scrittaWins, scrittaLoss, scrittaPunti; ///< the wins, the rolls and the last sum
    Ref<Object> count_title, count_num;               ///< the roll counter's label and number
    int rolls = 0, wins = 0;
    bool isChecking = false;
    Vec3 gravita{0, -25.81f, 0};

    void OnStart() override;
    void OnFrame() override {
        if (Input::KeyReleased(Key::Space)) FineShake();
    }

    void Agita();
    /// A flick across the box, let go, throws the dice its way, the harder the longer and quicker the flick. It is
    /// measured from the press to the release, so that a flick over a frame or two counts as much as a slow one.
    void Lancia(const Tocco& tocco);
    /// A finger came down on the box, and may flick.
    void Prendi() { preso = true; }
    void FineShake();

private:
    Routine Controlla();
    void HideSum();

    std::vector<Ref<Body3D>> dadiRigid;
    RoutineHandle checking;
    bool preso = false; ///< the finger now lifting came down on the box
};

/// A label that names the dice's target in the box's language.
class shaiZi_CNEN_tex : public Component {
public:
    void OnStart() override {
        const Ref<Text> text = object->Get<Text>();
        if (!text) return;
        text->SetText(Box::IsChinese() ? "点数目标：7" : "Point target: 7");
    }
};

int Dado::GetNumero() const {
    constexpr float kLowest = -10;
    float highest = kLowest;
    int face = 0;
    for (int i = 0; i < std::ssize(numeri); ++i) {
        const float y = numeri[i]->Position().y;
        if (y > highest) {
            highest = y;
            face = i + 1;
        }
    }
    return face == 0 ? 1 : face;
}

void Dadi::OnStart() {
    Physics3D::SetGravity(gravita);
    for (const Ref<Dado>& dado : dadi) dadiRigid.push_back(dado->rigid);
    if (!Box::IsChinese() && object->name.find("enterGame_shaiZi") == std::string::npos) {
        if (count_title) count_title->SetLocalPosition({-0.115f, -1.514f, 4.496f});
        if (count_num) count_num->SetLocalPosition({0.182f, -1.493f, 4.44f});
    }
}

void Dadi::HideSum() {
    constexpr float kSeconds = 0.2f;
    Tween::Scale(scrittaPunti->object, 0, kSeconds).Easing(Ease::OutCirc).RealTime();
}

void Dadi::Agita() {
    constexpr int kThrowVibration = 13;
    if (scrittaPunti->object->LocalScale().y != 0) HideSum();
    const auto sign = [] { return RandomInt(0, 2) == 0 ? -1.f : 1.f; };
    for (const Ref<Body3D>& rigid : dadiRigid) {
        rigid->AddForce({RandomFloat(-1, 1) * potenzaShake, potenzaShakeY, RandomFloat(-1, 1) * potenzaShake},
                        ForceKind::Impulse);
        rigid->AddTorque(Vec3(sign(), sign(), sign()) * torquePotenza, ForceKind::Impulse);
    }
    Box::Vibrate(kThrowVibration);
}

void Dadi::Lancia(const Tocco& tocco) {
    constexpr int kThrowVibration = 13;
    if (!std::exchange(preso, false)) return;
    const Vec3 path = tocco.posizioneFinaleWorld - tocco.posizioneInizialeWorld;
    const Vec2 across{path.x, path.z};
    const float length = Length(across);
    const float seconds = std::max(tocco.tempoFineTocco - tocco.tempoInizioTocco, 1.f / 60);
    if (length < lancioDistanza || seconds > lancioTempo) return;
    if (scrittaPunti->object->LocalScale().y != 0) HideSum();
    const float speed = std::clamp(length / seconds * potenzaLancio, lancioMinimo, lancioMassimo);
    const auto sign = [] { return RandomInt(0, 2) == 0 ? -1.f : 1.f; };
    for (const Ref<Body3D>& rigid : dadiRigid) {
        // Each die takes the flick a little its own way, so that the two part.
        const Vec2 way = Rotated(across / length, RandomFloat(-12, 12)) * speed;
        rigid->velocity = {way.x, potenzaShakeY, way.y};
        rigid->AddTorque(Vec3(sign(), sign(), sign()) * torquePotenza * 2.f, ForceKind::Impulse);
    }
    Box::Vibrate(kThrowVibration);
    FineShake();
}

void Dadi::FineShake() {
    shakeTrigger->SetEnabled(false);
    checking.Stop();
    checking = StartRoutine(Controlla());
}

Routine Dadi::Controlla() {
    constexpr int kWinningSum = 7;
    constexpr float kShowSeconds = 1, kHideSeconds = 0.2f;
    isChecking = true;
    co_await WaitUntil([this] { return dadi.size() < 2 || (dadi[0]->IsFermo() && dadi[1]->IsFermo()); });
    ++rolls;
    const int sum = dadi.size() < 2 ? 0 : dadi[0]->GetNumero() + dadi[1]->GetNumero();
    scrittaPunti->SetText(std::to_string(sum));
    Tween::Scale(scrittaPunti->object, 1, kHideSeconds).Easing(Ease::InCirc).RealTime();
    if (sum == kWinningSum) {
        ++wins;
        scrittaWins->SetText(std::to_string(wins));
        MyAudios::Instance()->PlayPaiShouSussSound();
    } else {
        MyAudios::Instance()->PlayOhNoFail();
    }
    scrittaLoss->SetText(std::to_string(rolls));
    co_await RealSeconds(kShowSeconds);
    HideSum();
    co_await RealSeconds(kHideSeconds);
    shakeTrigger->SetEnabled(true);
    isChecking = false;
}

REGISTER_COMPONENT(Dado, rigid, numeri, audioSource, IsFermo, GetNumero, Rumore);
REGISTER_COMPONENT(ColliderDado, dado, sogliaSuono, oldPosition, velocita);
REGISTER_COMPONENT(Dadi, dadi, potenzaShake, potenzaShakeY, torquePotenza, shakeTrigger, scrittaWins, scrittaLoss,
                   scrittaPunti, count_title, count_num, rolls, wins, isChecking, gravita, potenzaLancio, lancioMinimo,
                   lancioMassimo, lancioDistanza, lancioTempo, Agita, Lancia, Prendi, FineShake);
REGISTER_COMPONENT(shaiZi_CNEN_tex);

} // namespace dawdle
