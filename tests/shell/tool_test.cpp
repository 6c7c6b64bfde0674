/*
 * Checks the shell's helpers by their visible effects: delayed calls, random numbers, placement
 * and clip timing, the web's filter for repeated touches, the two sound players and the language
 * components. Most tests build objects in a scene, move simulated time on with Step or
 * StepSeconds, and look at what changed. Several change state that lies outside the test body,
 * such as the time scale, screen height, platform and random seed. A setting therefore has to be
 * made before the object or call that reads it.
 */
#include "shell/tool.h"

#include <set>

#include "engine/animation/animator.h"
#include "engine/device/device.h"
#include "engine/input/inject.h"
#include "shell/audios.h"
#include "shell/booted_box.h"
#include "shell/localization.h"
#include "shell/toy_sounds.h"
#include "support/fingers.h"

namespace dawdle {
using namespace test;

TEST(TweenList, DelaysFollowTheirClockAndTheirOwner) {
    std::string ran;
    TweenList list;
    const auto owner = Object::Create("owner");
    MyTool::DelayToDo([&] { ran += "killed "; }, 0, list);
    // A delay of zero still waits for a step, so this kill comes in time and "killed " never
    // reaches the string.
    list.KillAll();
    MyTool::DelayToDo([&] { ran += "game "; }, 0.5f, list);
    MyTool::DelayToDo_igNoreTimeScale([&] { ran += "real "; }, 0, list);
    // An empty function is accepted; once its 0.2 seconds are up the tween has to end without
    // calling it.
    MyTool::DelayToDo({}, 0.2f, list);
    MyTool::DelayToDo([&] { ran += "orphan "; }, 0.5f, owner);
    MyTool::SetObjAndAllChildsIsStatic(owner);
    EXPECT_EQ(ran, "");
    // The delay tied to this object goes with it, so "orphan " stays out although its 0.5 seconds
    // pass below.
    Destroy(owner);
    Time::SetScale(0);
    // At scale 0 the 0.5 second delay makes no headway in this whole second; only the one that
    // ignores the scale runs.
    StepSeconds(1);
    EXPECT_EQ(ran, "real ");
    Time::SetScale(1);
    StepSeconds(11);
    EXPECT_EQ(ran, "real game ");
    // Delays that ran, were killed or lost their owner must not linger among the live tweens.
    EXPECT_EQ(Tween::LiveCount(), 0u);
}

TEST(MyTool, RandomNumbersReachBothEnds) {
    std::set<int> whole;
    float least = 1, most = 0;
    for (int i = 0; i < 300; ++i) {
        whole.insert(MyTool::GetRandomIntNum(0, 2));
        const float x = MyTool::GetRandomFloatNum(0.8f, 1.1f);
        least = std::min(least, x), most = std::max(most, x);
    }
    // The upper bound is included. With 300 draws from three values the chance of not seeing one
    // of them is about 3 * (2/3)^300, practically nil.
    EXPECT_EQ(whole, (std::set{0, 1, 2}));
    EXPECT_EQ(MyTool::GetRandomIntNum(3, 3), 3);
    EXPECT_GE(least, 0.8f);
    EXPECT_LE(most, 1.1f);
    // The range is 0.3 wide, so draws huddled in one part of it would fail here though they
    // respect both bounds.
    EXPECT_GT(most - least, 0.25f);
}

TEST(MyTool, BehindIsAlongTheFirstObjectsForwardAxis) {
    const auto a = Object::Create("a"), b = Object::Create("b");
    b->SetPosition({0, 0, -1});
    EXPECT_TRUE(MyTool::Objb_IsBehindof_Obja(a, b));
    // At z = -1, b is behind while a looks along +z. Half a turn about y points a towards -z, and
    // the same spot is then in front.
    a->SetEuler({0, 180, 0});
    EXPECT_FALSE(MyTool::Objb_IsBehindof_Obja(a, b));
}

TEST(MyTool, WallsFollowTheScreensShape) {
    const auto left = Object::Create("left"), right = Object::Create("right");
    // The height 2160 lies halfway between 1920 and 2400, so its wall lies halfway between 3 and
    // 2.4, at 2.7.
    for (const auto [height, x] : {std::pair{1920, 3.f}, {2160, 2.7f}, {2400, 2.4f}}) {
        Screen::SetHeight(height);
        MyTool::Init_2dWorld_LeftRightSides(left, right, -3, -2.4f, 3, 2.4f);
        EXPECT_NEAR(left->Position().x, -x, 0.0011f);
        EXPECT_NEAR(right->Position().x, x, 0.0011f);
    }
    // The line through (0, 1) and (3, 2) has slope 1/3 and offset 1; the slope comes back with
    // only three decimals.
    EXPECT_EQ(MyTool::GetFun_kxb(0, 1, 3, 2), (std::array{0.333f, 1.f}));
}

TEST(MyTool, ClipsAreTimedByNameAndSpeedAndChained) {
    const auto animator =
        Spawn("Animator: {animations: {states: {idle: {length: 1}, kuaLan: {length: 1}}}}")->Get<Animator>();
    MyTool::SetAnimatorPlayClip_1_L(animator, "kuaLan", "idle", -2 / 3.f, 1);
    EXPECT_NEAR(MyTool::GetAnimatorClipLength(animator, "kuaLan"), 4, 0.001f);
    EXPECT_EQ(MyTool::GetAnimatorClipLength(animator, "absent"), 0);
    // The measured four seconds are also when the chain moves on: kuaLan still plays at 3.9, and
    // idle has taken over at 4.1.
    StepSeconds(3.9f);
    EXPECT_EQ(animator->State(), "kuaLan");
    StepSeconds(0.2f);
    EXPECT_EQ(animator->State(), "idle");
}

TEST(MyTool, ALevelPathEndsPausedAndUpright) {
    const auto walker = Object::Create("walker");
    int completed = 0;
    const Tween path = MyTool::DoWorldPathNotNormal(walker, {{1, 1, 0}, {2, 0, 1}, {3, 0, 3}}, 1, Ease::Linear, walker,
                                                    {}, [&] { ++completed; });
    StepSeconds(2);
    EXPECT_EQ(completed, 1);
    // The finished tween is kept, paused, instead of being removed, so its handle stays usable
    // after the completion callback.
    EXPECT_TRUE(path.IsAlive() && !path.IsPlaying());
    EXPECT_NEAR(walker->Up().y, 1, 0.001f);
}

TEST(MyTool, ThePauseKeyTogglesOnceHoweverManyListen) {
    BootBox("android-home");
    Inject::KeyDown(Key::D);
    Step();
    // This asks again about the key press the step has already dealt with. A second toggle would
    // undo the first and leave the scale at 1.
    MyTool::QuickPauseGameTest();
    EXPECT_EQ(Time::Scale(), 0);
}

TEST(SeenTouches, OnTheWebAnEventCountsOnceUntilItsFingerLifts) {
    SeenTouches seen;
    const Touch down{.fingerId = 0, .position = {10, 10}};
    EXPECT_TRUE(seen.First(down));
    EXPECT_TRUE(seen.First(down)) << "off the web every event is new";

    // The platform is shared by whatever reads Device::Info, so the old value is kept for the last
    // line of the test.
    const DevicePlatform was = std::exchange(Device::Info().platform, DevicePlatform::Web);
    EXPECT_TRUE(seen.First(down));
    EXPECT_FALSE(seen.First(down));
    EXPECT_TRUE(seen.First({.fingerId = 0, .position = {11, 10}})) << "any field apart makes another event";
    const Touch other{.fingerId = 1, .position = {10, 10}};
    EXPECT_TRUE(seen.First(other));
    // Forgetting goes by finger: finger 0's event counts as new again, while finger 1's is still
    // remembered.
    seen.Forget(0);
    EXPECT_TRUE(seen.First(down));
    EXPECT_FALSE(seen.First(other));

    // Only finger 0 is really down now, so ForgetLifted keeps its events and drops those of finger
    // 1.
    PressAt({10, 10});
    seen.ForgetLifted();
    EXPECT_FALSE(seen.First(down)) << "the finger is still down";
    EXPECT_TRUE(seen.First(other)) << "that finger is gone";
    LiftFinger();
    Step();
    seen.ForgetLifted();
    EXPECT_TRUE(seen.First(down));
    Device::Info().platform = was;
}

TEST(ShellSounds, ThePoolDropsWhatItCannotHoldAndFreesItsSources) {
    BootBox();
    const auto player = MyAudios::Instance();
    // A source counts as taken while it holds a clip; giving it back means clearing the clip.
    const auto taken = [&] { return std::ranges::count_if(player->audioSources, [](auto& s) { return !!s->clip; }); };
    const Asset<SoundClip> clip("common/boing");
    player->PlaySound(clip, true);
    for (int sound = 0; sound < 30; ++sound) player->PlaySound(clip);
    // One held sound and thirty more fill the pool exactly; whatever found no free source was
    // dropped and did not enlarge it.
    EXPECT_EQ(taken(), std::ssize(player->audioSources));
    StepSeconds(clip->Length() + 0.1f);
    // The thirty short sounds have ended and freed their sources. The one started with true
    // outlasts its clip's length and keeps its own.
    EXPECT_EQ(taken(), 1);

    // The timer of a sound from before a reset must not free the source under a later one.
    player->PlaySound(clip);
    player->Reset();
    for (int sound = 0; sound < 2; ++sound) player->PlaySound(clip, true);
    StepSeconds(clip->Length() + 0.1f);
    EXPECT_EQ(taken(), 2);

    // A source taken away mid-sound, as with the scene that held it, takes its timer with it.
    player->Reset();
    player->PlaySound(clip);
    DestroyNow(player->audioSources.front());
    // Nothing is compared here: stepping past the moment the timer was due must simply not touch
    // the destroyed source.
    StepSeconds(clip->Length() + 0.1f);
}

TEST(ShellSounds, AToyChannelIsCutOffOrWaitedFor) {
    const Asset<SoundClip> first("common/boing"), second("common/tick");
    GestoreSuoni::Instance()->Play(first);
    EXPECT_EQ(GestoreSuoni::Instance()->object->name, "(singleton) GestoreSuoni");
    // The instance made on demand has to go before the box boots, so that the next Instance call
    // does not return it.
    DestroyNow(GestoreSuoni::Instance()->object);

    BootBox();
    const auto player = GestoreSuoni::Instance();
    player->Play(first, 1.5f, 0, 1, 2);
    // With the last argument true a busy channel is left alone: clip and pitch 1.5 remain those of
    // the first call.
    player->Play(second, 1, 0, 1, 2, true);
    EXPECT_TRUE(player->canali[2]->clip == first && player->canali[2]->pitch == 1.5f);
    player->Play(second, 1, 0, 1, 2);
    EXPECT_TRUE(player->canali[2]->clip == second);
    player->Play(first, 1, 0, 1, 99);

    // A sound in takes that waits for a busy channel uses up no take, so the next one heard is still another.
    SoundTakes takes(std::vector{first, second});
    player->Play(takes, 1, 0, 1, 3);
    const Asset<SoundClip> heard = player->canali[3]->clip;
    // Seeding with 9 before the call and again after it compares the next random number both ways.
    // They agree only if the waiting call drew none.
    SeedRandom(9);
    player->Play(takes, 1, 0, 1, 3, true);
    const std::uint32_t next = RandomBits();
    SeedRandom(9);
    EXPECT_EQ(RandomBits(), next);
    player->canali[3]->Stop();
    player->Play(takes, 1, 0, 1, 3, true);
    // With two takes, the one that follows must be the other; had the waiting call used up a take,
    // this could be the first again.
    EXPECT_TRUE(player->canali[3]->clip != heard);
}

TEST(Localisation, EachComponentTakesTheBoxsLanguage) {
    for (const Language language : {Language::English, Language::Chinese}) {
        MyGameManager::language = language;
        // The table holds a language the box is not set to and a second, valueless entry for 10,
        // which must not replace "en".
        const auto root = Spawn(R"(
children:
  - name: table
    Text: {}
    Localization:
      Localization_Data: [{language: 22, keyValue: ja}, {language: 10, keyValue: en}, {language: 10}, {language: 6, keyValue: cn}]
  - {name: pair, Text: {}, SwitchCNENText: {cnStr: cn, enStr: en}}
  - {name: english, SetShow_cn_en: {language: english}}
  - {name: both, setLanguage_1: {}, children: [{name: cn}, {name: en}]}
)");
        Step();
        const bool english = language == Language::English;
        for (const char* name : {"table", "pair"})
            EXPECT_EQ(root->Find(name)->Get<Text>()->Shown(), english ? "en" : "cn");
        for (const char* name : {"english", "both/en"}) EXPECT_EQ(root->Find(name)->ActiveSelf(), english);
        EXPECT_NE(root->Find("both/cn")->ActiveSelf(), english);
    }
}

} // namespace dawdle
