#include "engine/animation/animator.h"
#include "engine/game_kit.h"
#include "engine/render/camera.h"
#include "engine/sprites/sprite.h"
#include "shell/box.h"
#include "toys/common/own_material.h"
#include "toys/input/touchable.h"

namespace dawdle {
namespace {

constexpr const char* kZipClip = "Animazione_Zip";
constexpr float kClosedPose = 0.1f, kOpenPose = 0.59f; ///< shares of the clip
constexpr float kEndStepSeconds = 0.3f;
constexpr float kGlideSpeed = 10, kShortestGlide = 0.1f;
constexpr float kPitchPerTooth = 0.07f, kHighestPitch = 1.9f;
constexpr Vec3 kHanging{90, 180, 0};

float HeightOf(Ref<Object> object) {
    return object->Position().y;
}

} // namespace

/// A zipper to pull open, tooth by tooth; each one that comes apart makes way for another.
class Zipper : public Component {
public:
    float range = kClosedPose; ///< the halves' pose
    std::vector<Color> colori;
    Asset<Material> materiale;
    Ref<Object> container;
    Ref<Animator> myAnimation, myAnimation2;    ///< the halves
    Ref<Object> pirulinoChiuso, pirulinoAperto; ///< where the pull is when closed, and when open
    Ref<Object> pirulino;                       ///< the pull
    Ref<Object> catena, fineCatena;             ///< its tab, and the tab's end
    Ref<Object> catenaSu, catenaGiu;            ///< which the end must pass to draw the pull up, or down
    bool pirulinoToccato = false;
    float velocitaGravita = 3; ///< how fast the tab falls back
    bool canInput = false;
    Ref<Object> limiteGiu; ///< below this it comes apart
    bool isFineCerniera = false;
    Ref<SoundSource> altoparlante, altoparlante2; ///< a tooth, and the coming apart
    float sogliaRumore = 0;                       ///< travel per tooth
    int dentiFatti = 0;                           ///< teeth in a row in one direction
    Ref<Text> scrittaPunti;
    int cerniereTirate = 0;         ///< zippers so far
    float distanzaDaPercorrere = 0; ///< the glide that is left

    void OnCreate() override { materiale = CopyMaterialUnder(object, materiale); }

    void OnStart() override {
        canInput = true;
        EntraZipper();
    }

    void OnFrame() override {
        if (Input::PointerHeld(MouseButton::Middle)) Camera::Main()->object->Rotate({0, 0.1f, 0});
        if (!nonCambiare) CambiaRange();
        if (!pirulinoToccato) RitornaPirulino();
        if (HeightOf(pirulino) < HeightOf(limiteGiu)) FineCerniera();
        if (canInput && distanzaDaPercorrere != 0) Glide();
        if (std::abs(distanzaDaPercorrere) < kShortestGlide) distanzaDaPercorrere = 0;
    }

    void ToccaPull() {
        if (canInput) pirulinoToccato = true;
    }

    void MuoviPull(const Tocco& tocco) {
        if (!canInput || !pirulinoToccato) return;
        catena->LookAt(tocco.posizioneWorld, kBack);
        const float step = tocco.deltaWorld.y, end = HeightOf(fineCatena);
        const bool taut = (step > 0 && end > HeightOf(catenaSu)) || (step < 0 && end < HeightOf(catenaGiu));
        if (!taut) return;
        pirulino->Translate({0, step, 0}, Space::World);
        Rumore(step);
        vecchiaDirezione = step;
    }

    void LasciaPull(const Tocco& tocco) {
        if (pirulinoToccato) distanzaDaPercorrere = tocco.deltaWorld.y;
        pirulinoToccato = false;
        dentiFatti = 0;
    }

    void EntraZipper() {
        constexpr float kAboveScreen = 15, kSlideSeconds = 0.8f;
        distanzaDaPercorrere = 0;
        Tween::KillOf(scrittaPunti->object);
        scrittaPunti->object->SetLocalScale(kOne);
        container->SetPosition({0, kAboveScreen, 0});
        Tween::MoveY(container, 0, kSlideSeconds).Easing(Ease::InOutSine);
        scrittaPunti->SetText(std::to_string(++cerniereTirate));
        materiale->color = RandomItem(colori);
    }

    void ResetCerniera() {
        canInput = true;
        Tween::KillOf(pirulino);
        pirulino->SetPosition(pirulinoChiuso->Position());
        nonCambiare = false;
        CambiaRange();
    }

    void FineCerniera() {
        if (!isFineCerniera) StartRoutine(ComeApart());
    }

private:
    void CambiaRange() {
        const float open = HeightOf(pirulinoAperto), closed = HeightOf(pirulinoChiuso);
        const float height = Clamp(HeightOf(pirulino), open, closed);
        pirulino->SetPositionXY({pirulino->Position().x, height});
        range = Lerp(kClosedPose, kOpenPose, InverseLerp(closed, open, height));
        for (const auto& half : {myAnimation, myAnimation2}) {
            half->speed = 0;
            half->PlayFrom(kZipClip, range);
        }
    }

