// When the play screen teaches, what it points at, and what follows a lesson.
#include "bubble/data/data_container.h"
#include "bubble/popups/tutorial_info.h"
#include "bubble/screens/director.h"
#include "bubble/screens/play_scene.h"
#include "platform/services/wallet/wallet.h"
#include "ui/scene/scene.h"

namespace dawdle {
namespace {

// Lies outside the once-a-run steps 1 to 4, so no flag holds it back.
constexpr int kItemExplained = 5;
constexpr float kSecondsOfFalling = 3;

// The flag must refer to the user record itself, because SaveContext below is what makes the gift
// stay given. It is set before the gain, so a second call returns at once.
void GiveOnce(const std::string& item, bool& isGiven) {
    if (std::exchange(isGiven, true)) return;
    Quillora::Wallet::Gain(item, 2, "clear");
    Quillora::Wallet::Save();
    Root::Data()->userdata.SaveContext();
}

} // namespace

void PlaySceneHandler::ShowTutorial(int step) {
    if (!Scene::IsPopupOpen("TutorialPopup")) StartRoutine(CoShowTutorial(step));
}

Routine PlaySceneHandler::CoShowTutorial(int step) {
    const ShooterState before = puzzleCtrl->shooterState;
    const bool onceARun = step >= 1 && step <= std::ssize(isShowTutorialStep);
    // Step 3 uses up flag 2, even on a level that has no lesson for it. The test of onceARun comes
    // first and keeps step 0 from reading index -1.
    const bool isDue = !onceARun || std::exchange(isShowTutorialStep[step - 1], false);
    const TutorialInfo::Tutorial* row = TutorialInfo::GetTutorial(LevelNumber(), step);
    if (!isDue || !row || isEdit) {
        // With nothing to show, the shooter is put in the state a closed lesson would leave, so
        // play goes on.
        puzzleCtrl->shooterState = ShooterState::Stay;
        co_return;
    }
    if (onceARun) puzzleCtrl->shooterState = ShooterState::None;
    if (step == TutorialStep::kBubblesLoose) co_await Seconds(kSecondsOfFalling);
    // The targets are looked up after the wait, so they match the board as it is then.
    Scene::QueuePopup("TutorialPopup", TutorialParam{row, cam, TutorialTargets(*row)},
                      [this, row, before](const std::any&) { OnCloseTutorial(*row, before); });
}

std::vector<Ref<Object>> PlaySceneHandler::TutorialTargets(const TutorialInfo::Tutorial& row) const {
    // Only this kind can point at several places; the others name one fixed object, and an unknown
    // name gives none.
    if (row.arrowType == "point") return puzzleCtrl->GetGridPointsSceneObject(row.points);
    const std::pair<std::string_view, Ref<Object>> targets[]{
        {"guide", puzzleCtrl->currentPosition},
        {"shooter", puzzleCtrl->currentPosition},
        {"guide2", field->leftLine},
        {"switch", boxTutorialPosition},
        {"bomb", bomb->object},
        {"lightning", lightning->object},
        {"rainbow", rainbow->object},
        {"rocket", rocket->object},
    };
    for (const auto& [arrowType, target] : targets) {
        if (row.arrowType == arrowType) return {target};
    }
    return {};
}

void PlaySceneHandler::OnCloseTutorial(const TutorialInfo::Tutorial& row, ShooterState before) {
    // A shot that was on its way has landed meanwhile, and must not land again.
    if (before == ShooterState::Move) Log::Error("error Move");
    if (before == ShooterState::Park) Log::Error("error Park");
    puzzleCtrl->shooterState = ShooterState::Stay;
    if (row.arrowType == "switch") return OnClickBallChange();
    // Only step 0 goes on to the gift and the explanation. Closing step 5 ends here, so the chain
    // does not start again.
    if (row.step != 0) return;
    Data::UserRecord& user = Root::Data()->userdata.record();
    // On the level that unlocks an item, its lesson gives two of them the first time, calls the
    // matching ball method and moves on to step 5. A replay repeats this without the gift.
    if (row.num == Director::unlockRainbowItem) {
        GiveOnce("rainbow", user.isUnlockRainbowItem);
        puzzleCtrl->BallRainbow(false);
        ShowTutorial(kItemExplained);
    } else if (row.num == Director::unlockLightningItem) {
        GiveOnce("lightning", user.isUnlockLightningItem);
        puzzleCtrl->BallLightning(false);
        ShowTutorial(kItemExplained);
    }
}

} // namespace dawdle
