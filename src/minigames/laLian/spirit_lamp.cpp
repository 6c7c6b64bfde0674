#include "engine/game_kit.h"
#include "engine/physics2d/physics2d.h"
#include "shell/box.h"

namespace dawdle {

/// What the finger carries about the table.
enum class MouseImgStage { shao, gun, hui, gaiZi, empty };

class jiuJingDeng_uiFollowMouse;

/// A spirit lamp on a table, with its lid, a matchbox and a match: the scene that the carried item works on.
class enterGame_jiuJingDeng : public Component {
public:
    Ref<Object> curMouse;
    Ref<jiuJingDeng_uiFollowMouse> jiuJingDeng_UiFollowMouse_1;
    Ref<Object> curMouseWuPins;                 ///< the carried item's pictures, one of them shown
    Ref<Object> jiuJingDeng_GaiZi;              ///< the lid on the lamp
    Ref<Object> diShang_GaiZi;                  ///< the lid on the table
    Ref<Object> diShang_Gun;                    ///< the match on the table
    Ref<Object> fireAni;                        ///< the lamp burns while it shows
    Ref<Object> deng_dianRan_1, deng_dianRan_2; ///< the wick, which can be lit while the lamp is open
    Ref<Object> huis;                           ///< the pile of burnt matches

    void OnDestroy() override { allTweens.KillAll(); }

    /// Shows only the carried item's picture of that name.
    void ShowPicture(std::string_view name) { MyTool::ShowObjTargetChildObj(curMouseWuPins, name); }
    /// Lays one more burnt match on the pile, or starts the pile again when it is full.
    void AddToPile();
    void SetWickOpen(bool open) {
        deng_dianRan_1->SetActive(open);
        deng_dianRan_2->SetActive(open);
    }
    bool LampBurns() const { return fireAni->ActiveSelf(); }

    TweenList allTweens;
};

/// The item that follows the finger: a match, burning or burnt, or the lamp's lid.
class jiuJingDeng_uiFollowMouse : public Component, public ContactListener2D {
public:
    MouseImgStage mouseImgStage = MouseImgStage::empty;
    Ref<UiRect> rectTransform, canvasRectTransform;
    Vec2 pos{0};
    bool gaiZiIsInJiuJingDengAear = false; ///< the carried lid is over the lamp
    bool isCheckingCaCu = false;           ///< a strike is being measured
    bool isEndingCaCu = false;             ///< the match has caught fire
    Ref<Object> jiuJingDengAudio;          ///< sounds while active: the lamp burning
    Ref<Object> huoCaiAudio;               ///< sounds while active: the match burning
    Asset<SoundClip> huaHuoCaiClip;        ///< the strike
    Ref<enterGame_jiuJingDeng> enterGame_jiuJingDeng_1;
    float strikeSpeed = 90; ///< units a second across a strip that light the match
    float burnSeconds = 5, ashSeconds = 1;

    void OnFrame() override { FollowMouseMove(); }
    void OnDestroy() override { ClearTweens(); }
    void OnTriggerEnter(const Contact2D& contact) override;
    void OnTriggerExit(const Contact2D& contact) override;

    void FollowMouseMove();
    void OnMyMouseUp();
    void DianRanHuoCai();
    void ChangeToHuiStage();
    void ClearTweens() {
        allTweens.KillAll();
        burnOut.Kill();
    }
    /// A fresh match is taken up: no strike of an earlier one is still being measured.
    void TakeMatch() {
        ClearTweens();
        isCheckingCaCu = false;
        isEndingCaCu = false;
    }

private:
    void Hide() {
        mouseImgStage = MouseImgStage::empty;
        object->SetActive(false);
    }
    void MeasureStrike();

    TweenList allTweens;
    Tween burnOut; ///< the lit match's five seconds, which end early when it lights the lamp
};

/// Something on the table that the finger picks up: a lid or the match, by its name.
class jiuJingDeng_IPoint : public Component, public PressHandler, public HoverHandler {
public:
    bool isSelect = false;
    Ref<enterGame_jiuJingDeng> enterGame_JiuJingDeng_1;

