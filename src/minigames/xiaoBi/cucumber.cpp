#include "engine/game_kit.h"
#include "minigames/parts/scratch_layer.h"
#include "shell/box.h"

namespace dawdle {

/// A cucumber that slides under a held peeler in three strokes, its peel dropping off in curls as the skin goes.
class xiaoHuangGua : public Component {
public:
    Ref<Object> state_1_start, state_1_end, state_2_start, state_2_end, state_3_start, state_3_end;
    std::vector<Ref<Object>> huangGuanPianStartPos; ///< where curls of peel appear
    Ref<Object> huangGuaTemplate;                   ///< the cucumber, with its skin
    std::vector<Ref<Object>> huangGuaPianTemplates; ///< the curls of peel
    Ref<Object> gameSpace, huangGuaPiansPar;
    Ref<Object> curHuangGua;
    int GameStage = 1; ///< the stroke in play, 1 to 3; 4 after the last
    Asset<SoundClip> xiaoHuangGuaClip;
    bool isPlayingTween = false; ///< from the first press until the peel is off
    float strokeSeconds = 2;

    void OnStart() override { StartGame(); }
    void OnDestroy() override { allTweens.KillAll(); }

    void OnFrame() override {
        if (Input::PointerReleased() && hasStroke) {
            curHuangGuaTween.Pause();
            StopSound();
        }
    }

    /// A fresh cucumber.
    void StartGame() {
        if (curHuangGua) Destroy(curHuangGua);
        for (const Ref<Object>& curl : curHuangGuaPians)
            if (curl) Destroy(curl);
        curHuangGuaPians.clear();
        curHuangGua = Instantiate(huangGuaTemplate, state_1_start->Position(), {}, gameSpace);
        curHuangGua->SetLocalScale(Vec3(1));
        curHuangGua->SetActive(true);
        curHuangGuaTween = {};
        hasStroke = false;
        GameStage = 1;
        isPlayingTween = false;
    }

    /// The peeler went down: the stroke in play goes on, and the next follows at once when one ends.
    void getMouseDown() {
        if (!hasStroke) {
            const auto& [from, to] = Stroke(GameStage);
            curHuangGua->SetPosition(from->Position());
            curHuangGuaTween = allTweens.Add(Tween::Move(curHuangGua, to->Position(), strokeSeconds));
            hasStroke = true;
            curHuangGuaTween.OnComplete(allTweens, [this] {
                // The last stroke stays the current one once it is over, so that later presses move nothing.
                if (++GameStage > 3) return;
                hasStroke = false;
                getMouseDown();
            });
            isPlayingTween = true;
        }
        curHuangGuaTween.Resume();
        if (!isPlayingTween) return;
        const Ref<SoundSource> first = MyAudios::Instance()->audioSources.at(0);
        first->clip = xiaoHuangGuaClip;
        first->loop = true;
        first->Play();
    }

    /// Curls of peel fall for a stage of the peeling; the fifth ends this cucumber.
    void BirthHuangGuaPi(int gameStage) {
        constexpr int kLastStage = 5;
        constexpr float kNextCucumberSeconds = 3;
        const int curls = RandomInt(1, 4);
        for (int made = 0; made < curls; ++made) {
            const Ref<Object> at = huangGuanPianStartPos.at(RandomIndex(huangGuanPianStartPos));
            const Ref<Object> curl = huangGuaPianTemplates.at(RandomIndex(huangGuaPianTemplates));
            const Ref<Object> made_ = Instantiate(curl, at->Position(), {}, huangGuaPiansPar);
            made_->SetLocalScale(Vec3(1));
            made_->SetActive(true);
            curHuangGuaPians.push_back(made_);
        }
        if (gameStage != kLastStage) return;
        isPlayingTween = false;
        StopSound();
        Delay(allTweens, kNextCucumberSeconds, [this] { StartGame(); });
    }

    int CurlCount() const { return static_cast<int>(curHuangGuaPians.size()); }

private:
    std::pair<Ref<Object>, Ref<Object>> Stroke(int stage) const {
        return stage == 1   ? std::pair{state_1_start, state_1_end}
               : stage == 2 ? std::pair{state_2_start, state_2_end}
                            : std::pair{state_3_start, state_3_end};
    }

