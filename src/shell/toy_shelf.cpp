/*
 * Lays out the shelf's tiles, starts, restarts and closes its toys, and sets up the shelf screen.
 * A tapped tile goes through EnterGame, which records gameName once the unlock step lets it, and
 * then Launch, which builds the toy from that name; a restart comes back to Launch after a delay.
 * The running toy and its name are static, while the tweens to be stopped with it sit in the
 * controller's list. The restart handle doubles as the sign that a restart is pending.
 */
#include "shell/toy_shelf.h"

#include "engine/content/resources.h"
#include "engine/content/scenes.h"
#include "engine/input/input.h"
#include "publisher/ad_types.h"
#include "shell/audios.h"
#include "shell/launch.h"
#include "shell/localization.h"
#include "shell/main_menu.h"
#include "shell/menu_tile.h"
#include "shell/project_start.h"
#include "shell/toy_sounds.h"

namespace dawdle {
namespace {

constexpr float kRestartSeconds = 4;
// Around the base pitch of 1 this gives clicks from 0.72 to 1.28.
constexpr float kClickPitchSpread = 0.28f;
constexpr int kLaunchBuzzMilliseconds = 10;

void ShowSwitch(Ref<Object> button, bool on) {
    button->Find("on")->SetActive(on);
    button->Find("off")->SetActive(!on);
}

} // namespace

/// Stands the shelf's tiles in two columns, in the order they are listed, and makes its page as long as they need.
class ShelfGrid : public Component {
public:
    std::vector<Ref<MenuTile>> tiles;
    Ref<Object> comingSoon; ///< fills an odd last row
    Ref<Object> pageEnd;    ///< marks where the page is when scrolled to its end, from the bottom of the view
    Vec2 spacing{0};
    float margins = 0; ///< above and below the tiles, together

