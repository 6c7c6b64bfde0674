#include <algorithm>
#include <string>
#include <vector>

#include "engine/game_kit.h"
#include "engine/physics2d/physics2d.h"
#include "engine/ui/hints.h"
#include "shell/box.h"

namespace dawdle {

/// A palm tree with six to thirteen coconuts hanging at random places; a tapped one drops heavily, and when the
/// last has fallen a new tree full of them grows in.
class zhaiYeZi : public Component {
public:
    Ref<Object> yeZi;                   ///< the coconut template
    std::vector<Ref<Object>> birthPoss; ///< where coconuts can hang
    Ref<Object> yeZiPar;
    int maxYeZiCount = 0;
    int yeZiCount = 0; ///< fallen, counted three seconds after their tap
    std::vector<Ref<Object>> fallYeZis;
    Ref<HintHand> hint; ///< optional: shown on the first coconut of the first tree

    void OnEnable() override {
        if (started) return;
        started = true;
        StartGame();
    }

    void StartGame() {
        yeZiCount = 0;
        maxYeZiCount = RandomInt(kFewest, kMost + 1);
        for (const auto& fallen : fallYeZis) Destroy(fallen);
        fallYeZis.clear();
        Shuffle(birthPoss);
        for (int i = 0; i < maxYeZiCount && i < static_cast<int>(birthPoss.size()); ++i) {
            const auto coconut = Instantiate(yeZi, yeZiPar);
            coconut->SetPosition(birthPoss[i]->Position());
            coconut->SetLocalScale(Vec3(0));
            allTweens.Add(Tween::Scale(coconut, 1, kGrowSeconds));
            if (hint && i == 0 && !hint->target) hint->target = coconut;
        }
    }

    /// A coconut was tapped and falls.
    void Fall(Ref<Object> coconut) {
        fallYeZis.push_back(coconut);
        Delay(allTweens, kCountDelay, [this] {
            if (++yeZiCount == maxYeZiCount) Delay(allTweens, kNextTreeDelay, [this] { StartGame(); });
        });
    }

private:
    static constexpr int kFewest = 6, kMost = 13;
    static constexpr float kGrowSeconds = 0.3f, kCountDelay = 3, kNextTreeDelay = 1.5f;

    bool started = false;
    TweenList allTweens;
};

/// A coconut on the tree: the first tap drops it, and its first landing thuds.
class yeZi_IPoint : public Component, public PressHandler, public ContactListener2D {
public:
    Ref<zhaiYeZi> zhaiYeZi_1;
    SoundTakes clickClip, colliderClip;
    Ref<Body2D> rb;
    bool isStart = true; ///< still hanging
    bool hasPlaySound = false;
    float fallGravity = 40;

    void OnEnable() override {
        if (!rb) rb = object->Get<Body2D>();
        // Made from a template of its own, it finds its tree by its place.
        if (!zhaiYeZi_1) zhaiYeZi_1 = object->GetInParents<zhaiYeZi>();
    }

    void OnPointerDown(const PointerEvent&) override {
        if (!isStart) return;
        isStart = false;
        MyAudios::Instance()->PlaySound(clickClip.Next());
        rb->type = BodyType::Dynamic;
        rb->gravityScale = fallGravity;
        for (const auto& collider : object->GetAll<CircleCollider2D>()) collider->SetEnabled(true);
        zhaiYeZi_1->Fall(object);
    }

    void OnContactEnter(const Contact2D& contact) override {
        if (hasPlaySound) return;
        const std::string& name = contact.other->name;
        if (name.find("down") == std::string::npos && name.find("yeZi") == std::string::npos) return;
        hasPlaySound = true;
        MyAudios::Instance()->PlaySound(colliderClip.Next());
        Box::Vibrate(20);
    }
};

REGISTER_COMPONENT(zhaiYeZi, yeZi, birthPoss, yeZiPar, maxYeZiCount, yeZiCount, fallYeZis, hint, StartGame);
REGISTER_COMPONENT(yeZi_IPoint, zhaiYeZi_1, clickClip, colliderClip, rb, isStart, hasPlaySound, fallGravity);

} // namespace dawdle
