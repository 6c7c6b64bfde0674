/*
 * Turns an upward flick into a dart throw at a drifting aim and bursts the balloon it lands on.
 * OnFrame reads the finger and moves the aim; a fast flick calls Btn_Shoot, whose flight ends in
 * Judge, and a second later StartGame sets up the next throw. Delays in allTweens chain these
 * steps, and canShoot stays false along the chain, so a second flick does nothing. Trigger
 * callbacks keep curQiQiu current meanwhile, and Judge reads it after the landing.
 */
#include "minigames/feiBiao/balloon_darts.h"

#include "engine/device/device.h"
#include "engine/game_kit.h"
#include "engine/physics2d/collider2d.h"
#include "shell/box.h"

namespace dawdle {

Color BurstColour(std::string_view pictureName) {
    constexpr std::array<std::array<int, 3>, 7> colours{{
        {57, 47, 214},
        {83, 201, 242},
        {76, 221, 95},
        {233, 76, 67},
        {247, 214, 98},
        {199, 96, 246},
        {238, 71, 175},
    }};
    // The length is tested first, so an empty name is never indexed. "3" takes the row at index 2:
    // 76, 221, 95.
    if (pictureName.size() != 1 || pictureName[0] < '1' || pictureName[0] > '7') return {1, 1, 1, 1};
    const auto& [r, g, b] = colours[static_cast<std::size_t>(pictureName[0] - '1')];
    return Color::FromBytes(r, g, b);
}

void enterGame_feiBiao::OnStart() {
    worldPos_Min_X = leftSide->Position().x;
    worldPos_Max_X = rightSide->Position().x;
    worldPos_Max_Y = upSide->Position().y;
    worldPos_Min_Y = downSide->Position().y;
    // Taken while the dart still waits at its start. Btn_Shoot divides by it, so the two points
    // must lie apart.
    maxDis = Distance(feiBiaoImgObj->Position(), maxFarFeiBiaoPoint->Position());
    if (Device::Is(DevicePlatform::Web))
        MyTool::DelayToDo([this] { canCheckUpdate = true; }, kWebInputDelay, allTweens);
    else
        canCheckUpdate = true;
}

void enterGame_feiBiao::OnFrame() {
    if (!canCheckUpdate) return;
    if (Input::PointerPressed()) {
        timer = 0;
        mouseDownPos = Input::PointerPosition();
        if (tipAni) tipAni->SetActive(false);
    } else if (Input::PointerHeld()) {
        timer += Time::Delta();
    }
    // At least a screen's width a second upwards; a flick within one frame counts whatever its length.
    const float rise = (Input::PointerPosition().y - mouseDownPos.y) / static_cast<float>(Screen::Width());
    // Speed test without a division: on a screen 1000 wide, 300 upwards is a rise of 0.3, which
    // throws after 0.25 s but not after 0.4 s.
    if (Input::PointerReleased() && rise > 0 && rise >= timer) Btn_Shoot();
    if (canMove) MoveAim();
}

void enterGame_feiBiao::MoveAim() {
    time += Time::kFrameStep;
    if (time >= timeDir) {
        time = 0;
        timeDir = MyTool::GetRandomFloatNum(1, 3);
        // The heading is not normalised, so its length scales the speed too: a draw near zero
        // leaves the aim almost still.
        dir = {MyTool::GetRandomFloatNum(-1, 1), MyTool::GetRandomFloatNum(-1, 1)};
        speed = MyTool::GetRandomFloatNum(minSpeed, maxSpeed);
    }
    miaoZhun->Translate({dir * speed, 0}, Space::Local);
    Vec3 at = miaoZhun->Position();
    // std::clamp needs its bounds in order: leftSide left of rightSide, downSide below upSide.
    const Vec3 inside{std::clamp(at.x, worldPos_Min_X, worldPos_Max_X),
                      std::clamp(at.y, worldPos_Min_Y, worldPos_Max_Y), at.z};
    if (inside != at) {
        // Makes the next call draw a new heading, instead of pushing against the edge until
        // timeDir runs out.
        time = timeDir;
        miaoZhun->SetPosition(inside);
    }
}

void enterGame_feiBiao::Btn_Shoot() {
    if (!canShoot) return;
    canShoot = false;
    MyAudios::Instance()->PlaySound(shootClip.Next());
    // Flight time grows with distance: half of maxDis takes 0.25 s.
    const float flight = Distance(feiBiaoImgObj->Position(), miaoZhun->Position()) / maxDis * kLongestFlight;
    feiBiaoImgObj->SetParent(miaoZhunFeiBiaoPar);
    // The target is the new parent's origin, so the dart still lands on the aim though that
    // wanders on during the flight.
    allTweens.Add(Tween::LocalMove(feiBiaoImgObj, kZero, flight).Easing(Ease::OutQuad));
    allTweens.Add(Tween::LocalRotate(feiBiaoImgObj, {kStuckTilt, 0, 0}, flight));
    MyTool::DelayToDo(
        [this] {
            // The aim stops at the landing, and contacts reported in the 0.05 s before Judge still
            // count.
            canMove = false;
            MyTool::DelayToDo([this] { Judge(); }, kJudgeDelay, allTweens);
        },
        flight, allTweens);
}

void enterGame_feiBiao::Judge() {
    miaoZhunImg->SetEnabled(false);
    const auto dart = feiBiaoImgObj->Get<Image>();
    dart->SetEnabled(false);
    feiBiaoImgObj->Child(0)->SetActive(true);
    // The local copy keeps the balloon even if a trigger exit empties curQiQiu meanwhile.
    if (const Ref<Object> balloon = daQiQiu_MiaoZhun_1->curQiQiu) {
        balloon->SetActive(false);
        MyAudios::Instance()->PlaySound(baoZhaClip.Next());
        ani->SetPosition(feiBiaoImgObj->Position());
        const auto picture = balloon->Get<Image>()->image.Name();
        for (const auto& piece : ani->GetAllInChildren<Image>()) piece->color = BurstColour(picture);
        ani->SetActive(true);
    } else {
        MyAudios::Instance()->PlayOhNoFail();
    }
    if (BoardEmpty()) MyAudios::Instance()->PlayPaiShouSussSound();
    MyTool::DelayToDo([this] { StartGame(); }, kNextThrowDelay, allTweens);
}

// Goes by the active flag of the objects that hold the images, so those must be the objects Judge
// hides, two levels above the colliders.
bool enterGame_feiBiao::BoardEmpty() const {
    return std::ranges::none_of(qiQiuImgs, [](const Ref<Image>& balloon) { return balloon->object->ActiveSelf(); });
}

void enterGame_feiBiao::StartGame() {
    // Hidden here so that Judge's next SetActive(true) enables it afresh and replays the burst.
    ani->SetActive(false);
    feiBiaoImgObj->SetParent(feiBiaoImgObjPar);
    feiBiaoImgObj->SetLocalPosition(kZero);
    feiBiaoImgObj->SetLocalEuler(kZero);
    if (BoardEmpty() && !qiQiuSprs.empty()) {
        for (const auto& balloon : qiQiuImgs) {
            balloon->image = MyTool::GetRandomItem(qiQiuSprs);
            balloon->SetNativeSize();
            balloon->object->SetActive(true);
        }
    }
    canMove = true;
    miaoZhunImg->SetEnabled(true);
    canShoot = true;
    // Drops the last throw's balloon; one that still lies under the aim is noted again by
    // OnTriggerStay.
    daQiQiu_MiaoZhun_1->Forget();
    feiBiaoImgObj->Get<Image>()->SetEnabled(true);
    feiBiaoImgObj->Child(0)->SetActive(false);
}

void daQiQiu_miaoZhun::Note(const Contact2D& contact) {
    const Ref<Object> parent = contact.other->Parent();
    if (!parent || !parent->Parent()) return;
    curQiQiu = parent->Parent();
    curQiQiuName = curQiQiu->name;
}

void daQiQiu_miaoZhun::Forget() {
    curQiQiu = {};
    curQiQiuName.clear();
}

// Swells for 0.3 s, then fades for 0.3 s, which ends before StartGame hides the burst one second
// after Judge.
void BalloonBurst::OnEnable() {
    object->SetLocalScale(Vec3(kFromScale));
    Tween::Scale(object, 1, kSeconds).Easing(Ease::OutBack);
    for (const auto& piece : object->GetAllInChildren<Image>()) {
        piece->color.a = 1;
        Tween::Fade(piece, 0, kSeconds).After(kSeconds);
    }
}

REGISTER_COMPONENT(enterGame_feiBiao, qiQiuImgs, qiQiuSprs, miaoZhun, miaoZhunImg, daQiQiu_MiaoZhun_1, feiBiaoImgObj,
                   feiBiaoImgObjPar, miaoZhunFeiBiaoPar, maxFarFeiBiaoPoint, leftSide, rightSide, upSide, downSide,
                   speed, minSpeed, maxSpeed, time, timeDir, canMove, canCheckUpdate, canShoot, ani, tipAni, shootClip,
                   baoZhaClip, maxDis, Btn_Shoot, StartGame);
REGISTER_COMPONENT(daQiQiu_miaoZhun, curQiQiu, curQiQiuName);
REGISTER_COMPONENT(BalloonBurst);

} // namespace dawdle
