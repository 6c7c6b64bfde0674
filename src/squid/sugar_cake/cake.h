#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/game_kit.h"
#include "shell/box.h"

namespace dawdle {

/// One piece of a sugar cake's border, which falls away when the needle passes it.
class SugerCakeSmallController : public Component {
public:
    Vec3 m_SeparatePosition{0};    ///< local x and z of where it comes to rest once broken off
    Ref<Object> m_BabyFragmentObj; ///< the crack piece that breaks in its place when a stroke fails
    int ID = -1;
    bool m_IsReadyFragmentation = false;

    void onInitSugerCakeData(int t_id) { ID = t_id; }
    /// On a failure the crack piece moves instead of this one; without one nothing moves.
    void onPlayFragmentationAniamtion(bool issuessful, std::function<void()> t_action);

private:
    TweenList allTweens;
};

/// A cake's shape: the fractions of its outline at which its pieces break off, one piece at a time.
class SugarCakeMainController : public Component {
public:
    std::vector<float> m_PerList;               ///< ascending, one per piece
    std::vector<Ref<Object>> m_FragmentObjList; ///< the pieces, in the same order
    std::vector<Ref<SugerCakeSmallController>> m_FragmentCtrlList;
    std::map<int, Ref<SugerCakeSmallController>> m_ctrlDic;
    std::map<int, int> m_IsUsingDic; ///< the pieces already broken
    int m_logBeforIndex = -1;

    /// Breaks the first piece whose fraction the needle has reached and that still holds; true when one broke.
    bool onFragmentFunc(double t_value, bool issuessful, std::function<void()> t_action = {});
    /// How many pieces have broken.
    int BrokenCount() const { return static_cast<int>(m_IsUsingDic.size()); }

    void OnStart() override;
};

namespace ZR {

/// The ring that shows how much of a stroke's allowance has gone.
class CountDownController : public Component {
public:
    Ref<Image> m_UIProess;

    void onSetPlayerProessValue(float t_value);

    void OnCreate() override;
};

} // namespace ZR
} // namespace dawdle
