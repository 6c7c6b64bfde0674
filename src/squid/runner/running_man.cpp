/*
 * Runs the course and the boss fight, from the stage's tables to the reported result. initGameData
 * fills the static settings, has initItem lay out the course from pooled items and then gives the
 * player its first health. startShowFightFront brings both fighters and the camera to the meeting
 * place, where playerMoveEnd and BossMoveEnd each test the same health limit to decide whether a
 * fight starts. showGameSuccess and showGameFail both end in onGoResultCB, which reports once,
 * after a delay. Apart from this stand a light that renews its own flashes and a wall that blinks
 * away.
 */
#include "squid/runner/running_man.h"

#include <charconv>

#include "engine/core/registry.h"
#include "squid/common/common_zr.h"
#include "squid/common/run.h"
#include "squid/runner/fighters.h"
#include "squid/runner/screens.h"

namespace dawdle {
namespace {

constexpr float kLineLength = 5;
constexpr Vec3 kCourseShift{0, 0, -80};
constexpr float kApproachSeconds = 2;
constexpr Vec3 kFacingBoss{0, 0, -2.5f};
constexpr Vec3 kFightCameraPosition{6.73f, 2.66f, 155.73f}, kFightCameraAngles{0, -55, 0};
constexpr Vec3 kLastCameraAngles{0, -35, 0};
constexpr float kResultDelay = 3;
constexpr Color kFlash{1, 1, 1, 1}, kDim{0.5f, 0.5f, 0.5f, 1};
constexpr float kFlashUp = 0.2f, kFlashDown = 0.4f;
constexpr int kLeastPause = 8, kMostPause = 9; ///< whole seconds between flashes
constexpr float kBlinkSeconds = 0.3f;

// The whole text has to be a number: for "2a" from_chars reads 2 but stops short of the text's
// end, so the result is none. Empty text and a value too large for int give none too.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

// The view points into the row and is valid only as long as the row is; initGameData copies it
// into a string at once. A stage outside 1 to 6 gives an empty view, which initItem takes as a
// line without items.
std::string_view ColumnOf(const Config_runlevel& row, int stage) {
    switch (stage) {
        case 1:
            return row.level_run_prop_1;
        case 2:
            return row.level_run_prop_2;
        case 3:
            return row.level_run_prop_3;
        case 4:
            return row.level_run_prop_4;
        case 5:
            return row.level_run_prop_5;
        case 6:
            return row.level_run_prop_6;
        default:
            return {};
    }
}

template <class Row>
std::vector<Row> ListOfTable(TableManager<Row>& table) {
    return table.Loaded().GetList();
}

} // namespace

Ref<Object> pool::pop() {
    if (!listpool.empty()) {
        const auto item = listpool.front();
        listpool.erase(listpool.begin());
        return item;
    }
    return Instantiate(goPrefabs, goPrefabs->Parent());
}

void pool::push(Ref<Object> go) {
    // At most 10 items wait; one more is destroyed. A kept item goes back to the model's place but
    // isn't switched off here.
    if (std::ssize(listpool) >= poolCount) return Destroy(go);
    go->SetPosition(goPrefabs->Position());
    listpool.push_back(std::move(go));
}

void LightControl::OnCreate() {
    instance = this;
    light = object->Get<Light>();
}

void LightControl::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void LightControl::startLight() {
    if (std::exchange(isStartLight, true)) return;
    nextLight();
}

void LightControl::nextLight() {
    // isLighting keeps two cycles from overlapping: after stopLight and a quick startLight the old
    // cycle is still under way, so this returns and the old cycle's jgTimeEnd carries on.
    // stopLight itself takes effect only here, once the current cycle has ended.
    if (!isStartLight || isLighting || !light) return;
    isLighting = true;
    const int pause = RandomInt(kLeastPause, kMostPause + 1);
    // Up to white, down to half grey, then a wait at that grey: with a pause of 8, one cycle takes
    // 0.2 + 0.4 + 8 = 8.6 seconds. Its end starts the next one with a newly drawn pause.
    cycle = Tween::Sequence(this)
                .Append(Tween::Field(light, light->color, kFlash, kFlashUp))
                .Append(Tween::Field(light, light->color, kDim, kFlashDown))
                .AppendInterval(static_cast<float>(pause))
                .OnComplete(this, [this] { jgTimeEnd(); });
}

void LightControl::jgTimeEnd() {
    isLighting = false;
    nextLight();
}

void Wall::OnCreate() {
    for (const auto& piece : object->Children()) {
        if (const auto renderer = piece->Get<MeshRenderer>()) materials.push_back(renderer);
    }
}

void Wall::playDisappear() {
    for (const auto& piece : materials) {
        auto blink = Tween::Sequence(this);
        // Each piece has a sequence of its own, so all blink side by side. Five fades of 0.3
        // seconds take 1.5 seconds and end at alpha 0; the objects themselves stay active.
        for (const float alpha : {0.f, 1.f, 0.f, 1.f, 0.f}) blink.Append(Tween::Fade(piece, alpha, kBlinkSeconds));
    }
}

void RunningMan::OnCreate() {
    instance = this;
    for (const auto& kind : {item1, item2, item3, item4, item5}) {
        if (kind) kind->SetActive(false);
    }
    m_Player->SetActive(true);
    m_win_Player->SetActive(false);
    changeCamera(0);
}

void RunningMan::OnDestroy() {
    // Cleared only if it still points here, so that a newer course which has already taken the
    // place keeps it.
    if (instance == this) instance = nullptr;
}

void RunningMan::OnStart() {
    UIManage::Instance()->ShowStartUI(true);
    if (const auto light = LightControl::Instance()) light->startLight();
}

void RunningMan::initGameData(int t_diff, Result t_winAction, Result t_loseAciton) {
    if (const auto run = SquidGameController::Instance()) run->onSetComnonUIState(true, false);
    onInitAction(std::move(t_winAction), std::move(t_loseAciton));
    curStageIndex = t_diff;
    using OrrinFramework::LoadConfigData;
    m_Map_level6_List = ListOfTable(LoadConfigData::_Map_level6Manager);
    m_Map_level6_obstacle_List = ListOfTable(LoadConfigData::_Map_level6_obstacleManager);
    m_Config_runlevel_List = ListOfTable(LoadConfigData::_Config_runlevelManager);

    const auto row = TakeRow(LoadConfigData::_Map_level6Manager, curStageIndex - 1);
    if (!row) return;
    moveSpeed = row->level_mvspeed;
    initHp = row->level_init_life;
    minGold = row->level_gold_min;
    maxGold = row->level_gold_max;
    minHealth = row->level_health_want;
    playerDamage = row->level_init_player;
    bossDamage = row->level_init_boss;
    bossAttactMinJG = row->level_speed_boss_min;
    bossAttactMaxJG = row->level_speed_boss_max;
    bossMaxHp = row->level_health_boss;

    std::vector<std::string> lines;
    for (const auto& line : m_Config_runlevel_List) lines.emplace_back(ColumnOf(line, curStageIndex));
    initItem(lines);

    GameUI::Instance()->setTargetLine(minHealth);
    Player::Instance()->setCurHp(initHp);
}

// kind must be 1 to 5, since it becomes an index unchecked. The array holds pointers so that the
// caller gets the member list itself and not a copy.
std::vector<Ref<Object>>& RunningMan::ListOf(int kind) {
    std::array lists{&item1list, &item2list, &item3list, &item4list, &item5list};
    return *lists[kind - 1];
}

Ref<Object> RunningMan::ItemOf(int kind) const {
    return std::array{item1, item2, item3, item4, item5}[kind - 1];
}

Ref<Object> RunningMan::PlaceItem(int kind, std::optional<int> lane, int line) {
    const auto kindObject = ItemOf(kind);
    const auto items = kindObject ? kindObject->Get<pool>() : nullptr;
    if (!items) return nullptr;
    const auto item = items->pop();
    ListOf(kind).push_back(item);
    item->SetActive(true);
    // Lanes 1, 2 and 3 lie at x = -4, 0 and 4. Without a valid lane the item stays where the pool
    // left it.
    if (lane && *lane >= 1 && *lane <= 3) {
        item->SetPosition({static_cast<float>((*lane - 2) * itemJG), 0, kLineLength * static_cast<float>(line)});
    }
    item->SetParent(itemNode, Keep::World);
    return item;
}

void RunningMan::initItem(const std::vector<std::string>& lines) {
    Log::Info("m_Config_runlevel_List.Count == {}", lines.size());
    for (int line = 0; line < std::ssize(lines); ++line) {
        const std::string& content = lines[line];
        if (content == "0") break;
        if (content == "-1") continue;
        if (content == "4" || content == "5") {
            PlaceItem(content == "4" ? 4 : 5, 2, line);
            continue;
        }
        for (const auto& pair : Split(content, ';')) {
            const auto parts = Split(pair, '-');
            if (parts.size() != 2) continue;
            const auto lane = WholeNumber(parts[0]);
            const auto kind = WholeNumber(parts[1]);
            // Only the bad pair is skipped; the rest of the line still counts. The limits on kind
            // also keep the index in ListOf and ItemOf in range.
            if (!lane || !kind || *kind < 1 || *kind > 3) continue;
            PlaceItem(*kind, *lane, line);
        }
    }
    // Moved only after the items hang on it, so that one move carries the whole course. The items
    // are placed in world coordinates, so a node moved first would not shift them.
    itemNode->SetLocalPosition(kCourseShift);
}

void RunningMan::changeCamera(int type) {
    // Another type changes nothing; going on would switch all three cameras off.
    if (type < 0 || type > 2) return;
    const std::array cameras{mainCamera, fightCamera, endCamera};
    for (int index = 0; index < 3; ++index) cameras[index]->SetActive(index == type);
}

void RunningMan::startShowFightFront() {
    const auto player = Player::Instance();
    const auto boss = Boss::Instance();
    const Vec3 meeting = end_Pos->LocalPosition();
    allTweens.Add(Tween::LocalMove(m_Player, meeting + kFacingBoss, kApproachSeconds).OnComplete(this, [this] {
        playerMoveEnd();
    }));
    player->starRun();
    allTweens.Add(Tween::LocalMove(m_Boss, meeting, kApproachSeconds).OnComplete(this, [this] { BossMoveEnd(); }));
    boss->starRun();
    allTweens.Add(Tween::Sequence(this)
                      .Append(Tween::Move(fightCamera, kFightCameraPosition, kApproachSeconds))
                      .Join(Tween::Rotate(fightCamera, kFightCameraAngles, kApproachSeconds))
                      .OnComplete(this, [this] { cameraMoveEnd(); }));
}

void RunningMan::playerMoveEnd() {
    const auto player = Player::Instance();
    player->stopRun();
    player->fightWait();
    // Too little health leaves isFighting false and the fight screen unopened, while BossMoveEnd
    // has the boss strike its last blow. Health equal to minHealth is enough to fight.
    if (player->getCurHp() < minHealth) return Log::Info("血量不足直接失败");
    const auto screens = UIManage::Instance();
    screens->ShowGameUI(false);
    screens->ShowFightUI(true);
    FightUI::Instance()->setPlayerHp(player->getCurHp());
    FightUI::Instance()->setBossHp(bossMaxHp);
    isFighting = true;
}

void RunningMan::BossMoveEnd() {
    const auto boss = Boss::Instance();
    if (Player::Instance()->getCurHp() < minHealth) return boss->attack();
    boss->fightWait();
    boss->startFighting();
}

int RunningMan::getItemHp(int itemType) const {
    // Kinds count from 1 and rows from 0, so kind 1 reads the first row; a kind without a row
    // gives 0.
    const int index = itemType - 1;
    if (index < 0 || index >= std::ssize(m_Map_level6_obstacle_List)) return 0;
    return m_Map_level6_obstacle_List[index].level_run_health;
}

void RunningMan::playerLastAttack() {
    Boss::Instance()->stopFighting();
    Player::Instance()->attack();
}

void RunningMan::endTurnCamera() {
    allTweens.Add(Tween::Rotate(fightCamera, kLastCameraAngles, kApproachSeconds));
}

void RunningMan::showGameSuccess() {
    changeCamera(2);
    m_Player->SetActive(false);
    m_win_Player->SetActive(true);
    m_win_Player->Get<WinPlayer>()->playWin();
    UIManage::Instance()->ShowFightUI(false);
    onGoResultCB(true);
}

void RunningMan::showGameFail() {
    UIManage::Instance()->ShowFightUI(false);
    onGoResultCB(false);
}

void RunningMan::onGoResultCB(bool iswin) {
    // Only the first end reports; the fighters may ask again in every frame that their last pose stays.
    if (IsGameOver || std::exchange(m_ResultPending, true)) return;
    // Drawn once, before the delay; a loss or a missing row leaves it at 0.
    int gold = 0;
    if (iswin) {
        const auto row = OrrinFramework::LoadConfigData::_Map_level6Manager.RowAt(curStageIndex - 1);
        if (row) gold = CommonZR::onGetRandomNumber(row->level_gold_min, row->level_gold_max);
    }
    StartRoutine(DetimeFunc([this, iswin, gold] { onResultCB(iswin, gold); }, kResultDelay));
}

void RunningMan::playBossAttack() {
    Boss::Instance()->attack();
}

void RunningMan::playBossDead() {
    Boss::Instance()->dead();
}

void RunningMan::playGameEndAni(bool isWin) {
    if (isWin) return Player::Instance()->attack();
    Boss::Instance()->attack();
}

namespace {

/// The runner at its first stage; its end goes home.
const Opener runner = RunPieceOpener("squid_level_06", [](Ref<Object> piece, PartyGame::Result home) {
    piece->Get<RunningMan>()->initGameData(1, home, home);
});

} // namespace

REGISTER_COMPONENT(pool, goPrefabs);
REGISTER_COMPONENT(LightControl, isStartLight, isLighting);
REGISTER_COMPONENT(Wall, playDisappear);
REGISTER_DERIVED(RunningMan, ZR::BaseBeHaviour, mainCamera, fightCamera, endCamera, m_Player, m_win_Player, m_Boss,
                 end_Pos, item1, item2, item3, item4, item5, itemNode, item1list, item2list, item3list, item4list,
                 item5list, isFighting, getIsFighting, playBossAttack, playBossDead);

} // namespace dawdle
