#include "bubble/popups/tutorial_info.h"

#include <algorithm>

namespace dawdle::TutorialInfo {
namespace {

using enum ArrowDirection;

Tutorial Card(int num, int step, const char* picture, const char* message, const char* title = "Check It!",
              const char* arrowType = "null") {
    return {num, step, "full", picture, title, message, arrowType, 0, None, false, {}, false, 1, true};
}

} // namespace

const std::vector<Tutorial>& tutorialsA() {
    static const std::vector<Tutorial> rows{
        {1, 0, "small", "", "", "拖动手指瞄准,\n然后松开发射!", "guide", 5.5, None, true, {}, false, 2, false},
        {1, 10, "small", "", "", "点击开启\nLuma宝箱!", "starbox", 3, LeftUp, false, {}, true, 3, true},
        {2, 0, "small", "", "", "从墙壁反弹\n来击中泡泡!", "guide2", 5.5, None, true, {}, false, 2, false},
        {3, 0, "small", "", "", "点击这里切换\n泡泡!", "switch", 2, None, true, {}, true, 4, true},
        Card(4, 0, "img_tuto_waterbomb", "当水弹消除,\n它们会炸掉周围的\n泡泡."),
        {5,
         0,
         "small",
         "",
         "",
         "消除相邻相同颜色的泡泡\n拯救小鸭子!",
         "point",
         -2,
         None,
         false,
         {{5, 6}, {1, 11}, {8, 11}},
         true,
         2,
         true},
        {7, 0, "small", "", "", "使20个以上\n泡泡掉落,\n就能获得炸弹!", "bomb", 2, Down, false, {}, true, 3, true},
        {7, 2, "small", "", "", "炸弹可以炸掉\n附近的泡泡!", "shooter", 2, None, false, {}, true, 3, true},
        {10,
         0,
         "small",
         "",
         "",
         "消除相邻的\n全部泡泡\n拯救大黄鸭!",
         "point",
         -2,
         None,
         false,
         {{9, 10}},
         true,
         2,
         true},
        {11, 0, "small", "", "", "连续7次\n消除泡泡,\n就能获得火箭!", "rocket", 2, Down, false, {}, true, 3, true},
        {11, 4, "small", "", "", "火箭会撞掉\n直线上的所有东西", "shooter", 2, None, false, {}, true, 3, true},
        Card(12, 0, "img_tuto_copybubble", "白色泡泡会变成\n相邻被消除泡泡的颜色."),
        {14,
         0,
         "small",
         "",
         "",
         "彩色泡泡解锁.\n在本关允许\n无限次试用.",
         "rainbow",
         2,
         Down,
         false,
         {},
         true,
         2,
         true},
        Card(14, 5, "img_tuto_rainbow", "彩虹泡泡可以\n匹配所有颜色!", "New item!"),
        {14, 6, "small", "", "", "别忘了\n使用道具!", "rainbow", 2, Down, false, {}, true, 2, true},
        Card(17, 0, "img_tuto_ball", "使用任何泡泡击中皮球\n就能破坏它们."),
        {19,
         0,
         "small",
         "",
         "",
         "解锁闪电泡泡.\n在本关允许\n无限次试用.",
         "lightning",
         2,
         Down,
         false,
         {},
         true,
         2,
         true},
        Card(19, 5, "img_tuto_lightning", "闪电泡泡可以\n移除整行的泡泡!", "New item!", "lightning"),
        {19, 6, "small", "", "", "别忘了\n使用道具!", "lightning", 2, Down, false, {}, true, 2, true},
        Card(22, 0, "img_tuto_brick", "砖块无法被消除.\n试着使它们掉落!"),
        Card(31, 0, "img_tuto_rope", "绳子可以支撑其他\n泡泡. 消除绳子\n中心的泡泡!"),
        Card(51, 0, "img_tuto_spike", "粉色尖刺会\n消除任何触碰到的\n不匹配的泡泡."),
        Card(71, 0, "img_tuto_fusionbubble", "混色泡泡必须\n被匹配两次."),
        Card(91, 0, "img_tuto_honey", "蜂蜜可以被\n相同颜色移除."),
        Card(111, 0, "img_tuto_sleepyspike", "当沉睡的尖刺苏醒,\n它们会消除任何触碰到的\n不匹配的泡泡."),
        Card(131, 0, "img_tuto_morphbubble", "变色泡泡会在\n每次动作后变色."),
        Card(151, 0, "img_tuto_toad", "当蛤蟆闭上嘴巴,\n你就无法匹配它."),
        Card(171, 0, "img_tuto_leaves", "击中或者匹配周围的叶子\n就能揭露隐藏区域."),
        Card(191, 0, "img_tuto_wing", "当翅膀掉落,\n它们会飞到其他地方.\n试着消除它们!"),
        Card(211, 0, "img_tuto_balloon", "避免击中\n标记为-1的气球."),
        Card(231, 0, "img_tuto_honeybee", "蜜蜂会在每次\n蜂蜜移动时遮挡泡泡."),
        Card(251, 0, "img_tuto_pinatas", "使用任何泡泡击中彩罐\n逐步破坏它!"),
        Card(271, 0, "img_tuto_ladybugs", "瓢虫会在每次\n叶子移动时遮挡泡泡."),
    };
    return rows;
}

const Tutorial* GetTutorial(int num, int step) {
    const auto found =
        std::ranges::find_if(tutorialsA(), [=](const Tutorial& row) { return row.num == num && row.step == step; });
    return found == tutorialsA().end() ? nullptr : &*found;
}

} // namespace dawdle::TutorialInfo
