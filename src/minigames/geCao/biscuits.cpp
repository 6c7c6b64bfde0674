#include "engine/game_kit.h"
#include "minigames/parts/scratch_layer.h"
#include "shell/box.h"

namespace dawdle {

/// Biscuits eaten bite by bite: a tapped piece is bitten off, and when none is left the other biscuit comes.
class enterGame_chiBingGang : public Component {
public:
    Ref<Object> usingPaintPar;          ///< where the bite effects play
    Ref<Object> paintPar;               ///< holds the biscuit in play
    std::vector<Ref<Object>> templates; ///< the first two take turns
    Ref<Object> curBingGang;            ///< the biscuit in play
    int curIndex = -1;                  ///< of its template
    Ref<Object> ani;                    ///< moved to the bitten piece
    std::vector<Ref<Object>> anis;      ///< the bite effects, inactive while free
    SoundTakes chiBingGangClip;         ///< a bite, in a few takes
    bool canShowAni = true;             ///< false for a moment after each bite effect starts

    void OnStart() override { StartGame(); }
    void OnDestroy() override { allTweens.KillAll(); }

    /// The next biscuit.
    void StartGame() {
        constexpr float kPieceAlphaThreshold = 0.5f;
        if (curBingGang) Destroy(curBingGang);
        curIndex = curIndex + 1 >= 2 ? 0 : curIndex + 1;
        curBingGang = Instantiate(templates.at(curIndex), paintPar);
        curBingGang->SetLocalPosition(Vec3(0));
        curBingGang->SetLocalScale(Vec3(1));
        curBingGang->SetActive(true);
        canShowAni = true;
        for (const Ref<Object>& piece : curBingGang->Children())
            if (const auto image = piece->Get<Image>()) image->alphaThreshold = kPieceAlphaThreshold;
    }

    /// A piece was tapped.
    void BtnChiGangGan(Ref<Object> btnObj) {
        btnObj->SetActive(false);
        ShowBite(btnObj->Position());
        const auto pieces = curBingGang->Children();
        if (std::ranges::none_of(pieces, [](const Ref<Object>& piece) { return piece->ActiveSelf(); })) Finish();
    }

    /// The biscuit is eaten: the other one follows.
    void Finish() {
        constexpr float kNextBiscuitSeconds = 1;
        Delay(allTweens, kNextBiscuitSeconds, [this] { StartGame(); });
    }

private:
    /// A crunch and a spray of crumbs at the bite, at most one each half second.
    void ShowBite(Vec3 position) {
        constexpr float kQuietSeconds = 0.5f, kEffectSeconds = 2;
        const auto free = std::ranges::find_if(anis, [](const Ref<Object>& each) { return !each->ActiveSelf(); });
        if (free == anis.end() || !canShowAni) return;
        const Ref<Object> effect = *free;
        ani->SetPosition(position);
        canShowAni = false;
        MyAudios::Instance()->PlaySound(chiBingGangClip.Next());
        effect->SetParent(ani, Keep::Local);
        effect->SetLocalPosition(Vec3(0));
        effect->SetParent(usingPaintPar, Keep::World);
        effect->SetActive(true);
        Delay(allTweens, kQuietSeconds, [this] { canShowAni = true; });
        Delay(allTweens, kEffectSeconds, [effect] { effect->SetActive(false); });
    }

    TweenList allTweens;
};

/// Crumbs that fly out from a bite and fall away, each time the effect is shown.
class chiBingGang_Crumbs : public Component {
public:
    float reach = 160; ///< how far the crumbs fly, in canvas units

    void OnEnable() override {
        constexpr float kFlySeconds = 0.5f, kFadeSeconds = 0.4f, kFall = 120;
        int index = 0;
        for (const Ref<Object>& crumb : object->Children()) {
            const float angle = glm::radians(RandomFloat(0, 360));
            const float distance = reach * RandomFloat(0.45f, 1);
            crumb->SetLocalPosition(Vec3(0));
            crumb->SetLocalScale(Vec3(RandomFloat(0.6f, 1.2f)));
            const Vec3 out{std::cos(angle) * distance, std::sin(angle) * distance - kFall, 0};
            Tween::LocalMove(crumb, out, kFlySeconds).Easing(Ease::OutQuad).OwnedBy(this);
            if (const auto image = crumb->Get<Image>()) {
                image->color.a = 1;
                Tween::Fade(image, 0, kFadeSeconds).After(kFlySeconds + 0.05f * index).OwnedBy(this);
            }
            ++index;
        }
    }
};

/// A biscuit that is nibbled away by rubbing, and that brings the next one when it is gone.
class chiBingGang_ChangeTexturePixel : public ScratchLayer, public PressHandler, public DragHandler {
public:
    Ref<enterGame_chiBingGang> enterGame_ChiBing_1;
    float sumPixelCount = 0;       ///< of the whole texture
    float progressOnMouseDown = 0; ///< the share cleared when the finger last went down

    void OnStart() override {
        ScratchLayer::OnStart();
        sumPixelCount = static_cast<float>(m_MyTex->Width() * m_MyTex->Height());
    }

    void OnPointerDown(const PointerEvent&) override {
        ++m_PixelAcount;
        progressOnMouseDown = static_cast<float>(m_PixelAcount) / sumPixelCount;
    }

    void OnDrag(const PointerEvent&) override {
        if (RubAtPointer()) ++m_PixelAcount;
    }

private:
    void OnCleared() override { enterGame_ChiBing_1->Finish(); }
};

REGISTER_COMPONENT(enterGame_chiBingGang, usingPaintPar, paintPar, templates, curBingGang, curIndex, ani, anis,
                   chiBingGangClip, canShowAni, StartGame, BtnChiGangGan, Finish);
REGISTER_COMPONENT(chiBingGang_Crumbs, reach);
REGISTER_COMPONENT(chiBingGang_ChangeTexturePixel, imageRectTransform, enterGame_ChiBing_1, m_PixelAcount, m_IsDrag,
                   Radius, m_Complete, sumPixelCount, progressOnMouseDown);

} // namespace dawdle
