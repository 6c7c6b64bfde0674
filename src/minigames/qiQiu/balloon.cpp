#include "engine/game_kit.h"
#include "shell/box.h"

namespace dawdle {

/// A balloon on a hand pump. Held down, the pump drives its handle down and blows the balloon up, until the handle
/// reaches the bottom; let go, the handle rises again while the balloon slowly loses air. Blown past scale 6 it
/// bursts into pieces, and a fresh balloon takes its place a second later. The handle's positions are in pixels.
class enterGame_qiQiu : public Component {
public:
    Ref<Object> qiQiuTemplate;  ///< the balloon, switched off; new ones go under its parent, where it stands
    Ref<Object> daQiGang;       ///< the pump's handle
    float chongQiSpeed = 0.05f; ///< growth of the scale in a physics step while pumping
    float louQiSpeed = 0.004f;  ///< loss in a physics step while not
    SoundTakes qiQiuExplsieon, qiQiuChongQi;

    Ref<Object> curQiQiu, curQiQiu_qiQiuObj;
    float curQiQiu_qiQiuObj_scale = 0.5f;
    bool isChongQiing = false;
    bool canChongQi = true;
    bool qiQiuIsAlive = false;
    Vec3 daQiGangLocalPos{kHandleTop.x, kHandleTop.y, 0};
    int bursts = 0; ///< balloons burst since the game opened
    TweenList allTweens;

    void Restart();
    /// The pump button.
    void Press();
    void Release() { isChongQiing = false; }

    void OnCreate() override { Restart(); }
    void OnPhysicsStep() override;
    void OnDestroy() override { allTweens.KillAll(); }

private:
    static constexpr Vec2 kHandleTop{19.2f, -139};
    static constexpr float kHandleBottom = -407;
    static constexpr float kStrokeDown = 10, kStrokeUp = 8;
    static constexpr float kBurstScale = 6, kLimpScale = 0.5f;

    void QiQiuBaoZha();
};

void enterGame_qiQiu::Restart() {
    curQiQiu = Instantiate(qiQiuTemplate, qiQiuTemplate->Parent());
    curQiQiu->SetLocalPosition(qiQiuTemplate->LocalPosition());
    curQiQiu->SetLocalScale(Vec3(1));
    curQiQiu->SetActive(true);
    curQiQiu_qiQiuObj = curQiQiu->Find("normalStage/qiu");
    curQiQiu_qiQiuObj_scale = kLimpScale;
    curQiQiu_qiQiuObj->SetLocalScale({kLimpScale, kLimpScale, 1});
    isChongQiing = false;
    canChongQi = true;
    qiQiuIsAlive = true;
    daQiGangLocalPos = {kHandleTop.x, kHandleTop.y, 0};
    daQiGang->SetLocalPosition(daQiGangLocalPos);
}

void enterGame_qiQiu::Press() {
    isChongQiing = true;
    if (qiQiuIsAlive) GestoreSuoni::Instance()->Play(qiQiuChongQi, 1, 0.15f, 1, 0, false);
}

void enterGame_qiQiu::OnPhysicsStep() {
    if (qiQiuIsAlive) {
        if (isChongQiing && canChongQi) {
            curQiQiu_qiQiuObj_scale += chongQiSpeed;
            if (curQiQiu_qiQiuObj_scale > kBurstScale) {
                qiQiuIsAlive = false;
                QiQiuBaoZha();
            }
        } else {
            curQiQiu_qiQiuObj_scale = std::max(kLimpScale, curQiQiu_qiQiuObj_scale - louQiSpeed);
        }
        if (curQiQiu_qiQiuObj) {
            curQiQiu_qiQiuObj->SetLocalScale({curQiQiu_qiQiuObj_scale, curQiQiu_qiQiuObj_scale, 1});
        }
    }

    if (isChongQiing) {
        daQiGangLocalPos.y -= kStrokeDown;
        canChongQi = daQiGangLocalPos.y > kHandleBottom;
        if (!canChongQi) daQiGangLocalPos.y = kHandleBottom;
    } else {
        canChongQi = true;
        daQiGangLocalPos.y = std::min(kHandleTop.y, daQiGangLocalPos.y + kStrokeUp);
    }
    daQiGang->SetLocalPosition(daQiGangLocalPos);
}

void enterGame_qiQiu::QiQiuBaoZha() {
    ++bursts;
    const Ref<Object> balloon = curQiQiu;
    balloon->Find("explosion_tx")->SetActive(true);
    GestoreSuoni::Instance()->Play(qiQiuExplsieon, 1, 0.15f, 1, 0, false);
    Box::Vibrate(20);
    // Kept in the list, so that a game closed in this moment runs none of it.
    Delay(allTweens, 0.1f, [this, balloon] {
        balloon->Find("explosion_tx")->SetActive(false);
        balloon->Find("normalStage")->SetActive(false);
        const Ref<Object> stage = balloon->Find("explosion_Stage");
        stage->SetActive(true);
        for (const Ref<Object>& piece : stage->Find("explosions")->Children()) {
            const Vec3 to = piece->Find("targetPos")->Position() +
                            Vec3(static_cast<float>(RandomInt(-80, 80)), static_cast<float>(RandomInt(-80, 80)), 0);
            allTweens.Add(Tween::Move(piece, to, 0.1f)).OnComplete(this, [piece] { piece->SetActive(false); });
        }
        Delay(allTweens, 1, [this, balloon] {
            Destroy(balloon);
            Restart();
        });
    });
}

/// The pump: held, it pumps.
class QiQiu1_IPointButton : public Component, public PressHandler {
public:
    Ref<enterGame_qiQiu> enterGame_QiQiu_1;

    void OnPointerDown(const PointerEvent&) override { enterGame_QiQiu_1->Press(); }
    void OnPointerUp(const PointerEvent&) override { enterGame_QiQiu_1->Release(); }
};

REGISTER_COMPONENT(enterGame_qiQiu, qiQiuTemplate, daQiGang, chongQiSpeed, louQiSpeed, qiQiuExplsieon, qiQiuChongQi,
                   curQiQiu, curQiQiu_qiQiuObj, curQiQiu_qiQiuObj_scale, isChongQiing, canChongQi, qiQiuIsAlive,
                   daQiGangLocalPos, bursts, Restart);
REGISTER_COMPONENT(QiQiu1_IPointButton, enterGame_QiQiu_1);

} // namespace dawdle
