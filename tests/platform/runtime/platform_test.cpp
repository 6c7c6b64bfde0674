/*
 * Tests the platform layer against a simulated device that records the calls made to it. Faults
 * logged on any thread should turn into crash reports, provided that consent was given before the
 * debugger's first use. The facade's services are replaced by hooks that write down their order,
 * and the singletons, delayed tasks, alerts and Java listeners are followed step by step. Much of
 * this state is static or kept in Settings, so the order of calls within a test matters: asking
 * for a value once can fix it for good.
 */
#include "platform/runtime/platform.h"

#include <thread>

#include "engine/core/loop.h"
#include "engine/device/alerts.h"
#include "engine/device/device.h"
#include "engine/device/device_calls.h"
#include "engine/device/settings.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/native/listeners.h"
#include "platform/runtime/native_interface.h"
#include "platform/runtime/singleton_behaviour.h"
#include "platform/runtime/task_manager.h"
#include "platform/runtime/trace_listener.h"
#include "support/log_lines.h"
#include "support/made_content.h"

namespace dawdle {

/// Counts its set-ups and quit messages.
class OnlyOne : public SingletonBehaviour<OnlyOne> {
public:
    // Shared by all instances and not set back here, so an exact count holds only if no earlier
    // test in the same process has created the component.
    static inline int setUps = 0, quits = 0;
    void Init() override { ++setUps; }
    void OnApplicationQuit() { ++quits; }
};
REGISTER_COMPONENT(OnlyOne, OnApplicationQuit);

namespace {

using namespace Quillora;
using Texts = std::vector<std::string>;
namespace TraceListener = Diagnostics::TraceListener;

Texts LastReport() {
    // Needs at least one exception report before it; back() on an empty list is undefined.
    return DeviceCalls::Of("crash", "exception").back().arguments;
}

TEST(Diagnostics, FaultsBecomeReportsAndNothingElseDoes) {
    const test::LogLines log;
    Debugger::Log("quiet");
    Debugger::LogWarning("careful");
    EXPECT_EQ(log.Holding("quiet"), 0);
    // Both messages leave a breadcrumb for a later report, though the plain one is not written to
    // the local log.
    EXPECT_EQ(DeviceCalls::Count("crash", "breadcrumb"), 2);
    EXPECT_EQ(DeviceCalls::Count("crash", "exception"), 0);

    test::ExpectError("[ASSERT]_index_out_of_range\n");
    Debugger::Assert(false, "index out of range");
    EXPECT_EQ(LastReport()[0], "Assert");
    EXPECT_EQ(LastReport()[1], "index_out_of_range");
    // The arguments are the kind, the message and the stack; the stack opens with the message and
    // the method that reported it.
    EXPECT_TRUE(LastReport()[2].starts_with("index_out_of_range.Assert()\n"));

    test::ExpectError("no colon here");
    // Faults on other threads count as well. Joining first makes sure that the report exists when
    // it is read.
    std::thread([] { Log::Error("no colon here"); }).join();
    EXPECT_EQ(LastReport()[0], "Exception");
    EXPECT_EQ(LastReport()[1], "no_colon_here");

    TraceListener::OnUnresolvedExceptionHandler(std::make_exception_ptr(std::runtime_error("Bad state: no level")));
    // A range_error is left out of the reports, so the last one is still that of the
    // runtime_error, whose kind is the text before the colon.
    TraceListener::OnUnresolvedExceptionHandler(std::make_exception_ptr(std::range_error("special")));
    EXPECT_EQ(LastReport()[0], "Bad_state");
}

TEST(Diagnostics, WithdrawnConsentStopsAllReporting) {
    Device::Info().country = "GB";
    // Consent comes before the Debugger is first used; given later, it would have no effect, as
    // the test after next shows.
    Platform::SetIsGDPRAgreed(true);
    test::ExpectError("broken");
    Debugger::LogError("broken");
    EXPECT_EQ(DeviceCalls::Count("crash", "exception"), 1);

    Platform::SetIsGDPRAgreed(false);
    // Clears the earlier report, so that the count below covers just what follows the withdrawal.
    DeviceCalls::Clear();
    std::thread([] { Log::Error("broken"); }).join();
    Debugger::LogError("broken");
    Debugger::Assert(false, "not even logged");
    EXPECT_EQ(DeviceCalls::Count("crash"), 0);
}

TEST(Diagnostics, ConsentAfterTheStartInstallsNothing) {
    Device::Info().country = "DE";
    // The first use settles whether reporting is installed, and at this point there is no consent.
    Debugger::Log("first use");
    Platform::SetIsGDPRAgreed(true);
    test::ExpectError("broken");
    Debugger::LogError("broken");
    EXPECT_EQ(DeviceCalls::Count("crash", "exception"), 0);
}

TEST(Diagnostics, TheFloodFilterLimitsRepeatsAndBursts) {
    std::string passed;
    for (const char* text : {"a", "a", "a", "b", "c", "d", "e"}) {
        if (TraceListener::FilterPolicyAdd({text})) passed += text;
    }
    // The third "a" is refused because two of the same text are already held, and "e" because five
    // messages have passed by then.
    EXPECT_EQ(passed, "aabcd");
    test::StepSeconds(321);
    EXPECT_TRUE(TraceListener::FilterPolicyAdd({"a"}));
    TraceListener::FilterPolicyRemove();
    // The messages from before the wait have expired, which leaves the "a" just added.
    EXPECT_EQ(TraceListener::queueMsg.size(), 1u);
}

TEST(PlatformFacade, CallsTheServicesInOrder) {
    const test::LogLines log;
    Texts calls;
    // The hooks hold references to the local list, so they must not be called after this test has
    // ended.
    Platform::Hooks() = {
        .requestServerMessages = [&] { calls.push_back(Platform::Holder()->name); },
        .initProfile = [&] { calls.push_back("profile"); },
        .logEvent = [&](auto& event, auto& value) { calls.push_back(event + "=" + value); },
        .switchTracking =
            [&](bool off) { calls.push_back(fmt::format("off {} {}", off, Settings::Has("GDPR_Agreed"))); },
        .passAdConsent = [&](bool agreed) { calls.push_back(fmt::format("ads {}", agreed)); },
    };
    test::ProvideTemplate("ModuleContext", "name: services");
    Platform::Init();
    // Before any answer, targeted ads count as agreed and data consent does not.
    EXPECT_TRUE(Platform::IsTargetingAdsAgreed() && !Platform::IsGDPRAgreed());
    Platform::SetIsGDPRAgreed(false);
    Platform::SetIsTargetingAdsAgreed(false);
    Platform::OnFIRTokenReceived("s3cret");
    // The false after "off true" shows that tracking is switched off before the answer is stored;
    // the event is logged after that.
    EXPECT_EQ(calls, (Texts{"__QuilloraPlatform__", "profile", "off true false", "GDPR_Agreed=0",
                            "Targeting_Ads_Agreed=0", "ads false", "devicetoken=s3cret"}));
    // Init() has already set up the services, so a second set-up gives a warning.
    Module::Init();
    EXPECT_EQ(log.Holding("Multiple Module"), 1);
    // The token is passed on in an event but must not appear in the log.
    EXPECT_EQ(log.Holding("s3cret"), 0);
}

TEST(PlatformFacade, ASingletonExistsOnce) {
    const auto first = OnlyOne::Instance();
    EXPECT_EQ(first->object->name, "Temp Instance of OnlyOne");
    test::ExpectError("Destory for SingletonBehaviour");
    const auto other = Object::Create("other");
    const auto second = other->Add<OnlyOne>();
    test::Step();
    // The surplus component is removed within a step, while the object it was added to stays.
    EXPECT_TRUE(other && !second && first->IsValid());

    // Destroyed immediately, so that the place is free when the next line adds a new one.
    DestroyNow(first->object);
    EXPECT_TRUE(other->Add<OnlyOne>()->IsValid());
    // Counts the first instance and the last; the surplus one never ran Init().
    EXPECT_EQ(OnlyOne::setUps, 2);
}

TEST(PlatformFacade, TasksAndQuittingKeepTheirTimes) {
    std::string done;
    // A delay of 2 runs in the second step from now, while a delay of 0 still waits for the first
    // and does not run inside the call.
    TaskManager::DoNextFrame([&] { done += "later "; }, 2);
    TaskManager::DoNextFrame([&] { done += "now "; }, 0);
    std::thread([&] { TaskManager::ExecuteOnMainThread([&] { done += "posted "; }); }).join();
    test::Step();
    EXPECT_EQ(done, "now posted ");
    test::Step();
    EXPECT_EQ(done, "now posted later ");

    // Makes sure that an instance is there to hear the quit message, which arrives inside the
    // call.
    OnlyOne::Instance();
    NativeInterface::ApplicationQuit();
    EXPECT_EQ(OnlyOne::quits, 1);
    // The quit itself comes later, after more than four steps and within eight.
    test::Step(4);
    EXPECT_FALSE(QuitRequested());
    test::Step(4);
    EXPECT_TRUE(QuitRequested());
}

TEST(NativeBridge, TheDeviceIdAndTheCountryNeverChange) {
    const std::string id = NativeInterface::StaticAdvertiserIdentifier();
    // A GUID of 36 characters and the five of "_GUID" make 41.
    EXPECT_TRUE(id.size() == 41 && id.ends_with("_GUID")) << id;
    Device::Info().advertisingId = "ad-id";
    EXPECT_EQ(NativeInterface::StaticAdvertiserIdentifier(), id);
    // The made-up id is kept in Settings and wins over a later advertising id until the settings
    // are cleared.
    Settings::DeleteAll();
    EXPECT_EQ(NativeInterface::StaticAdvertiserIdentifier(), "ad-id");

    Device::Info().country = "KR";
    // Asking this fixes the country as KR, so the change to FR below goes unnoticed.
    EXPECT_FALSE(Platform::IsEU());
    Device::Info().country = "FR";
    EXPECT_EQ(NativeInterface::GetCurrentLocaleID(), "KR");
    Device::Info().platform = DevicePlatform::Editor;
    EXPECT_EQ(NativeInterface::GetCurrentLocaleID(), "ZH");
}

TEST(NativeBridge, AlertsCallBackAndClearTheRecoverPoint) {
    std::string point, answers;
    Platform::Hooks().setRecoverPoint = [&](const std::string& name) { point = name; };
    Platform::SystemAlert("Delete", "Really?", "Yes", "No", [&](bool yes) { answers += yes ? "y" : "n"; });
    EXPECT_EQ(point, "alert");
    // Opened while the first alert still waits. Answers go to the oldest first: "n" belongs to the
    // first alert and "Y" to the second.
    NativeInterface::ShowAlert("Done", "It is gone.", "OK", [&](bool yes) { answers += yes ? "Y" : "N"; });
    Alerts::Answer(false);
    // One alert is still open, so the recover point stays; the last answer clears it.
    EXPECT_EQ(point, "showalert");
    Alerts::Answer(true);
    EXPECT_EQ(answers, "nY");
    EXPECT_EQ(point, "");
}

TEST(NativeBridge, ListenersHearTheJavaSide) {
    const test::LogLines log;
    MemoryReporter::StartReporting();
    // A second start must not register a second listener, or each message would be logged twice.
    MemoryReporter::StartReporting();
    EXPECT_EQ(DeviceCalls::Count("android.app.Application", "SetListener"), 1);
    MemoryReporter::mr->Call("onTrimMemory", 15, "300");
    EXPECT_EQ(log.Holding("MemoryReporter.OnTrimMemory(15) : 300/4096mb"), 1);

    // Held in an optional so that the manager can be destroyed while the Java side still has its
    // proxy.
    auto manager = std::make_optional<NativeInterfaceManager>();
    std::string path;
    manager->onTakePhotoSucceeded = [&](const std::string& file) { path = file; };
    const JavaRef proxy = manager->Proxy();
    proxy->Call("takePhotoCanceled");
    proxy->Call("takePhotoSucceeded", "a.png");
    manager.reset();
    // The manager is gone, so the call must do nothing, and the path keeps its earlier value.
    proxy->Call("takePhotoSucceeded", "b.png");
    EXPECT_EQ(path, "a.png");
}

} // namespace
} // namespace dawdle
