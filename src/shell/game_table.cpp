// The box manager's table of game buttons.
#include <map>

#include "publisher/analytics.h"
#include "publisher/utils.h"
#include "shell/game_manager.h"

namespace dawdle {
namespace {

// One row for each button. The key ties a game's parts together: its template's name is built from
// it, and the played list and the unlocks are saved under it, so changing a key makes a player's
// saved record of that game unreachable.
struct GameButton {
    std::string_view key;
    std::string_view displayName;     ///< also its name in the game index; this, not the key, says what the game is
    // Empty for the bubble shooter alone, which has a scene, kShooterScene, in place of a
    // template.
    std::string_view prefix;          ///< of its template; names the bundle that holds it
    std::string_view reportName = {}; ///< where it is not the display name
};

// The order of the rows does not matter to the lookups, but a key must stand here only once, since
// the search stops at the first match.
constexpr GameButton kButtons[] = {
    {"enterGame_anJian", "按键", "ab1_"},
    {"enterGame_baHe", "拔河", "squid_"},
    {"enterGame_baiQiu", "摆球", "ab1_"},
    {"enterGame_boLiQiao", "玻璃桥", "squid_"},
    {"enterGame_caWu", "擦玻璃", "ab3_"},
    {"enterGame_chanYuan", "捡豆子", "ab2_"},
    {"enterGame_chiLun", "齿轮", "ab1_"},
    {"enterGame_cuiMian", "吃鸡", "ab3_"},
    {"enterGame_dianYin", "电音", "ab2_"},
    {"enterGame_feiBiao", "飞镖", "ab1_"},
    {"enterGame_fenBi", "涂鸦", "ab3_"},
    {"enterGame_geCao", "吃饼干", "ab2_"},
    {"enterGame_huaBan", "摘椰子", "ab2_"},
    {"enterGame_huaTong", "万花筒", "ab3_"},
    {"enterGame_jianPan", "计算器", "ab3_"},
    {"enterGame_jingXiang", "镜像画", "ab3_"},
    {"enterGame_jingZi", "井字棋", "ab2_"},
    {"enterGame_kaiGuan", "开关", "ab2_", "开关灯"},
    {"enterGame_kuPao", "酷跑", "squid_"},
    {"enterGame_laDeng", "蜡灯", "ab3_"},
    {"enterGame_laLian", "酒精灯", "ab3_"},
    {"enterGame_liangPian", "翻牌", "ab2_"},
    {"enterGame_linPian", "鳞片", "ab2_"},
    {"enterGame_maoBi", "接金豆", "ab3_"},
    {"enterGame_maoQiu", "毛球", "ab3_"},
    {"enterGame_miGong", "迷宫", "ab1_"},
    {"enterGame_moKuai", "甜品蛋糕", "ab3_"},
    {"enterGame_muKuai", "方块", "ab1_"},
    {"enterGame_muQin", "钢琴", "ab2_"},
    {"enterGame_muTouRen", "木头人", "squid_"},
    {"enterGame_paoMo", "泡膜", "ab1_"},
    {"enterGame_paoPao", "泡泡", "ab2_"},
    {"enterGame_dorIriZidu", "泡泡龙", ""},
    {"enterGame_pingTu", "拼图", "ab1_"},
    {"enterGame_qiQiao", "七巧", "ab2_", "七巧板"},
    {"enterGame_qiQiu", "气球", "ab3_"},
    {"enterGame_qiaoBo", "敲钵", "ab1_"},
    {"enterGame_qieCai", "切面包", "ab2_"},
    {"enterGame_shaDai", "拳击", "ab3_"},
    {"enterGame_shaiZi", "骰子", "ab3_"},
    {"enterGame_shengDan", "圣诞", "ab2_"},
    {"enterGame_shengYin", "声音", "ab1_"},
    {"enterGame_shiLaiMu", "史莱姆", "ab1_"},
    {"enterGame_shuBen", "抽红包", "ab2_"},
    {"enterGame_shuZi", "华容道", "ab1_"},
    {"enterGame_shuiLian", "池塘", "ab1_"},
    {"enterGame_taShi", "寿司", "ab2_"},
    {"enterGame_tanQiu", "尖叫球", "ab3_"},
    {"enterGame_tanZhu", "弹珠", "ab3_"},
    {"enterGame_tangBing", "糖饼", "squid_"},
    {"enterGame_taoYi", "陶艺", "ab1_"},
    {"enterGame_tieQiu", "铁球", "ab3_"},
    {"enterGame_touQiu", "见缝插针", "ab3_"},
    {"enterGame_tuAn", "填色", "ab1_"},
    {"enterGame_tuiQiu", "推球", "ab3_"},
    {"enterGame_tuoLuo", "风车", "ab1_"},
    {"enterGame_wanDou", "打火机", "ab3_"},
    {"enterGame_xiaoBi", "削黄瓜", "ab1_"},
    {"enterGame_xinFeng", "海洋球", "ab3_"},
    {"enterGame_xingKong", "星空", "ab2_"},
    {"enterGame_xueJing", "雪景", "ab2_"},
    {"enterGame_yaCheng", "压秤", "ab1_"},
    {"enterGame_yaGao", "灭火器", "ab2_"},
    {"enterGame_yaQiu", "解压球", "ab2_"},
    {"enterGame_yinLiao", "切水果", "ab3_"},
    {"enterGame_yingBi", "奖牌", "ab3_"},
    {"enterGame_yuGang", "捕鱼", "ab1_"},
    {"enterGame_yuYanQiu", "魔法锅", "ab2_"},
    {"enterGame_zhuZi", "风铃", "ab1_"},
};

// Compares the whole key, case included, and gives null for an unknown one. The pointer leads into
// the constant table, so it stays valid for the whole run.
const GameButton* Find(std::string_view key) {
    const auto found = std::ranges::find(kButtons, key, &GameButton::key);
    return found == std::end(kButtons) ? nullptr : found;
}

} // namespace

// An unknown key gives an empty name, not an error.
std::string MyGameManager::GetRealGameName(std::string_view btnGameName) {
    const GameButton* button = Find(btnGameName);
    return std::string(button ? button->displayName : "");
}

// Joins prefix and key: "enterGame_baHe" becomes "squid_enterGame_baHe". An unknown key comes back
// unchanged, as does the shooter's, whose prefix is empty.
std::string MyGameManager::GetTemplateName(std::string_view gameBtnName) {
    const GameButton* button = Find(gameBtnName);
    return fmt::format("{}{}", button ? button->prefix : "", gameBtnName);
}

// isSquidGame goes by template name, so the button key has to be turned into one first. With ads
// off, nothing is reported at all.
void MyGameManager::SmallGameReport(std::string_view btnGameName) {
    // The party games are reported by their results instead.
    if (!NqUtils::openAd || isSquidGame(GetTemplateName(btnGameName))) return;
    const GameButton* button = Find(btnGameName);
    // An unknown key is still reported, as a first start without a name, and leaves the counts
    // alone.
    if (!button) return NqGameAnalytics::GameStart(1, "");

    // Counts the starts of each game in memory, so the numbers begin again with each run. The map
    // holds views, not text, and therefore has to be indexed by the table's own key: the
    // argument's characters may be gone after the call.
    static std::map<std::string_view, int> starts;
    // The first start of "enterGame_kaiGuan" reports 1 with "开关灯", the second 2.
    // "enterGame_anJian" has no reportName and goes out as "按键".
    NqGameAnalytics::GameStart(++starts[button->key],
                               button->reportName.empty() ? button->displayName : button->reportName);
}

} // namespace dawdle
