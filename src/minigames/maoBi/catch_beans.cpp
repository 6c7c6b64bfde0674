#include "engine/game_kit.h"
#include "engine/physics2d/physics2d.h"
#include "shell/box.h"

namespace dawdle {

namespace {

bool IsBean(Ref<Object> thing) {
    return thing->name.find("douZi") != std::string::npos;
}
bool IsBomb(Ref<Object> thing) {
    return thing->name.find("zhaDan") != std::string::npos;
}

} // namespace

/// Golden beans and bombs fall; the basin counts the beans until it catches a bomb.
class enterGame_jieJinDou : public Component {
public:
    Ref<Object> pool;                      ///< inactive, so that what returns to it is out of play
    Ref<Object> pefab_douZi, pefab_zhaDan; ///< the bean and bomb templates
    Ref<Object> fallThingsPar;
    Ref<Object> upPos, downPos, leftPos, rightPos; ///< bounds of where things appear
    Ref<Object> penOut_Contails, penOut_DownPos;   ///< the basin's inside, and where a bean comes to rest there
    Ref<Object> zhaDanAni;                         ///< the explosion, which plays when it is activated
    Ref<Text> douZiNumText;
    SoundTakes jieJinDouClip; ///< a bean caught
    Asset<SoundClip> baoZhaClip;
    int douZiNum = 0; ///< beans caught since the last bomb
    bool canFalling = false, canMove = true;

    void OnStart() override {
        for (const auto& thing : pool->Children()) Store(thing);
        ShowCount(0);
        MyTool::DelayToDo([this] { canFalling = true; }, 1, allTweens);
    }

    void OnPhysicsStep() override {
        if (!canFalling) return;
        fall_timer += kStepSeconds;
        const float fall_timerTarget = douZiNum <= 10 ? 3 : douZiNum <= 25 ? 2 : 1;
        if (fall_timer < fall_timerTarget) return;
        fall_timer = 0;
        fallThings();
    }

    /// A bean has reached the basin's mouth.
    void GetDouZi(Ref<Object> go) {
        if (std::ranges::count(hasReveieDouZis, go)) return;
        hasReveieDouZis.push_back(go);
        const auto body = go->Get<Body2D>();
        body->gravityScale = 0;
        body->velocity = {};
        body->type = BodyType::Kinematic;
        go->SetParent(penOut_Contails);
        Tween::LocalMove(go, penOut_DownPos->LocalPosition(), kSlideSeconds).OnComplete(allTweens, [this, go] {
            HuiShuo(go);
        });
        const auto score = [this] {
            MyAudios::Instance()->PlaySound(jieJinDouClip.Next());
            ShowCount(douZiNum + 1);
        };
        MyTool::DelayToDo(score, kSlideSeconds / 2, allTweens);
    }

    /// A bomb has reached the basin's mouth.
    void GetZhaDan(Vec3 zhaDanWorldPos, Ref<Object> zhaDan) {
        canFalling = canMove = false;
        zhaDanAni->SetActive(false);
        zhaDanAni->SetPosition(zhaDanWorldPos);
        zhaDanAni->SetActive(true);
        zhaDan->SetActive(false);
        MyAudios::Instance()->PlaySound(baoZhaClip);
        for (const auto& thing : notHuiShuoObjs) thing->Get<Body2D>()->type = BodyType::Static;
        StartRoutine(Recover());
    }

    /// Returns a thing in play to its pool.
    void HuiShuo(Ref<Object> go) {
        if (!std::erase(notHuiShuoObjs, go)) return;
        std::erase(hasReveieDouZis, go);
        go->SetParent(pool);
        Store(go);
    }

private:
    using Things = std::vector<Ref<Object>>;
    static constexpr float kStepSeconds = 0.02f, kHeadStart = 2, kSlideSeconds = 1, kThingScale = 0.8f;
    static constexpr float fallSpeed = 20; ///< the gravity scale

    Routine Recover() {
        co_await Seconds(1);
        for (const auto& thing : Things(notHuiShuoObjs)) HuiShuo(thing);
        canMove = true;
        co_await Seconds(1);
        ShowCount(0);
        canFalling = true;
        fall_timer = kHeadStart;
    }

