/*
 * Switches a menu between its games and its difficulties, one list at a time. Choosing a game
 * stores its name and turns to the difficulties; choosing a difficulty hides the whole menu, which
 * opens on the games when it is shown again.
 */
#include "squid/common/level_chooser.h"

#include "engine/game_kit.h"

namespace dawdle::ZR {

void TestZrController::OnCreate() {
    intance = this;
    m_MenuObj = FindObject("Canvas");
    m_diffUI = m_MenuObj->Find("diffs");
    m_gameUI = m_MenuObj->Find("games");
    onResetMenuUI();
}

void TestZrController::ShowDifficulties(bool shown) {
    m_diffUI->SetActive(shown);
    m_gameUI->SetActive(!shown);
}

void TestZrController::onSetMenuState(bool isshow) {
    m_MenuObj->SetActive(isshow);
    if (isshow) onResetMenuUI();
}

void TestZrController::onResetMenuUI() {
    // The stored name stays; going back from the difficulties is what sets it to kNoGame.
    ShowDifficulties(false);
}

void TestZrController::onClickSelectGameCB(std::string t_name) {
    m_CurrentPrefabName = std::move(t_name);
    ShowDifficulties(true);
}

void TestZrController::onClickDiffCB(int t_index) {
    onSetMenuState(false);
    onCreatePrefab(t_index);
}

void TestZrController::onClickBackGameUICB() {
    m_CurrentPrefabName = kNoGame;
    ShowDifficulties(false);
}

REGISTER_COMPONENT(TestZrController, m_CurrentPrefabName, onSetMenuState, onResetMenuUI, onClickSelectGameCB,
                   onClickDiffCB, onClickBackGameUICB);

} // namespace dawdle::ZR
