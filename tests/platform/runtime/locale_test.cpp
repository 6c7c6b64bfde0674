/*
 * Covers three neighbours: the CSV reader, the string tables that choose a text by the device's
 * country, and the serializer that stores objects as Base64 text. The tables are tried with the
 * built-in texts and with a short one supplied by the test. The serializer is tried with a whole
 * object, then with wrong types and damaged bytes, which must give an empty result and never a
 * half-filled object.
 */
#include "platform/runtime/locale/locale.h"

#include "engine/device/device.h"
#include "engine/net/crypto.h"
#include "platform/runtime/locale/csv.h"
#include "platform/runtime/settings_store_serializer.h"
#include "support/made_content.h"

namespace dawdle {
namespace {

using Cells = std::vector<std::string>;

TEST(CsvReader, SplitsLines) {
    // The cases fix the odd corners: a doubled quote stands for one, a written \n becomes a line
    // break, and a trailing comma adds no empty cell. Text after a closing quote is dropped, an
    // unclosed quote runs to the end, and a leading byte order mark is skipped.
    const std::pair<const char*, Cells> cases[] = {
        {R"(a,"b,""c""",d)", {"a", R"(b,"c")", "d"}},
        {R"(one\ntwo,,x,)", {"one\ntwo", "", "x"}},
        {R"("a"junk,"open)", {"a", "open"}},
        {"\xef\xbb\xbf\"\",b\r\nnext", {"", "b"}},
    };
    Csv::CsvRow row;
    for (const auto& [line, cells] : cases) {
        EXPECT_TRUE(Csv::CsvFileReader(line).ReadRow(row));
        EXPECT_EQ(Cells(row), cells) << line;
    }
    Csv::CsvFileReader reader("a\r\nb\r\n\r\nc");
    EXPECT_TRUE(reader.ReadRow(row) && reader.ReadRow(row));
    // A blank line ends the reading although "c" follows, and the failed call leaves the row as it
    // was, with "b".
    EXPECT_FALSE(reader.ReadRow(row));
    EXPECT_EQ(Cells(row), Cells{"b"});
}

TEST(LocaleTables, ShowTheDevicesLanguage) {
    Device::SetLocale("da_DK");
    EXPECT_EQ(Locale::GetString("close"), "Luk");
    EXPECT_EQ(Locale::GetString("play"), "Spil");
    EXPECT_EQ(Locale::GetString("unknown"), "unknown");
    LocaleString greeting;
    greeting.SetAll("Hello");
    greeting.Set("DK", "Hej");
    EXPECT_EQ(greeting.ToString(), "Hej");

    // The German row has no cell for blue, which is the mismatch reported. The blank line ends the
    // table before the Danish row, so red comes out as Rot and not as Rød.
    test::ProvideText("short", "-,yes,red,blue\nEN,Yes,Red,Blue\nDE,Jawohl,Rot\n\nDK,Ja,Rød,Blå");
    test::ExpectError("Miss match Locale String Table : blue");
    EXPECT_TRUE(Locale::LoadStringTable("short"));
    EXPECT_EQ(Locale::GetString("red"), "Rot");
    EXPECT_EQ(Locale::GetString("yes"), "Ja");
    EXPECT_FALSE(Locale::LoadStringTable("missing"));
}

struct Progress {
    std::string name;
    std::vector<int> stars;
    std::optional<float> best;
    bool done = false;
    // The members named here are the ones stored; one left out would come back with its default
    // and fail the comparison.
    FIELDS(name, stars, best, done);
    bool operator==(const Progress&) const = default;
};

TEST(StoredObjects, ComeBackWholeOrNotAtAll) {
    using namespace SettingsStoreSerializer;
    const Progress progress{"泡", {3, 0, -2}, 0.1f, true};
    // Until handleNonSerializable is set, saving such a type throws, and nothing is left under the
    // key.
    EXPECT_THROW(Save("progress", progress), std::invalid_argument);
    EXPECT_FALSE(Load<Progress>("progress"));
    handleNonSerializable = true;
    Save("progress", progress);
    EXPECT_EQ(Load<Progress>("progress"), progress);
    EXPECT_EQ(Decode<Progress>(Encode(Progress{})), Progress{});
    EXPECT_FALSE(Load<int>("progress"));
    // The number is far beyond an int's range and must be refused, not narrowed.
    EXPECT_FALSE(Decode<int>(Encode(1e300)));
    EXPECT_FALSE(Decode<Progress>("not Base64!"));

    const std::string bytes = *Crypto::Base64Decode(Encode(progress));
    // Tries every cut, from no bytes up to one short of the whole, so the format has to notice any
    // missing end.
    for (std::size_t kept = 0; kept < bytes.size(); ++kept) {
        EXPECT_FALSE(Decode<Progress>(Crypto::Base64Encode(bytes.substr(0, kept))));
    }
    // About a million brackets that never close must be refused without exhausting the stack.
    EXPECT_FALSE(Decode<Progress>(Crypto::Base64Encode(std::string(1 << 20, '['))));
}

} // namespace
} // namespace dawdle
