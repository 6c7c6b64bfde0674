#pragma once

#include <string>

#include "engine/game_kit.h"

namespace dawdle::ZR {

/// The menu of the party games' development scene: first a game, then a difficulty.
class TestZrController : public Component {
public:
    static constexpr const char* kNoGame = "-1";

    std::string m_CurrentPrefabName = kNoGame;

    static Ref<TestZrController> Instance() { return intance; }

    void onSetMenuState(bool isshow);
    void onResetMenuUI();
    void onClickSelectGameCB(std::string t_name);
    void onClickDiffCB(int t_index);
    void onClickBackGameUICB();
    void onCreatePrefab(int /*t_index*/) {}

    void OnCreate() override;

private:
    void ShowDifficulties(bool shown);

    static inline Ref<TestZrController> intance;
    Ref<Object> m_MenuObj, m_diffUI, m_gameUI;
};

} // namespace dawdle::ZR
