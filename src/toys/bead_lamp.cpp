#include <array>
#include <string_view>

#include "engine/game_kit.h"
#include "engine/physics2d/physics2d.h"
#include "engine/sprites/sprite.h"
#include "shell/box.h"
#include "toys/input/tilt.h"

namespace dawdle {

/// Where the lamp is in its cycle: filling with beads, lighting up, or waiting to start again.
enum class LaDengGameStage { yueLaiYueDuo, yueLaiYueLiang, chongZhiDaoJiShi };

/// The lamp's glass: its colour, the beads of that colour, and the lamp's lights.
class Bicchiere : public Component {
public:
    std::vector<Ref<Sprite>> sprites; ///< tinted with the present colour
    std::vector<Color> colori;        ///< yellow, purple and cyan, as the lights' names
    int colorIndex = 0;
    std::string curLightColorName;
    std::vector<Ref<Object>> pezzi; ///< a bead of each colour, in the order of `colori`
    Ref<Object> pezzoCorrente;      ///< the present colour's bead
    std::vector<Ref<Sprite>> lightBgs;
    bool canClick = true;  ///< shakes count
    Ref<Object> btnOffObj; ///< shown while the lamp is lit
    Ref<SoundSource> clipSource;

    void OnStart() override { StartGame(); }
    void StartGame() { SetColour(RandomInt(0, std::max<int>(1, std::ssize(colori)))); }
    void RestrtGame();

private:
    void SetColour(int index);
};

/// Tilting rolls the glass's balls and beads about; shaking pours in beads, then lights the lamp.
class Accelerometro : public Component, public ShakeFilter {
public:
    float potenzaShake = 100;
    float potenzaInclinazione = 70; ///< force per g of tilt
    bool xAxisOnly = false;
    std::vector<Ref<Object>> palle; ///< the balls that are always there
    Ref<Bicchiere> bicchiere;
    LaDengGameStage laDengGameStage = LaDengGameStage::yueLaiYueDuo;
    Ref<Object> gameObjsPar; ///< holds the poured beads
    Ref<Object> LavaLamp;    ///< its group "light" has a sprite of each colour
    Vec3 inclinazione{0};
    int pourCount = 3;      ///< beads a shake pours
    int fullCount = 50;     ///< beads that fill the glass
    float litSeconds = 5;   ///< from the lamp lighting to the next colour
    int shakeVibration = 3; ///< milliseconds

    void OnEnable() override;
    void OnFrame() override {
        if (Shaken()) Scuoti();
    }
    void OnPhysicsStep() override {
        const Vec3 reading = Input::Acceleration();
        if (reading != Vec3(0)) InputMio(reading);
    }
    void OnDestroy() override { allTweens.KillAll(); }

    void InputMio(Vec3 vettore);
    void Scuoti();
    void EndGame();
    void SvegliaPalle();
    int PouredCount() const { return static_cast<int>(addObjs.size()); }

private:
    template <class Action>
    void EachBody(Action action) {
        for (const Ref<Body2D>& body : palleRigid) action(body);
        for (const Ref<Body2D>& body : addObjRbs) action(body);
    }

