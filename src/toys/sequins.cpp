#include "engine/game_kit.h"
#include "engine/render/draw_list.h"
#include "engine/sprites/sprite.h"
#include "publisher/plat_utils.h"
#include "shell/box.h"
#include "toys/common/stroked_fabric.h"

namespace dawdle {
namespace {

constexpr float kUpAngle = 90, kUpTolerance = 10;
constexpr float kFlipSeconds = 0.1f, kSinkSeconds = 0.15f;
constexpr float kFlippedDepth = 3;
constexpr float kRubSampleSeconds = 0.1f, kRubPixels = 5;
constexpr float kGlintEasing = 3, kGlintAlpha = 0.1f, kGlintTravel = 10, kGlintDepth = 2.45f;

} // namespace

/// A disc with two faces. Each sits a little askew, so that it catches the light differently from its neighbours.
class SequinDisc : public Sprite {
public:
    Asset<Picture> shine;    ///< the flash of the light on a disc tilted just so, untinted
    Asset<Picture> gleam;    ///< the light on the foil, untinted, as strong as the disc faces it
    std::vector<Color> back; ///< the other face's colours, in bands across the fabric
    float bandWidth = 2;

    void Draw(DrawList& list) override {
        constexpr float kDullest = 0.82f, kSlant = 0.6f, kShimmerRate = 1.1f, kBandRate = 1.2f, kGleam = 0.55f;
        const Vec2 spot = object->Parent()->Position();
        const float askew = Irregularity(spot);
        const float along = spot.y + spot.x * kSlant;
        const float fold = 0.5f + 0.5f * std::sin(along * 1.7f + std::sin(spot.x * 1.3f));
        const bool flipped = object->Forward().z < 0;
        const Color face = flipped ? BackAt(along) : color;

        // Turned over, it is drawn the same way up: the light stays at the upper left.
        const Mat4 matrix = glm::scale(object->WorldMatrix(), {1, flipped ? -1 : 1, 1});
        const float light = (askew + fold) * 0.65f;
        list.Rectangle(matrix, LocalRect(), {image.get(), Lerp(face * face * kDullest, face, light).WithAlpha(1)});
        if (gleam) list.Rectangle(matrix, LocalRect(), {gleam.get(), kWhite.WithAlpha(kGleam * Clamp01(light))});
        // One light: a slow band of it crosses the fabric, and flashes on the discs that are tilted to catch it.
        const float band = 0.5f + 0.5f * std::sin(along * kBandRate - Time::RealNow() * kShimmerRate);
        const float flash = std::pow(band, 6.f) * std::pow(askew, 3.f) * (0.4f + fold);
        if (flash > 0.05f) list.Rectangle(matrix, LocalRect(), {shine.get(), kWhite.WithAlpha(Clamp01(flash))});
    }

private:
    Color BackAt(float along) const {
        if (back.empty()) return color;
        const float band = Repeat(along / bandWidth, static_cast<float>(back.size()));
        const auto index = static_cast<std::size_t>(band);
        return Lerp(back[index % back.size()], back[(index + 1) % back.size()], Repeat(band, 1));
    }
};

/// Reversible sequins: a stroke upwards turns them over, and one downwards turns them back.
class Sequin : public StrokedFabric {
public:
    Ref<Object> direzioneOrientatoInAlto; ///< new pieces take its rotation
    float sogliaY = 0.2f;                 ///< the least vertical movement in a physics step that flips
    SoundTakes audioClip;                 ///< rubbing
    Ref<Object> riflesso;                 ///< the glint
    Ref<Sprite> riflessoSprite;

    int FlippedCount() const { return static_cast<int>(std::ranges::count_if(listaSequin, IsUp)); }

    void OnFrame() override {
        const Vec3 tilt = Input::Acceleration();
        accelerazione = Lerp(accelerazione, tilt, kGlintEasing * Time::Delta());
        riflessoSprite->color = kWhite.WithAlpha(Clamp01(1 - std::abs(tilt.x)) * kGlintAlpha);
        riflesso->SetPosition({0, kGlintTravel * accelerazione.y, kGlintDepth});
        StrokedFabric::OnFrame();
    }

private:
    static float Tilt(Ref<Object> piece) { return DeltaAngle(0, piece->LocalEuler().x); }
    static bool IsUp(Ref<Object> piece) { return std::abs(Tilt(piece) - kUpAngle) < kUpTolerance; }

    /// Steps with the height, so that the rows overlap like tiles whichever way they lie.
    float Depth(float y, bool up) const {
        const Vec3 top = angoloAltoSx->Position(), bottom = angoloBassoDx->Position();
        const float height = InverseLerp(bottom.y, top.y, y);
        return up ? Lerp(bottom.z, top.z, height) + kFlippedDepth : Lerp(top.z, bottom.z, height);
    }

    void Dress(Ref<Object> piece) override {
        piece->SetRotation(direzioneOrientatoInAlto->Rotation());
        piece->SetPosition({Vec2(piece->Position()), Depth(piece->Position().y, false)});
        piece->GetInChildren<Sprite>()->color = colore;
    }

    bool Turn(Ref<Object> piece, Vec3 movement) override {
        const bool up = movement.y > 0;
        if (std::abs(movement.y) <= std::max(sogliaY, std::abs(movement.x)) || IsUp(piece) == up) return false;
        Tween::KillOf(piece);
        Tween::Between(piece, Tilt(piece), up ? kUpAngle : -kUpAngle, kFlipSeconds,
                       [piece](float angle) { piece->SetLocalEuler({angle, 0, 0}); });
        Tween::MoveZ(piece, Depth(piece->Position().y, up), kSinkSeconds);
        return true;
    }

    void OnRub() override {
        timer += Time::Delta();
        if (timer >= kRubSampleSeconds) {
            timer = 0;
            lastMousePos = Input::PointerPosition();
        }
        if (isPlaying || Distance(Input::PointerPosition(), lastMousePos) <= kRubPixels) return;
        const auto& take = audioClip.Next();
        MyAudios::Instance()->PlaySound(take);
        isPlaying = true;
        MyTool::DelayToDo([this] { isPlaying = false; }, take->Length(), this);
    }

    Vec3 accelerazione{0};  ///< smoothed
    bool isPlaying = false; ///< the rubbing sound
    float timer = 0;
    Vec2 lastMousePos{0};
};

/// The root of the sequins, which switches their trigger on.
class enterGame_linPian : public Component {
public:
    Ref<Object> trigerObj;

    void OnStart() override {
        constexpr float kWebDelay = 0.3f;
        if (PlatUtils::isWeb()) {
            MyTool::DelayToDo([this] { trigerObj->SetActive(true); }, kWebDelay, this);
        } else {
            trigerObj->SetActive(true);
        }
    }
};

REGISTER_DERIVED(SequinDisc, Sprite, shine, gleam, back, bandWidth);
REGISTER_DERIVED(Sequin, StrokedFabric, direzioneOrientatoInAlto, sogliaY, audioClip, riflesso, riflessoSprite,
                 FlippedCount);
REGISTER_COMPONENT(enterGame_linPian, trigerObj);

} // namespace dawdle
