/*
 * Checks the life cycle of objects and components, and also copies, messages, parents, events and
 * rotations. The life cycle tests spawn a small family whose Diarist components write each hook
 * into one shared diary; a test steps the loop or changes an object, then takes the diary and
 * compares the exact order. Taking it empties it, so each check sees only what happened since the
 * last one.
 */
#include <gmock/gmock.h>

#include "engine/core/loop.h"
#include "support/support.h"

namespace dawdle {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> diary;

std::vector<std::string> TakeDiary() {
    return std::exchange(diary, {});
}

/// Writes each hook into the diary.
class Diarist : public Component {
public:
    Ref<Object> friendly;
    Ref<Object> destroysWhenDisabled;
    bool throwsInFrame = false;

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override {
        // Once friendly is dead, using it throws, and the note below is never written; the missing
        // entry shows that the callback was cut short.
        if (throwsInFrame) friendly->SetActive(true);
        Note("frame");
    }
    void OnDisable() override {
        Note("disable");
        // In most tests this reference is empty, and the call then does nothing.
        DestroyNow(destroysWhenDisabled);
    }
    void OnDestroy() override { Note("destroy"); }
    void Note(const std::string& what) { diary.push_back(object->name + " " + what); }
};
// Note is registered as well, so that messages can call it by name.
REGISTER_COMPONENT(Diarist, friendly, destroysWhenDisabled, throwsInFrame, Note);

Ref<Object> Family() {
    return Spawn(R"({name: a, Diarist: {friendly: "@b"}, children: [
        {name: b, Diarist: {}}, {name: off, active: false, Diarist: {}}]})");
}

TEST(Lifecycle, HooksRunInOrderAndOnlyOnActiveObjects) {
    const auto root = Family();
    // The object named off is inactive and gets no hook, not even create. Every create comes
    // before the first enable, and start waits for the next step.
    EXPECT_THAT(TakeDiary(), ElementsAre("a create", "b create", "a enable", "b enable"));
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("a start", "b start", "a frame", "b frame"));

    root->SetActive(false);
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("a disable", "b disable"));
    root->SetActive(true);
    // Only this component is disabled, so the child keeps its frames. Enabling again does not
    // bring a second start.
    root->Get<Diarist>()->SetEnabled(false);
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("a enable", "b enable", "a disable", "b frame"));

    // The second call adds nothing. The object lives until the step, in which the child still has
    // its frame; the root's diarist is already disabled and so writes no further disable.
    Destroy(root);
    Destroy(root);
    EXPECT_TRUE(root);
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("b frame", "b disable", "a destroy", "b destroy"));
    EXPECT_FALSE(root);
}

TEST(Lifecycle, ADisableHookMayDestroyTheTreeItIsIn) {
    const auto root = Family();
    const auto child = root->Find("b");
    child->Get<Diarist>()->destroysWhenDisabled = root;
    TakeDiary();
    // The child is being destroyed when its hook destroys its parent, which has the child in its
    // tree. Each hook must still run once for each object.
    DestroyNow(child);
    EXPECT_THAT(TakeDiary(), ElementsAre("b disable", "a disable", "a destroy", "b destroy"));
    Step();
    EXPECT_THAT(AllObjects(Inactive::Include), IsEmpty());
}

TEST(Lifecycle, ADeadReferenceThrowsAndStopsOnlyItsOwnCallback) {
    const auto root = Family();
    const auto dead = root->Find("b");
    DestroyNow(dead);
    const auto other = Object::Create("other"); // takes over the freed slot
    other->Add<Diarist>();
    // The reference must stay dead although its slot is in use again, or it would now point at the
    // newcomer.
    EXPECT_FALSE(dead);
    root->Get<Diarist>()->throwsInFrame = true;
    TakeDiary();
    ExpectError("(in a:Diarist)");
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("a start", "other start", "other frame"));
}

