/*
 * Forwards each call to MyGameManager and keeps no state of its own, so a switch changed there
 * shows at the next call. The manager's header is included here and not named in box.h.
 */
#include "shell/box.h"

#include <utility>

#include "shell/game_manager.h"

namespace dawdle::Box {

bool IsChinese() {
    return MyGameManager::IsChinese();
}
void Vibrate(int milli) {
    MyGameManager::Vibrate(milli);
}
bool VideosPlay() {
    return MyGameManager::VideosPlay();
}
void ShowVideoAd(Lifetime owner, std::function<void()> onSuccess, std::string succeedMsgCn, std::string succeedMsgEn,
                 std::function<void()> onFail) {
    // The callbacks and messages arrive by value and are moved on, which spares a second copy.
    MyGameManager::ShowVideoAd(owner, std::move(onSuccess), std::move(succeedMsgCn), std::move(succeedMsgEn),
                               std::move(onFail));
}
void RunFun_android_weChat(const std::function<void()>& androidFun, const std::function<void()>& weChatFun) {
    MyGameManager::RunFun_android_weChat(androidFun, weChatFun);
}
std::string curMainSceneName() {
    return MyGameManager::curMainSceneName();
}

bool isTestCharacetrMode() {
    // This and the functions below read the manager's static switches afresh, so a caller that
    // needs one steady value during a game must keep it itself.
    return MyGameManager::isTestCharacetrMode;
}
bool isWuDi() {
    return MyGameManager::isWuDi;
}
bool isSetYouYuGameTime() {
    return MyGameManager::isSetYouYuGameTime;
}
bool isYouYuGameLongTime() {
    return MyGameManager::isYouYuGameLongTime;
}
bool isHideKuPaoMap() {
    return MyGameManager::isHideKuPaoMap;
}
bool OpenQuickClearance_youYuGame() {
    return MyGameManager::OpenQuickClearance_youYuGame;
}

} // namespace dawdle::Box
