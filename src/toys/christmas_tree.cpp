#include <optional>
#include <vector>

#include "engine/animation/spring_bones.h"
#include "engine/game_kit.h"
#include "engine/physics3d/physics3d.h"
#include "shell/box.h"
#include "toys/common/arithmetic.h"
#include "toys/input/touchable.h"

namespace dawdle {

/// A glass bauble, which breaks when something hits it hard enough.
class PallaNatale : public Component, public ContactListener3D {
public:
    float sogliaRottura = 10;          ///< the relative speed of a hit that breaks it
    float velocitaEsplosionePezzi = 1; ///< left to the broken model's own pieces
    SoundTakes suonoPallaRotta;        ///< the crash
    Ref<Object> pallaIntera;           ///< the whole bauble
    Ref<Object> pallaSpezzata;         ///< hidden until it breaks; kept apart from the bauble, which goes
    std::vector<Ref<Body3D>> pezziPallaRotta;
    bool isRotta = false;

    void OnContactEnter(const Contact3D& contact) override {
        if (!isRotta && contact.Speed() >= sogliaRottura) RompiPalla(false);
    }

    /// Shows the pieces where the bauble was, in front of the branches if it hung there, and takes the bauble away.
    void RompiPalla(bool attaccata);
};

/// A tree whose branches sway with the tilt, and baubles to pick up, hang on it or throw.
class Pino : public Component {
public:
    float potenzaThrow = 1;  ///< from the finger's last world step to the throw speed
    float velocitaDrag = 10; ///< how fast a held bauble follows the finger
    float velocitaMassima = 10;
    float potenzaShake = 3; ///< the loose baubles' kick, either way
    LayerMask layerMaskAlbero;
    SoundTakes suonoPallinaAttaccata;
    Vec3 gravita{0};
    Ref<SpringBones> rami;
    std::vector<Ref<PallaNatale>> palleNatale; ///< a broken one leaves an empty place
    Ref<Object> pallaPresa;
    Ref<Body3D> pallaRigid;
    std::vector<Ref<Object>> puntiAggancio; ///< the marks of where a bauble can hang, shown while one is held
    Ref<Object> segnoAggancio;              ///< behind the held bauble while letting it go still would hang it

    void OnPress(Ref<Object> palla);
    void OnKeep(const Tocco& tocco);
    void OnRelease(const Tocco& tocco);
    void StaccaPallina(const Tocco& tocco);
    void Shake();

    void OnFrame() override;

