/*
 * Prepares the field in two stages. OnCreate looks up the scene's objects and hides what belongs
 * to the running game; onInitData then takes the difficulty's row from the table and places the
 * player, the computer racers, the start line and the obstacles. The order matters, because the
 * racers are placed around the player and the obstacles are drawn from the start line's position.
 */
#include "engine/device/settings.h"
#include "engine/ui/button.h"
#include "shell/box.h"
#include "squid/common/run.h"
#include "squid/common/squid_content.h"
#include "squid/common/words.h"
#include "squid/red_light/field_layout.h"
#include "squid/red_light/wooden_man.h"

namespace dawdle {
namespace {

constexpr float kFigureScale = 0.02f;
constexpr float kStartLineAhead = 50;
constexpr float kLongClock = 40000;
// An index into the list of figures left for the computer racers, not a figure's number.
constexpr std::size_t kTestFigureIndex = 4;

std::vector<int> FiguresOtherThan(int playerFigure) {
    std::vector<int> numbers;
    for (int number = 1; number <= SquidContent::kFigureCount; ++number) {
        // Numbers for which there is no figure are left out as well, so the list may be shorter
        // than kFigureCount - 1, or empty.
        if (number != playerFigure && SquidContent::Figure(number)) numbers.push_back(number);
    }
    return numbers;
}

} // namespace

void WoodenManController::OnCreate() {
    FontLibraryController::onInitFontLibrary(FontLibraryController::BoxLanguage());
    OrrinFramework::LoadConfigData::_Map_level1_obstacleManager.Loaded();
    onInitNodeData();
    if (const auto screen = squicGame_fuHuoUI::Instance()) screen->woodenManController = this;
}

void WoodenManController::onInitNodeData() {
    player = object->Find("Player")->Get<PlayerController>();
    player->onInitRoleData(0, this);
    camera = object->Find("Main Camera")->Get<CameraMove>();
    head = object->Find("Boss_MuTouRen/Boss_01/head");
    // The doll starts out facing the field, and the first step of its cycle turns it away.
    head->SetLocalEuler({0, 180, 0});
    for (const auto& child : object->Find("weapon")->Children()) {
        const auto turret = child->Get<ZR::BatteryController>();
        if (!turret) continue;
        // The id is the place among all children, while onShootMoveRole picks by place in the
        // list. The two differ once a child without a BatteryController has been skipped.
        turret->onInitBatteryData(child->SiblingIndex());
        m_allBatteryCtrlList.push_back(turret);
    }

    const auto canvas = object->Find("GameCanvas");
    warning = canvas->Find("warnImg");
    signs = canvas->Find("tipparent");
    stopSign = signs->Find("stop");
    secondCountdown = signs->Find("daojishi/proess")->Get<Image>();
    operationHint = canvas->Find("TipOperation");
    playerMarker = canvas->Find("player");
    for (const auto& hidden : {warning, stopSign, operationHint, playerMarker}) hidden->SetActive(false);

    clockText = canvas->Find("tip/remaintime")->Get<Text>();
    clockText->SetText(ClockText(m_TotalTime));
    racersText = canvas->Find("remainperson")->Get<Text>();
    ShowRacersLeft(m_TotalRoleCount);
    startButton = canvas->Find("Bt_StartGame");
    startButton->Get<Button>()->onClick.Subscribe(this, [this] { onClickStartGameCB(); });
    startButton->SetActive(true);
}

void WoodenManController::onInitData(int t_difficult, Result t_winAction, Result t_loseAciton) {
    if (const auto run = SquidGameController::Instance()) run->onSetComnonUIState(true, false);
    onInitAction(std::move(t_winAction), std::move(t_loseAciton));
    givenDifficulty = t_difficult;
    auto& table = OrrinFramework::LoadConfigData::_Map_level1Manager;
    const auto row = TakeRow(table, t_difficult);
    // Without a row no racers or obstacles are placed, and the times keep their defaults.
    if (!row) return;
    t_CurrentDifficultyIndex = table.ClampIndex(t_difficult);
    m_CurrentMap_level1Data = *row;
    m_InitSafeTime = m_safeTime = static_cast<float>(row->level_turnhead_time);
    // Both values are shares of the first green light: a turn time of 4 with shares of 0.2 and
    // 0.25 gives steps of 0.8 s and a shortest light of 1 s.
    m_DiminishingSafeTimeInterval = row->level_time_percent * m_InitSafeTime;
    m_MinsafeTime = row->level_turnhead_time_percent_min * m_InitSafeTime;
    // The player starts on the negative side: a distance of 200 gives z = -200, and the start line
    // then lies 50 ahead at -150.
    m_diffDistanceZ = static_cast<float>(-row->level_distance);

    onInitPlayerPositon();
    const Vec3 line = lineStart->Position();
    lineStart->SetPosition({line.x, line.y, m_diffDistanceZ + kStartLineAhead});
    SetZhangAis();
    if (Box::isSetYouYuGameTime()) m_TotalTime = kLongClock;
    ShowLight(true);
}

void WoodenManController::onInitPlayerPositon() {
    const int chosen = Settings::GetInt("playerModelID", SquidContent::kPlayerFigure);
    // A saved choice that has no figure falls back on the default one.
    const int figure = SquidContent::Figure(chosen) ? chosen : SquidContent::kPlayerFigure;
    LoadPlayerModel(figure);
    // Moved before the others are placed, since their places are drawn from this position.
    player->object->SetPosition({0, player->object->Position().y, m_diffDistanceZ});
    m_allRoleList = {player};
    onInitEnemyPositon(figure);
    // Counts the racers that found a place, which may be fewer than m_TotalRoleCount.
    ShowRacersLeft(static_cast<int>(m_allRoleList.size()));
    for (const auto& hidden : {signs, clockText->object, racersText->object}) hidden->SetActive(false);
}

void WoodenManController::LoadPlayerModel(int number) {
    SquidContent::PlaceFigure(number, playerModelPar, kFigureScale);
    player->InitAnimator();
}

void WoodenManController::onInitEnemyPositon(int playerFigure) {
    const std::vector<int> figures = FiguresOtherThan(playerFigure);
    if (figures.empty()) return;
    std::vector<Vec3> m_allRoleVecList{player->object->Position()};
    for (int id = 1; id < m_TotalRoleCount; ++id) {
        const auto place = RedLightField::DrawRacerPlace(player->object->Position(), m_allRoleVecList);
        // A racer for whom no place is found is left out, so the ids can have gaps and need not
        // match places in m_allRoleList.
        if (!place) continue;
        const auto racer = Instantiate(prefabEnemy, *place, {}, object)->Get<PlayerController>();
        racer->object->SetActive(true);
        // The figures are dealt out in turn: with five of them, ids 1 to 5 take indices 0 to 4 and
        // id 6 starts again at 0. The remainder also keeps the test index within a shorter list.
        racer->modelId = figures[(Box::isTestCharacetrMode() ? kTestFigureIndex : id - 1) % figures.size()];
        SquidContent::PlaceFigure(racer->modelId, racer->object->Find(kFigureAnchor), kFigureScale);
        racer->InitAnimator();
        racer->onInitRoleData(id, this);
        m_allRoleList.push_back(racer);
    }
}

void WoodenManController::SetZhangAis() {
    // Goes by the difficulty as given, and by the clamped one only if none was given. Without a
    // count the groups stay as the scene has them.
    const auto groupCount = RedLightField::ObstacleGroupsAt(givenDifficulty.value_or(t_CurrentDifficultyIndex));
    if (!groupCount) return;

    std::vector<Ref<Object>> obstacles;
    for (int index = 0; const auto& group : {obstacle_level_1, obstacle_level_2, obstacle_level_3}) {
        // A count of 2 switches on the first two groups and switches off the third, whose stones
        // and trees are then not collected.
        group->SetActive(index++ < *groupCount);
        if (!group->ActiveSelf()) continue;
        for (const char* kind : {"Stones", "Trees"}) {
            std::ranges::copy(group->Find(kind)->Children(), std::back_inserter(obstacles));
        }
    }
    std::vector<Vec3> taken;
    for (const auto& obstacle : obstacles) {
        // Listed before a place is drawn, so allTrees can also hold trees that are switched off
        // just below for want of one.
        if (obstacle->name.find("Tree") != std::string::npos) player->allTrees.push_back(obstacle);
        const auto place = RedLightField::DrawObstaclePlace(lineStart->Position().z, obstacle->Position().y, taken);
        obstacle->SetActive(place.has_value());
        if (place) obstacle->SetPosition(*place);
    }
}

} // namespace dawdle
