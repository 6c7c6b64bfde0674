#pragma once

#include <array>
#include <span>
#include <string_view>

/// The bubble shooter's constant tables.
namespace dawdle::Common {

inline constexpr int REPEAT_REWARD_LEVEL = 10; ///< levels per clear box
inline constexpr int STAR_COLLECT_COUNT = 20;  ///< stars per star box

/// The daily challenges. Like the tables below they go by weekday, from Sunday.
enum class CHALLENGE_NAME { Green, Red, Star3, Blue, Remain, Yellow, FirstClear };

using WeekTexts = std::array<std::string_view, 7>;
inline constexpr WeekTexts CHALLENGE_SPRITE{"img_bbls_green", "img_bbls_red",    "img_3stars",      "img_bbls_blue",
                                            "img_50moves",    "img_bbls_yellow", "img_firstattempt"};
inline constexpr WeekTexts CHALENGE_TITLE{"Green Leaf", "Red Heart",    "3 Star",     "Blue Cloud",
                                          "50 Moves",   "Yellow Petal", "1st Attempt"};
inline constexpr WeekTexts CHALLENGE_DESC{
    "Pop 100 Green Bubbles!",
    "Pop 100 Red Bubbles!",
    "Win 5 levels with 3 Star!",
    "Pop 100 Blue Bubbles!",
    "Get a total of 50\nremaining moves!",
    "Pop 100 Yellow Bubbles!",
    "Win 5 levels\nin your first attempt.",
};
/// The same in Chinese.
inline constexpr WeekTexts CHALLENGE_TITLE_ZH{"绿叶", "红心", "三星", "蓝云", "五十步", "黄花瓣", "一次过关"};
inline constexpr WeekTexts CHALLENGE_DESC_ZH{
    "消除 100 个绿色泡泡！", "消除 100 个红色泡泡！", "以三星通过 5 关！",     "消除 100 个蓝色泡泡！",
    "累计剩余 50 步！",      "消除 100 个黄色泡泡！", "一次就通过 5 个关卡。",
};
inline constexpr std::array CHALLENGE_TARGET{100, 100, 5, 100, 50, 100, 5};
inline constexpr std::array CHALLENGE_REWARD{30, 30, 30, 30, 30, 30, 30}; ///< coins
inline constexpr WeekTexts CHALLENGE_ICON_SPRITE{"btn_bbl_green",   "btn_bbl_red",    "btn_stars", "btn_bbl_blue",
                                                 "btn_bbl_50moves", "btn_bbl_yellow", "btn_trophy"};
inline constexpr WeekTexts CHALLENGE_PROGRESS_ICON_SPRITE{"icon_bble_green", "icon_bble_red", "icon_3stars",
                                                          "icon_bble_blue",  "icon_50moves",  "icon_bble_yellow",
                                                          "icon_1stattempt"};

// The chance in percent that the shooter is dealt a colour of the board's open edge. The middle entry is for no
// streak; those before it are for levels lost in a row, those after it for levels won in a row.
inline constexpr std::array OUTLINE_SHOOTER_PERCENT_A{100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0};
inline constexpr std::array OUTLINE_SHOOTER_PERCENT_B{80, 70, 50, 50, 50, 30, 0};
inline constexpr std::array OUTLINE_SHOOTER_PERCENT_C{100, 100, 100, 100, 100, 50, 0};
// The level, counted from 1, from which that chance applies. Before it the help is always given.
inline constexpr int OUTLINE_ADJUST_LEVEL_A = 51;
inline constexpr int OUTLINE_ADJUST_LEVEL_BC = 31;
/// The settings key of the streak.
inline constexpr std::string_view kStreakKey = "VICTORY_COUNT";

/// How a level data set helps the player.
struct ShooterAssist {
    std::span<const int> percents;
    int firstLevel = 0;
};

constexpr ShooterAssist AssistOf(std::string_view dataSet) {
    if (dataSet == "qotraA") return {OUTLINE_SHOOTER_PERCENT_A, OUTLINE_ADJUST_LEVEL_A};
    if (dataSet == "qotraB") return {OUTLINE_SHOOTER_PERCENT_B, OUTLINE_ADJUST_LEVEL_BC};
    return {OUTLINE_SHOOTER_PERCENT_C, OUTLINE_ADJUST_LEVEL_BC};
}

} // namespace dawdle::Common
