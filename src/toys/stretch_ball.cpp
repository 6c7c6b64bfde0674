#include "engine/game_kit.h"
#include "engine/physics3d/body3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/sprites/ribbon.h"
#include "shell/box.h"
#include "toys/input/touchable.h"

namespace dawdle {

/// A soft ball with a face, stretched by one finger like a slingshot or between two, that squeaks, flies off when let
/// go and comes back to the middle.
class StretchBall : public Component {
public:
    Ref<Object> pallaContainer;                     ///< turns, moves and flies
    Ref<Object> centro;                             ///< where the ball rests
    Ref<MeshRenderer> meshPalla;                    ///< blend shape 0 pulls toward one finger, 1 stretches between two
    Asset<Picture> textureSpaventata, textureDorme; ///< the faces, scared and asleep
    Ref<SoundSource> myAudio;                       ///< the squeak, looping
    float potenzaFrizione = 2;                      ///< slowing near the middle
    float maxVelocita = 20;                         ///< the fastest launch, in units a second
    float distanzaRitorno = 0;                      ///< within this of the middle the ball only slows down
    float maxTimerRitorno = 0;                      ///< seconds of free flight after a launch
    float timerRitorno = 0;
    bool isFliyng = false;
    float allungamento = 0; ///< the stretch
    Ref<Body3D> pallaContainerRigid;
    bool isDeforming = false;
    bool toccoOn_0 = false, toccoOn_1 = false;
    Vec3 posizioneTocco1{0}, posizioneTocco2{0};
    bool hasStop = true;
    bool isStoping = false;

    void EntraTocco(const Tocco& tocco);
    void Deforma(const Tocco& tocco);
    void EsciTocco(const Tocco& tocco);
    /// Lets the squeak play its clip to the end, then silences it.
    void StopAudio();

    void OnEnable() override;
    void OnFrame() override;

private:
    /// Below this speed a ball slowing near the middle has come to rest.
    static constexpr float kRestingSpeed = 0.05f;
    static constexpr float kSqueakThreshold = 0.5f;

    void Launch(Vec3 from);
    void ShowFace(const Asset<Picture>& face);
    void EaseShape(int shape, float factor);

