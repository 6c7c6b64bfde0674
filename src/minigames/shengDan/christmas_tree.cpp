#include <vector>

#include "engine/game_kit.h"
#include "engine/physics2d/physics2d.h"
#include "shell/box.h"

namespace dawdle {

/// Snow that drifts across the tree: two bursts of every kind of snowflake every five seconds.
class enterGame_shengDan : public Component {
public:
    std::vector<Ref<Object>> xueHuas; ///< the snowflake templates
    Ref<Object> xueHuaPar;
    Ref<Object> xueHuaMinLocalXPoint, xueHuaMaxLocalXPoint, xueHuaMinLocalYPoint, xueHuaMaxLocalYPoint;
    float timer = kBurstEvery; ///< so that the first snow comes at once

    void OnFrame() override {
        timer += Time::Delta();
        if (timer < kBurstEvery) return;
        timer = 0;
        Snow();
        Snow();
    }

private:
    static constexpr float kBurstEvery = 5;
    static constexpr int kLeastPush = 40, kMostPush = 59;
    static constexpr float kShortestLife = 10, kLongestLife = 15;

    void Snow() {
        for (const auto& kind : xueHuas) {
            const auto flake = Instantiate(kind, xueHuaPar);
            flake->SetLocalPosition(
                {RandomFloat(xueHuaMinLocalXPoint->LocalPosition().x, xueHuaMaxLocalXPoint->LocalPosition().x),
                 RandomFloat(xueHuaMinLocalYPoint->LocalPosition().y, xueHuaMaxLocalYPoint->LocalPosition().y), 0});
            const float side = RandomFloat(-1, 1) < 0 ? -1.0f : 1.0f;
            flake->Get<Body2D>()->AddForce({side * static_cast<float>(RandomInt(kLeastPush, kMostPush + 1)), 0},
                                           ForceKind::Impulse);
            Delay(allTweens, RandomFloat(kShortestLife, kLongestLife), [flake] {
                if (flake) Destroy(flake);
            });
        }
    }

    TweenList allTweens;
};

/// An ornament: dropped on the tree it hangs where it is, dropped anywhere else it falls.
class shengDan_Drag : public Component, public PressHandler, public DragHandler, public ContactListener2D {
public:
    Ref<Body2D> rigidbody2D;
    Ref<BoxCollider2D> boxCollider2D;
    SoundTakes dragUpClip;                                          ///< hung on the tree
    Ref<Object> maxPosX_obj, minPosX_obj, maxPosY_obj, minPosY_obj; ///< limits, each optional
    Vec3 pointerOffset{0};
    bool isOnTree = false;
    float dropGravity = 50;

    void OnPointerDown(const PointerEvent& event) override {
        pointerOffset = Vec3(event.position, 0) - object->Position();
        object->SetEuler(Vec3(0));
        rigidbody2D->gravityScale = 0;
        rigidbody2D->velocity = {};
        rigidbody2D->angularVelocity = 0;
        rigidbody2D->freezeRotation = true;
        boxCollider2D->SetEnabled(true);
    }

    void OnDrag(const PointerEvent& event) override {
        const Vec3 next = Vec3(event.position, 0) - pointerOffset;
        if (maxPosX_obj && next.x >= maxPosX_obj->Position().x) return;
        if (minPosX_obj && next.x <= minPosX_obj->Position().x) return;
        if (maxPosY_obj && next.y >= maxPosY_obj->Position().y) return;
        if (minPosY_obj && next.y <= minPosY_obj->Position().y) return;
        object->SetPosition({next.x, next.y, object->Position().z});
        rigidbody2D->velocity = {};
    }

    void OnPointerUp(const PointerEvent&) override {
        if (isOnTree) {
            MyAudios::Instance()->PlaySound(dragUpClip.Next());
            boxCollider2D->SetEnabled(false);
            rigidbody2D->gravityScale = 0;
            rigidbody2D->velocity = {};
        } else {
            rigidbody2D->freezeRotation = false;
            rigidbody2D->gravityScale = dropGravity;
            boxCollider2D->SetEnabled(true);
            rigidbody2D->Wake();
        }
    }

    // The tree's areas are triggers, so that an ornament carried over them is not pushed off.
    void OnTriggerEnter(const Contact2D& contact) override { Touch(contact, true); }
    void OnTriggerExit(const Contact2D& contact) override { Touch(contact, false); }
    void OnContactEnter(const Contact2D& contact) override { Touch(contact, true); }
    void OnContactExit(const Contact2D& contact) override { Touch(contact, false); }

private:
    void Touch(const Contact2D& contact, bool entering) {
        if (contact.other->tag != "shengDan_tree") return;
        // Switching the collider off to hang the ornament ends its contacts, but it stays on the tree.
        if (!entering && !boxCollider2D->Enabled()) return;
        isOnTree = entering;
    }
};

REGISTER_COMPONENT(enterGame_shengDan, xueHuas, xueHuaPar, xueHuaMinLocalXPoint, xueHuaMaxLocalXPoint,
                   xueHuaMinLocalYPoint, xueHuaMaxLocalYPoint, timer);
REGISTER_COMPONENT(shengDan_Drag, rigidbody2D, boxCollider2D, dragUpClip, maxPosX_obj, minPosX_obj, maxPosY_obj,
                   minPosY_obj, pointerOffset, isOnTree, dropGravity);

} // namespace dawdle
