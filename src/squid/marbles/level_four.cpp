/*
 * Plays a round of marbles in which the player flicks marbles towards a scoring zone and wins by
 * having more in it than the enemy. StartGame picks the level's row, and the start button then
 * lays out the field from it, so StartGame has to come first. OnFrame turns a flick into a throw
 * and starts MoveCamera, which follows the marble and then either supplies the next one or settles
 * the result. GlassBaalCollider keeps both scores as marbles enter and leave. An empty select_ball
 * blocks throwing between turns, and IsStartGame blocks it outside the round.
 */
#include "squid/marbles/level_four.h"

#include "engine/game_kit.h"
#include "engine/physics3d/body3d.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "shell/box.h"
#include "squid/common/common_zr.h"
#include "squid/common/run.h"

namespace dawdle {
namespace {

constexpr float kWeakestThrow = 5;
constexpr int kThrowShake = 250, kScoreShake = 500;
constexpr float kStartDelay = 0.5f, kResultDelay = 1;
constexpr Vec3 kThrowView{45, 0, 0};

} // namespace

void DestroyObj::DestroyThis() {
    Destroy(object);
}

// The scores count the marbles lying in the zone now, not the hits: two in and one knocked out
// again leaves 1. Only the player's marbles give sound and a shake.
void GlassBaalCollider::OnTriggerEnter(const Contact3D& contact) {
    const auto& tag = contact.other->tag;
    const auto level = LevelFour::instance;
    if (tag == "player") {
        ++player_score;
        if (level) level->SetPlayerScore();
        onPlayAudio("marble_bound_grass");
        CommonZR::onPlayIphoneShakeByTime(kScoreShake);
    } else if (tag == "enemy") {
        ++enemy_score;
        if (level) level->SetEnemyScore();
    }
}

// Takes back the point given on entry, for either side, so a throw can also lower a score by
// pushing marbles out.
void GlassBaalCollider::OnTriggerExit(const Contact3D& contact) {
    const auto& tag = contact.other->tag;
    const auto level = LevelFour::instance;
    if (tag == "player") {
        --player_score;
        if (level) level->SetPlayerScore();
    } else if (tag == "enemy") {
        --enemy_score;
        if (level) level->SetEnemyScore();
    }
}

// A higher force ratio makes the same flick stronger. At a ratio of 20 each pixel counts 0.16, so
// 100 pixels give 16.
float LevelFour::Strength(float pixels, float forceRatio) {
    return pixels * (forceRatio * 0.005f + 0.06f);
}

// Turns a flick into an impulse, or into nothing if it is too weak. At a ratio of 20, a flick of
// (0, 100) has strength 16 and gives (0, 1.92, 8.32). Strength is capped at the ratio plus 60,
// here 80, which a flick of 500 pixels reaches.
std::optional<Vec3> LevelFour::ThrowImpulse(Vec2 press, Vec2 release, float forceRatio) {
    const Vec2 flick = release - press;
    const float strength = Strength(Length(flick), forceRatio);
    // At a ratio of 20 a flick must be longer than 31.25 pixels. A flick of no length also ends
    // here, so Normalized below never gets a zero vector.
    if (strength <= kWeakestThrow) return {};
    // Up the screen is both height and travel forward; across it is travel sideways.
    const Vec2 v = Normalized(flick) * 0.4f;
    return Vec3(v.x, v.y * 0.3f, v.y * 1.3f) * std::min(strength, forceRatio + 60);
}

void LevelFour::OnCreate() {
    instance = this;
    game_camera = object->Find("Camera");
    for (int number = 1; number <= kMarbles; ++number) {
        icons.push_back(object->Find(fmt::format("Canvas/parent/ball_{}", number))->Get<Image>());
    }
    // The first two icons supply the used and unused pictures. They are read here, before SetIcon
    // starts to overwrite the icons.
    ball_used = icons[0]->image;
    ball_unuse = icons[1]->image;
    player_score = object->Find("Canvas/parent/score/player")->Get<Text>();
    enemy_score = object->Find("Canvas/parent/score/enemy")->Get<Text>();
    gbc = object->Find("ground/score_collider")->Get<GlassBaalCollider>();
    ground = object->Find("ground");
    player_anim = object->Find("player")->Get<Animator>();
    enemy_anim = object->Find("enemy")->Get<Animator>();
    pre_out_glass = object->Find("out_glass");
    pre_in_glass = object->Find("in_glass");
    glass_ball = object->Find("glass_ball");
    hand_tip = object->Find("Canvas/parent/tip");
    away = object->Find("Canvas/parent/away");
    m_Parent = object->Find("Canvas/parent");
    m_Bt_StartGame = object->Find("Canvas/Bt_StartGame");

    m_Parent->SetActive(false);
    m_Bt_StartGame->Get<Button>()->onClick.Subscribe(this, [this] { onClickStartGameCB(); });
    m_Bt_StartGame->SetActive(true);
}

void LevelFour::OnDestroy() {
    // Another level may have taken over instance by now, and its reference must survive this one's
    // end.
    if (instance == this) instance = nullptr;
}

void LevelFour::StartGame(int level, Result t_winAction, Result t_loseAciton) {
    if (const auto run = SquidGameController::Instance()) run->onSetComnonUIState(true, false);
    auto& table = OrrinFramework::LoadConfigData::_Map_level4Manager;
    if (table.GetDict().empty()) table.LoadData();
    onInitAction(std::move(t_winAction), std::move(t_loseAciton));
    const int count = static_cast<int>(table.GetList().size());
    // A level not in the table falls back to the row numbered like the count of rows: with ten
    // rows, level 12 plays row 10. If that is absent too, the game fails at once.
    if (const auto row = table.JudgeHasData(level) ? table.GetData(level) : table.GetData(count)) {
        level_config = *row;
    } else {
        FailPartyGame();
    }
}

// Lays out the round from level_config. The camera, template marble and count must be set before
// CreateGlassBall, which reads the template's position and derives the icon from the count.
void LevelFour::onClickStartGameCB() {
    if (const auto run = SquidGameController::Instance()) run->onSetComnonUIState(false, false);
    m_Bt_StartGame->SetActive(false);
    if (const auto about = object->Find("Canvas/about")) about->SetActive(false);
    m_Parent->SetActive(true);
    // OnFrame takes no press until this flag is set, so a touch that starts and ends within the
    // first half second cannot throw a marble.
    StartRoutine(DetimeFunc([this] { IsStartGame = true; }, kStartDelay));

    out_glass = Instantiate(pre_out_glass, object);
    out_glass->SetActive(true);
    hand_tip->SetActive(true);
    // With no marbles to place in this set, in_glass stays empty, and the later uses test for
    // that.
    if (level_config.level_number > 0) {
        in_glass = Instantiate(pre_in_glass, object);
        in_glass->SetActive(true);
    }

    ground->SetLocalScale(Vec3(static_cast<float>(level_config.level_size)));
    game_camera->SetLocalEuler(kThrowView);
    // For a distance of -45 the ratio is 20, the camera stands at z -45 and the marble at z -40.
    // The marble is 5 ahead of the camera at whatever distance, while a more negative distance
    // gives stronger throws.
    force_ratio = -static_cast<float>(level_config.level_distance) - 25;
    const float distance = static_cast<float>(level_config.level_distance);
    game_camera->SetLocalPosition({0, 15, distance});
    glass_ball->SetLocalPosition({0, 8, -20 - force_ratio});

    ball_count = kMarbles;
    CreateGlassBall();
    SetIcon(1, ball_used);
    for (int number = 2; number <= kMarbles; ++number) SetIcon(number, ball_unuse);
    player_score->SetText("0");
    enemy_score->SetText("0");
    // Cleared before ShowAtRandom switches the chosen marbles on, so that any of them entering the
    // zone count from zero.
    gbc->player_score = gbc->enemy_score = 0;

    player_anim->Play("Idle");
    enemy_anim->Play("Breathing Idle");
    // The two sets share kMarbles between them: a level_number of 3 shows 3 in in_glass and the
    // remainder in out_glass.
    ShowAtRandom(out_glass, kMarbles - level_config.level_number);
    if (in_glass) ShowAtRandom(in_glass, level_config.level_number);
}

// Hides the whole set, then shows count of its marbles, drawn without repeats because each pick
// leaves the list. A count above the set's size shows all of it, and zero or less shows none.
void LevelFour::ShowAtRandom(const Ref<Object>& set, int count) {
    std::vector<Ref<Object>> free = set->Children();
    for (const auto& marble : free) marble->SetActive(false);
    for (int shown = 0; shown < count && !free.empty(); ++shown) {
        // The upper bound has to be exclusive, since begin() plus the size points at no marble.
        const auto pick = free.begin() + RandomInt(0, static_cast<int>(free.size()));
        (*pick)->SetActive(true);
        free.erase(pick);
    }
}

// Icons are numbered from 1; a number outside the row is ignored.
void LevelFour::SetIcon(int number, const Asset<Picture>& sprite) {
    if (number >= 1 && number <= std::ssize(icons)) icons[number - 1]->image = sprite;
}

void LevelFour::CreateGlassBall() {
    select_ball = Instantiate(glass_ball, object);
    select_ball->SetActive(true);
    select_ball->SetLocalPosition(glass_ball->LocalPosition());
    // Marks the icon as the marble comes into play, not when it is thrown: with all marbles left
    // this is icon 1, after one throw icon 2.
    SetIcon(kMarbles + 1 - ball_count, ball_used);
}

void LevelFour::SetPlayerScore() {
    player_score->SetText(std::to_string(gbc->player_score));
}

void LevelFour::SetEnemyScore() {
    enemy_score->SetText(std::to_string(gbc->enemy_score));
}

void LevelFour::OnFrame() {
    if (QuickClearPressed()) return OnPlayerWin();
    // select_ball is empty from the throw until MoveCamera supplies the next marble, which keeps
    // it to one throw at a time.
    if (!IsStartGame || !select_ball) return;
    const Vec2 at = Input::PointerPosition();
    if (Input::PointerPressed()) {
        last_mouse_pos = {at.x, at.y, 0};
        pressed_ready = true;
    }
    if (!Input::PointerReleased()) return;
    // A finger put down while the camera was still coming back has no start here: measured from the last throw's
    // press, a mere touch would throw.
    if (!std::exchange(pressed_ready, false)) return;
    const auto impulse = ThrowImpulse({last_mouse_pos.x, last_mouse_pos.y}, at, force_ratio);
    // After too weak a flick the marble stays in hand, and the next press starts a new
    // measurement.
    if (!impulse) return;
    onPlayAudio("marble_throw");
    CommonZR::onPlayIphoneShakeByTime(kThrowShake);
    if (hand_tip->ActiveSelf()) hand_tip->SetActive(false);
    const auto body = select_ball->Get<Body3D>();
    body->useGravity = true;
    body->AddForce(*impulse, ForceKind::Impulse);
    // thrown_ball keeps the marble for the away marker, while emptying select_ball closes the
    // turn. The count drops before MoveCamera starts, as that decides by it whether another marble
    // follows.
    thrown_ball = select_ball;
    select_ball = nullptr;
    --ball_count;
    ++throws;
    StartRoutine(MoveCamera());
}

void LevelFour::OnLateFrame() {
    ShowWhereTheMarbleLies();
}

// Shows the away marker while the last thrown marble is out of view. It works in viewport
// coordinates, where the view runs from 0 to 1 and its middle is 0.5.
void LevelFour::ShowWhereTheMarbleLies() {
    if (!away) return;
    const auto camera = game_camera ? game_camera->Get<Camera>() : nullptr;
    if (!IsStartGame || !thrown_ball || !camera) return away->SetActive(false);
    Vec3 view = camera->WorldToViewport(thrown_ball->Position());
    // Behind the camera the point comes out mirrored.
    if (view.z < 0) view = {1 - view.x, 1 - view.y, -view.z};
    constexpr float kMargin = 0.02f;
    // A marble within 2 percent of the edge already counts as out of view.
    const bool seen =
        view.z > 0 && view.x > kMargin && view.x < 1 - kMargin && view.y > kMargin && view.y < 1 - kMargin;
    away->SetActive(!seen);
    if (seen) return;
    // At the edge of the view, on the line from its middle towards the marble, and pointing at it; the top stays
    // clear for the scores and the marbles left, which stand below the square so that it shows above them.
    constexpr float kSide = 0.1f, kBottom = 0.1f, kTop = 0.53f;
    Vec2 way = Vec2(view) - Vec2(0.5f);
    // With no sideways or upward offset there is no direction to point in, so the marker points
    // down.
    if (Length(way) < 1e-4f) way = {0, -1};
    const float across = (0.5f - kSide) / std::max(std::abs(way.x), 1e-4f);
    const float along = (way.y > 0 ? kTop - 0.5f : 0.5f - kBottom) / std::max(std::abs(way.y), 1e-4f);
    // The smaller factor is the border met first. A marble at (1.5, 0.5) gives 0.4 across, so the
    // marker stands at (0.9, 0.5); one at (1.5, 1.5) is held by the top limit at (0.53, 0.53).
    const Vec2 at = Vec2(0.5f) + way * std::min(across, along);
    away->SetPositionXY(Vec2(camera->ViewportToScreen({at, 0})));
    // A marble straight above gives a turn of 0 degrees, and one to the right gives -90.
    away->SetLocalEuler({0, 0, std::atan2(way.y, way.x) * kRadToDeg - 90});
}

// Follows the throw, returns and opens the next turn about 4.7 s later. The tweens run alongside
// the waits: the moves out end about 3 s after the throw, the way back starts at 3.7 s and takes
// 0.6 s, so the camera is at rest before a new marble can be thrown.
Routine LevelFour::MoveCamera() {
    const float distance = static_cast<float>(level_config.level_distance);
    co_await Seconds(1);
    Tween::LocalMoveZ(game_camera, -10, 2);
    co_await Seconds(1);
    Tween::LocalRotate(game_camera, {60, 0, 0}, 1);
    co_await Seconds(0.2f);
    Tween::LocalMoveY(game_camera, 14, 0.8f);
    co_await Seconds(1.5f);
    Tween::LocalMove(game_camera, {0, 15, distance}, 0.6f);
    Tween::LocalRotate(game_camera, kThrowView, 0.6f);
    co_await Seconds(1);
    if (ball_count > 0) {
        CreateGlassBall();
        co_return;
    }
    // Decided after the last marble has had the same time to roll as the others. A draw goes to
    // the enemy: 3 to 3 is a loss.
    if (gbc->player_score > gbc->enemy_score) {
        player_anim->Play("happy_cheering");
        enemy_anim->Play("Defeat Idle");
        Tween::LocalRotate(game_camera, {30, -10, 0}, 1);
        Tween::LocalMoveZ(game_camera, -15, 1);
        // Each wait slightly outlasts the tweens before it, so one camera move is finished before
        // the next begins.
        co_await Seconds(1.15f);
        Tween::LocalRotate(game_camera, {30, -115, 0}, 1.2f);
        Tween::LocalMove(game_camera, {5.5f, 10, 7.5f}, 1.2f);
        co_await Seconds(1.7f);
        OnPlayerWin();
    } else {
        player_anim->Play("idle_injured");
        enemy_anim->Play("Gangnam Style");
        Tween::LocalRotate(game_camera, {45, -15, 0}, 1);
        Tween::LocalMoveZ(game_camera, -15, 1);
        co_await Seconds(1.15f);
        Tween::LocalRotate(game_camera, {30, -10, 0}, 1.2f);
        Tween::LocalMoveZ(game_camera, -7, 1.2f);
        co_await Seconds(1.7f);
        OnEnemyWin();
    }
}

// Ends throwing and lets the away marker disappear, as both depend on IsStartGame.
void LevelFour::CleanUp() {
    IsStartGame = false;
    thrown_ball = nullptr;
    // The counts are settled: the sets taken away leave the scores as they were.
    gbc->SetEnabled(false);
    for (const auto& set : {out_glass, in_glass}) {
        if (set) set->Get<DestroyObj>()->DestroyThis();
    }
    out_glass = in_glass = nullptr;
}

void LevelFour::OnPlayerWin() {
    if (IsGameOver) return;
    CleanUp();
    // The prize is drawn now and carried by value into the delayed call, which reports it after
    // kResultDelay.
    const int gold = CommonZR::onGetRandomNumber(level_config.level_gold_min, level_config.level_gold_max);
    StartRoutine(DetimeFunc([this, gold] { onResultCB(true, gold); }, kResultDelay));
}

void LevelFour::OnEnemyWin() {
    if (IsGameOver) return;
    CleanUp();
    StartRoutine(DetimeFunc([this] { onResultCB(false, 0); }, kResultDelay));
}

namespace {

/// The marbles at their first difficulty; the end goes home.
const Opener marbles = RunPieceOpener("squid_level_04", [](Ref<Object> piece, PartyGame::Result home) {
    // The same action serves for winning and losing, so either result leads home.
    piece->Get<LevelFour>()->StartGame(1, home, home);
});

} // namespace

REGISTER_COMPONENT(DestroyObj);
REGISTER_DERIVED(GlassBaalCollider, ZR::BaseBeHaviour, enemy_score, player_score);
REGISTER_DERIVED(LevelFour, ZR::BaseBeHaviour, ball_count, force_ratio, IsStartGame, throws, thrown_ball, select_ball);

} // namespace dawdle