    std::vector<Ref<Body2D>> palleRigid;
    std::vector<Ref<Object>> addObjs;
    std::vector<Ref<Body2D>> addObjRbs;
    bool started = false;
    TweenList allTweens;
};

void Bicchiere::SetColour(int index) {
    constexpr std::array<std::string_view, 3> kLightNames = {"light_yellow", "light_purple", "light_qing"};
    colorIndex = index;
    if (index < std::ssize(kLightNames)) curLightColorName = kLightNames[index];
    if (index < std::ssize(pezzi)) pezzoCorrente = pezzi[index];
    if (index < std::ssize(colori))
        for (const Ref<Sprite>& sprite : sprites) sprite->color = colori[index];
    for (const Ref<Sprite>& light : lightBgs) light->color = {1, 1, 1, 0};
    btnOffObj->SetActive(false);
}

void Bicchiere::RestrtGame() {
    SetColour(colorIndex + 1 >= std::ssize(colori) ? 0 : colorIndex + 1);
    canClick = true;
    clipSource->SetEnabled(true);
}

void Accelerometro::OnEnable() {
    if (std::exchange(started, true)) return;
    for (const Ref<Object>& palla : palle)
        if (const auto body = palla->Get<Body2D>()) palleRigid.push_back(body);
    accelerometerUpdateInterval = 1.f / 60;
    Reset();
}

void Accelerometro::InputMio(Vec3 vettore) {
    constexpr float kDeadZone = 0.2f;
    const Vec3 tilt{vettore.x, vettore.y, 0};
    if (Length(tilt) < kDeadZone) return;
    inclinazione = tilt * potenzaInclinazione;
    if (xAxisOnly) inclinazione.y = 0;
    EachBody([this](const Ref<Body2D>& body) { body->AddForce({inclinazione.x, inclinazione.y}); });
    SvegliaPalle();
}

void Accelerometro::SvegliaPalle() {
    EachBody([](const Ref<Body2D>& body) {
        if (body->IsSleeping()) body->Wake();
    });
}

void Accelerometro::Scuoti() {
    constexpr float kOpaque = 1;
    if (!bicchiere->canClick) return;
    switch (laDengGameStage) {
        case LaDengGameStage::yueLaiYueDuo:
            if (PouredCount() >= fullCount) {
                laDengGameStage = LaDengGameStage::yueLaiYueLiang;
                break;
            }
            for (int i = 0; i < pourCount; ++i) {
                const Ref<Object> bead = Instantiate(bicchiere->pezzoCorrente, gameObjsPar);
                bead->SetActive(true);
                addObjs.push_back(bead);
                addObjRbs.push_back(bead->Get<Body2D>());
            }
            break;
        case LaDengGameStage::yueLaiYueLiang: {
            const Ref<Object> found = LavaLamp->Find("light/" + bicchiere->curLightColorName);
            const Ref<Sprite> light = found ? found->Get<Sprite>() : nullptr;
            if (!light) break;
            if (static_cast<int>(std::lround(light->color.a * 255)) != 255) {
                light->color = {1, 1, 1, kOpaque};
                bicchiere->canClick = false;
                bicchiere->btnOffObj->SetActive(true);
                bicchiere->clipSource->SetEnabled(false);
                MyTool::DelayToDo([this] { EndGame(); }, litSeconds, allTweens);
            } else {
                laDengGameStage = LaDengGameStage::chongZhiDaoJiShi;
            }
            break;
        }
        case LaDengGameStage::chongZhiDaoJiShi:
            break;
    }
    EachBody([this](const Ref<Body2D>& body) {
        if (body)
            body->AddForce(Normalized(Vec2(RandomFloat(-1, 1), RandomFloat(-1, 1))) * potenzaShake, ForceKind::Impulse);
    });
    Box::Vibrate(shakeVibration);
}

void Accelerometro::EndGame() {
    for (const Ref<Object>& bead : addObjs)
        if (bead) Destroy(bead);
    addObjs.clear();
    addObjRbs.clear();
    bicchiere->RestrtGame();
    laDengGameStage = LaDengGameStage::yueLaiYueDuo;
}

REGISTER_COMPONENT(Bicchiere, sprites, colori, colorIndex, curLightColorName, pezzi, pezzoCorrente, lightBgs, canClick,
                   btnOffObj, clipSource, StartGame, RestrtGame);
REGISTER_COMPONENT(Accelerometro, potenzaShake, potenzaInclinazione, xAxisOnly, palle, bicchiere, laDengGameStage,
                   gameObjsPar, LavaLamp, inclinazione, pourCount, fullCount, litSeconds, shakeVibration,
                   accelerometerUpdateInterval, lowPassKernelWidthInSeconds, shakeDetectionThreshold, Scuoti, EndGame,
                   SvegliaPalle, PouredCount);

} // namespace dawdle
