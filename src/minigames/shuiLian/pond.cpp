#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/game_kit.h"
#include "engine/physics2d/physics2d.h"
#include "shell/box.h"

namespace dawdle {

/// A pond of drifting lily pads, some with a frog. A pad that drifts out of the pond gives way to a new one, which
/// grows in where the old one started.
class enterGame_shuiLian : public Component {
public:
    std::vector<Ref<Object>> heHuas; ///< the pad templates
    Ref<Object> gameSpace;           ///< where new pads go
    float minX = 0, maxX = 0, minY = kMinY, maxY = kMaxY;
    float screenBiLi = 0; ///< the screen's height over its width

    void OnEnable() override {
        if (placed) return;
        placed = true;
        screenBiLi = MyTool::GetFloatSubXiaoShu(static_cast<float>(Screen::Height()) / Screen::Width(), 3);
        minX = MyTool::OnAspectLine(screenBiLi, -3.44f, -2.9f);
        maxX = MyTool::OnAspectLine(screenBiLi, 3.45f, 2.9f);
    }

    void BirthNewHeHua(Vec3 targetWorldPos) {
        // Made in place, so that the pad takes this spot as its start.
        const auto& kind = heHuas[RandomInt(0, static_cast<int>(heHuas.size()))];
        Instantiate(kind, targetWorldPos, kind->Rotation(), gameSpace);
    }

private:
    static constexpr float kMinY = -4.62f, kMaxY = 6.64f;

    bool placed = false;
};

/// A lily pad. A tap on its frog, or a swipe of the pad, sends the frog off into the water, once; a pad that has
/// drifted out of the pond is replaced.
class Ninfea : public Component, public PressHandler, public DragHandler, public ContactListener2D {
public:
    SoundTakes suonoCollisione; ///< pads bumping
    SoundTakes jumpClip;
    Ref<enterGame_shuiLian> enterGame_ShuiLian_1;
    int id = 0;                      ///< which way the frog goes
    Ref<Object> ani;                 ///< the frog, if there is one
    Ref<Animator> skeletonAnimation; ///< the frog's limbs
    Vec3 startWorldPos{0};
    bool canUpdate = true;
    bool isDie = false;
    bool isFall = false; ///< the frog has gone
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    Vec2 mouseDownPos{0};

    void OnEnable() override {
        if (grown) return;
        grown = true;
        if (!enterGame_ShuiLian_1) enterGame_ShuiLian_1 = object->GetInParents<enterGame_shuiLian>();
        startWorldPos = object->Position();
        const Vec3 size = object->LocalScale();
        object->SetLocalScale(Vec3(0));
        allTweens.Add(Tween::Scale(object, size, kGrowSeconds));
    }

    void OnFrame() override {
        if (!canUpdate) return;
        minX = enterGame_ShuiLian_1->minX;
        maxX = enterGame_ShuiLian_1->maxX;
        minY = enterGame_ShuiLian_1->minY;
        maxY = enterGame_ShuiLian_1->maxY;
        const Vec3 at = object->Position();
        if (at.x < minX || at.x > maxX || at.y < minY || at.y > maxY) isDie = true;
        if (!isDie) return;
        canUpdate = false;
        enterGame_ShuiLian_1->BirthNewHeHua(startWorldPos);
        if (isFall && ani) Destroy(ani);
        Destroy(object);
    }

    void OnContactEnter(const Contact2D& contact) override {
        if (contact.Speed() <= kSoftest) return;
        GestoreSuoni::Instance()->Play(suonoCollisione, 1, 0.2f, 1, 1, false);
        Box::Vibrate(15);
    }

    void OnPointerDown(const PointerEvent& event) override { mouseDownPos = event.position; }
    void OnDrag(const PointerEvent& event) override {
        if (Length(event.position - mouseDownPos) >= kSwipe) PlayAni();
    }

    void PlayAni() {
        if (isFall || !ani) return;
        isFall = true;
        const char* clip = ClipFor(id);
        if (id == 3 || id == 4) MyAudios::Instance()->PlaySound(jumpClip.Next());
        skeletonAnimation->Play(clip);
        skeletonAnimation->Restart();
    }

    static const char* ClipFor(int id) {
        switch (id) {
            case 2:
                return "gun3";
            case 3:
                return "jump2";
            case 4:
                return "jump1";
            case 5:
                return "gun1";
            case 7:
                return "gun2";
            default:
                return "";
        }
    }

private:
    static constexpr float kGrowSeconds = 0.5f, kSoftest = 2, kSwipe = 100;

    bool grown = false;
    TweenList allTweens;
};

/// A frog's tap area.
class shuiLian_QingGua : public Component, public PressHandler {
public:
    Ref<Ninfea> ninfea;

    void OnPointerDown(const PointerEvent&) override { ninfea->PlayAni(); }
};

REGISTER_COMPONENT(enterGame_shuiLian, heHuas, gameSpace, minX, maxX, minY, maxY, screenBiLi);
REGISTER_COMPONENT(Ninfea, suonoCollisione, jumpClip, enterGame_ShuiLian_1, id, ani, skeletonAnimation, startWorldPos,
                   canUpdate, isDie, isFall, minX, maxX, minY, maxY, mouseDownPos, PlayAni);
REGISTER_COMPONENT(shuiLian_QingGua, ninfea);

} // namespace dawdle