    TweenList allTweens;
    Tween soundStopTween;
    Material* material = nullptr;
    bool singleFinger = false; ///< the last stretch was a pull, whose point is `posizioneTocco1`
};

void StretchBall::OnEnable() {
    if (!pallaContainerRigid && pallaContainer) pallaContainerRigid = pallaContainer->Get<Body3D>();
    if (meshPalla && !material) material = &meshPalla->OwnMaterial();
}

void StretchBall::EntraTocco(const Tocco& tocco) {
    if (isFliyng) return;
    if (tocco.indiceTocco == 0) toccoOn_0 = true;
    if (tocco.indiceTocco == 1) toccoOn_1 = true;
}

void StretchBall::Deforma(const Tocco& tocco) {
    if (isFliyng) return;
    if (toccoOn_0 && tocco.indiceTocco == 1) toccoOn_1 = true;
    const float t = Time::Delta();
    const Vec3 middle = centro->Position();
    if (toccoOn_0 && toccoOn_1) {
        singleFinger = false;
        (tocco.indiceTocco == 0 ? posizioneTocco1 : posizioneTocco2) = tocco.posizioneWorld;
        allungamento = Length(posizioneTocco1 - posizioneTocco2);
        meshPalla->SetWeight(0, 0);
        meshPalla->SetWeight(1, allungamento * 12);
        pallaContainer->SetRotation(LookRotation(posizioneTocco1 - pallaContainer->Position(), kForward));
        pallaContainer->SetPosition(
            Lerp(pallaContainer->Position(), (posizioneTocco1 + posizioneTocco2) / 2.f, 12 * t));
    } else if (toccoOn_0 || toccoOn_1) {
        if (toccoOn_1 && tocco.indiceTocco != 1) return; // a first finger that rests elsewhere does not pull
        singleFinger = true;
        posizioneTocco1 = tocco.posizioneWorld;
        allungamento = Length(middle - posizioneTocco1) / 1.6f;
        if (posizioneTocco1 != middle) pallaContainer->SetRotation(LookRotation(posizioneTocco1 - middle, kForward));
        pallaContainer->SetPosition(middle);
        meshPalla->SetWeight(0, allungamento * 40);
        EaseShape(1, 30 * t);
    }
}

void StretchBall::EsciTocco(const Tocco& tocco) {
    if (tocco.indiceTocco == 0) {
        toccoOn_1 = false;
        if (toccoOn_0 && allungamento > kSqueakThreshold) Launch(posizioneTocco1);
        toccoOn_0 = false;
    } else if (tocco.indiceTocco == 1) {
        toccoOn_0 = false;
        // A pull by this finger alone kept its point where a pull keeps it.
        if (toccoOn_1) Launch(singleFinger ? posizioneTocco1 : posizioneTocco2);
        toccoOn_1 = false;
    }
}

void StretchBall::Launch(Vec3 from) {
    pallaContainerRigid->velocity = Normalized(centro->Position() - from) * std::min(maxVelocita, allungamento * 30);
    isFliyng = true;
    allungamento = 0;
    timerRitorno = maxTimerRitorno;
}

void StretchBall::OnFrame() {
    const float t = Time::Delta();
    isDeforming = toccoOn_0 || toccoOn_1;
    if (!isDeforming) {
        if (!isFliyng) ShowFace(textureDorme);
        if (timerRitorno > 0) {
            timerRitorno -= t;
        } else if (Length(pallaContainer->Position() - centro->Position()) < distanzaRitorno) {
            pallaContainerRigid->velocity = Lerp(pallaContainerRigid->velocity, Vec3(0), t * potenzaFrizione);
            // Slowing alone would never quite stop it, and a flying ball takes no touches.
            if (isFliyng && Length(pallaContainerRigid->velocity) < kRestingSpeed) {
                isFliyng = false;
                pallaContainerRigid->velocity = Vec3(0);
            }
        } else {
            isFliyng = false;
            pallaContainerRigid->velocity = Vec3(0);
            pallaContainer->SetPosition(Lerp(pallaContainer->Position(), Vec3(0), 12 * t));
        }
        EaseShape(0, 12 * t);
        EaseShape(1, 12 * t);
    }
    if (!isFliyng && (allungamento < kSqueakThreshold || !isDeforming)) {
        ShowFace(textureDorme);
        StopAudio();
        return;
    }
    if (!isFliyng && allungamento == kSqueakThreshold) return;
    ShowFace(textureSpaventata);
    if (hasStop) {
        myAudio->SetPosition(0);
        myAudio->Play();
        hasStop = isStoping = false;
    }
    soundStopTween.Kill();
    isStoping = false;
    myAudio->volume = isFliyng ? Lerp(myAudio->volume, 0, 3 * t) * 1.03f : allungamento / 20 * 6;
}

void StretchBall::StopAudio() {
    if (isStoping || !myAudio) return;
    isStoping = true;
    const float length = myAudio->clip ? myAudio->clip->Length() : 0;
    const float left = std::clamp(length - myAudio->Position(), 0.f, length);
    soundStopTween = MyTool::DelayToDo(
        [this] {
            myAudio->volume = 0;
            soundStopTween = {};
            hasStop = true;
            isStoping = false;
        },
        left, allTweens);
}

void StretchBall::ShowFace(const Asset<Picture>& face) {
    if (material && face) material->pictures["_MatCap"] = face;
}

void StretchBall::EaseShape(int shape, float factor) {
    meshPalla->SetWeight(shape, Lerp(meshPalla->Weight(shape), 0, factor));
}

/// A squeeze ball that takes one of its colours at random when it first shows.
class StressBall : public Component {
public:
    std::vector<Color> colori;
    Ref<MeshRenderer> materiale; ///< its own, when unset

    void OnEnable() override {
        if (std::exchange(painted, true) || colori.empty()) return;
        if (!materiale) materiale = object->GetInChildren<MeshRenderer>();
        if (materiale) materiale->color = RandomItem(colori);
    }

private:
    bool painted = false;
};

/// The string of a ball on a string, from one point to another.
class PufferBall : public Component {
public:
    Ref<Object> startPoint, endPoint;
    Ref<Line> linea; ///< of two points

    void OnLateFrame() override {
        if (!linea || !startPoint || !endPoint) return;
        linea->points = {startPoint->Position(), endPoint->Position()};
    }
};

/// The squeaky ball's box, whose side walls stand at the edges of the screen.
class enterGame_tanQiu : public Component {
public:
    Ref<Object> leftSideObj, rightSideObj;

    void OnEnable() override {
        if (std::exchange(fitted, true)) return;
        MyTool::Init_2dWorld_LeftRightSides(leftSideObj, rightSideObj, -5.38f, -4.923f, 5.38f, 4.923f);
    }

private:
    bool fitted = false;
};

REGISTER_COMPONENT(StretchBall, pallaContainer, centro, meshPalla, textureSpaventata, textureDorme, myAudio,
                   potenzaFrizione, maxVelocita, distanzaRitorno, maxTimerRitorno, timerRitorno, isFliyng, allungamento,
                   pallaContainerRigid, isDeforming, toccoOn_0, toccoOn_1, posizioneTocco1, posizioneTocco2, hasStop,
                   isStoping, EntraTocco, Deforma, EsciTocco, StopAudio);
REGISTER_COMPONENT(StressBall, colori, materiale);
REGISTER_COMPONENT(PufferBall, startPoint, endPoint, linea);
REGISTER_COMPONENT(enterGame_tanQiu, leftSideObj, rightSideObj);

} // namespace dawdle
