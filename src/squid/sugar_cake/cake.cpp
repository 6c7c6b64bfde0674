/*
 * Breaks a cake's border piece by piece as the needle's progress passes the fractions in
 * m_PerList, and fills a ring-shaped gauge. SugarCakeMainController numbers its pieces in OnStart,
 * which must run before onFragmentFunc has any piece to move. A call that finds a piece due hands
 * it the caller's callback. The piece then slides to its resting place by a tween it owns and runs
 * the callback on arrival.
 */
#include "squid/sugar_cake/cake.h"

#include "engine/game_kit.h"

namespace dawdle {
namespace {

constexpr float kBrokenDepth = -0.4f; ///< where a broken piece comes to rest, below the cake
constexpr float kBreakSeconds = 0.3f;

} // namespace

void SugerCakeSmallController::onPlayFragmentationAniamtion(bool issuessful, std::function<void()> t_action) {
    if (!issuessful) {
        // The crack piece is played with true, so the hand-over goes one step deep. Without a
        // crack piece the callback is dropped.
        const auto crack = m_BabyFragmentObj ? m_BabyFragmentObj->Get<SugerCakeSmallController>() : nullptr;
        if (crack) crack->onPlayFragmentationAniamtion(true, std::move(t_action));
        return;
    }
    const Vec3 rest{m_SeparatePosition.x, kBrokenDepth, m_SeparatePosition.z};
    allTweens.Add(Tween::LocalMove(object, rest, kBreakSeconds).Easing(Ease::OutQuint))
        .OnComplete(allTweens, [action = std::move(t_action)] {
            // Calling an empty std::function throws, and empty is what onFragmentFunc passes by
            // default.
            if (action) action();
        });
}

void SugarCakeMainController::OnStart() {
    for (int k = 0; k < std::ssize(m_FragmentObjList); ++k) {
        const auto piece = m_FragmentObjList[k] ? m_FragmentObjList[k]->Get<SugerCakeSmallController>() : nullptr;
        if (!piece) continue;
        piece->onInitSugerCakeData(k);
        m_ctrlDic[k] = piece;
        m_FragmentCtrlList.push_back(piece);
    }
}

bool SugarCakeMainController::onFragmentFunc(double t_value, bool issuessful, std::function<void()> t_action) {
    for (int k = 0; k < std::ssize(m_PerList); ++k) {
        // The fractions ascend, so the first one ahead of the needle ends the search. With 0.1,
        // 0.25 and 0.4 and the needle at 0.3, two calls break pieces 0 and 1 and a third returns
        // false.
        if (m_PerList[k] > t_value) return false;
        if (m_IsUsingDic.contains(k)) continue;
        m_IsUsingDic[k] = 1;
        m_logBeforIndex = k;
        if (k < std::ssize(m_ctrlDic)) {
            if (const auto found = m_ctrlDic.find(k); found != m_ctrlDic.end() && found->second)
                found->second->onPlayFragmentationAniamtion(issuessful, std::move(t_action));
        }
        return true;
    }
    return false;
}

namespace ZR {

void CountDownController::OnCreate() {
    if (const auto ring = object->Find("proess")) m_UIProess = ring->Get<Image>();
}

void CountDownController::onSetPlayerProessValue(float t_value) {
    if (m_UIProess) m_UIProess->fillAmount = t_value;
}

} // namespace ZR

REGISTER_COMPONENT(SugerCakeSmallController, m_SeparatePosition, m_BabyFragmentObj, ID, m_IsReadyFragmentation);
REGISTER_COMPONENT(SugarCakeMainController, m_PerList, m_FragmentObjList, m_logBeforIndex, BrokenCount);
REGISTER_COMPONENT(ZR::CountDownController, m_UIProess);

} // namespace dawdle
