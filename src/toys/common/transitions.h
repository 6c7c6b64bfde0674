#pragma once

#include "engine/game_kit.h"

namespace dawdle {

enum class TipoAnimazione { apparizione, scomparsa };

/// Scales, fades, slides and spins a UI element in and out, in real time.
class TransizioniUI : public Component {
public:
    bool animazioneInEntrata = false; ///< it may appear
    bool animazioneInUscita = false;  ///< it may disappear
    bool onStart = true;              ///< appears before its first frame
    bool onEnable = false;            ///< appears each time it is switched on
    bool disattivaAllUscita = true;   ///< `TestaScompari` switches it off at the end

    // Appearing: from these to how the element rests.
    bool scalaAppari = false;
    Vec3 scalaInizialeAppari{1};
    Curve easingScalaAppari = Curve::EaseInOut();
    float delayScalaAppari = 0.01f, tempoScalaAppari = 0.5f;
    bool opacitaAppari = false;
    float opacitaInizialeAppari = 1;
    Curve easingOpacitaAppari = Curve::EaseInOut();
    float delayOpacitaAppari = 0.01f, tempoOpacitaAppari = 0.5f;
    bool movimentoAppari = false;
    Vec2 vettoreMovimentoAppari{0};
    Curve easingMovimentoAppari = Curve::EaseInOut();
    float delayMovimentoAppari = 0.01f, tempoMovimentoAppari = 0.5f;
    bool rotazioneAppari = false;
    float gradiRotazioneAppari = 0;
    Curve easingRotazioneAppari = Curve::EaseInOut();
    float delayRotazioneAppari = 0.01f, tempoRotazioneAppari = 0.5f;

    // Disappearing: from how it stands to these.
    bool scalaScompari = false;
    Vec3 scalaFinaleScompari{1};
    Curve easingScalaScompari = Curve::EaseInOut();
    float delayScalaScompari = 0.01f, tempoScalaScompari = 0.5f;
    bool opacitaScompari = false;
    float opacitaFinaleScompari = 1;
    Curve easingOpacitaScompari = Curve::EaseInOut();
    float delayOpacitaScompari = 0.01f, tempoOpacitaScompari = 0.5f;
    bool movimentoScompari = false;
    Vec2 vettoreMovimentoScompari{0};
    Curve easingMovimentoScompari = Curve::EaseInOut();
    float delayMovimentoScompari = 0.01f, tempoMovimentoScompari = 0.5f;
    bool rotazioneScompari = false;
    float gradiRotazioneScompari = 0;
    Curve easingRotazioneScompari = Curve::EaseInOut();
    float delayRotazioneScompari = 0.01f, tempoRotazioneScompari = 0.5f;

    Event<> callbackAppari, callbackScompari;

    /// Does nothing while the element is still moving.
    void Appari();
    void Scompari(bool disableOnEnd);
    /// Stops it and puts it back as it rests.
    void Resetta();
    void Disattiva();
    /// The longest delay plus the longest duration.
    float CalcolaTempoAnimazione(TipoAnimazione tipo) const;
    void TestaAppari() { Appari(); }
    void TestaScompari() { Scompari(disattivaAllUscita); }

    void OnEnable() override;
    void OnStart() override;

private:
    /// The alpha of the element's image, or else of its group; null with neither.
    float* Opacity() const;
    void Fade(float to, const Curve& easing, float delay, float seconds);
    void Slide(Vec2 to, const Curve& easing, float delay, float seconds);

    // How it rests.
    Quat rotazioneIniziale;
    Vec2 posizioneIniziale{0};
    Vec3 scalaIniziale{1};
    float opacitaIniziale = 1;
};

} // namespace dawdle