    void OnCreate() override {
        int count = 0;
        const auto place = [&](Ref<Object> tile) {
            // Columns lie half a spacing either side of the middle and rows go downwards. With a
            // spacing of (300, 400) the third tile has count 2 and stands at (-150, -400).
            tile->SetLocalXY(spacing * Vec2(count % 2 - 0.5f, -(count / 2)));
            tile->SetActive(true);
            ++count;
        };
        for (const auto& tile : tiles) {
            // A tile that is not prepared takes no place, so the later ones close up without a
            // gap.
            if (tile->Prepare()) place(tile->object);
        }
        // Also makes count even, so that the halving below gives the full number of rows: five
        // tiles and the filler make three rows, where five alone would give two.
        if (count % 2 == 1) place(comingSoon);
        const float height = margins + spacing.y * (count / 2);
        RectOf(*object).size.y = height;
        pageEnd->SetLocalY(height);
    }
};

Ref<Controller> Controller::GetControl() {
    const auto control = FindObject("GameRoot/Control");
    return control ? control->Get<Controller>() : Instance();
}

void Controller::OnCreate() {
    curGameAllTweens.KillAll();
}

void Controller::OnStart() {
    Input::SetMultiTouch(true);
}

// The list lets Btn_Home end the tween; while newUI_mainUI::game is set, the tween is tied to that
// object as well.
void Controller::AddTween(Tween tween) {
    GetControl()->curGameAllTweens.Add(tween);
    if (newUI_mainUI::game) tween.OwnedBy(newUI_mainUI::game);
}

void Controller::EnterGame(Ref<Object> btnObj) {
    const auto manager = MyGameManager::GetMyGameManager();
    manager->UnlockThen(btnObj->name, this, [this, manager, button = btnObj->name] {
        manager->CheckCurGameOnBtn(button);
        // Must be set before Launch, which finds the toy's template by this name.
        gameName = button;
        if (button == MyGameManager::kShooterButton) {
            Scenes::Load(MyGameManager::kShooterScene);
            return;
        }
        Launch();
        MyGameManager::ShowAllGameIntersititialAd();
        MyGameManager::ShowAndroidBanner(NqAdLocation::Level);
    });
}

void Controller::Launch() {
    const auto original = Resources::Template(GameResource(gameName));
    // Checked before anything is changed, so an unknown name leaves the running toy and the menu
    // as they were.
    if (!original) return Log::Error("There is no toy named '{}'", gameName);
    // The old toy is gone before the new one is made, so the two never run together on a restart.
    DestroyNow(game);
    (MyGameManager::isNewUI ? newUI_OPZIONI : homeBtn)->SetActive(true);
    ReflashUI();
    Click();
    MyGameManager::Vibrate(kLaunchBuzzMilliseconds);
    menu->SetActive(false);
    game = LaunchGame(original, gameName);
}

void Controller::RestartCurGame() {
    const auto control = GetControl();
    // Further calls during the wait are ignored and do not extend it: calls at 0 and 3 seconds
    // give one restart at 4.
    if (control->restartTween) return;
    control->restartTween = MyTool::DelayToDo([control] { control->Restart(); }, kRestartSeconds, control);
    AddTween(control->restartTween);
}

void Controller::Restart() {
    // Cleared first, so that the toy started below can ask for a restart of its own.
    restartTween = {};
    if (game) {
        MyAudios::Instance()->Reset();
        Launch();
    } else if (newUI_mainUI::game) {
        MyGameManager::GetMyGameManager()->newUI_MainUI_1->ContinueYouYuGame();
    }
}

void Controller::Btn_Home() {
    // Tweens are stopped before the toy is destroyed, a waiting restart among them; clearing its
    // handle then makes RestartPending false for the next toy.
    curGameAllTweens.KillAll();
    restartTween = {};
    Click();
    menu->SetActive(true);
    Destroy(game);
    MyAudios::Instance()->Reset();
}

void Controller::Click() {
    GestoreSuoni::Instance()->Play(audio, 1, kClickPitchSpread);
}

void Controller::Btn_Sound(Ref<Object> btnObj) {
    MyGameManager::ToggleSound();
    ShowSwitch(btnObj, MyGameManager::IsOpenSound());
}

void Controller::Btn_Vibrazione(Ref<Object> btnObj) {
    MyGameManager::ToggleVibration();
    ShowSwitch(btnObj, MyGameManager::IsOpenVibration());
}

void Controller::Vibra(int milli) {
    vibrazione = MyGameManager::IsOpenVibration();
    MyGameManager::Vibrate(milli);
}

void Controller::ReflashUI() {
    ShowSwitch(newUI_OPZIONI->Find("Sound"), MyGameManager::IsOpenSound());
    ShowSwitch(newUI_OPZIONI->Find("Vibrate"), MyGameManager::IsOpenVibration());
}

void MainUI::OnEnable() {
    // Launch shows one of these two overlays, depending on isNewUI, so both are hidden here
    // whichever it was.
    newUI_OPZIONI->SetActive(false);
    homeBtn->SetActive(false);
    backBtn->SetActive(MyGameManager::isNewUI);
    ShowSwitch(soundBtn, MyGameManager::IsOpenSound());
    ShowSwitch(vibrationBtn, MyGameManager::IsOpenVibration());
    ShowByLanguage({oldUI_title_cn_obj}, {oldUI_title_en_obj});
    ProjectStart::Instance->projectLoadingUI->SetActive(false);

    const MenuAds ads{.menu = object};
    MyGameManager::RunAd([&] { ads.PlaceAtHome(); }, [&] { ads.PlaceOverseas(); }, {});
}

REGISTER_COMPONENT(Controller, gameName, game, menu, homeBtn, newUI_OPZIONI, audio, vibrazione, RestartCurGame,
                   EnterGame, Btn_Home, Btn_Sound, Btn_Vibrazione, Vibra);
REGISTER_COMPONENT(MainUI, homeBtn, newUI_OPZIONI, soundBtn, vibrationBtn, oldUI_title_cn_obj, oldUI_title_en_obj,
                   backBtn);
REGISTER_COMPONENT(ShelfGrid, tiles, comingSoon, pageEnd, spacing, margins);

} // namespace dawdle
