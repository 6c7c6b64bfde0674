#include "engine/game_kit.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/sprites/sprite.h"
#include "shell/box.h"
#include "toys/common/stroked_fabric.h"

namespace dawdle {

/// A tuft that is lighter or darker by the way it lies, which is what makes a stroke through fur show.
class FurTuft : public Sprite {
public:
    Vec2 sheen{0, 1};      ///< lying this way it is lightest
    float darkest = 0.6f;  ///< and lying the opposite way, this light
    float bleach = 0;      ///< how far the light pales it
    float unruly = 12;     ///< degrees by which it may stray from its neighbours
    float scatter = 0.1f;  ///< and how far from its place
    Vec2 middle{0};        ///< the middle of the surface it grows on
    Vec2 reach{0};         ///< and its half size; if given, the surface is lit as a soft cushion
    float rounding = 0.3f; ///< how much paler the upper left is than the lower right and the edges
    float gloss = 0;       ///< how much strands stroked flat shine
    float stretch = 0;     ///< and how much longer they show, laid down, than standing
    /// A pattern stretched over the surface given by `middle` and `reach`: each tuft is dyed with what lies under its
    /// root, laid over its own colour by its alpha, so that a translucent black or white is a shade or tint of that.
    Asset<Picture> motif;

    void Draw(DrawList& list) override {
        constexpr float kMottling = 0.1f, kLengths = 0.18f, kFlatAt = 0.05f;
        const Vec2 kToLight = Normalized(Vec2(-1, 1));
        const Vec2 root = object->Position();
        const Vec2 spot = glm::round(root * 16.f);
        const auto chance = [&](float salt) { return Irregularity(spot * 0.1f + salt) * 2 - 1; };
        const Vec2 lie = Rotated(Normalized(Vec2(object->Up())), chance(0) * unruly);
        // Even a small turn from the sheen shows, so that no stroke is lost.
        const float light = Lerp(1.f, darkest, std::sqrt(Angle(lie, sheen) / 180)) *
                            (1 - kMottling * std::abs(chance(1))) * Cushion(root);
        const Vec3 place(root + Vec2(chance(2), chance(3)) * scatter, object->Position().z);
        const bool flat = Length(Vec2(object->Forward())) > kFlatAt;
        // Tufts of a few lengths, so that fur lying flat shows no rows.
        const Vec3 mirror(Sign(chance(4)), (1 + kLengths * chance(5)) * (flat ? 1 + stretch : 1), 1);
        // The shade keeps some of the colour's glow, where plain darkening would turn it grey.
        const auto lightened = [&](Color c) { return Lerp(c * c * light, Lerp(c, kWhite, bleach), light * light); };
        // The motif's dye is lit as the tuft's own colour is and laid over it, so that its shades keep their hue.
        const Color dye = MotifAt(root), base = Lerp(color, dye.WithAlpha(1), dye.a);
        const Color lit = Lerp(lightened(color), lightened(dye.WithAlpha(1)), dye.a);
        // Strands stroked flat shine where they run towards the light or away from it.
        const float along = flat ? Dot(lie, kToLight) : 0;
        const Color shade = Lerp(lit, Glow(base), gloss * along * along).WithAlpha(1);
        list.Rectangle(ComposeMatrix(place, FromEuler(0, 0, Heading(lie) - 90), mirror), LocalRect(),
                       {image.get(), shade});
    }

private:
    /// Paler in the same hue, as a strand's sheen is.
    static Color Glow(Color c) { return {std::sqrt(c.r), std::sqrt(c.g), std::sqrt(c.b), c.a}; }

    /// The light on a soft, domed surface: fullest at the upper left, falling off where it curves away at the rim.
    float Cushion(Vec2 root) const {
        constexpr float kRimStart = 0.72f;
        if (reach.x <= 0 || reach.y <= 0) return 1;
        const Vec2 spot = glm::clamp((root - middle) / reach, Vec2(-1), Vec2(1));
        const float rim = SmoothStep(0, 1, InverseLerp(kRimStart, 1, std::max(std::abs(spot.x), std::abs(spot.y))));
        const float toLight = (spot.y - spot.x) * 0.25f + 0.5f;
        return Lerp(1 - rounding, 1.f, toLight) * (1 - rounding * rim);
    }

