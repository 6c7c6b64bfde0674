/*
 * Keeps the loading screen moving while it is shown: two riders, a row of dots and a bar that
 * follows the frame count, not the real loading. Each motion starts its successor and is held in
 * allTweens, so KillAll in OnDisable ends the chains.
 */
#include "shell/loading_screen.h"

#include "shell/localization.h"
#include "shell/tool.h"

namespace dawdle {
namespace {

constexpr float kDotSeconds = 0.3f;
constexpr int kDots = 3;
constexpr float kProgressPerFrame = 0.002f;
constexpr float kProgressLimit = 0.95f;

} // namespace

void ProjectLoadingUI::OnEnable() {
    progress->fillAmount = curProgress = 0;
    // Noted once only: on a later showing the riders may stand midway, and those places would be
    // taken for the marks.
    if (std::exchange(isFirstEnable, false)) {
        p1_start_worldPos = p1->Position();
        p2_start_worldPos = p2->Position();
        p3_start_worldPos = p3->Position();
    }
    p1->SetPosition(p1_start_worldPos);
    p2->SetPosition(p2_start_worldPos);
    // The riders set off one step apart, so while one goes from p2 to p1 the other goes from p3 to
    // p2.
    RideFromMiddle(p2);
    RideFromStart(p3);
    ShowDots(1);
}

void ProjectLoadingUI::RideFromStart(Ref<Object> rider) {
    rider->SetPosition(p3_start_worldPos);
    allTweens.Add(MyTool::TweenWorldMove(rider, p2_start_worldPos, oneStepTime, [=, this] { RideFromMiddle(rider); }));
}

void ProjectLoadingUI::RideFromMiddle(Ref<Object> rider) {
    allTweens.Add(MyTool::TweenWorldMove(rider, p1_start_worldPos, oneStepTime, [=, this] { RideFromStart(rider); }));
}

void ProjectLoadingUI::ShowDots(int count) {
    int number = 0;
    for (const auto& dot : MyGameManager::IsChinese() ? dians_cn : dians_en) dot->SetActive(++number <= count);
    // Counts 1, 2, 3 and then 3 % 3 + 1 = 1 again.
    MyTool::DelayToDo([this, count] { ShowDots(count % kDots + 1); }, kDotSeconds, allTweens);
}

void ProjectLoadingUI::OnStart() {
    ShowByLanguage(cnObjs, enObjs);
    logos->SetActive(!MyGameManager::isHideNewUI_Logo);
    if (!MyGameManager::IsChinese()) return;
    logos->Find("cn_TarnQuvel")->SetActive(MyGameManager::curLogoName == LogoName::TarnQuvel);
    logos->Find("cn_MirsoVenda")->SetActive(MyGameManager::curLogoName == LogoName::MirsoVenda);
}

void ProjectLoadingUI::OnFrame() {
    // Stops near 0.95, after about 475 frames.
    if (progress->fillAmount < kProgressLimit) progress->fillAmount = curProgress += kProgressPerFrame;
}

void ProjectLoadingUI::OnDisable() {
    allTweens.KillAll();
}

REGISTER_COMPONENT(ProjectLoadingUI, progress, p1, p2, p3, oneStepTime, cnObjs, enObjs, dians_cn, dians_en, logos);

} // namespace dawdle