    static void StopSound() { MyAudios::Instance()->audioSources.at(0)->clip = {}; }

    Tween curHuangGuaTween;
    bool hasStroke = false; ///< a finished tween tests false, but a finished last stroke is still the current one
    std::vector<Ref<Object>> curHuangGuaPians;
    TweenList allTweens;
};

/// The peeler, which runs the strokes while it is held.
class xiaoBi_IPoint : public Component, public PressHandler {
public:
    Ref<xiaoHuangGua> xiaoHuangGua_1;

    void OnPointerDown(const PointerEvent&) override { xiaoHuangGua_1->getMouseDown(); }
};

/// The cucumber's skin: what slides under the peeler's blade is peeled, and the share peeled sets the curls falling.
class xiaoHuangGua_changePixel : public ScratchLayer, public DragHandler {
public:
    Ref<xiaoHuangGua> xiaoHuangGua_1;
    Ref<UiRect> caCuDian;   ///< the blade's mark, on the canvas
    Ref<UiRect> canvasRect; ///< the canvas
    Ref<UiRect> canvasRectTransform;
    Vec2 moniMousePos{0}; ///< the blade on the screen
    float sumPixelCount = 0;
    int huangGuaPiStage = 0; ///< the peel stages reached, 0 to 5
    bool isPlayingSound = false;

    void OnStart() override {
        ScratchLayer::OnStart();
        canvasRectTransform = caCuDian->object->Parent()->Get<UiRect>();
        const Vec2 size = canvasRect->Size();
        const Vec2 local = Vec2(caCuDian->object->LocalPosition());
        moniMousePos = (size / 2.f + local) / size * Vec2(Screen::Width(), Screen::Height());
        sumPixelCount = static_cast<float>(m_MyTex->Width() * m_MyTex->Height());
        huangGuaPiStage = 0;
    }

    void OnFrame() override {
        static constexpr std::array kStageShares{0.057f, 0.16f, 0.255f, 0.29f, 0.44f};
        const float ratio = static_cast<float>(m_PixelAcount) / sumPixelCount;
        if (huangGuaPiStage < std::ssize(kStageShares) && ratio >= kStageShares[huangGuaPiStage])
            xiaoHuangGua_1->BirthHuangGuaPi(++huangGuaPiStage);
        Peel(moniMousePos);
        isPlayingSound = true;
        if (Input::PointerReleased()) MyAudios::Instance()->audioSources.at(0)->clip = {};
    }

    void OnDrag(const PointerEvent&) override {
        Log::Info("peeling at {}, {}", Input::PointerPosition().x, Input::PointerPosition().y);
        Peel(Input::PointerPosition());
        isPlayingSound = true;
    }

private:
    void Peel(Vec2 screenPoint) {
        const glm::ivec2 pixel = ScreenPoint2Pixel(screenPoint);
        ChangePixelColorByCircle(pixel.x, pixel.y);
        SetAllPixelFadeAlpha();
    }

    void OnCleared() override { Log::Info("擦除完成"); }
};

REGISTER_COMPONENT(xiaoHuangGua, state_1_start, state_1_end, state_2_start, state_2_end, state_3_start, state_3_end,
                   huangGuanPianStartPos, huangGuaTemplate, huangGuaPianTemplates, gameSpace, huangGuaPiansPar,
                   curHuangGua, GameStage, xiaoHuangGuaClip, isPlayingTween, strokeSeconds, StartGame, getMouseDown,
                   BirthHuangGuaPi, CurlCount);
REGISTER_COMPONENT(xiaoBi_IPoint, xiaoHuangGua_1);
REGISTER_COMPONENT(xiaoHuangGua_changePixel, imageRectTransform, xiaoHuangGua_1, caCuDian, canvasRect, m_PixelAcount,
                   m_IsDrag, Radius, m_Complete, sumPixelCount, huangGuaPiStage, isPlayingSound);

} // namespace dawdle
