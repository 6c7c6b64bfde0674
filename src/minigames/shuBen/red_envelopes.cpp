#include <vector>

#include "engine/game_kit.h"
#include "shell/box.h"

namespace dawdle {

/// A red envelope full of banknotes: each upward flick pulls the top note out and sends it flying, and an emptied
/// envelope gives way to another two seconds later.
class enterGame_chouHongBao : public Component {
public:
    std::vector<Ref<Object>> hongBaos; ///< the envelope templates
    Ref<Object> hongBaoPar;
    Ref<Object> curHongBao;
    Ref<Object> title, qianPar, chouChu; ///< the shown envelope's hint, stack of notes and the notes pulled out
    bool isFirst = true;
    bool canChouChu = false;
    Vec2 lastMousePosition{0};
    float lastMouseDownTime = 0;
    float screenHeight = 0;
    SoundTakes huaDongClip; ///< a note sliding out

    void OnStart() override {
        screenHeight = static_cast<float>(Screen::Height());
        startGame();
    }

    void OnFrame() override {
        if (Input::PointerPressed()) {
            lastMousePosition = Input::PointerPosition();
            lastMouseDownTime = Time::Now();
        }
        if (!Input::PointerReleased()) return;
        const float share = (Input::PointerPosition().y - lastMousePosition.y) / screenHeight;
        const float seconds = Time::Now() - lastMouseDownTime;
        if (share > 0 && share >= kLeastShare && share / seconds >= kLeastSpeed) ChouHongBao();
    }

    void startGame() {
        if (curHongBao) Destroy(curHongBao);
        curHongBao = Instantiate(MyTool::GetRandomItem(hongBaos), hongBaoPar);
        curHongBao->SetLocalPosition(Vec3(0));
        curHongBao->SetLocalScale(Vec3(1));
        title = curHongBao->Find("title");
        title->SetActive(isFirst);
        if (isFirst) {
            const auto hand = title->Find("hand");
            allTweens.Add(MyTool::TweenLocalMoveY(hand, kHandRise, 1, {.loopTime = -1}));
        }
        qianPar = curHongBao->Find("qian");
        chouChu = curHongBao->Find("chouChu");
        canChouChu = true;
    }

    void ChouHongBao() {
        if (!canChouChu) return;
        MyAudios::Instance()->PlaySound(huaDongClip.Next());
        title->SetActive(false);
        const Ref<Object> note = qianPar->Child(qianPar->ChildCount() - 1);
        if (qianPar->ChildCount() == 1) {
            canChouChu = false;
            MyTool::DelayToDo(
                [this] {
                    isFirst = false;
                    startGame();
                },
                kNextDelay, allTweens);
        }
        note->SetParent(chouChu);
        allTweens.Add(Tween::LocalMoveY(note, note->LocalPosition().y + kFlight, kFlightSeconds).Easing(Ease::OutQuad));
    }

private:
    static constexpr float kLeastShare = 0.1f, kLeastSpeed = 0.5f; ///< of the screen's height, and of it a second
    static constexpr float kHandRise = 150, kFlight = 920, kFlightSeconds = 0.7f, kNextDelay = 2;

    TweenList allTweens;
};

REGISTER_COMPONENT(enterGame_chouHongBao, hongBaos, hongBaoPar, curHongBao, title, qianPar, chouChu, isFirst,
                   canChouChu, lastMousePosition, lastMouseDownTime, screenHeight, huaDongClip, startGame, ChouHongBao);

} // namespace dawdle
