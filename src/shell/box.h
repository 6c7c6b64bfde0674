#pragma once

// What a game or a toy may call of the box, in one include: the box's language, the phone's motor, whether rewarded
// videos play, the test switches that games obey, the scene that every way home goes to, and the two sound players
// and the toolkit that the games share (`MyAudios`, `GestoreSuoni`, `MyTool`, `TweenList`, `SeenTouches`). With
// `engine/game_kit.h` it is all that most games include.
//
// The functions only read the box: the switches stay `MyGameManager`'s (`shell/game_manager.h`), where the menu and
// an edition set them, and a test sets them there too. A game's calls back into the menu (the party games' result
// and revive screens, the toy shelf's restart, the calculator's keys) are the shell's own operations: include their
// headers where they are used.
#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "shell/audios.h"
#include "shell/tool.h"
#include "shell/toy_sounds.h"

namespace dawdle::Box {

/// Whether the box speaks Chinese; otherwise it speaks English.
bool IsChinese();
/// Runs the phone's motor for that long, only while the player's vibration switch is on.
void Vibrate(int milli);
/// Whether a rewarded video plays at all. Without ads, what one would pay for is paid at once, so nothing that offers
/// it shows a camera.
bool VideosPlay();
/// Plays a rewarded video; with ads off it succeeds at once. The callbacks are skipped if `owner` has gone by the end.
void ShowVideoAd(Lifetime owner, std::function<void()> onSuccess, std::string succeedMsgCn, std::string succeedMsgEn,
                 std::function<void()> onFail = {});
/// Runs the first on Android and the second on the web; neither elsewhere.
void RunFun_android_weChat(const std::function<void()>& androidFun, const std::function<void()>& weChatFun);
/// The scene that every way home loads.
std::string curMainSceneName();

// Switches for trying the games out, set in a test build or an edition.
/// For looking at the figures: each party game's player wears the test figure and no revive screen comes.
bool isTestCharacetrMode();
/// The player cannot be hit.
bool isWuDi();
/// The party games' clocks are very long.
bool isSetYouYuGameTime();
/// The party games' countdowns end nothing.
bool isYouYuGameLongTime();
/// The obstacle race hides its map.
bool isHideKuPaoMap();
/// The space key wins a party game.
bool OpenQuickClearance_youYuGame();

} // namespace dawdle::Box
