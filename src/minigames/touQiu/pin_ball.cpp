/*
 * Keeps one pin at a time in play and recycles the pins between attempts. A shot turns the waiting
 * pin dynamic, and its first contact with the ball or with another pin decides what follows: it is
 * fixed to the ball and the next pin is readied, or the ball stops and a new attempt is scheduled.
 * Pins move between the pool and the list of pins in use, and a pin's body type and parent tell
 * whether its contacts still count.
 */
#include <stack>

#include "engine/game_kit.h"
#include "engine/physics2d/physics2d.h"
#include "shell/box.h"

namespace dawdle {

class jianFengChaZhen_Zhen;

/// A ball that turns without pause, and pins shot up into it one at a time until one strikes another.
class enterGame_touQiu : public Component {
public:
    std::vector<Ref<Object>> skins; ///< the ball's looks, one for each attempt in turn
    Ref<Text> shootNumTxt;
    Ref<Object> zhenPoolObj;       ///< holds the idle pins
    Ref<Object> zhenPrefab;        ///< made when the pool is empty
    Ref<Object> zhenStartPointObj; ///< where a pin waits
    Ref<Object> qiu;
    Ref<Object> qiuZhensPar; ///< the ball's stuck pins
    SoundTakes shootClip, chaQiuClip;
    Asset<SoundClip> zhaungZhenClip;
    float shotImpulse = 3000;
    float turnSeconds = 2;    ///< for one turn of the ball
    float restartSeconds = 2; ///< from a failed pin to the next attempt
    float dropGravity = 500;  ///< the failed pin's gravity scale

    bool canShoot = false;
    int curShootNum = 0; ///< pins stuck in this attempt
    int curQiuSkinID = 1;
    Ref<jianFengChaZhen_Zhen> curShootZhen;

    void OnStart() override;
    // Read from the ball's children and not from curShootNum, so the number falls as StartGame
    // moves the pins back to the pool.
    void OnFrame() override { shootNumTxt->SetText(std::to_string(qiuZhensPar->ChildCount())); }
    // The restart that Die schedules captures this object, so it must not outlive it.
    void OnDestroy() override { allTweens.KillAll(); }

    void BtnShoot();
    void StartGame();
    void ReadyToShoot();
    Ref<jianFengChaZhen_Zhen> GetZhen();
    void Die(Ref<jianFengChaZhen_Zhen> zhen);
    void PlayZhuangZhenSound();
    void PlayChaQiuSound() { MyAudios::Instance()->PlaySound(chaQiuClip.Next()); }
    int PoolSize() const { return static_cast<int>(zhenPool.size()); }
    int UsingCount() const { return static_cast<int>(usingZhens.size()); }

private:
    std::vector<Ref<jianFengChaZhen_Zhen>> zhenPool; ///< a stack: the last in is the next out
    // The pins handed out in this attempt, whether waiting, flying, stuck or failed; StartGame
    // returns them all to the pool.
    std::vector<Ref<jianFengChaZhen_Zhen>> usingZhens;
    Tween qiuTween;
    TweenList allTweens;
};

/// One pin: it sticks in the ball, or fails the attempt when it strikes a pin already there.
class jianFengChaZhen_Zhen : public Component, public ContactListener2D {
public:
    Ref<enterGame_touQiu> enterGame_TouQiu_1;
    bool isDie = false;
    Ref<Body2D> ri;

