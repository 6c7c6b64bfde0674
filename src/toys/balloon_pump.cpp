#include "engine/game_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/sprites/particles.h"
#include "engine/ui/hints.h"
#include "shell/box.h"

namespace dawdle {

/// A hand pump that blows up a balloon while it is held, faster the longer; let go, the balloon slowly goes down. A
/// full balloon bursts in its colour, and a new one of another shape and colour takes its place.
class Balloons : public Component {
public:
    Ref<MeshRenderer> meshPompa;      ///< blend shape 0 is the plunger's travel
    Ref<MeshRenderer> meshPalloncino; ///< one blend shape for each shape of balloon
    int numPalloncino = 0;            ///< the shape in use
    float velocitaSalitaPompa = 2;    ///< the plunger's rise, a second
    float velocitaPressionePompa = 10;
    float durataPompaggio = 0.5f;
    float velocitaSgonfio = 2;
    float velocitaGonfio = 10;
    float sogliaTempoPompa = 0.1f; ///< seconds held before the air flows
    Ref<Particles> particelle;     ///< the burst
    std::vector<Color> colori;     ///< the last one is a spare, never drawn
    SoundTakes suonoPompa, suonoEsplosione;
    Ref<Text> scrittaPunti;
    int pallonciniScoppiati = 0;
    float valorePompa = 0;      ///< the plunger's travel, 0 to 100
    float valorePalloncino = 0; ///< how full the balloon is to be, 0 to 100
    bool isPumping = false;
    bool pompaGiu = false;
    float timerPompaGiu = 0;
    Color vecchioColore{0, 0, 0, 0};
    Color colore{1, 1, 1, 1};
    Ref<Hint> suggerimento;       ///< "hold to pump", shown again after a stroke too short to blow in much
    float pressioneBreve = 0.45f; ///< seconds: a press shorter than this is such a stroke

    void ToccaPompa() {
        if (!pompaGiu) Pompa();
        pompaGiu = true;
    }
    void Pompa() {
        GestoreSuoni::Instance()->Play(suonoPompa, 1, 0.1f, 1, 0);
        Box::Vibrate(4);
    }
    void LasciaPompa() {
        // Quick strokes blow in next to nothing, as the air only flows once the pump has been held a while.
        if (pompaGiu && timerPompaGiu < pressioneBreve && suggerimento) suggerimento->Show();
        pompaGiu = false;
    }
    void Colora();
    void StaccaPalloncino();
    /// One stroke's worth of air at once, the more the higher the plunger stands.
    void GonfiaPalloncino();

    void OnStart() override {
        Colora();
        NewShape();
    }
    void OnFrame() override;

private:
    void NewShape() { numPalloncino = RandomInt(0, std::max(meshPalloncino->BlendShapeCount(), 1)); }
};

void Balloons::OnFrame() {
    const float t = Time::Delta();
    meshPalloncino->SetWeight(numPalloncino, Lerp(meshPalloncino->Weight(numPalloncino), valorePalloncino, 10 * t));
    valorePompa = std::clamp(valorePompa + (pompaGiu ? velocitaPressionePompa : -velocitaSalitaPompa) * t, 0.f, 100.f);
    timerPompaGiu = pompaGiu ? timerPompaGiu + t : 0;
    isPumping = timerPompaGiu > sogliaTempoPompa && pompaGiu && valorePompa != 100;
    valorePalloncino += isPumping ? t * velocitaGonfio * timerPompaGiu : -t * velocitaSgonfio;
    valorePalloncino = std::clamp(valorePalloncino, 0.f, 100.f);
    if (valorePalloncino >= 100) StaccaPalloncino();
    meshPompa->SetWeight(0, valorePompa);
}

void Balloons::Colora() {
    const int drawn = colori.size() > 1 ? RandomInt(0, static_cast<int>(colori.size()) - 1) : 0;
    if (!colori.empty()) colore = colori[drawn];
    meshPalloncino->color = colore;
    if (particelle) particelle->color = vecchioColore;
    vecchioColore = colore;
}

void Balloons::StaccaPalloncino() {
    Log::Info("Gonfiato!");
    GestoreSuoni::Instance()->Play(suonoEsplosione, 1, 0, 1, 1);
    meshPalloncino->SetWeight(numPalloncino, 0);
    valorePalloncino = 0;
    if (particelle) particelle->Play();
    Box::Vibrate(15);
    NewShape();
    Colora();
    ++pallonciniScoppiati;
    if (scrittaPunti) scrittaPunti->SetText(std::to_string(pallonciniScoppiati));
}

void Balloons::GonfiaPalloncino() {
    const float added = std::max((100 - meshPompa->Weight(0)) * velocitaGonfio, 0.f);
    valorePalloncino += added;
    Log::Info("Gonfia {}", added);
    // The burst leaves the next balloon empty.
    if (valorePalloncino >= 100) StaccaPalloncino();
}

REGISTER_COMPONENT(Balloons, meshPompa, meshPalloncino, numPalloncino, velocitaSalitaPompa, velocitaPressionePompa,
                   durataPompaggio, velocitaSgonfio, velocitaGonfio, sogliaTempoPompa, particelle, colori, suonoPompa,
                   suonoEsplosione, scrittaPunti, pallonciniScoppiati, valorePompa, valorePalloncino, isPumping,
                   pompaGiu, timerPompaGiu, vecchioColore, colore, suggerimento, pressioneBreve, ToccaPompa, Pompa,
                   LasciaPompa, Colora, StaccaPalloncino, GonfiaPalloncino);

} // namespace dawdle
