/*
 * Runs one set of tests against both the 2D and the 3D world. Flat and Deep give the types of each
 * world the same names, and Physics builds boxes, balls and bodies from them, taking Vec3 places
 * in both. A Witness put on an object writes its enters and exits into a string, so a test can
 * compare the order of events with one literal. The numbers rest on frames of 1/60 s and physics
 * steps of 0.02 s, so a frame may run no step at all.
 */
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/solver2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/solver3d.h"
#include "support/support.h"

// The rules that hold in both worlds.
namespace dawdle {
namespace {

using test::Step;
using test::StepSeconds;

struct Flat {
    using Vector = Vec2;
    using Contact = Contact2D;
    using Body = Body2D;
    using Box = BoxCollider2D;
    using Ball = CircleCollider2D;
    using Hinge = HingeJoint2D;
    static Simulation& World() { return Simulation2D(); }
};

struct Deep {
    using Vector = Vec3;
    using Contact = Contact3D;
    using Body = Body3D;
    using Box = BoxCollider3D;
    using Ball = SphereCollider3D;
    using Hinge = HingeJoint3D;
    static Simulation& World() { return Simulation3D(); }
};

/// Writes down enters and exits: C and c for contacts, T and t for triggers.
template <class Contact>
struct Witness : Component, BasicContactListener<Contact> {
    void OnContactEnter(const Contact& contact) override { Enter('C', contact); }
    void OnTriggerEnter(const Contact& contact) override { Enter('T', contact); }
    void OnContactStay(const Contact&) override { ++stays; }
    void OnTriggerStay(const Contact&) override { ++stays; }
    void OnContactExit(const Contact& contact) override { Exit('c', contact); }
    void OnTriggerExit(const Contact& contact) override { Exit('t', contact); }

    // The letter and the contact are stored before the callback runs, so a handler can append its
    // own marks to heard and they land after the event that caused them.
    void Enter(char kind, const Contact& contact) {
        heard += kind;
        entered = contact;
        if (onEnter) onEnter(contact);
    }
    void Exit(char kind, const Contact& contact) {
        heard += kind;
        // Copies the name as text, so a test can still read it once the other object is destroyed.
        left = contact.other->name;
    }

    std::string heard, left;
    // Counts contacts and triggers together, one for each stay call, until a test sets it back to
    // 0.
    int stays = 0;
    Contact entered;
    std::function<void(const Contact&)> onEnter;
};

// Fixture with the builders that the tests share. A Kind supplies the types, and Vector(size)
// turns the Vec3 arguments into what that world uses.
template <class Kind>
struct Physics : testing::Test {
    using Vector = typename Kind::Vector;

