/*
 * Checks what the engine knows of the device it runs on: locale, ids, the selected edition and its
 * keys, the Java bridge and the crash log. Editions reach the code as content, so OneEdition
 * mounts a made-up file that Edition::Select then finds by name. Much of this is process-wide
 * state behind static calls, so the order of steps inside a test matters: select before override,
 * define before call, open the data folder before recording.
 */
#include "engine/device/device.h"

#include <regex>

#include <gmock/gmock.h>

#include <sys/stat.h>

#include "engine/core/files.h"
#include "engine/core/random.h"

#include "engine/device/crash_reports.h"
#include "engine/device/data_folder.h"
#include "engine/device/device_calls.h"
#include "engine/device/edition.h"
#include "engine/device/java_bridge.h"
#include "support/made_content.h"
#include "support/support.h"

namespace dawdle {
namespace {

TEST(Device, ReadsLocaleNames) {
    const char* cases[][3] = {{"zh_CN.UTF-8", "zh", "CN"}, {"de_DE@euro", "de", "DE"},
                              {"zh-Hans-cn", "zh", "CN"},  {"fr", "fr", ""},
                              {"C.UTF-8", "", ""},         {"", "", ""}};
    for (const auto& [name, language, country] : cases) {
        // Language comes back in lower case and country in upper case. Encoding, modifier and
        // script parts are dropped, so zh-Hans-cn gives zh and CN, and the C locale gives neither.
        Device::SetLocale(name);
        EXPECT_EQ(Device::Info().language, language) << name;
        EXPECT_EQ(Device::Info().country, country) << name;
    }
}

// The shooter picks a player's level set by the device's id, so an id that did not repeat made scripted runs differ.
TEST(Device, IdsRepeatWithTheSeedAndLeaveTheGameDrawsAlone) {
    SeedRandom(7);
    const std::uint32_t firstDraw = RandomBits();
    SeedRandom(7);
    const std::string id = Device::NewGuid();
    // The id was made between the seeding and this draw, yet the draw equals firstDraw: NewGuid
    // takes nothing from the sequence that the game draws from.
    EXPECT_EQ(RandomBits(), firstDraw);
    EXPECT_NE(Device::NewGuid(), id);
    SeedRandom(7);
    EXPECT_EQ(Device::NewGuid(), id);
    SeedRandom(8);
    EXPECT_NE(Device::NewGuid(), id);
    // The shape is that of a version 4 UUID: the third group starts with 4, and the fourth with 8,
    // 9, a or b, which carry the variant bits.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << id;
}

/// Content that holds one edition file, of the given name.
struct OneEdition : test::MadeResource {
    // The bytes are served by MadeResource, while listed announces the path, so that the edition
    // can be found under editions/ by its bare name.
    OneEdition(const std::string& name, Bytes bytes)
        : MadeResource("", std::move(bytes)), listed{.assets = {"editions/" + name + ".edition"}} {}
    // Returns a reference to a member, so the index lives as long as the mounted content.
    const ContentIndex& Index() const override { return listed; }
    ContentIndex listed;
};

TEST(Device, EveryEditionNamesItsPlatform) {
    using enum DevicePlatform;
    const std::pair<const char*, DevicePlatform> editions[] = {{"wechat", Web},
                                                               {"desktop", Android},
                                                               {"editor", Editor},
                                                               {"android-overseas", Android},
                                                               {"android-home", Android}};
    for (const auto& [name, platform] : editions) {
        ASSERT_TRUE(Edition::Select(name)) << name;
        EXPECT_TRUE(Device::Is(platform)) << name;
    }
    EXPECT_EQ(Device::Info().language, "zh");
    // A name without an edition file is refused with false, and the edition selected last stays in
    // force.
    EXPECT_FALSE(Edition::Select("console"));
    EXPECT_EQ(Edition::Name(), "android-home");
}

TEST(Device, AnArgumentBeatsTheEnvironmentWhichBeatsTheFile) {
    const Value file = bake::ParseYaml("{switches: {fast: true, lives: 3}, settings: {box.url: file}}", "trial.yaml");
    Content::Mount(std::make_shared<OneEdition>("trial", file.Encode()));
    ASSERT_TRUE(Edition::Select("trial"));

    bool fast = false;
    int lives = 0;
    // Override writes into the variable it is given, and the variable's type decides how the value
    // is read: here a bool and an int.
    Edition::Override("fast", fast);
    Edition::Override("lives", lives);
    // The expected error has to be announced before the override that logs it.
    test::ExpectError("The switch lives cannot be");
    // Set takes the text as it is. That it is no whole number shows when Override reads it for an
    // int, and lives then still holds 3.
    Edition::Set("lives", "many");
    Edition::Override("lives", lives);
    EXPECT_TRUE(fast);
    EXPECT_EQ(lives, 3);

    EXPECT_EQ(Edition::Setting("box.url"), "file");
    // The variable's name is made from the key: box.url becomes DAWDLE_BOX_URL.
    setenv("DAWDLE_BOX_URL", "environment", 1);
    EXPECT_EQ(Edition::Setting("box.url"), "environment");
    // The argument is split at its first equals sign, so the value may hold more of them:
    // box.url=a=b sets a=b. Without one there is nothing to set, and the call returns false.
    EXPECT_TRUE(Edition::SetFromArgument("box.url=a=b"));
    EXPECT_EQ(Edition::Setting("box.url"), "a=b");
    EXPECT_FALSE(Edition::SetFromArgument("box.url"));

    // The file's keys and the declared ones are known; reading any other is a slip of the code.
    const Edition::Keys declared{"box.declared"};
    EXPECT_TRUE(Edition::IsKnown("box.declared") && Edition::IsKnown("lives") && !Edition::IsKnown("box.urls"));
    const auto keys = Edition::KnownKeys();
    EXPECT_NE(std::ranges::find(keys, "box.url"), keys.end());
    test::ExpectError("The edition's key box.urls is read but not declared");
    EXPECT_EQ(Edition::Setting("box.urls"), "");
}

TEST(Device, ADamagedEditionFileStopsTheProgramAndIsNamed) {
    const Value file = bake::ParseYaml("{switches: {fast: true}}", "spoilt.yaml");
    // The first five bytes of the proper encoding are kept, so the damage begins inside the data
    // and not at its very start.
    Content::Mount(std::make_shared<OneEdition>("spoilt", file.Encode().substr(0, 5) + "\x7f\x01garbage"));
    // The exception is caught by hand because its message is checked too: it must name the file.
    try {
        Edition::Select("spoilt");
        ADD_FAILURE() << "a damaged edition file was taken";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("the edition file editions/spoilt.edition is damaged"));
    }
}

TEST(Device, JavaCallsAreServedAndRecorded) {
    // The number 25 is recorded as text, so the comparison is with a string.
    Java::Activity()->Call("getSystemService", "vibrator").AsObject()->Call("vibrate", 25);
    EXPECT_EQ(DeviceCalls::Of("vibration").at(0).arguments.at(0), "25");

    Java::Define("a.Sum").On("add",
                             [](const JavaArguments& numbers) { return numbers[0].AsInt() + numbers[1].AsInt(); });
    EXPECT_EQ(Java::New("a.Sum")->Call("add", 2, 3).AsInt(), 5);
    EXPECT_THROW(Java::Class("a.Sum")->Call("add", "2", 3), JavaError);
    EXPECT_THROW(Java::Class("a.Sum")->Call("subtract"), JavaError);
    // Both calls of add count, also the one that threw on the text argument. The call of subtract
    // does not, being another method.
    EXPECT_EQ(DeviceCalls::Count("a.Sum", "add"), 2);
    Java::Undefine("a.Sum");
    EXPECT_THROW(Java::Class("a.Sum"), JavaError);
}

TEST(Device, CrashReportsCarryBreadcrumbsAndStayBounded) {
    CrashReports::AddBreadcrumb("opened level 3");
    CrashReports::RecordException("Assert", "no_bubble", "stack");
    const std::string report = DataFolder::Read(CrashReports::kFileName).value_or("");
    EXPECT_TRUE(Contains(report, "Assert: no_bubble") && Contains(report, "opened level 3")) << report;

    // The stacks alone come to 3,000 times 1,000 bytes, about 3 MB, so a log that kept them all
    // would be five times over the bound.
    for (int frame = 0; frame < 3000; ++frame) CrashReports::RecordException("Again", "", std::string(1000, 's'));
    EXPECT_LT(DataFolder::Read(CrashReports::kFileName)->size(), 600'000u);
}

TEST(Device, AHugeCrashLogIsSetAsideWithoutBeingRead) {
    const TemporaryFolder folder;
    const std::filesystem::path log = folder.Path() / CrashReports::kFileName;
    WriteFile(log, "");
    // Growing the empty file by resizing gives it 256 MiB, or 268,435,456 bytes, without writing
    // them out.
    std::filesystem::resize_file(log, std::uintmax_t{256} << 20);
    struct stat before{};
    stat(log.c_str(), &before);
    // A process of its own, so that the reporter has not yet learnt the file's size.
    const std::string after = test::InAnotherProcess([&] {
        DataFolder::Open(folder.Path());
        CrashReports::RecordException("Assert", "late", "stack");
        struct stat old{};
        stat((log.string() + ".old").c_str(), &old);
        return fmt::format("{} {}", old.st_ino, std::filesystem::file_size(log) < 1000);
    });
    // Moving a file within a file system keeps its inode number, while a copy would get a new one.
    // An equal number thus shows that the old log was renamed, and the true that a fresh, short
    // log was begun.
    EXPECT_EQ(after, fmt::format("{} true", before.st_ino));
}

} // namespace
} // namespace dawdle
