/*
 * Brackets a game of the main menu: showing the overlay brings up the ads and a party game's
 * progress, and hiding it ends the game and stops its sounds. Btn_Home leaves all that clean-up to
 * OnDisable. Whoever shows the overlay must first set squicGameName and switch the strip on or
 * off, because OnEnable reads both.
 */
#include "shell/game_overlay.h"

#include "publisher/utils.h"
#include "shell/audios.h"
#include "shell/game_manager.h"
#include "shell/main_menu.h"
#include "shell/toy_sounds.h"

namespace dawdle {
namespace {

constexpr std::array kTemplateAdLocations{NqAdLocation::Skin, NqAdLocation::Game, NqAdLocation::Pause};

} // namespace

void newUI_gameUI::OnEnable() {
    MyGameManager::ShowAllGameIntersititialAd();
    const auto banner = [] { NqUtils::adManager->showBannerAd(NqAdLocation::Level); };
    MyGameManager::RunAd(banner, banner, [&] {
        banner();
        for (const int location : kTemplateAdLocations) NqUtils::adManager->showCustomAd({.location = location});
    });
    if (squicGame_gameUI_obj->ActiveSelf()) ShowProgress();
}

void newUI_gameUI::ShowProgress() {
    const PartyGameInfo* party = PartyGameInfo::ByTemplate(squicGameName);
    // Difficulty counts from 0 and the steps from 1: a difficulty of 2 lights green_1 to green_3
    // and shows target_3 alone. A name that is no party game's gives step 1.
    const int current = (party ? party->Difficulty() : 0) + 1;
    for (int step = 1; step <= kPartyLevels; ++step) {
        squicGamePro_green->Find(fmt::format("green_{}", step))->SetActive(step <= current);
        squicGamePro_target->Find(fmt::format("target_{}", step))->SetActive(step == current);
    }
}

void newUI_gameUI::Btn_Home() {
    MyAudios::Instance()->PlayBtnSound();
    mainUIObj->SetActive(true);
    object->SetActive(false);
}

void newUI_gameUI::OnDisable() {
    // Matches the WeChat branch of OnEnable, the only one that shows these ads.
    MyGameManager::RunAd({}, {}, [] {
        for (const int location : kTemplateAdLocations) NqUtils::adManager->hideCustomAd(location);
    });
    // Switched off at once, so that it starts no sound in the rest of this frame.
    if (newUI_mainUI::game) newUI_mainUI::game->SetActive(false);
    Destroy(newUI_mainUI::game);
    MyAudios::Instance()->Reset();
    // A long sound, such as the singing bowl, would ring on over the menu.
    if (const auto toySounds = FindComponent<GestoreSuoni>()) {
        for (const auto& channel : toySounds->canali) channel->Stop();
    }
}

REGISTER_COMPONENT(newUI_gameUI, mainUIObj, squicGame_gameUI_obj, squicGameName, squicGamePro_green,
                   squicGamePro_target, Btn_Home, HideSquicGameUI);

} // namespace dawdle