    void fallThings() {
        Drop(douZis, pefab_douZi);
        Drop(douZis, pefab_douZi);
        Drop(zhaDans, pefab_zhaDan);
    }

    void Drop(Things& spare, Ref<Object> original) {
        if (spare.empty()) spare.push_back(Instantiate(original, pool));
        const Ref<Object> thing = spare.back();
        spare.pop_back();
        const auto between = [](float low, float high) {
            return MyTool::GetRandomIntNum(static_cast<int>(low), static_cast<int>(high));
        };
        thing->SetParent(fallThingsPar);
        thing->SetPosition({between(leftPos->Position().x, rightPos->Position().x),
                            between(downPos->Position().y, upPos->Position().y), 0});
        thing->SetLocalScale(Vec3(kThingScale));
        const auto body = thing->Get<Body2D>();
        body->type = BodyType::Dynamic;
        body->gravityScale = fallSpeed;
        body->velocity = {};
        thing->SetActive(true);
        notHuiShuoObjs.push_back(thing);
    }

    void Store(Ref<Object> thing) {
        if (IsBean(thing))
            douZis.push_back(thing);
        else if (IsBomb(thing))
            zhaDans.push_back(thing);
    }

    void ShowCount(int count) {
        douZiNum = count;
        douZiNumText->SetText(std::to_string(count));
    }

    Things douZis, zhaDans; ///< spare beans and bombs
    Things notHuiShuoObjs;  ///< in play
    Things hasReveieDouZis; ///< caught, and still sliding in
    float fall_timer = kHeadStart;
    TweenList allTweens;
};

/// The basin's handle: it follows a drag sideways, with its two pictures, which lie before and behind the beans.
class jieJinDou_drag : public Component, public DragHandler {
public:
    Ref<enterGame_jieJinDou> enterGame_JieJinDou_1;
    Ref<Object> pen_out, pen_in;

    void OnDrag(const PointerEvent& event) override {
        if (!enterGame_JieJinDou_1->canMove) return;
        const Vec3 shift{event.position.x - object->Position().x, 0, 0};
        for (const auto& part : {object, pen_out, pen_in}) part->Translate(shift, Space::World);
    }
};

/// The basin's mouth.
class jieJinDou_PenOutCollider : public Component, public ContactListener2D {
public:
    Ref<enterGame_jieJinDou> enterGame_JieJinDou_1;

    void OnTriggerEnter(const Contact2D& contact) override {
        const Ref<Object> other = contact.other;
        if (IsBean(other))
            enterGame_JieJinDou_1->GetDouZi(other->Parent());
        else if (IsBomb(other))
            enterGame_JieJinDou_1->GetZhaDan(other->Position(), other->Parent());
    }
};

/// A bean or a bomb, which goes back to its pool when it reaches the floor.
class jieJinDou_fallThings : public Component, public ContactListener2D {
public:
    void OnContactEnter(const Contact2D& contact) override {
        if (contact.other->name == "mapDownCollider") object->GetInParents<enterGame_jieJinDou>()->HuiShuo(object);
    }
};

/// The explosion: it swells and fades each time it is activated.
class BombBlast : public Component {
public:
    void OnEnable() override {
        const auto image = object->Get<Image>();
        image->color.a = 1;
        object->SetLocalScale(Vec3(0.2f));
        Tween::Scale(object, 1.4f, 0.4f).Easing(Ease::OutBack);
        Tween::Fade(image, 0, 0.4f).After(0.4f);
    }
};

REGISTER_COMPONENT(BombBlast);
REGISTER_COMPONENT(enterGame_jieJinDou, pool, pefab_douZi, pefab_zhaDan, fallThingsPar, upPos, downPos, leftPos,
                   rightPos, penOut_Contails, penOut_DownPos, zhaDanAni, douZiNumText, jieJinDouClip, baoZhaClip,
                   douZiNum, canFalling, canMove);
REGISTER_COMPONENT(jieJinDou_drag, enterGame_JieJinDou_1, pen_out, pen_in);
REGISTER_COMPONENT(jieJinDou_PenOutCollider, enterGame_JieJinDou_1);
REGISTER_COMPONENT(jieJinDou_fallThings);

} // namespace dawdle