    void OnPointerDown(const PointerEvent&) override { Select(); }
    void OnPointerEnter(const PointerEvent&) override {
        if (Input::PointerHeld()) Select();
    }
    void OnDisable() override { isSelect = false; }
    void Select();
};

void enterGame_jiuJingDeng::AddToPile() {
    for (const Ref<Object>& burnt : huis->Children()) {
        if (burnt->ActiveSelf()) continue;
        burnt->SetActive(true);
        return;
    }
    MyTool::HideObjAllChildObj(huis);
    if (huis->ChildCount() > 0) huis->Child(0)->SetActive(true);
}

void jiuJingDeng_IPoint::Select() {
    const Ref<jiuJingDeng_uiFollowMouse> cursor = enterGame_JiuJingDeng_1->jiuJingDeng_UiFollowMouse_1;
    if (isSelect || cursor->mouseImgStage != MouseImgStage::empty) return;
    isSelect = true;
    MyAudios::Instance()->PlayGameBtnCommonSound_1();
    object->SetActive(false);
    if (object->name == "di_Gun") {
        enterGame_JiuJingDeng_1->ShowPicture("gun");
        cursor->mouseImgStage = MouseImgStage::gun;
        cursor->TakeMatch();
    } else {
        enterGame_JiuJingDeng_1->ShowPicture("gaiZi");
        cursor->mouseImgStage = MouseImgStage::gaiZi;
    }
    cursor->object->SetActive(true);
    cursor->FollowMouseMove();
}

void jiuJingDeng_uiFollowMouse::FollowMouseMove() {
    if (Input::PointerHeld()) {
        if (const auto local = canvasRectTransform->ScreenToLocal(Input::PointerPosition())) {
            pos = *local;
            object->SetLocalXY(pos);
        }
    } else if (Input::PointerReleased()) {
        OnMyMouseUp();
    }
}

void jiuJingDeng_uiFollowMouse::OnMyMouseUp() {
    enterGame_jiuJingDeng& root = *enterGame_jiuJingDeng_1;
    switch (mouseImgStage) {
        case MouseImgStage::gun:
            root.diShang_Gun->SetActive(true);
            Hide();
            ClearTweens();
            break;
        case MouseImgStage::gaiZi:
            if (gaiZiIsInJiuJingDengAear) {
                root.jiuJingDeng_GaiZi->SetActive(true);
                root.fireAni->SetActive(false);
                jiuJingDengAudio->SetActive(false);
                root.SetWickOpen(false);
            } else {
                root.diShang_GaiZi->SetActive(true);
                root.SetWickOpen(true);
            }
            gaiZiIsInJiuJingDengAear = false;
            Hide();
            break;
        default:
            break; // a burning match stays where it was let go
    }
}

void jiuJingDeng_uiFollowMouse::OnTriggerEnter(const Contact2D& contact) {
    const std::string& name = contact.other->name;
    const bool strip = name == "heZi_CaChu_1" || name == "heZi_CaChu_2";
    const bool wick = name == "deng_dianRan_1" || name == "deng_dianRan_2";
    switch (mouseImgStage) {
        case MouseImgStage::gun:
            if (strip && !isEndingCaCu && !isCheckingCaCu) MeasureStrike();
            if (name == "fireAera" && enterGame_jiuJingDeng_1->LampBurns()) DianRanHuoCai();
            break;
        case MouseImgStage::gaiZi:
            if (name == "gaiZiAera") gaiZiIsInJiuJingDengAear = true;
            break;
        case MouseImgStage::shao:
            if (wick && !enterGame_jiuJingDeng_1->LampBurns()) {
                ChangeToHuiStage();
                enterGame_jiuJingDeng_1->fireAni->SetActive(true);
                jiuJingDengAudio->SetActive(true);
            }
            break;
        default:
            break;
    }
}

void jiuJingDeng_uiFollowMouse::OnTriggerExit(const Contact2D& contact) {
    const std::string& name = contact.other->name;
    if (mouseImgStage == MouseImgStage::gun && (name == "heZi_CaChu_1" || name == "heZi_CaChu_2")) {
        isCheckingCaCu = false;
        allTweens.KillAll();
    } else if (mouseImgStage == MouseImgStage::gaiZi && name == "gaiZiAera") {
        gaiZiIsInJiuJingDengAear = false;
    }
}

void jiuJingDeng_uiFollowMouse::MeasureStrike() {
    constexpr float kMeasureSeconds = 1;
    isCheckingCaCu = true;
    const Vec3 from = object->Position();
    auto elapsed = std::make_shared<float>(0);
    allTweens.Add(MyTool::TweenUpdate(
        [this, from, elapsed] {
            if (!isCheckingCaCu || isEndingCaCu) return;
            *elapsed += Time::Delta();
            if (*elapsed > 0 && Distance(from, object->Position()) / *elapsed >= strikeSpeed) DianRanHuoCai();
        },
        kMeasureSeconds, allTweens));
}

void jiuJingDeng_uiFollowMouse::DianRanHuoCai() {
    MyAudios::Instance()->PlaySound(huaHuoCaiClip);
    huoCaiAudio->SetActive(true);
    isEndingCaCu = true;
    mouseImgStage = MouseImgStage::shao;
    enterGame_jiuJingDeng_1->ShowPicture("shao");
    burnOut = MyTool::DelayToDo([this] { ChangeToHuiStage(); }, burnSeconds, allTweens);
}

void jiuJingDeng_uiFollowMouse::ChangeToHuiStage() {
    if (mouseImgStage != MouseImgStage::shao) return;
    burnOut.Kill();
    huoCaiAudio->SetActive(false);
    mouseImgStage = MouseImgStage::hui;
    enterGame_jiuJingDeng_1->ShowPicture("hui");
    MyTool::DelayToDo(
        [this] {
            enterGame_jiuJingDeng_1->AddToPile();
            Hide();
            enterGame_jiuJingDeng_1->diShang_Gun->SetActive(true);
        },
        ashSeconds, allTweens);
}

REGISTER_COMPONENT(enterGame_jiuJingDeng, curMouse, jiuJingDeng_UiFollowMouse_1, curMouseWuPins, jiuJingDeng_GaiZi,
                   diShang_GaiZi, diShang_Gun, fireAni, deng_dianRan_1, deng_dianRan_2, huis);
REGISTER_COMPONENT(jiuJingDeng_uiFollowMouse, mouseImgStage, rectTransform, canvasRectTransform, pos,
                   gaiZiIsInJiuJingDengAear, isCheckingCaCu, isEndingCaCu, jiuJingDengAudio, huoCaiAudio, huaHuoCaiClip,
                   enterGame_jiuJingDeng_1, strikeSpeed, burnSeconds, ashSeconds, FollowMouseMove, OnMyMouseUp,
                   DianRanHuoCai, ChangeToHuiStage, ClearTweens);
REGISTER_COMPONENT(jiuJingDeng_IPoint, isSelect, enterGame_JiuJingDeng_1, Select);

} // namespace dawdle