    // ReadyToShoot uses ri on a pin that GetZhen has just made, so it has to be set as soon as the
    // pin exists.
    void OnCreate() override { ri = object->Get<Body2D>(); }
    void OnContactEnter(const Contact2D& contact) override { Hit(contact); }
    void OnTriggerEnter(const Contact2D& contact) override { Hit(contact); }

private:
    void Hit(const Contact2D& contact);
};

void enterGame_touQiu::OnStart() {
    for (const Ref<Object>& child : zhenPoolObj->Children())
        if (const auto zhen = child->Get<jianFengChaZhen_Zhen>()) {
            zhen->enterGame_TouQiu_1 = this;
            zhenPool.push_back(zhen);
        }
    curQiuSkinID = 1;
    StartGame();
}

void enterGame_touQiu::StartGame() {
    for (int i = 0; i < std::ssize(skins); ++i) skins[i]->SetActive(i + 1 == curQiuSkinID);
    // Already names the next attempt's skin, counting from 1: with three skins it runs 1, 2, 3, 1.
    // The floor of 1 avoids a division by zero when there are no skins.
    curQiuSkinID = curQiuSkinID % std::max<int>(1, std::ssize(skins)) + 1;
    if (!qiuTween.IsPlaying()) {
        if (qiuTween) {
            qiuTween.Resume();
        } else {
            // Made once, then paused by Die and resumed here. Linear easing keeps the speed even
            // where one turn runs into the next, at 180 degrees a second for a turn of 2 seconds.
            qiuTween = allTweens.Add(Tween::LocalRotate(qiu, {0, 0, 360}, turnSeconds, TurnKind::Full)
                                         .Easing(Ease::Linear)
                                         .Loops(Tween::kForever));
        }
    }
    // Undoes what a shot, a hit or a failure left on each pin. This comes before ReadyToShoot, so
    // that the new attempt can draw on these pins.
    for (const Ref<jianFengChaZhen_Zhen>& zhen : usingZhens) {
        zhen->ri->type = BodyType::Static;
        zhen->ri->gravityScale = 1;
        zhen->isDie = false;
        zhen->object->SetParent(zhenPoolObj, Keep::Local);
        zhenPool.push_back(zhen);
    }
    usingZhens.clear();
    curShootNum = 0;
    ReadyToShoot();
}

Ref<jianFengChaZhen_Zhen> enterGame_touQiu::GetZhen() {
    if (zhenPool.empty()) {
        // Not put in zhenPool here: the caller lists it as in use, and it joins the pool at the
        // next StartGame. The pool thus grows only when an attempt needs more pins than it holds.
        const auto made = Instantiate(zhenPrefab, zhenPoolObj)->Get<jianFengChaZhen_Zhen>();
        made->enterGame_TouQiu_1 = this;
        return made;
    }
    const Ref<jianFengChaZhen_Zhen> zhen = zhenPool.back();
    zhenPool.pop_back();
    return zhen;
}

void enterGame_touQiu::ReadyToShoot() {
    const Ref<jianFengChaZhen_Zhen> zhen = GetZhen();
    usingZhens.push_back(zhen);
    zhen->object->SetParent(zhenStartPointObj, Keep::Local);
    MyTool::SetObjLocalTransToZero(zhen->object);
    // Static holds the pin in place and makes Hit ignore its contacts until it is shot.
    zhen->ri->type = BodyType::Static;
    curShootZhen = zhen;
    canShoot = true;
}

void enterGame_touQiu::BtnShoot() {
    constexpr int kShotVibration = 20;
    if (!canShoot) return;
    // Stays false until ReadyToShoot, which runs once this pin has stuck or the next attempt
    // begins, so two pins are not in flight together.
    canShoot = false;
    MyAudios::Instance()->PlaySound(shootClip.Next());
    Box::Vibrate(kShotVibration);
    // Made dynamic before the push, because an impulse does not move a static body.
    curShootZhen->ri->type = BodyType::Dynamic;
    curShootZhen->ri->gravityScale = 1;
    curShootZhen->ri->AddForce({0, shotImpulse}, ForceKind::Impulse);
}

void enterGame_touQiu::PlayZhuangZhenSound() {
    MyAudios::Instance()->PlaySound(zhaungZhenClip);
    MyAudios::Instance()->PlayOhNoFail();
}

void enterGame_touQiu::Die(Ref<jianFengChaZhen_Zhen> zhen) {
    qiuTween.Pause();
    zhen->ri->type = BodyType::Dynamic;
    zhen->ri->gravityScale = dropGravity;
    // The failed pin stays in usingZhens while it drops, and StartGame collects it with the
    // others.
    MyTool::DelayToDo([this] { StartGame(); }, restartSeconds, allTweens);
}

void jianFengChaZhen_Zhen::Hit(const Contact2D& contact) {
    enterGame_touQiu& root = *enterGame_TouQiu_1;
    // Only the flying pin is judged. A stuck pin that is struck gets a contact too, and a failed
    // one may touch more on its way down; without this check either could fail the attempt again.
    if (isDie || ri->type == BodyType::Static || object->Parent() == root.qiuZhensPar) return;
    const std::string& name = contact.other->name;
    if (name == "qiu_collider") {
        ri->type = BodyType::Static;
        ri->velocity = Vec2(0);
        // Keeping the world transform leaves the pin where it struck, and as a child of the ball
        // it then turns with it.
        object->SetParent(contact.other->Parent()->Find("zhens"), Keep::World);
        ++root.curShootNum;
        root.PlayChaQiuSound();
        root.ReadyToShoot();
    } else if (name == "zhen_collider") {
        root.PlayZhuangZhenSound();
        // Set before Die, so that further contacts schedule no second restart.
        isDie = true;
        root.Die(this);
    }
}

REGISTER_COMPONENT(enterGame_touQiu, skins, shootNumTxt, zhenPoolObj, zhenPrefab, zhenStartPointObj, qiu, qiuZhensPar,
                   shootClip, chaQiuClip, zhaungZhenClip, shotImpulse, turnSeconds, restartSeconds, dropGravity,
                   canShoot, curShootNum, curQiuSkinID, curShootZhen, BtnShoot, StartGame, PoolSize, UsingCount);
REGISTER_COMPONENT(jianFengChaZhen_Zhen, enterGame_TouQiu_1, isDie);

} // namespace dawdle