TEST(Objects, ACopyRemapsInnerReferencesAndKeepsOuterOnes) {
    const auto root = Family();
    const auto outside = Object::Create("outside");
    root->Find("b")->Get<Diarist>()->friendly = outside;
    // The copy is placed inside the tree it is made from, yet it has three objects and does not
    // contain itself.
    const auto copy = Instantiate(root, root->Find("b"));
    EXPECT_EQ(copy->Path(), "a/b/a(Clone)");
    EXPECT_EQ(copy->Subtree().size(), 3u);
    EXPECT_TRUE(copy->Get<Diarist>()->friendly == copy->Find("b"));
    EXPECT_TRUE(copy->Find("b")->Get<Diarist>()->friendly == outside);
    EXPECT_FALSE(copy->Find("off")->ActiveSelf());
}

TEST(Objects, MessagesReachActiveReceiversOnly) {
    const auto root = Family();
    TakeDiary();
    root->Broadcast("Note", "hello");
    EXPECT_THAT(TakeDiary(), ElementsAre("a hello", "b hello"));
    root->Send("Nothing", {}, Receiver::Optional);
    ExpectError("Nothing has no receiver");
    root->Send("Nothing");
}

TEST(Objects, ReparentingKeepsWorldOrLocalValues) {
    const auto parent = Spawn("{position: [1, 2, 3], rotation: [0, 90, 0], scale: 2}");
    const auto kept = Spawn("{position: [5, 2, 3]}"), carried = Spawn("{position: [0, 0, 1]}");
    kept->SetParent(parent);
    carried->SetParent(parent, Keep::Local);
    // The parent's quarter turn points its forward axis along world x, and its scale is 2. Four
    // units along x from the parent are thus local {0, 0, 2}, and a local {0, 0, 1} lands two
    // units along x, at {3, 2, 3}.
    EXPECT_LT(Distance(kept->LocalPosition(), {0, 0, 2}), 1e-4);
    EXPECT_LT(Distance(kept->WorldScale(), kOne), 1e-4);
    EXPECT_LT(Distance(carried->Position(), {3, 2, 3}), 1e-4);
    parent->SetLocalY(10);
    EXPECT_NEAR(carried->Position().y, 10, 1e-4);
    // A child cannot become the parent of its own parent, as that would close a circle.
    EXPECT_THROW(parent->SetParent(kept), std::logic_error);
}

TEST(Events, ASubscriptionEndsWithItsOwnerEvenDuringARaise) {
    Event<int> event;
    const auto first = Object::Create("first"), second = Object::Create("second");
    int sum = 0;
    event.Subscribe(first, [&](int value) {
        sum += value;
        // Ends the second subscription while the event is still going through its listeners; the
        // sum would be -100 if that one were called all the same.
        DestroyNow(second);
    });
    event.Subscribe(second, [&](int) { sum = -100; });
    event.Raise(2);
    EXPECT_EQ(sum, 2);
    EXPECT_EQ(event.ListenerCount(), 1);
}

TEST(Maths, EulerAnglesReadBackInTheirRanges) {
    // Angles read back from 0 up to 360, so -30 becomes 330 and 400 becomes 40. A pitch of 120
    // reads as 60 with the other two axes turned by 180, which is the same rotation.
    const std::pair<Vec3, Vec3> cases[] = {
        {{0, 0, -90}, {0, 0, 270}},    {{10, 20, 30}, {10, 20, 30}}, {{-30, 400, 0}, {330, 40, 0}},
        {{120, 0, 0}, {60, 180, 180}}, {{90, 30, 0}, {90, 30, 0}},   {{0, 0, 360}, {0, 0, 0}},
    };
    for (const auto& [given, read] : cases) EXPECT_LT(Distance(ToEuler(FromEuler(given)), read), 0.01) << given.x;
    EXPECT_LT(Distance(FromEuler(0, 90, 0) * kForward, kRight), 1e-5);
    EXPECT_LT(Distance(LookRotation({1, 1, 0}) * kForward, Normalized(Vec3{1, 1, 0})), 1e-5);
    // Opposite directions have no cross product to turn about, so an axis has to be chosen for
    // them.
    EXPECT_LT(Distance(FromToRotation(kUp, kDown) * kUp, kDown), 1e-5);
    // Going from 350 to 170 is a half turn, equally long both ways, and it is given as plus 180.
    EXPECT_EQ(DeltaAngle(350, 170), 180);
}

} // namespace
} // namespace dawdle
