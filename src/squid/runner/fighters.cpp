/*
 * Drives the runner's two fighters through the run and the fist fight after it. While running, the
 * player is steered by slides of the finger, and items change its health; the end of the road
 * leads into the fight. There both sides poll their animations on every frame, and a blow lands
 * when the punch has played out. Once RunningMan says the fight is over, OnFrame turns from Fight
 * to KnockOut, which waits for the fall to end and shows the result.
 */
#include "squid/runner/fighters.h"

#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/sprites/particles.h"
#include "shell/box.h"
#include "squid/common/common_zr.h"
#include "squid/runner/running_man.h"
#include "squid/runner/screens.h"

namespace dawdle {
namespace {

constexpr int kBlowShake = 150, kKnockOutShake = 250; ///< milliseconds
constexpr std::string_view kEndOfRoad = "endPos";

void Emit(const Ref<Object>& effect) {
    if (!effect) return;
    // The effects are hidden at creation, so they are switched on before their particles play. One
    // without Particles is merely shown.
    effect->SetActive(true);
    if (const auto particles = effect->Get<Particles>()) particles->Play();
}

} // namespace

void Fighter::OnCreate() {
    animator = object->Get<Animator>();
    if (penxueEffect) penxueEffect->SetActive(false);
}

// Gives an index from 0, so the end of "punch_2" gives 1, which picks hit_2 from the opponent's
// list of blows.
std::optional<int> Fighter::FinishedPunch() {
    for (int punch = 0; punch < 3; ++punch) {
        if (Finished(fmt::format("punch_{}", punch + 1))) return punch;
    }
    return {};
}

std::optional<int> Fighter::FinishedHit() {
    for (int hit = 0; hit < 3; ++hit) {
        if (Finished(fmt::format("hit_{}", hit + 1))) return hit;
    }
    return {};
}

void Fighter::Bleed() {
    Emit(penxueEffect);
    onPlayAudio("run_punch");
    CommonZR::onPlayIphoneShakeByTime(kBlowShake);
}

void Fighter::TakeBlow(const std::string& state) {
    Play(state);
    Bleed();
}

void Player::OnCreate() {
    Fighter::OnCreate();
    instance = this;
    moveSpeed = 0.06f;
    for (const auto& effect : {addHpEffect, minusHpEffect}) {
        if (effect) effect->SetActive(false);
    }
    isRunning = false;
}

void Player::OnDestroy() {
    // Clears the pointer only if it is still its own, or a player that has since taken its place
    // would be lost.
    if (instance == this) instance = nullptr;
}

void Player::starRun() {
    isRunning = true;
    // The press that starts the run is still down: it must not count as a slide from wherever the last one was.
    lastPos = currentPos = Input::PointerPosition();
    Play("Running");
}

void Player::attack() {
    // Keeps presses from starting a punch over the uppercut; Fight lowers it when the animation
    // ends.
    isActtacking = true;
    Play("uppercut");
}

void Player::dead() {
    // Boss::KnockOut calls this on each frame in which its uppercut counts as finished, so repeats
    // must not bleed or restart the fall.
    if (std::exchange(isDead, true)) return;
    Bleed();
    Play("die_flyingback");
}

void Player::setCurHp(int value) {
    curHp = value;
    GameUI::Instance()->setHpBar(curHp, RunningMan::minHealth);
}

void Player::attackEvent() {
    Boss::Instance()->dead();
    RunningMan::Instance()->endTurnCamera();
}

void Player::OnPhysicsStep() {
    if (!isRunning) return;
    // A fixed distance for each physics step, along the player's own axes.
    object->Translate(kForward * (moveSpeed * RunningMan::moveSpeed), Space::Local);
    Steer();
    Lean();
}

void Player::Lean() {
    constexpr float kSettle = 6;           ///< of the lean, in each second
    constexpr float kRoll = 16, kYaw = 28; ///< degrees at the full lean
    // Takes off a share of what is left: with a step of 0.02 s that is 12 percent, so 1 falls to
    // 0.88 and then to about 0.77. The cap at 1 keeps a long step from swinging the lean past
    // zero.
    lean -= lean * std::min(kSettle * Time::kPhysicsStep, 1.f);
    // Only the rig is turned. Turning the object itself would bend its path, since it moves along
    // its own axes.
    if (const auto rig = object->Find("rig")) rig->SetLocalEuler({0, kYaw * lean, -kRoll * lean});
}

void Player::Steer() {
    if (Input::PointerPressed()) {
        // A new press starts from where it lands, so the way from the last touch does not count as
        // a slide.
        lastPos = currentPos = Input::PointerPosition();
        timer = 0;
        return;
    }
    if (!Input::PointerHeld()) return;
    currentPos = Input::PointerPosition();
    timer += Time::kPhysicsStep * Time::Scale();
    // The finger is compared once in each offsetTime. Only the side it moved to counts, not how
    // far, so a quick slide and a slow one both give one kStep, and a finger that rests gives
    // none.
    if (timer <= offsetTime) return;
    const float x = object->LocalPosition().x;
    constexpr float kLeanPerStep = 0.35f;
    // The bound is tested before the step, so a player standing just on it can still go one kStep
    // beyond.
    if (currentPos.x < lastPos.x && x >= -kBound) {
        object->Translate(kLeft * kStep, Space::Local);
        lean = std::max(lean - kLeanPerStep, -1.f);
    }
    if (currentPos.x > lastPos.x && x <= kBound) {
        object->Translate(kRight * kStep, Space::Local);
        lean = std::min(lean + kLeanPerStep, 1.f);
    }
    lastPos = currentPos;
    timer = 0;
}

void Player::ShowEffect(const Ref<Object>& effect) {
    Emit(effect);
}

void Player::OnTriggerEnter(const Contact3D& contact) {
    const Ref<Object> other = contact.other;
    if (other->name == kEndOfRoad) {
        isRunning = false;
        RunningMan::Instance()->changeCamera(1);
        RunningMan::Instance()->startShowFightFront();
        return;
    }
    const std::string& tag = other->tag;
    if (!tag.starts_with("run_item_")) return;
    // Only the last character counts: "run_item_3" gives 3, and one that is not a digit from 1 to
    // kItemKinds is turned away by the next line.
    const int kind = tag.back() - '0';
    if (kind < 1 || kind > RunningMan::kItemKinds) return;
    const int change = RunningMan::Instance()->getItemHp(kind);
    const bool bounded = kind <= 2;
    // Kinds 1 and 2 keep health between 0 and kMostHealth; the others may take it below zero. With
    // 10 left, a change of -30 gives 0 for kind 2 but -20 for kind 3.
    const int health = bounded ? Clamp(curHp + change, 0, kMostHealth) : curHp + change;
    setCurHp(health);
    const auto screen = GameUI::Instance();
    if (kind == 1) {
        screen->showAddHpText(change);
        ShowEffect(addHpEffect);
        onPlayAudio("run_po");
        CommonZR::onPlayIphoneShakeByTime(kBlowShake);
    } else {
        screen->showMinuHpText(change);
        ShowEffect(minusHpEffect);
        onPlayAudio("run_na");
    }
    if (bounded) {
        // Kinds 1 and 2 switch off their parent, and with it whatever else hangs there. Kind 4
        // goes alone, and the rest stay on the road.
        if (const auto item = other->Parent()) item->SetActive(false);
    } else if (kind == 4) {
        other->SetActive(false);
    }
}

void Player::OnFrame() {
    if (Box::OpenQuickClearance_youYuGame() && Input::KeyPressed(Key::Space)) {
        RunningMan::Instance()->showGameSuccess();
    }
    if (!RunningMan::Instance()->getIsFighting()) return KnockOut();
    Fight();
}

void Player::Fight() {
    // A press during an attack is dropped, not saved up for later.
    if (Input::PointerPressed() && !isActtacking) {
        isActtacking = true;
        ThrowPunch();
    }
    if (isActtacking) {
        // Health falls here, at the end of the animation, so a punch that is cut short costs the
        // boss nothing.
        if (const auto punch = FinishedPunch()) {
            fightWait();
            const auto boss = Boss::Instance();
            std::array blows{&Boss::hit_1, &Boss::hit_2, &Boss::hit_3};
            ((*boss).*blows[*punch])();
            const auto screen = FightUI::Instance();
            screen->setBossHp(screen->getBossHp() - RunningMan::playerDamage);
            isActtacking = false;
            if (screen->getBossHp() <= 0) {
                RunningMan::Instance()->playerLastAttack();
            } else {
                actIndex = (actIndex + 1) % 3;
            }
        } else if (Finished("uppercut")) {
            isActtacking = false;
            fightWait();
            // The fight stops only after the uppercut has ended, because Fight, which watches for
            // that end, is no longer called afterwards.
            RunningMan::Instance()->stopFighting();
        }
    }
    // A blow taken in mid-punch replaces that animation, so its end never comes. Without lowering
    // the flag here, no further press would be accepted.
    if (FinishedHit()) {
        isActtacking = false;
        fightWait();
    }
}

void Player::KnockOut() {
    // The fall ends once: the pose stays, but the phone is shaken for it only then.
    if (!Finished("die_flyingback") || std::exchange(m_Down, true)) return;
    CommonZR::onPlayIphoneShakeByTime(kKnockOutShake);
    RunningMan::Instance()->showGameFail();
}

void Boss::OnCreate() {
    Fighter::OnCreate();
    instance = this;
    wait();
}

void Boss::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Boss::startFighting() {
    // A second call would set another timer going beside the first.
    if (std::exchange(isFighting, true)) return;
    nextAttack();
}

void Boss::nextAttack() {
    if (!isFighting) return;
    // Both ends included, a tenth of a second past the longest.
    const float least = RunningMan::bossAttactMinJG, most = RunningMan::bossAttactMaxJG + 0.1f;
    allTweens.Add(Delay(this, RandomFloat(least, most), [this] { jgTimeEnd(); }));
}

void Boss::jgTimeEnd() {
    // Asked again because the fight may have stopped while the delay ran.
    if (isFighting) ThrowPunch();
}

void Boss::dead() {
    Bleed();
    Play("die_flyingback");
}

void Boss::attackEvent() {
    Player::Instance()->dead();
}

void Boss::OnFrame() {
    if (!RunningMan::Instance()->getIsFighting()) return KnockOut();
    Fight();
}

void Boss::Fight() {
    if (FinishedHit()) {
        fightWait();
        // The hit may have broken off a punch whose end would have set the next timer, so it is
        // set here instead.
        return nextAttack();
    }
    if (Finished("uppercut")) return fightWait();
    const auto punch = FinishedPunch();
    if (!punch) return;
    fightWait();
    const auto player = Player::Instance();
    std::array blows{&Player::hit_1, &Player::hit_2, &Player::hit_3};
    ((*player).*blows[*punch])();
    const auto screen = FightUI::Instance();
    screen->setPlayerHp(screen->getPlayerHp() - RunningMan::bossDamage);
    if (screen->getPlayerHp() <= 0) {
        // Stopped before the uppercut begins, so that KnockOut sees its end and fells the player;
        // Fight would only return to the waiting pose.
        RunningMan::Instance()->stopFighting();
        attack();
        return;
    }
    actIndex = (actIndex + 1) % 3;
    // The timer starts when a punch has landed, so the pause between attacks does not include the
    // punch itself.
    nextAttack();
}

void Boss::KnockOut() {
    if (Finished("uppercut")) Player::Instance()->dead();
    // The fallen pose goes on counting as finished, and the exchange lets the shake and the
    // success screen come once.
    if (Finished("die_flyingback") && !std::exchange(m_Down, true)) {
        CommonZR::onPlayIphoneShakeByTime(kKnockOutShake);
        RunningMan::Instance()->showGameSuccess();
    }
}

void WinPlayer::OnCreate() {
    animator = object->Get<Animator>();
    wait();
}

void WinPlayer::wait() {
    animator->Play("Idle");
}

void WinPlayer::playWin() {
    animator->Play("Gangnam Style");
}

REGISTER_DERIVED(Fighter, ZR::BaseBeHaviour, penxueEffect, actIndex, State, fightWait, hit_1, hit_2, hit_3);
REGISTER_DERIVED(Player, Fighter, addHpEffect, minusHpEffect, moveSpeed, isRunning, curHp, isActtacking, isDead, lean,
                 starRun, attack, dead, attackEvent, getCurHp);
REGISTER_DERIVED(Boss, Fighter, isFighting, curHp, wait, attack, starRun, dead, attackEvent);
REGISTER_COMPONENT(WinPlayer, wait, playWin);

} // namespace dawdle
