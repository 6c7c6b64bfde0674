/*
 * Carries the player through the fall from the glass bridge and leads the screens from start to
 * play. The start screen opens the rules at once, a touch swaps them for the call to remember, and
 * the end of its fade hands over to BridgeGame::showResult. The fall is driven by physics: one
 * trigger makes the player's collider solid, another starts the falling, and the first ground
 * contact ends in BridgeGame::showGameFail. The components find each other through static Instance
 * references set in OnCreate, so creation order matters. The pool and the breaking glass work
 * independently of these.
 */
#include "squid/glass_bridge/bridge_player.h"

#include "engine/animation/animator.h"
#include "engine/game_kit.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "publisher/analytics.h"
#include "shell/box.h"
#include "squid/common/common_zr.h"
#include "squid/common/level_base.h"
#include "squid/common/run.h"
#include "squid/glass_bridge/bridge_game.h"

namespace dawdle {
namespace {

constexpr Vec3 kBloodOffset{-2, 0, 0};
constexpr float kGroundHeight = -24.1f; ///< of the blood mark, in the player's parent

} // namespace

void Game05Player::OnCreate() {
    Instance = this;
    if (blood) blood->SetActive(false);
    if (boxCollider) boxCollider->isTrigger = true;
    playIdle();
}

void Game05Player::OnStart() {
    source = object->Get<SoundSource>();
}

void Game05Player::playJumpAni(int action) {
    static constexpr std::array<const char*, 3> kJumps{"Jump", "Jump_1", "Jumping"};
    // An action outside 0 to 2 is ignored, so 3 plays nothing instead of reading past the array.
    if (action < 0 || action >= static_cast<int>(kJumps.size()) || !animator) return;
    animator->PlayFrom(kJumps[action], 0);
}

void Game05Player::playIdle() {
    if (animator) animator->Play("Idle");
}

void Game05Player::playDance() {
    if (animator) animator->Play("Gangnam Style");
}

// The shaking begun here goes on in OnFrame until the landing, stopShoke or StandAgain clears
// isShock.
void Game05Player::playFalling() {
    if (animator) animator->Play("Falling");
    if (source && playerScreemSound) source->PlayOnce(playerScreemSound, 1);
    startShoke();
}

void Game05Player::OnFrame() {
    if (!isShock) return;
    shockTime += Time::Delta();
    if (shockTime < kShockEvery) return;
    // The timer restarts from zero and drops the excess: with frames of 0.125 s the shake comes at
    // 0.375 s, not 0.3 s. Shakes are therefore never closer together than kShockEvery.
    shockTime = 0;
    CommonZR::onPlayIphoneShakeByTime(kShockMillis);
}

void Game05Player::OnTriggerEnter(const Contact3D& contact) {
    if (contact.other->name == "changeState") {
        // Solid from here on, so that the ground meets the player as a contact and OnContactEnter
        // can end the fall.
        if (boxCollider) boxCollider->isTrigger = false;
    } else if (contact.other->name == "changeState2") {
        playFalling();
    }
}

void Game05Player::OnContactEnter(const Contact3D& contact) {
    // The name is tested first, so only the ground sets landed. Later contacts, such as a bounce,
    // then return here and cannot report the failure twice; StandAgain clears the flag for the
    // next fall.
    if (contact.other->name != "ground" || std::exchange(landed, true)) return;
    const auto bridge = BridgeGame::Instance;
    // The fall camera becomes a sibling of the player, so that movement of the player itself does
    // not carry it along.
    if (bridge && bridge->camera_playerDie) bridge->camera_playerDie->object->SetParent(object->Parent());
    isShock = false;
    if (animator) animator->SetEnabled(false);
    if (blood) {
        // The mark follows the player across the ground but has a fixed height: a player at (3,
        // -20, 8) leaves it at (1, -24.1, 8).
        const Vec3 at = object->LocalPosition() + kBloodOffset;
        blood->SetLocalPosition({at.x, kGroundHeight, at.z});
        blood->SetActive(true);
    }
    MyAudios::Instance()->PlaySound(fallPaDiShang);
    if (bridge) bridge->showGameFail();
}

// Undoes what the fall and OnContactEnter changed, so that a second fall can run the same course.
// It does not move the player; the position is the caller's concern.
void Game05Player::StandAgain() {
    landed = false;
    isShock = false;
    if (boxCollider) {
        boxCollider->SetEnabled(true);
        boxCollider->isTrigger = true;
    }
    if (rigidbody) {
        rigidbody->useGravity = true;
        // The speeds are cleared before the body becomes kinematic. Gravity stays switched on, but
        // a kinematic body does not respond to it, so the player stays put.
        rigidbody->velocity = Vec3(0);
        rigidbody->angularVelocity = Vec3(0);
        rigidbody->SetKinematic(true);
    }
    if (animator) {
        animator->SetEnabled(true);
        animator->Play("Idle");
    }
    if (blood) blood->SetActive(false);
}

void Game05UIManage::OnCreate() {
    Instance = this;
    ShowStartUI(true);
    ShowGameUI(false);
    ShowGameTip(false);
}

// Goes straight through Btn_StartGame without a tap. That method uses Game05UIManage::Instance
// unchecked, so the screen manager has to be created before this.
void Game05StartUI::OnCreate() {
    Instance = this;
    if (touchText) textAni = touchText->Get<Animator>();
    if (textAni) textAni->Play("textAni");
    Btn_StartGame();
}

void Game05StartUI::OnStart() {
    // The launcher puts the progress strip up after it has made the game, so it comes down again once the game is
    // under way. The run's display stays while the rules wait for the first tap, as on the other levels.
    HidePartyProgress();
}

void Game05StartUI::Btn_StartGame() {
    const auto screens = Game05UIManage::Instance;
    screens->ShowStartUI(false);
    screens->ShowGameTip(true);
    // Game05GameTip::OnCreate hides the rules, so they are switched on separately, after their
    // screen.
    if (Game05GameTip::Instance) Game05GameTip::Instance->showGameTip(true);
    if (const auto run = SquidGameController::Instance()) run->onSetComnonUIState(false, false);
    IsFirst = false;
    HidePartyProgress();
    // Without its own picture and button, the start screen can be shown again below and leave just
    // its children over the rules.
    if (const auto image = object->Get<Image>()) image->SetEnabled(false);
    if (const auto button = object->Get<Button>()) button->SetEnabled(false);
    screens->ShowStartUI(true);
}

void Game05GameTip::OnCreate() {
    Instance = this;
    showGameTip(false);
    showRememberTip(false);
    if (gameTip) gameTipAni = gameTip->Get<Animator>();
}

void Game05GameTip::OnFrame() {
    if (!Input::PointerPressed() || curUI != 0) return;
    showGameTip(false);
    showRememberTip(true);
    if (const auto run = SquidGameController::Instance()) run->onSetComnonUIState(false, false);
    const PartyGameInfo& game = *PartyGameInfo::ByName("boLiQiao");
    // The difficulty is reported one higher than stored, so a stored 0 is sent as 1.
    NqGameAnalytics::GameStart(game.StoredDifficulty() + 1, game.title);
    if (const auto screens = Game05UIManage::Instance) screens->ShowStartUI(false);
}

void Game05GameTip::showGameTip(bool isShow) {
    if (gameTip) gameTip->SetActive(isShow);
}

void Game05GameTip::showRememberTip(bool isShow) {
    if (!rememberTip) return;
    rememberTip->object->SetActive(isShow);
    if (!isShow) return;
    // The call stands for 1 s and fades for 0.3 s, so hideEnd runs about 1.3 s after the touch.
    tweens.Add(Tween::Sequence(this)
                   .AppendInterval(kRememberTipShown)
                   .Append(Tween::Fade(rememberTip, 0, kRememberTipFade))
                   .OnComplete(this, [this] { hideEnd(); }));
}

// Brings up the game screen before the bridge starts to show the answer.
void Game05GameTip::hideEnd() {
    if (const auto screens = Game05UIManage::Instance) {
        screens->ShowGameTip(false);
        screens->ShowGameUI(true);
    }
    if (const auto bridge = BridgeGame::Instance) bridge->showResult();
}

void Game05GameUI::OnCreate() {
    Instance = this;
    showTime(false);
}

// A time object without a TimeCount is passed over silently, here and in the two methods below;
// the time object itself must be set.
void Game05GameUI::startCountTime() {
    if (const auto count = time->Get<TimeCount>()) count->startCount();
}

void Game05GameUI::stopCountTime() {
    if (const auto count = time->Get<TimeCount>()) count->stopCount();
}

void Game05GameUI::setTime(float timeValue) {
    if (const auto count = time->Get<TimeCount>()) count->setTime(timeValue);
}

// Keeps at most poolCount objects: with 16 waiting, a 17th is destroyed. A kept object moves back
// to the prefab's place, but its active state is left alone.
void GlassPool::push(Ref<Object> go) {
    if (static_cast<int>(listpool.size()) >= poolCount) return Destroy(go);
    go->SetPosition(prefab->Position());
    listpool.push_back(go);
}

// Hands out the object that has waited longest. An empty pool makes a new copy, so poolCount
// limits the objects waiting, not those in use.
Ref<Object> GlassPool::pop() {
    if (listpool.empty()) return Instantiate(prefab);
    const auto first = listpool.front();
    listpool.erase(listpool.begin());
    return first;
}

// Releases the ball to physics, whose hit then runs BrokeBall::OnContactEnter if the ball carries
// that component. Without a ball or a body nothing happens.
void BrokeGlass::playEffect() {
    if (const auto body = ball ? ball->Get<Body3D>() : Ref<Body3D>{}) body->SetKinematic(false);
}

void BrokeBall::OnContactEnter(const Contact3D& contact) {
    const Vec3 at = contact.point;
    for (const auto& collider : Physics3D::OverlapSphere(at, kRadius)) {
        if (collider->object->tag != "BrokeGlass") continue;
        // Pieces need no body beforehand. It must stop being kinematic before the explosion, since
        // a kinematic body ignores forces.
        const auto body = collider->object->GetOrAdd<Body3D>();
        body->SetKinematic(false);
        body->AddExplosion(kForce, at, kRadius);
    }
}

REGISTER_COMPONENT(Game05Player, animator, stickMan, blood, playerScreemSound, fallPaDiShang, boxCollider, rigidbody,
                   isShock, shockTime, playJumpAni, playIdle, playDance, playFalling, startShoke, stopShoke, JumpEnd,
                   Landed);
REGISTER_COMPONENT(Game05UIManage, StartUI, GameUI, GameTip, ShowStartUI, ShowGameUI, ShowGameTip);
REGISTER_COMPONENT(Game05StartUI, touchText, IsFirst, isScend, Btn_StartGame);
REGISTER_COMPONENT(Game05GameTip, gameTip, rememberTip, curUI, showGameTip, showRememberTip, hideEnd);
REGISTER_COMPONENT(Game05GameUI, time, showTime, startCountTime, stopCountTime, setTime);
REGISTER_COMPONENT(GlassPool, prefab, listpool, poolCount, push, pop, removeList);
REGISTER_COMPONENT(BrokeGlass, ball, playEffect);
REGISTER_COMPONENT(BrokeBall);

} // namespace dawdle
