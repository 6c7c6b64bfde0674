/*
 * Lays out a staggered sheet of bubbles and lets each one watch the touches for itself. A bubble
 * under a finger changes its own look, then reports to the sheet, which counts, sounds and buzzes.
 * The report that completes the count starts a routine that waits and then makes the bubbles whole
 * again. The same bubble objects are reused for each refill, so the sheet is built only once.
 */
#include "engine/game_kit.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/sprites/sprite.h"
#include "shell/box.h"

namespace dawdle {

class GestoreBubbleWrap;

/// One bubble of the sheet, which any finger on it pops.
class BollaImballaggio : public Component {
public:
    Ref<GestoreBubbleWrap> gestoreBolle;
    bool scoppiata = false; ///< popped
    Ref<Sprite> spriteRenderer;
    int numero = 0; ///< the look that was chosen last
    Ref<Collider2D> coll;
    Ref<Camera> teleCamera;

    // Sets the first look without the scale tween that Show gives to later changes. It reads the
    // sheet's pictures through gestoreBolle, so the template has to carry that reference before it
    // is copied.
    void Inizializza(int num);
    void Scoppia();
    void Rigenera(int num);

    void OnFrame() override {
        for (const Touch& touch : Input::Touches()) {
            // Tested again for each touch, because Scoppia sets the flag inside this loop;
            // otherwise two fingers on one bubble would count as two pops.
            if (scoppiata) return;
            // The touch's phase is not looked at, so a finger sliding over the sheet pops the
            // bubbles it passes as well as the one it lands on.
            if (Physics2D::OverlapPoint(Vec2(teleCamera->ScreenToWorld(touch.position))) == coll) Scoppia();
        }
    }

private:
    void Show(const Asset<Picture>& look, float fromScale);
};

/// A sheet of bubble wrap: counts the pops and refills after the last one.
class GestoreBubbleWrap : public Component {
public:
    int xRighe = 0;   ///< rows
    int yColonne = 0; ///< bubbles in an even row; odd rows hold one fewer
    std::vector<Ref<Object>> bolle;
    std::vector<Ref<BollaImballaggio>> bolleImballaggio;
    Ref<Object> templateBolla;
    float tempoRigenerazione = 0;        ///< real seconds from the last pop to the refill
    float marginTop = 0, marginLeft = 0; ///< where the first bubble is
    float distanzaX = 0, distanzaY = 0;
    int scoppiate = 0;                                             ///< pops since the last refill
    int scoppiateTotale = 0;                                       ///< and since the toy opened
    int bolleDaGenerare = 0;                                       ///< bubbles in the sheet
    std::vector<Asset<Picture>> spriteBolleSane, spriteBolleRotte; ///< whole and popped looks
    Ref<Text> scrittaBolle;
    SoundTakes suoniBolla;
    Asset<SoundClip> suonoApplauso;

    void OnStart() override { Genera(); }

    void Genera() {
        // Each odd row is one bubble short, and there are xRighe / 2 of them. With 5 rows of 4
        // that is 20 - 2 = 18, the same as the loops below make: 4 + 3 + 4 + 3 + 4.
        bolleDaGenerare = xRighe * yColonne - xRighe / 2;
        // Both lists get their full size first, since CreaBolla writes by index instead of
        // appending.
        bolle.resize(bolleDaGenerare);
        bolleImballaggio.resize(bolleDaGenerare);
        int next = 0;
        for (int row = 0; row < xRighe; ++row) {
            for (int column = 0; column < yColonne - row % 2; ++column) CreaBolla(next++, row, column);
        }
    }

    void CreaBolla(int numBolla, int riga, int colonna) {
        // Odd rows start half a step in, so their bubbles sit between those of the even rows.
        const float column = static_cast<float>(colonna) + (riga % 2 == 1 ? 0.5f : 0);
        const Vec3 place{marginLeft + distanzaX * column, marginTop + distanzaY * static_cast<float>(riga), 0};
        bolle[numBolla] = Instantiate(templateBolla, place, {}, object);
        bolleImballaggio[numBolla] = bolle[numBolla]->Get<BollaImballaggio>();
        bolleImballaggio[numBolla]->Inizializza(RandomIndex(spriteBolleSane));
    }

    /// A bubble reports its pop.
    void AumentaScoppio() {
        Box::Vibrate(3);
        scrittaBolle->SetText(std::to_string(++scoppiateTotale));
        GestoreSuoni::Instance()->Play(suoniBolla, 1, 0.05f);
        // A popped bubble ignores touches until it is refilled, so the count reaches the total
        // only when the whole sheet is popped.
        if (++scoppiate >= bolleDaGenerare) StartRoutine(RigeneraBolle());
    }

private:
    Routine RigeneraBolle() {
        // Cleared before the wait, so the count already stands at zero when the first bubble can
        // be popped again.
        scoppiate = 0;
        GestoreSuoni::Instance()->Play(suonoApplauso);
        co_await RealSeconds(tempoRigenerazione);
        for (const auto& bubble : bolleImballaggio) bubble->Rigenera(RandomIndex(spriteBolleSane));
    }
};

void BollaImballaggio::Inizializza(int num) {
    numero = num;
    spriteRenderer->image = gestoreBolle->spriteBolleSane.at(num);
}

void BollaImballaggio::Scoppia() {
    constexpr float kBulge = 1.18f;
    numero = RandomIndex(gestoreBolle->spriteBolleRotte);
    // Set before the report below, because the last pop's report starts the refill, which clears
    // this flag.
    scoppiata = true;
    Show(gestoreBolle->spriteBolleRotte.at(numero), kBulge);
    gestoreBolle->AumentaScoppio();
}

void BollaImballaggio::Rigenera(int num) {
    constexpr float kSlack = 0.7f;
    scoppiata = false;
    Show(gestoreBolle->spriteBolleSane.at(num), kSlack);
}

// Swaps the picture and springs the scale back to 1 from fromScale: a popped bubble shrinks from
// 1.18, a renewed one swells from 0.7. OutBack runs slightly past 1 before settling.
void BollaImballaggio::Show(const Asset<Picture>& look, float fromScale) {
    spriteRenderer->image = look;
    spriteRenderer->object->SetLocalScale(Vec3(fromScale));
    Tween::Scale(spriteRenderer->object, 1, 0.2f).Easing(Ease::OutBack).RealTime();
}

REGISTER_COMPONENT(BollaImballaggio, gestoreBolle, scoppiata, spriteRenderer, numero, coll, teleCamera);
// The two bubble lists are not registered; Genera fills them at the start.
REGISTER_COMPONENT(GestoreBubbleWrap, xRighe, yColonne, templateBolla, tempoRigenerazione, marginTop, marginLeft,
                   distanzaX, distanzaY, scoppiate, scoppiateTotale, bolleDaGenerare, spriteBolleSane, spriteBolleRotte,
                   scrittaBolle, suoniBolla, suonoApplauso);

} // namespace dawdle