    /// Transparent where there is no motif.
    Color MotifAt(Vec2 root) const {
        if (!motif || reach.x <= 0 || reach.y <= 0) return kTransparent;
        return motif->ColorAt((root - middle) / reach * 0.5f + 0.5f);
    }
};

/// Soft fur, whose strands lie the way they were last stroked.
class ControllerPeliNuovo : public StrokedFabric {
public:
    Ref<Object> direzioneIniziale; ///< new strands take its rotation
    Ref<SoundSource> suonoSequin;
    bool canPlaySound = true;
    Ref<Object> toutail; ///< the hint

    void OnStart() override {
        StrokedFabric::OnStart();
        CheckSilence();
    }

    void OnFrame() override {
        StrokedFabric::OnFrame();
        if (toutail && Input::PointerPressed()) toutail->SetActive(false);
    }

private:
    void Dress(Ref<Object> piece) override {
        piece->SetRotation(direzioneIniziale->Rotation());
        piece->Find("sprite")->Get<Sprite>()->color = colore;
    }

    bool Turn(Ref<Object> piece, Vec3 movement) override {
        constexpr float kFlatness = 4;
        const Vec2 direction = Normalized(movement);
        piece->SetRotation(LookRotation({direction, kFlatness}, {direction, 0}));
        return true;
    }

    void OnLift() override {
        constexpr float kPitchSpread = 0.1f;
        if (!std::exchange(canPlaySound, false)) return;
        suonoSequin->pitch = 1 + RandomFloat(-kPitchSpread, kPitchSpread);
        suonoSequin->Stop();
        suonoSequin->Play();
        MyTool::DelayToDo([this] { canPlaySound = true; }, suonoSequin->clip->Length(), this);
    }

    /// Twice a second, stops the stroke's sound when the pointer has not moved since the last look.
    void CheckSilence() {
        constexpr float kSilenceCheck = 0.5f;
        MyTool::DelayToDo(
            [this] {
                if (std::exchange(checkedPointer, Input::PointerPosition()) == Input::PointerPosition()) {
                    suonoSequin->Pause();
                }
                CheckSilence();
            },
            kSilenceCheck, this);
    }

    Vec2 checkedPointer{0};
};

/// A strand of the rug, which points at the touch marker while that is over it.
class Pelo : public Component, public ContactListener2D {
public:
    Ref<Object> mesh;  ///< the part that turns
    Ref<Object> tocco; ///< the marker
    Ref<Sprite> spriteRend;

    void CambiaColore(Color colore) { spriteRend->color = colore; }

    void OnTriggerStay(const Contact2D&) override {
        constexpr float kLeastSideways = 0.01f; // straight above or below, there is no telling which way is up
        if (std::abs(tocco->Position().x - mesh->Position().x) > kLeastSideways) mesh->LookAt(tocco->Position());
    }
};

/// A shaggy rug: plants a grid of strands in a random colour.
class ControllerPeli : public Component {
public:
    Ref<Camera> telecamera;
    float offset = 0;            ///< the grid's step
    Ref<Object> altoSx, bassoDx; ///< top left and bottom right corners
    Ref<Object> container;
    Ref<Object> petaloTemplate; ///< the strand to copy
    Ref<Object> tocco;          ///< the touch marker
    Color colore;

    void OnStart() override {
        if (offset <= 0) return Log::Error("the rug's strands need a distance between them");
        const float hue = RandomFloat(), saturation = RandomFloat(0.6f, 0.7f), value = RandomFloat(0.5f, 1);
        telecamera->background = colore = Color::FromHsv(hue, saturation, value);
        for (float x = altoSx->Position().x; x < bassoDx->Position().x; x += offset) {
            for (float y = bassoDx->Position().y; y < altoSx->Position().y; y += offset) {
                const auto strand = Instantiate(petaloTemplate, {x, y, 0}, {}, container)->Get<Pelo>();
                strand->tocco = tocco;
                strand->CambiaColore(colore);
                strand->object->SetActive(true);
            }
        }
    }
};

REGISTER_DERIVED(FurTuft, Sprite, sheen, darkest, bleach, unruly, scatter, middle, reach, rounding, gloss, stretch,
                 motif);
REGISTER_DERIVED(ControllerPeliNuovo, StrokedFabric, direzioneIniziale, suonoSequin, canPlaySound, toutail);
REGISTER_COMPONENT(Pelo, mesh, tocco, spriteRend, CambiaColore);
REGISTER_COMPONENT(ControllerPeli, telecamera, offset, altoSx, bassoDx, container, petaloTemplate, tocco, colore);

} // namespace dawdle