    static Ref<typename Kind::Box> Box(Vec3 position, Vec3 size = kOne, Ref<Object> parent = {}) {
        const auto object = Object::Create("box", parent);
        // The position is relative to the parent, if there is one; Ball sets a world position
        // instead.
        object->SetLocalPosition(position);
        const auto box = object->Add<typename Kind::Box>();
        box->size = Vector(size);
        return box;
    }
    /// Its top is at 0.
    static auto Floor() { return Box({0, -0.5f, 0}, {40, 1, 40}); }
    static Ref<typename Kind::Body> Ball(Vec3 position, BodyType type = BodyType::Dynamic) {
        const auto object = Object::Create("ball");
        object->SetPosition(position);
        object->Add<typename Kind::Ball>();
        return BodyOn(object, type);
    }
    static Ref<typename Kind::Body> BodyOn(Ref<Object> object, BodyType type = BodyType::Dynamic) {
        const auto body = object->Add<typename Kind::Body>();
        body->type = type;
        return body;
    }
    static auto Watch(Ref<Component> component) { return component->object->Add<Witness<typename Kind::Contact>>(); }
};

using Kinds = testing::Types<Flat, Deep>;
// Builds every test below once for Flat and once for Deep. The base class depends on the type,
// hence the this-> before each helper and the word template before some member calls.
TYPED_TEST_SUITE(Physics, Kinds);

TYPED_TEST(Physics, ALandingEntersOnceWithTheSpeedBeforeIt) {
    const auto floor = this->Floor();
    const auto ball = this->Ball({1, 2.5f, 0});
    const auto above = this->Watch(ball), below = this->Watch(floor);
    StepSeconds(4);
    EXPECT_EQ(above->heard, "C");
    EXPECT_EQ(below->heard, "C");
    EXPECT_EQ(above->entered.other, floor->object);
    // The ball's centre falls from 2.5 to 0.5, so it lands at sqrt(2 * 9.81 * 2) = 6.26. The sign
    // is positive because the velocity is the other's minus one's own: 0 - (-6.26).
    EXPECT_NEAR(above->entered.relativeVelocity.y, 6.26f, 0.3f);
    EXPECT_EQ(below->entered.relativeVelocity, -above->entered.relativeVelocity);
    EXPECT_NEAR(above->entered.normal.y, 1, 1e-3f);
    EXPECT_NEAR(below->entered.normal.y, -1, 1e-3f);
    EXPECT_NEAR(above->entered.point.x, 1, 0.01f);
    EXPECT_NEAR(ball->object->Position().y, 0.5f, 0.02f);

    ASSERT_TRUE(ball->IsSleeping());
    above->stays = 0;
    StepSeconds(1);
    // Stays go on while the ball sleeps, one for each physics step, which makes 50 in a second.
    EXPECT_NEAR(above->stays, 50, 1);
    ball->velocity.y = 5;
    Step(10);
    EXPECT_EQ(above->heard, "Cc");
}

TYPED_TEST(Physics, EveryBounceIsOneEnterAndOneExit) {
    this->Floor()->bounciness = 0.8f;
    const auto ball = this->Ball({0, 2.5f, 0});
    const auto witness = this->Watch(ball);
    StepSeconds(1.15f);
    // The fall of 2 takes 0.64 s and the ball leaves with 0.8 of its speed, so it rises 0.8 * 0.8
    // * 2 = 1.28 and peaks about 1.15 s after the start.
    EXPECT_NEAR(ball->Position().y, 0.5f + 2 * 0.64f, 0.2f);
    StepSeconds(0.85f);
    // The second landing comes near 1.66 s and the third near 2.48 s, so at 2 s the ball is in the
    // air after two full pairs.
    EXPECT_EQ(witness->heard, "CcCc");
}

TYPED_TEST(Physics, TriggersStopNothingAndTellTheBodyOfAChild) {
    this->Box(kZero)->isTrigger = true;
    const auto body = this->BodyOn(Object::Create("parent"));
    const auto child = this->Box({0, 2, 0}, kOne, body->object);
    const auto onBody = this->Watch(body), onChild = this->Watch(child);
    StepSeconds(1.5f);
    EXPECT_EQ(onBody->heard, "Tt");
    EXPECT_EQ(onChild->heard, "Tt");
    EXPECT_EQ(onBody->entered.ownCollider, child);
    // Free fall for 1.5 s covers about 11, so a trigger that slowed the body would show here.
    EXPECT_LT(body->Position().y, -10);
}

TYPED_TEST(Physics, ThingsMovedByCodeReportButStillSceneryDoesNot) {
    const auto wall = this->Watch(this->Box(kZero));
    // Overlaps the wall by 0.1, but neither of them moves, so the wall must hear nothing from it.
    // Its underside at 0.4 also clears both movers, which reach up to 0.2.
    this->Box({0, 0.9f, 0});
    const auto kinematic = this->Ball({-3, -0.3f, 0}, BodyType::Kinematic);
    const auto bare = this->Box({-3, -0.3f, 0});
    bare->isTrigger = true;
    Step(3);
    for (const Ref<Object>& mover : {kinematic->object, bare->object}) {
        for (int frame = 0; frame < 60; ++frame) {
            // 0.1 a frame is 6 a second, and 60 frames carry the mover from -3 to 3, right through
            // the wall. The speed has to be worked out from the change of place, as no velocity is
            // set.
            mover->Translate({0.1f, 0, 0});
            Step();
        }
        EXPECT_GT(wall->entered.relativeVelocity.x, 4);
    }
    EXPECT_EQ(wall->heard, "CcTt");
}

TYPED_TEST(Physics, HandlersMaySpawnSwitchAndDestroy) {
    const auto witness = this->Watch(this->Floor());
    const auto doomed = this->Ball({-2, 1, 0}), frozen = this->Ball({0, 1, 0}), hidden = this->Ball({2, 1, 0});
    witness->onEnter = [&](const auto& contact) {
        // Balls that land later in the same step reach this handler too; once doomed is gone they
        // only leave their C.
        if (!doomed) return;
        witness->heard += "!";
        frozen->type = BodyType::Kinematic;
        hidden->object->SetActive(false);
        this->Ball({5, 100, 0});
        // The exit is heard inside this call, which is why the c stands between the two marks.
        DestroyNow(contact.other);
        witness->heard += "!";
    };
    ASSERT_TRUE(test::StepUntil([&] { return !doomed; }));
    // The handler refers to locals of this test, so it is dropped before they go out of scope.
    witness->onEnter = {};
    // The last C is the frozen ball, which still touches the floor as a kinematic body. The hidden
    // ball was switched off before its turn and adds nothing.
    EXPECT_EQ(witness->heard, "C!c!C");
    EXPECT_EQ(witness->left, "ball");
    frozen->object->SetActive(false);
    Step(2);
    EXPECT_EQ(witness->heard, "C!c!Cc");
}

TYPED_TEST(Physics, CollidersFollowScaleAndParentAndWakeWhatRestsOnThem) {
    const auto floor = this->Floor();
    // With a scale of zero the floor has no size; the later scale has to give it a working shape
    // again.
    floor->object->SetLocalScale(kZero);
    const auto ball = this->Ball({0, 2, 0});
    Step(3);
    floor->object->SetLocalScale({1, 2, 1});
    StepSeconds(4);
    // A scale of 2 makes the floor 2 thick around -0.5, so its top is at 0.5 and the ball's centre
    // rests at 1.
    EXPECT_NEAR(ball->Position().y, 1, 0.02f);
    ASSERT_TRUE(ball->IsSleeping());

    const auto lift = this->BodyOn(Object::Create("lift"), BodyType::Kinematic);
    floor->object->SetParent(lift->object);
    EXPECT_EQ(floor->AttachedBody(), lift);
    StepSeconds(3);
    lift->object->SetPosition({0, -2, 0});
    StepSeconds(4);
    // The lift takes the floor down by 2, which puts its top at -1.5. The sleeping ball has to
    // wake to follow it.
    EXPECT_NEAR(ball->Position().y, -1, 0.02f);
    Destroy(lift->object);
    StepSeconds(1);
    EXPECT_LT(ball->Position().y, -4);
}

TYPED_TEST(Physics, MotionIsEvenFromFrameToFrame) {
    const auto ball = this->Ball(kZero), rider = this->Ball({0, 5, 0});
    rider->object->SetParent(ball->object);
    ball->useGravity = rider->useGravity = false;
    ball->velocity.x = 6;
    Step(3);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = ball->object->Position().x;
        Step();
        // A speed of 6 gives 0.1 a frame although steps and frames do not line up, so the shown
        // position has to be blended between steps.
        ASSERT_NEAR(ball->object->Position().x - before, 0.1f, 1e-3f) << frame;
        // The rider has its own body, so its parent's motion must not carry it along.
        ASSERT_NEAR(rider->object->Position().x, 0, 1e-3f);
    }
    ball->velocity.x = 0;
    ball->object->SetPosition({-7, 1, 0});
    Step(3);
    // A position set by code is taken at once and exactly, with no glide from the old place.
    EXPECT_EQ(ball->object->Position(), Vec3(-7, 1, 0));
}

TYPED_TEST(Physics, ForcesComeInFourKinds) {
    // With a mass of 2 and a push of 10, Force gives 10 / 2 * 0.02 = 0.1, Acceleration 10 * 0.02 =
    // 0.2, Impulse 10 / 2 = 5 and VelocityChange 10. The first two must act for one step only,
    // though several run.
    const std::pair<ForceKind, float> cases[]{{ForceKind::Force, 0.1f},
                                              {ForceKind::Acceleration, 0.2f},
                                              {ForceKind::Impulse, 5},
                                              {ForceKind::VelocityChange, 10}};
    for (const auto& [kind, speed] : cases) {
        // The height depends on the expected speed, which keeps the four balls far apart.
        const auto ball = this->Ball({0, speed * 100, 0});
        ball->mass = 2;
        ball->AddForce(typename TypeParam::Vector(kRight * 10.f), kind);
        Step(5);
        EXPECT_NEAR(ball->velocity.x, speed, 1e-4f);
    }
}

TYPED_TEST(Physics, AMovedPaddlePushesAndArrivesExactly) {
    const auto paddle = this->Ball({-2, 0, 0}, BodyType::Kinematic), ball = this->Ball(kZero);
    ball->useGravity = false;
    ball->Sleep();
    for (int i = 1; i <= 20; ++i) {
        paddle->MovePosition(typename TypeParam::Vector(Vec3(-2 + 0.1f * i, 0, 0)));
        // Waits for a physics step, not a frame, so that each target is reached before the next is
        // set. At 0.1 a step the paddle moves at 0.1 / 0.02 = 5, the speed the ball should take
        // on.
        test::StepUntil([step = Time::PhysicsStepCount()] { return Time::PhysicsStepCount() > step; });
    }
    Step(5);
    EXPECT_EQ(paddle->object->Position(), Vec3(-2 + 0.1f * 20, 0, 0));
    EXPECT_NEAR(ball->velocity.x, 5, 0.3f);
}

TYPED_TEST(Physics, AContinuousBodyBouncesOffAThinWall) {
    const auto wall = this->Box({5, 0, 0}, {0.05f, 20, 20});
    wall->bounciness = 1;
    // The wall is a dynamic body, so it falls along with the ball, and its mass keeps the recoil
    // small.
    this->BodyOn(wall->object)->mass = 1000;
    const auto ball = this->Ball({0.3f, 0, 0});
    ball->object->SetLocalScale(Vec3(0.2f));
    ball->continuous = true;
    // At 80 the ball covers 1.6 in a step, while the wall is only 0.05 thick.
    ball->velocity.x = 80;
    const auto witness = this->Watch(ball);
    Step(12);
    EXPECT_EQ(witness->heard, "Cc");
    EXPECT_NEAR(ball->velocity.x, -80, 2);
}

TYPED_TEST(Physics, AHingeObeysItsMotorAndLimitsAndLetsGoOfADeadBody) {
    const auto post = this->Ball(kZero, BodyType::Kinematic);
    const auto arm = this->BodyOn(this->Box({1, 0, 0}, {2, 0.2f, 0.2f})->object);
    const auto hinge = arm->object->template Add<typename TypeParam::Hinge>();
    hinge->connected = post;
    // Puts the hinge at the left end of the arm, which is 2 long and centred at 1, so that end
    // sits on the post at the origin.
    hinge->anchor.x = -1;
    hinge->useLimits = true;
    hinge->minAngle = -20;
    hinge->maxAngle = 50;
    StepSeconds(3);
    // Gravity alone swings the arm down until the lower limit stops it.
    EXPECT_NEAR(DeltaAngle(0, arm->object->Euler().z), -20, 2.5f);
    hinge->useMotor = true;
    hinge->motorSpeed = 200;
    StepSeconds(1);
    EXPECT_NEAR(arm->object->Euler().z, 50, 2.5f);
    // The arm's left end must still be at the origin, so the limits may not pull the joint apart.
    EXPECT_LT(Length(arm->object->ToWorld(kLeft)), 0.02f);
    Destroy(post->object);
    StepSeconds(1);
    EXPECT_LT(arm->Position().y, -3);
}

TYPED_TEST(Physics, ATowerOfTenStands) {
    this->Floor();
    Ref<typename TypeParam::Body> top;
    for (int i = 0; i < 10; ++i)
        top = this->BodyOn(this->Box({RandomFloat(-0.03f, 0.03f), 0.25f + i * 0.5f, 0}, {1, 0.5f, 1})->object);
    StepSeconds(10);
    // Each box is 0.5 high, so the tenth has its centre at 0.25 + 9 * 0.5 = 4.75.
    EXPECT_LT(Distance(top->object->Position(), Vec3(0, 4.75f, 0)), 0.25f);
}

// Makes random changes to twelve slots and asks only that positions stay finite. A slot whose
// object has been destroyed reads as empty and gets a new box on a later turn.
TYPED_TEST(Physics, SurvivesAnyOrderOfChanges) {
    using Body = typename TypeParam::Body;
    this->Watch(this->Floor());
    std::vector<Ref<Object>> things(12);
    for (int turn = 0; turn < 6000; ++turn) {
        Ref<Object>& thing = RandomItem(things);
        // May be the same object as thing, or empty.
        const Ref<Object> other = RandomItem(things);
        if (!thing) {
            const auto box = this->Box(RandomInSphere() * 2.f + kUp);
            this->Watch(box)->onEnter = [](const auto& contact) {
                if (RandomInt(0, 20) == 0) DestroyNow(contact.ownCollider->object);
            };
            thing = box->object;
        }
        const auto body = thing->template GetOrAdd<Body>();
        switch (RandomInt(0, 12)) {
            case 0:
                DestroyNow(thing);
                break;
            case 1:
                thing->SetActive(!thing->ActiveSelf());
                break;
            case 2:
                body->SetEnabled(!body->Enabled());
                break;
            case 3:
                body->type = static_cast<BodyType>(RandomInt(0, 3));
                break;
            case 4:
                // Rounding yields exact zeros as well as negative scales.
                thing->SetLocalScale(glm::round(RandomInSphere() * 2.f));
                break;
            case 5:
                // Keeps the hierarchy free of loops: an object is not hung under one of its own
                // descendants.
                thing->SetParent(other && !other->IsInside(thing) ? other : nullptr);
                break;
            case 6:
                thing->template Add<typename TypeParam::Ball>()->isTrigger = RandomInt(0, 2);
                break;
            case 7:
                thing->template GetOrAdd<typename TypeParam::Hinge>()->connected =
                    other ? other->template Get<Body>() : nullptr;
                break;
            case 8:
                body->MovePosition(RandomInSphere());
                break;
            case 9:
                thing->SetRotation(RandomRotation());
                break;
            default:
                Step();
        }
        // The change itself, or a handler during Step, may have destroyed the object.
        if (thing) ASSERT_TRUE(IsFinite(thing->Position())) << turn;
    }
}

TYPED_TEST(Physics, APileFallsTheSameTwiceAndLeavesNoSolver) {
    const auto pile = [&] {
        const auto floor = this->Floor();
        Step(6);
        // Scenery alone needs no solver. In the second run this also proves that the first run's
        // solver went away with its boxes.
        EXPECT_FALSE(TypeParam::World().HasSolver());
        std::vector<Ref<Object>> boxes;
        for (int i = 0; i < 30; ++i)
            boxes.push_back(this->BodyOn(this->Box({i % 4 * 0.4f, 1 + i * 1.2f, i % 3 * 0.1f})->object)->object);
        Step(300);
        std::vector<Vec3> places;
        for (const auto& box : boxes) {
            // Packs the height of the centre and the direction of the box's right side into one
            // vector, so a change in either breaks the match.
            places.push_back(box->template Get<typename TypeParam::Body>()->CentreOfMass().y * kUp + box->Right());
            Destroy(box);
        }
        Destroy(floor->object);
        return places;
    };
    const auto first = pile();
    // Compares for exact equality, so the order in which bodies are solved must be the same in
    // both runs.
    EXPECT_EQ(first, pile());
}

} // namespace
} // namespace dawdle