    void RitornaPirulino() {
        const Quat now = catena->Rotation(), rest = FromEuler(kHanging);
        const Quat nearRest = glm::dot(now, rest) < 0 ? -rest : rest;
        catena->SetRotation(glm::normalize(glm::lerp(now, nearRest, Clamp01(Time::Delta() * velocitaGravita))));
    }

    void Glide() {
        pirulino->Translate({0, distanzaDaPercorrere * kGlideSpeed * Time::Delta(), 0}, Space::World);
        distanzaDaPercorrere -= Sign(distanzaDaPercorrere) * Time::Delta();
        Rumore(distanzaDaPercorrere * kGlideSpeed * Time::Delta());
    }

    void Rumore(float distanza) {
        accumulatoreRumore += std::abs(distanza);
        if (vecchiaDirezione * distanza < 0) dentiFatti = 0;
        if (accumulatoreRumore <= sogliaRumore) return;
        ++dentiFatti;
        Box::Vibrate(7);
        accumulatoreRumore = 0;
        if (altoparlante->IsPlaying()) return;
        altoparlante->pitch = std::min(1 + kPitchPerTooth * static_cast<float>(dentiFatti), kHighestPitch);
        altoparlante->Play();
    }

    Routine ComeApart() {
        constexpr float kDrop = 2, kPartingSpeed = 0.3f;
        altoparlante2->pitch = 1 + RandomFloat(-0.1f, 0.1f);
        altoparlante2->Play();
        Box::Vibrate(13);
        isFineCerniera = true;
        pirulinoToccato = canInput = false;
        dentiFatti = 0;
        const float open = pirulinoAperto->LocalPosition().y;
        Tween::LocalMoveY(pirulino, open, kEndStepSeconds);
        co_await Seconds(kEndStepSeconds);

        nonCambiare = true;
        Tween::LocalMoveY(pirulino, open - kDrop, kEndStepSeconds);
        myAnimation->speed = myAnimation2->speed = kPartingSpeed;
        Tween::Scale(scrittaPunti->object, 0, kEndStepSeconds).Easing(Ease::InOutBack);
        co_await Seconds(kEndStepSeconds);

        EntraZipper();
        isFineCerniera = false;
        ResetCerniera();
    }

    bool nonCambiare = false;     ///< the halves play on by themselves
    float accumulatoreRumore = 0; ///< travel since the last tooth
    float vecchiaDirezione = 0;   ///< the last dragged step
};

/// One side of the zipper: above `parting`, its cloth and its teeth bend away to the right.
class ZipperHalf : public Component {
public:
    float parting = 0; ///< the height at which the teeth let go
    float gape = 0;    ///< how far aside the cloth tends, far above that
    Ref<Sprite> cloth;
    std::vector<Ref<Object>> teeth;

    void OnLateFrame() override {
        if (std::exchange(shown, parting) == parting) return;
        BendCloth();
        constexpr float kProbe = 0.05f;
        for (const auto& tooth : teeth) {
            const float y = tooth->LocalPosition().y;
            tooth->SetLocalX(Aside(y));
            tooth->SetLocalEuler({0, 0, Heading({kProbe, Aside(y) - Aside(y + kProbe)})});
        }
    }

private:
    /// Leaves the seam smoothly, and levels off as the cloth hangs free.
    float Aside(float y) const {
        const float above = std::max(y - parting, 0.f);
        return gape * above * above / (above * above + 2.6f * above + 1.6f);
    }

    void BendCloth() {
        constexpr unsigned kStrips = 90;
        const Rect flat = cloth->LocalRect();
        auto mesh = std::make_shared<Mesh>();
        for (unsigned row = 0; row <= kStrips; ++row) {
            const float share = static_cast<float>(row) / kStrips, y = flat.y + flat.height * share;
            for (const float across : {0.f, 1.f}) {
                mesh->positions.emplace_back(flat.x + flat.width * across + Aside(y), y, 0);
                mesh->uvs.emplace_back(across, share);
            }
            if (row == kStrips) break;
            for (const unsigned corner : {0, 2, 1, 1, 2, 3}) mesh->indices.push_back(row * 2 + corner);
        }
        cloth->shape = std::move(mesh);
    }

    std::optional<float> shown; ///< the parting that the cloth was last bent for
};

REGISTER_COMPONENT(Zipper, range, colori, materiale, container, myAnimation, myAnimation2, pirulinoChiuso,
                   pirulinoAperto, pirulino, catena, fineCatena, catenaSu, catenaGiu, pirulinoToccato, velocitaGravita,
                   canInput, limiteGiu, isFineCerniera, altoparlante, altoparlante2, sogliaRumore, dentiFatti,
                   scrittaPunti, cerniereTirate, distanzaDaPercorrere, ToccaPull, MuoviPull, LasciaPull);
REGISTER_COMPONENT(ZipperHalf, parting, gape, cloth, teeth);

} // namespace dawdle
