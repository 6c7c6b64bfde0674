/*
 * Holds the shooter's lessons as one table, where each row is keyed by a level and a moment within
 * that level. Card and Box build the two kinds of row and fill in the fields that their kind does
 * not use, so the table lists just what differs. tutorialsA builds the table when it is first
 * asked for, and GetTutorial searches it and hands out a pointer into it. Callers therefore share
 * the rows and own none of them.
 */
#include "bubble/popups/tutorial_info.h"

#include <algorithm>
#include <string_view>

namespace dawdle::TutorialInfo {
namespace {

using enum ArrowDirection;

/// A card. Its title is written in English and its message in Chinese, each with its translation.
Tutorial Card(int num, int step, const char* picture, const char* message, const char* messageEn,
              const char* title = "Check It!", const char* arrowType = "null") {
    // The Chinese title is derived from the English one, so a title other than "New item!" gets
    // the wording for "Check It!". The string_view makes this a comparison of text; two const char
    // pointers would compare addresses.
    const char* titleZh = std::string_view(title) == "New item!" ? "新道具！" : "看一看！";
    // The values are matched to Tutorial's members by position, so a member added or moved there
    // must be added or moved here and in Box too. A card has no arrow, finger, lit cells or
    // spotlights, and it dims the screen.
    return {num,  step,  "full", picture, title, message, arrowType, 0,
            None, false, {},     false,   1,     true,    messageEn, titleZh};
}

/// A speech box, in Chinese with its English.
Tutorial Box(int num, int step, const char* message, const char* messageEn, const char* arrowType, float posY,
             ArrowDirection direction, bool isFinger, bool isMask, int maskSize, bool isShowBg,
             std::vector<Point> points = {}) {
    // The picture and title stay empty, and titleZh, being last and left out, keeps its empty
    // default. The points are a by-value parameter, so they are moved into the row without a
    // second copy.
    return {num,       step,     "small",           "",     "",       message,  arrowType, posY,
            direction, isFinger, std::move(points), isMask, maskSize, isShowBg, messageEn};
}

} // namespace

// The static is filled on the first call and lives until the program ends. It is const and never
// resized, which is what keeps the pointers from GetTutorial valid.
const std::vector<Tutorial>& tutorialsA() {
    // Each pair of num and step occurs once. The search stops at the first match, so a second row
    // with the same pair would never be shown. A level may have several moments: level 14 has rows
    // for steps 0, 5 and 6.
    static const std::vector<Tutorial> rows{
        Box(1, 0, "拖动手指瞄准，\n然后松开发射！", "Drag to aim,\nthen let go to shoot!", "guide", 5.5, None, true,
            false, 2, false),
        Box(1, 10, "点击开启\n宝箱！", "Tap to open\nthe treasure box!", "starbox", 3, LeftUp, false, true, 3, true),
        Box(2, 0, "从墙壁反弹\n来击中泡泡！", "Bounce off the wall\nto reach the bubbles!", "guide2", 5.5, None, true,
            false, 2, false),
        Box(3, 0, "点击这里切换\n泡泡！", "Tap here to\nswap bubbles!", "switch", 2, None, true, true, 4, true),
        Card(4, 0, "img_tuto_waterbomb", "当水弹消除，\n它们会炸掉周围的\n泡泡。",
             "Pop a water bomb\nto burst the bubbles\naround it."),
        Box(5, 0, "消除相邻相同颜色的泡泡\n拯救小鸭子！", "Pop bubbles of one colour\nto rescue the ducklings!",
            "point", -2, None, false, true, 2, true, {{5, 6}, {1, 11}, {8, 11}}),
        Box(7, 0, "使20个以上\n泡泡掉落，\n就能获得炸弹！", "Drop 20 bubbles\nor more\nto earn a bomb!", "bomb", 2,
            Down, false, true, 3, true),
        Box(7, 2, "炸弹可以炸掉\n附近的泡泡！", "The bomb blows up\nthe bubbles nearby!", "shooter", 2, None, false,
            true, 3, true),
        Box(10, 0, "消除相邻的\n全部泡泡\n拯救大黄鸭！", "Pop every bubble\naround Mother Duck\nto free her!", "point",
            -2, None, false, true, 2, true, {{9, 10}}),
        Box(11, 0, "连续7次\n消除泡泡，\n就能获得火箭！", "Pop 7 times\nin a row\nto earn a rocket!", "rocket", 2, Down,
            false, true, 3, true),
        Box(11, 4, "火箭会撞掉\n直线上的所有东西", "The rocket smashes\neverything in its path!", "shooter", 2, None,
            false, true, 3, true),
        Card(12, 0, "img_tuto_copybubble", "白色泡泡会变成\n相邻被消除泡泡的颜色。",
             "White bubbles copy\nthe colour that pops\nnext to them."),
        Box(14, 0, "彩色泡泡解锁。\n在本关允许\n无限次试用。",
            "Rainbow bubble unlocked!\nUse it freely\nall this level.", "rainbow", 2, Down, false, true, 2, true),
        Card(14, 5, "img_tuto_rainbow", "彩虹泡泡可以\n匹配所有颜色！", "A rainbow bubble\nmatches any colour!",
             "New item!"),
        Box(14, 6, "别忘了\n使用道具！", "Don't forget\nyour booster!", "rainbow", 2, Down, false, true, 2, true),
        Card(17, 0, "img_tuto_ball", "使用任何泡泡击中皮球\n就能破坏它们。",
             "Hit a beach ball with\nany bubble to burst it."),
        Box(19, 0, "解锁闪电泡泡。\n在本关允许\n无限次试用。",
            "Lightning bubble unlocked!\nUse it freely\nall this level.", "lightning", 2, Down, false, true, 2, true),
        Card(19, 5, "img_tuto_lightning", "闪电泡泡可以\n移除整行的泡泡！", "A lightning bubble\nclears a whole row!",
             "New item!", "lightning"),
        Box(19, 6, "别忘了\n使用道具！", "Don't forget\nyour booster!", "lightning", 2, Down, false, true, 2, true),
        Card(22, 0, "img_tuto_brick", "砖块无法被消除。\n试着使它们掉落！", "Blocks never pop.\nTry to drop them!"),
        Card(31, 0, "img_tuto_rope", "绳子可以支撑其他\n泡泡。消除绳子\n中心的泡泡！",
             "Ropes hold bubbles up.\nPop the one\nin the middle!"),
        Card(51, 0, "img_tuto_spike", "粉色尖刺会\n消除任何触碰到的\n不匹配的泡泡。",
             "Pink spikes burst\nany unmatched bubble\nthat touches them."),
        Card(71, 0, "img_tuto_fusionbubble", "混色泡泡必须\n被匹配两次。", "Mixed bubbles must\nbe matched twice."),
        Card(91, 0, "img_tuto_honey", "蜂蜜可以被\n相同颜色移除。", "Match the colour inside\nto clear the honey."),
        Card(111, 0, "img_tuto_sleepyspike", "当沉睡的尖刺苏醒，\n它们会消除任何触碰到的\n不匹配的泡泡。",
             "Once awake, spikes burst\nany unmatched bubble\nthey touch."),
        Card(131, 0, "img_tuto_morphbubble", "变色泡泡会在\n每次动作后变色。",
             "These bubbles change\ncolour after every move."),
        Card(151, 0, "img_tuto_toad", "当蛤蟆闭上嘴巴，\n你就无法匹配它。",
             "You cannot match a frog\nwhile its mouth is shut."),
        Card(171, 0, "img_tuto_leaves", "击中或者匹配周围的叶子\n就能揭露隐藏区域。",
             "Hit leaves or match\nbeside them to see\nwhat they hide."),
        Card(191, 0, "img_tuto_wing", "当翅膀掉落，\n它们会飞到其他地方。\n试着消除它们！",
             "Dropped wings\nfly elsewhere.\nTry to pop them!"),
        Card(211, 0, "img_tuto_balloon", "避免击中\n标记为-1的气球。", "Keep clear of\nballoons marked -1."),
        Card(231, 0, "img_tuto_honeybee", "蜜蜂会在每次\n蜂蜜移动时遮挡泡泡。",
             "Bees cover a bubble in\nhoney after every move."),
        Card(251, 0, "img_tuto_pinatas", "使用任何泡泡击中彩罐\n逐步破坏它！",
             "Hit a pinata with\nany bubble to break it\nbit by bit!"),
        Card(271, 0, "img_tuto_ladybugs", "瓢虫会在每次\n叶子移动时遮挡泡泡。",
             "Ladybirds cover a bubble\nin leaves every move."),
    };
    return rows;
}

// Both numbers must match exactly, with no fallback to a nearby step: (14, 5) gives the rainbow
// card, while (14, 1) gives null. Callers need to test for null before they read the row.
const Tutorial* GetTutorial(int num, int step) {
    // A linear search is enough for a few dozen rows, and it does not depend on their order.
    const auto found =
        std::ranges::find_if(tutorialsA(), [=](const Tutorial& row) { return row.num == num && row.step == step; });
    // Dereferencing the iterator and taking the address turns it into a plain pointer to the row
    // inside the static table, not to a copy.
    return found == tutorialsA().end() ? nullptr : &*found;
}

} // namespace dawdle::TutorialInfo
