/*
 * Runs a level on screen, from entering the scene to the moment its result is known. OnEnterScene
 * subscribes to the puzzle controller and calls Init, which picks the level and goes through
 * RePlay to LoadLevel, where the state of the last run is cleared. From then on the controller's
 * events drive the screen: a ready board slides the bars in and opens the goal popup, whose
 * closing leads to GameStart, and a win or failure passes to the result methods. isRunOver blocks
 * boosters and the back key once a run is decided. DoDataExchange must come first, since the
 * layout relies on the resting position it stores.
 */
#include "bubble/screens/play_scene.h"

#include "bubble/data/data_container.h"
#include "bubble/screens/banner_anchor.h"
#include "bubble/screens/director.h"
#include "platform/runtime/sound_helper.h"
#include "platform/services/wallet/wallet.h"
#include "publisher/analytics.h"
#include "ui/scene/scene.h"

namespace dawdle {
namespace {

// LayOutBars moves the bars out by this distance and OnPuzzleReady brings them back by it, so both
// must use the same value.
constexpr float kBarSlide = 4, kSlideSeconds = 0.5f;
constexpr float kMostHidden = 0.8f;
constexpr int kFewMoves = 5;
// Compared with LevelNumber, which starts at 1, so levels 1 to 6 offer no skipping.
constexpr int kFirstSkippableLevel = 7;
// White without alpha, so a tint to kWhite changes only the opacity.
constexpr Color kUnseen{1, 1, 1, 0};

// The target is worked out from where the bar is now. A call during an earlier slide would
// therefore end in the wrong place, which is why LayOutBars stops running slides first.
void SlideBy(Ref<Object> bar, float distance) {
    Tween::MoveY(bar, bar->Position().y + distance, kSlideSeconds);
}

/// How much higher than on a 9:16 screen the top bar waits out of view: it rests at a fixed height, and a taller
/// screen reaches further up.
float TallScreenLift(const Camera& camera) {
    constexpr float kShortHalfHeight = 10;
    // A half view of 12 gives a lift of 2; screens wider than 9:16 get 0, not a negative lift.
    return std::max(0.f, camera.HalfView(0).y - kShortHalfHeight);
}

} // namespace

void PlaySceneHandler::DoDataExchange() {
    constexpr float kRowPitch = 0.866f, kBarsHeight = 4, kDrawnCell = 1.024328f;
    const Vec2 screen = TavryBannerAnchor::GetScreenSize();
    // Takes the smaller of the cell that fills the width and the one that fits the height left by
    // the bars. Rows of a hexagonal packing lie 0.866 of a cell apart, so more of them fit than
    // whole cells would.
    const float cell =
        std::min(screen.x / Coordinate::width, (screen.y - kBarsHeight) / (Coordinate::height * kRowPitch));
    Coordinate::SetCellSize(cell);

    const float aspect = screen.x / screen.y;
    // isMedium also holds on wide screens, so the choices below have to test isWide first. A 9:16
    // screen (0.5625) is neither, 0.62 is medium and 3:4 (0.75) is wide.
    const bool isWide = aspect >= 0.65f, isMedium = aspect >= 0.6f;
    button->SetLocalPosition({0, isWide ? -0.4f : isMedium ? -0.3f : 0, 0});
    bomb->object->Parent()->SetLocalScale(Vec3(isWide ? 0.8f : 1));
    buttonBG->SetLocalPosition({0, isWide ? 1.98f : isMedium ? 2.28f : 2.88f, 2});
    boardLine->SetLocalScale({cell / kDrawnCell, 1, 1});
    // Remembered before anything moves the area; LayOutBars and OnLeaveScene set positions from
    // it, so shifts do not add up from run to run.
    emptyAreaHome = emptyArea->object->LocalPosition();
}

void PlaySceneHandler::OnEnterScene(const std::any& param) {
    Log::Info("进入游戏------------");
    // The pointer form of any_cast gives null for an empty or different parameter, which then
    // means normal play.
    const auto* given = std::any_cast<PlaySceneParam>(&param);
    isEdit = given && given->isEdit;
    // Subscribing comes before Init, so events raised from loading onwards find their handlers.
    ListenToController();
    Quillora::Wallet::itemChangedCallback.Subscribe(this, [this](const auto&, int) { SetItemActive(); });
    Init();
}

// Each subscription is made under this handler, the key by which OnLeaveScene removes it. An event
// added here needs an entry in the list there, or it would go on calling a screen that has been
// left.
void PlaySceneHandler::ListenToController() {
    using Self = PlaySceneHandler;
    const auto listen = [this](auto& event, auto method) { event.Subscribe(this, std::bind_front(method, this)); };
    PuzzleCtrl& pc = *puzzleCtrl;
    listen(pc.onPuzzleReady, &Self::OnPuzzleReady);
    listen(pc.onPuzzleClear, &Self::OnClear);
    listen(pc.onPuzzleFail, &Self::OnFail);
    listen(pc.onRemainCount, &Self::OnRemainCount);
    listen(pc.onClearRemainCount, &Self::OnRemainCount);
    listen(pc.onMoveLeft, &Self::OnMoveLeft);
    listen(pc.onItemReset, &Self::SetItemActive);
    listen(pc.onUseItem, &Self::OnUseItem);
    listen(pc.onClearAnimation, &Self::OnClearAnimation);
    listen(pc.onShowTutorial, &Self::ShowTutorial);
    listen(pc.onHideUI, &Self::HideUI);
    listen(pc.onShowUI, &Self::ShowUI);
    pc.onPuzzleClearStart.Subscribe(this, [this](auto callback) { StartRoutine(CoClearStart(callback)); });
    pc.onBombReset.Subscribe(this, [this](bool) { SetBombActive(); });
    // A booster that fills as the level is won cannot be used any more, and would cover the bonus time.
    pc.onBoosterBomb.Subscribe(this, [this] {
        if (!isRunOver) StartRoutine(CoBoosterAnimation(bubbleDropAnimator));
    });
    pc.onBoosterRocket.Subscribe(this, [this] {
        if (!isRunOver) StartRoutine(CoBoosterAnimation(rocketAnimator));
    });
}

void PlaySceneHandler::OnLeaveScene() {
    PuzzleCtrl& pc = *puzzleCtrl;
    const std::initializer_list<EventBase*> events{&pc.onPuzzleReady,
                                                   &pc.onPuzzleClear,
                                                   &pc.onPuzzleFail,
                                                   &pc.onRemainCount,
                                                   &pc.onClearRemainCount,
                                                   &pc.onMoveLeft,
                                                   &pc.onItemReset,
                                                   &pc.onUseItem,
                                                   &pc.onClearAnimation,
                                                   &pc.onShowTutorial,
                                                   &pc.onHideUI,
                                                   &pc.onShowUI,
                                                   &pc.onPuzzleClearStart,
                                                   &pc.onBombReset,
                                                   &pc.onBoosterBomb,
                                                   &pc.onBoosterRocket,
                                                   &Quillora::Wallet::itemChangedCallback};
    for (EventBase* event : events) event->Unsubscribe(this);
    // The slide is stopped first, as it would otherwise go on moving the area after it was put
    // back.
    Tween::KillOf(emptyArea->object);
    emptyArea->object->SetLocalPosition(emptyAreaHome);
    Director::Instance()->BGMSetting();
}

void PlaySceneHandler::Init() {
    constexpr int kLevelsPerBackdrop = 40, kBackdropLead = 10;
    currentlevel = Root::Data()->currentLevel;
    // levelNumber starts at 0, so the first backdrop lasts 30 levels and later ones 40: 29 gives
    // 39 / 40 = 0, and 30 gives 1. The remainder below starts over when the names run out.
    const int backdrop = (currentlevel->levelNumber + kBackdropLead) / kLevelsPerBackdrop;
    bg->SetSpriteName(Director::spriteNames[backdrop % Director::spriteNames.size()]);
    RePlay(false);
    NqGameAnalytics::GameStart(LevelNumber(), "");
}

void PlaySceneHandler::LoadLevel(bool isAddRocket) {
    // Without this, a banner, booster or delayed tutorial of the last run could still act on the
    // new board.
    StopAllRoutines();
    Director::Instance()->BGMSetting();
    ballChangeCount = 0;
    // The UI counts as hidden, so the next ShowUI fades it fully in even if the last run ended
    // while it was dimmed.
    isHideUI = true;
    isRunOver = false;
    LayOutBars();
    puzzleCtrl->LoadLevel(currentlevel, isAddRocket);

    // One more than the warning limit takes the calm branch, which resets the counter's colour,
    // size and animation.
    OnMoveLeft(kFewMoves + 1);
    // A run may be left in the middle of any of these effects. The board line comes back in
    // OnPuzzleReady.
    for (const auto& effect : {tapToSkip->object, moveLeft->object, bubbleDropAnimator->object, rocketAnimator->object,
                               clearAnimator->object, firework, boardLine}) {
        effect->SetActive(false);
    }
    CheckUnlockItem();
    SetItemActive();
    TelvoStart();
}

/// Fits the field between the bars, and puts the bars out of view until the board is ready.
void PlaySceneHandler::LayOutBars() {
    constexpr Vec3 kTopOutOfView{0, 15.6f, -50};
    for (const auto& bar : {top, bottom, emptyArea->object}) Tween::KillOf(bar);
    // The hidden strip is as high as the area lies below zero, up to a limit: a home of -0.5 gives
    // 0.5, and -1.2 gives 0.8.
    puzzleCtrl->invisiableAreaY = std::abs(emptyAreaHome.y) > kMostHidden ? kMostHidden : -emptyAreaHome.y;
    field->Layout();
    emptyArea->object->SetLocalPosition(emptyAreaHome + kUp * kBarSlide);
    bottom->SetLocalPosition(kDown * kBarSlide);
    // The lift added here is taken off again in OnPuzzleReady, so the bar rests at 11.6 on each
    // screen. With a lift of 2 it waits at 17.6 and slides down by 6.
    top->SetPosition(kTopOutOfView + kUp * TallScreenLift(*cam));
}

void PlaySceneHandler::OnPuzzleReady() {
    const ReadyRibbonParam goal{currentlevel, puzzleCtrl->missionCtrl.As<Mission>()->targetCount};
    // The bars slide in while this popup is open; the game itself waits until it is closed.
    Scene::ShowPopup("ReadyRibbonPopup", goal, [this](const std::any&) { AnnounceChallengeAndStart(); });
    SlideBy(emptyArea->object, -kBarSlide);
    SlideBy(top, -kBarSlide - TallScreenLift(*cam));
    SlideBy(bottom, kBarSlide);
    boardLine->SetActive(!currentlevel->isSpinner);
}

void PlaySceneHandler::AnnounceChallengeAndStart() {
    // Outside challenge hours, or when counting has already begun, there is nothing to announce
    // and the game starts at once.
    if (!Director::IsDailyChallengeTime() || Director::IsCountingDailyChallenge()) return GameStart();
    Director::SetDailyChallenge();
    Scene::ShowPopup("DailyChallengePopup", DailyChallengeParam{.onlyClose = true},
                     [this](const std::any&) { GameStart(); });
}

void PlaySceneHandler::GameStart() {
    puzzleCtrl->GameStart();
    // Refilled on each start, so a replay can show the once-a-run steps again.
    isShowTutorialStep.fill(true);
    // Needed on levels without a lesson too: when no step is due, CoShowTutorial sets the shooter
    // to Stay.
    ShowTutorial(0);
}

void PlaySceneHandler::OnRemainCount(int count) const {
    remainCount->SetText(std::to_string(count));
}

void PlaySceneHandler::OnMoveLeft(int count) {
    // The banner belongs to the moment the count is exactly five, while the red counter below
    // stays for everything from five down.
    if (count == kFewMoves) {
        QZSoundHelper::Play("play_10move");
        // Added moves can bring the count back to five while an earlier banner is still running;
        // two at once would fight over the same object.
        StopRoutine("banner");
        StartRoutine(CoMoveLeftBanner(), "banner");
    }
    if (count <= kFewMoves) {
        aniRemainCount->StartAnimation();
        remainCount->color = {1, 0, 0, 1};
    } else {
        aniRemainCount->StopAnimation();
        remainCount->color = kWhite;
        remainCount->object->SetLocalScale(Vec3(1));
    }
}

Routine PlaySceneHandler::CoMoveLeftBanner() {
    constexpr float kIn = 0.5f, kStay = 1.3f, kOut = 0.3f, kAside = 15;
    const Ref<Object> banner = moveLeft->object;
    Tween::KillOf(banner);
    banner->SetActive(true);
    banner->SetLocalScale({2, 0, 2});
    banner->SetLocalPosition({kAside, 3, -20});
    moveLeft->color = {1, 1, 1, 0.5f};
    Tween::LocalMoveX(banner, 0, kIn).Easing(Ease::OutBack, 1);
    Tween::Scale(banner, 2, kIn);
    Tween::Tint(moveLeft, kWhite, kIn);
    // Counted from the start of the slide in, not its end: of the 1.3 seconds 0.5 go to the entry,
    // leaving 0.8 at rest.
    co_await Seconds(kStay);
    Tween::LocalMoveX(banner, -kAside, kOut);
    Tween::ScaleY(banner, 3, kOut);
    // The fade is awaited, so the banner is switched off only once it can no longer be seen.
    co_await Tween::Tint(moveLeft, kUnseen, kOut);
    banner->SetActive(false);
}

Routine PlaySceneHandler::CoClearStart(std::function<void()> callback) {
    // Set before the first wait, so a booster filling during the effects is ignored and the back
    // key opens no pause.
    isRunOver = true;
    bubbleDropAnimator->object->SetActive(false);
    rocketAnimator->object->SetActive(false);
    clearAnimator->object->SetActive(true);
    clearAnimator->PlayFrom("play", 0);
    QZSoundHelper::Play("clear_bonustime");
    co_await Seconds(0.4f);
    firework->SetActive(true);
    co_await Seconds(0.4f);
    // The controller gets its turn 0.8 seconds after the start. An empty function is skipped, as
    // calling one would throw.
    if (callback) callback();
}

Routine PlaySceneHandler::CoBoosterAnimation(Ref<Animator> animator) {
    animator->object->SetActive(true);
    animator->PlayFrom("play", 0);
    // Also ends when the object is hidden from outside, as CoClearStart does, since a hidden
    // animation might never report its end.
    co_await WaitUntil([animator] { return !animator->object->ActiveSelf() || animator->Finished("play"); });
    animator->object->SetActive(false);
}

void PlaySceneHandler::OnClearAnimation() {
    if (LevelNumber() < kFirstSkippableLevel) return;
    tapToSkip->object->SetActive(true);
    tapToSkip->color = kUnseen;
    Tween::Tint(tapToSkip, kWhite, kSlideSeconds);
    SlideBy(bottom, -kBarSlide);
}

void PlaySceneHandler::HideUI() {
    // Only a change of state starts a fade, so repeated calls while aiming cost nothing; ShowUI
    // works the same way.
    if (!std::exchange(isHideUI, true)) FadeUI(0.2f);
}

void PlaySceneHandler::ShowUI() {
    if (std::exchange(isHideUI, false)) FadeUI(1);
}

void PlaySceneHandler::FadeUI(float alpha) {
    // A fade still running is dropped first, or two sequences would pull the same colours in
    // different directions. Inserting at 0 makes all tints run together.
    seq.Kill();
    seq = Tween::Sequence(this);
    for (const auto& sprite : uiSprites) seq.Insert(0, Tween::Tint(sprite, {1, 1, 1, alpha}, 0.5f));
    for (const auto& text : uiTexts) seq.Insert(0, Tween::Tint(text, {1, 1, 1, alpha}, 0.5f));
}

void PlaySceneHandler::OnClickTapToSkip() {
    puzzleCtrl->Skip();
}

void PlaySceneHandler::OnClickPause() {
    Log::Info("点击暂停");
    if (!IsShooterReady() || !puzzleCtrl->IsIdle()) return;
    QZSoundHelper::Play("common_button");
    ShowPauseMenu();
}

void PlaySceneHandler::OnEscape() {
    // Looser than the pause button, which also wants the board idle. A turn may thus still be
    // playing out behind the menu, which is why OnClosePause checks isRunOver.
    if (puzzleCtrl->shooterState != ShooterState::Stay || isRunOver) return;
    puzzleCtrl->SetAimDisable();
    ShowPauseMenu();
}

void PlaySceneHandler::ShowPauseMenu() {
    Log::Info("Pause弹出");
    Scene::QueuePopup("SettingPopup", std::string("Pause"),
                      [this](const std::any& result) { OnClosePause(std::any_cast<PAUSE_RESULT>(result)); });
}

void PlaySceneHandler::OnClickReturn() {
    Log::Info("OnClickBtnReturn");
    Director::ReturnToBox();
}

REGISTER_COMPONENT(PlaySceneHandler, cam, puzzleCtrl, field, uiSprites, uiTexts, boardLine, top, bottom, emptyArea,
                   button, buttonBG, remainCount, aniRemainCount, bomb, lightning, rainbow, rocket, tapToSkip, moveLeft,
                   bubbleDropAnimator, rocketAnimator, clearAnimator, firework, boxTutorialPosition, bg, ShowTutorial,
                   HideUI, ShowUI, LevelNumber, OnClickBallChange, OnClickItemCancel, OnClickBomb, OnClickLightning,
                   OnClickRainbow, OnClickRocket, OnClickPause, OnClickTapToSkip, OnClickReturn);

} // namespace dawdle