    /// Baubles hanging on the tree, and baubles not yet broken.
    int Attaccate() const;
    int Intere() const;
    /// Whether the held bauble is over a branch, where letting it go still hangs it.
    bool SuRamo() const;

private:
    void MostraAggancio(bool shown);
    std::optional<Hit3D> RaggioAlbero() const;
};

namespace {
/// Branches are on this layer; only they hold a bauble.
constexpr int kLayerRami = 22;
constexpr float kRayLength = 300;
constexpr float kStillStep = 0.08f;
constexpr float kHangingZ = -2;
constexpr float kTiltSway = 0.02f;
constexpr float kShakeKick = 0.2f;
constexpr float kBrokenBehind = 1.3f;
constexpr float kBrokenHangingZ = -4.42f;
constexpr int kChannelHang = 0, kChannelCrash = 1;
constexpr float kGlowBehind = 0.4f;

void SetTouchable(const Ref<Object>& palla, bool on) {
    if (const Ref<Touchable> touchable = palla->Get<Touchable>()) touchable->SetEnabled(on);
}
} // namespace

void PallaNatale::RompiPalla(bool attaccata) {
    isRotta = true;
    GestoreSuoni::Instance()->Play(suonoPallaRotta, 1, 0, 1, kChannelCrash);
    if (pallaSpezzata && pallaIntera) {
        const Vec3 whole = pallaIntera->Position();
        pallaSpezzata->SetPosition(attaccata ? Vec3(whole.x, whole.y, kBrokenHangingZ)
                                             : whole + kForward * kBrokenBehind);
        pallaSpezzata->SetRotation(pallaIntera->Rotation());
        pallaSpezzata->SetActive(true);
        pallaIntera->SetActive(false);
    }
    Destroy(object);
}

void Pino::MostraAggancio(bool shown) {
    for (const Ref<Object>& points : puntiAggancio)
        if (points) points->SetActive(shown);
    if (segnoAggancio && !shown) segnoAggancio->SetActive(false);
}

std::optional<Hit3D> Pino::RaggioAlbero() const {
    return Physics3D::Raycast({pallaRigid->Position(), kForward}, kRayLength, layerMaskAlbero);
}

bool Pino::SuRamo() const {
    if (!pallaPresa || !pallaRigid) return false;
    const std::optional<Hit3D> hit = RaggioAlbero();
    return hit && hit->object && hit->object->layer == kLayerRami;
}

void Pino::OnPress(Ref<Object> palla) {
    if (!palla) return;
    MostraAggancio(true);
    pallaPresa = palla;
    pallaRigid = palla->Get<Body3D>();
    SetTouchable(palla, false);
    if (pallaRigid) {
        pallaRigid->useGravity = false;
        pallaRigid->velocity = Vec3(0);
    }
}

void Pino::OnKeep(const Tocco& tocco) {
    if (!pallaPresa || !pallaRigid) return;
    const Vec3 body = pallaRigid->Position();
    const Vec3 goal{tocco.posizioneWorld.x, tocco.posizioneWorld.y, body.z};
    pallaRigid->MovePosition(Lerp(body, goal, velocitaDrag * Time::Delta()));
}

void Pino::OnRelease(const Tocco& tocco) {
    MostraAggancio(false);
    if (!pallaPresa || !pallaRigid) {
        pallaPresa = {};
        pallaRigid = {};
        return;
    }
    const std::optional<Hit3D> hit = RaggioAlbero();
    const bool still = Length(ZelvinoFramework::AzzeraAsse(tocco.deltaWorld, Asse::z)) < kStillStep;
    if (hit && hit->object && hit->object->layer == kLayerRami && still) {
        pallaRigid->SetKinematic(true);
        pallaRigid->velocity = Vec3(0);
        pallaPresa->SetParent(hit->object);
        pallaPresa->SetLocalRotation(Quat{});
        const Vec3 local = pallaPresa->LocalPosition();
        pallaPresa->SetLocalPosition({local.x, local.y, kHangingZ});
        GestoreSuoni::Instance()->Play(suonoPallinaAttaccata, 1, 0, 1, kChannelHang);
    } else {
        StaccaPallina(tocco);
    }
    pallaPresa = {};
    pallaRigid = {};
}

void Pino::StaccaPallina(const Tocco& tocco) {
    if (!pallaPresa || !pallaRigid) return;
    SetTouchable(pallaPresa, true);
    pallaRigid->useGravity = true;
    pallaRigid->velocity = ClampLength(tocco.deltaWorld * potenzaThrow, velocitaMassima);
}

void Pino::Shake() {
    gravita.x = RandomFloat(-kShakeKick, kShakeKick);
    for (const Ref<PallaNatale>& palla : palleNatale) {
        if (!palla || palla->isRotta) continue;
        const Ref<Body3D> body = palla->object->Get<Body3D>();
        if (!body) continue;
        if (body->IsKinematic()) {
            palla->RompiPalla(true);
        } else {
            body->velocity = {RandomFloat(-potenzaShake, potenzaShake), RandomFloat(-potenzaShake, potenzaShake), 0};
        }
    }
}

void Pino::OnFrame() {
    if (rami) rami->force = gravita;
    gravita.x = Input::Acceleration().x * kTiltSway;
    if (segnoAggancio) {
        const bool over = SuRamo();
        segnoAggancio->SetActive(over);
        if (over) segnoAggancio->SetPosition(pallaRigid->Position() + kForward * kGlowBehind);
    }
}

int Pino::Attaccate() const {
    int count = 0;
    for (const Ref<PallaNatale>& palla : palleNatale) {
        if (!palla || palla->isRotta) continue;
        const Ref<Body3D> body = palla->object->Get<Body3D>();
        if (body && body->IsKinematic()) ++count;
    }
    return count;
}

int Pino::Intere() const {
    int count = 0;
    for (const Ref<PallaNatale>& palla : palleNatale) count += palla && !palla->isRotta;
    return count;
}

REGISTER_COMPONENT(PallaNatale, sogliaRottura, velocitaEsplosionePezzi, suonoPallaRotta, pallaIntera, pallaSpezzata,
                   pezziPallaRotta, isRotta, RompiPalla);
REGISTER_COMPONENT(Pino, potenzaThrow, velocitaDrag, velocitaMassima, potenzaShake, layerMaskAlbero,
                   suonoPallinaAttaccata, gravita, rami, palleNatale, pallaPresa, pallaRigid, puntiAggancio,
                   segnoAggancio, OnPress, OnKeep, OnRelease, StaccaPallina, Shake, Attaccate, Intere, SuRamo);

} // namespace dawdle
