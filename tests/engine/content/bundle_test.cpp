/*
 * Bakes a small content folder into bundles and checks what Bundle and BundleManifest accept,
 * refuse and pack again. The fixture writes and bakes two groups of games before each test; a test
 * then reads the packed files, opens them as downloads or from disk, or changes the content and
 * bakes once more. One test builds its own zip archive by hand, to get an index that is tiny when
 * packed and huge when inflated.
 */
#include "engine/content/bundle.h"

#include <zlib.h>

#include "bake/build/build.h"
#include "engine/content/resources.h"
#include "engine/core/bytes.h"
#include "engine/core/files.h"
#include "support/support.h"

namespace dawdle {

/// Names an asset and another template, as a game would.
class BundledGame : public Component {
public:
    Asset<TextFile> rules;
    Ref<Object> part;
};
// Registration is what lets the templates below name the component and fill in its fields.
REGISTER_COMPONENT(BundledGame, rules, part);

namespace {

namespace fs = std::filesystem;

// Content, baked output and cache share one temporary folder, so a second Bake in the same test
// finds the results of the first.
class Bundles : public testing::Test {
protected:
    void SetUp() override {
        // The prefix of a game's resource name chooses its bundle: a_darts goes to first, b_maze
        // to second. The dart and the shared text have no resource name and get into first only
        // because a_darts leads to them.
        Write("bundles.yaml", "{first: {prefixes: [Games/a_]}, second: {prefixes: [Games/b_]}}");
        Write("darts/game.yaml", "{resource: Games/a_darts, BundledGame: {part: dart.yaml}}");
        Write("darts/dart.yaml", "BundledGame: {rules: shared}");
        Write("common/shared.txt", "throw it");
        Write("maze/game.yaml", "{resource: Games/b_maze}");
        Bake();
    }
    void Write(const std::string& path, const std::string& text) { WriteFile(root.Path() / "content" / path, text); }
    void Bake() {
        const fs::path at = root.Path();
        // The list that BakeAll returns must be empty. ASSERT_EQ leaves only this function, which
        // has to return void for it, and the caller goes on.
        ASSERT_EQ(bake::BakeAll({test::SourceFolder(), at / "content", at / "baked", at / "cache"}),
                  std::vector<std::string>());
    }
    static Bytes Packed(std::string_view name) { return ReadFile(Bundle::Folder() / name).value(); }
    static BundleManifest Manifest() { return BundleManifest::Parse(Packed(BundleManifest::kFileName)).value(); }

    TemporaryFolder root;
};

TEST_F(Bundles, ADownloadHoldsAllThatItsGamesNeed) {
    const BundleManifest manifest = Manifest();
    const Bytes archive = Packed("first");
    // Manifest and archive are already in memory. With the baked folder gone, whatever the game
    // needs has to come from the archive.
    fs::remove_all(root.Path() / "baked");

    const auto bundle = Bundle::FromDownload(manifest, "first", archive);
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(bundle->Template("b_maze"));
    EXPECT_FALSE(bundle->Template("darts"));
    const auto game = Instantiate(bundle->Template("a_darts"));
    // Follows the whole chain: the game's part is the dart template, whose rules are the shared
    // text.
    EXPECT_EQ(game->Get<BundledGame>()->part->Get<BundledGame>()->rules->text, "throw it");
}

TEST_F(Bundles, RefusesWhatTheManifestDoesNotList) {
    Bytes altered = Packed("first");
    // The text can be found in the archive as it stands, so it is stored unpacked. Changing one
    // letter keeps the size, so the contents alone give the change away.
    altered[altered.find("throw it")] = 'T';
    EXPECT_FALSE(Bundle::FromDownload(Manifest(), "first", altered));
    EXPECT_FALSE(Bundle::FromDownload(Manifest(), "first", Packed("second")));
    EXPECT_FALSE(Bundle::FromDownload(Manifest(), "third", Packed("first")));
    // Here the manifest's entry does match the bytes, so the refusal comes from their not being a
    // zip archive.
    EXPECT_FALSE(Bundle::FromDownload({{BundleManifest::Entry::Of("junk", "no zip")}}, "junk", "no zip"));
    EXPECT_FALSE(Bundle::Open(Bundle::Folder() / "third"));
    EXPECT_FALSE(Bundle::Open(Bundle::Folder() / BundleManifest::kFileName));
    for (const char* text : {"", "<html>", "AssetBundleManifest\nfirst big 00"})
        EXPECT_FALSE(BundleManifest::Parse(text));
}

/// A zip archive of one deflated file.
Bytes DeflatedZip(std::string_view name, std::string_view bytes) {
    // compressBound leaves enough room for a single deflate call with Z_FINISH to take in all the
    // input.
    Bytes packed(compressBound(bytes.size()), '\0');
    z_stream stream{};
    // Negative window bits give a bare deflate stream without zlib's header and trailer, as zip
    // entries require.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = bytes.size();
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = packed.size();
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);

    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    ByteWriter described;
    // These fields stand alike in the local header and in the central directory, so they are
    // written once and appended twice: version 2.0, no flags, method 8 for deflate, and the time
    // and date, where 0x21 is the first of January 1980. The loop variable's type sets the width
    // of each field.
    for (const std::uint16_t number : {20, 0, 8, 0, 0x21}) described.Write(number);
    for (const std::uint32_t number :
         {std::uint32_t(checksum), std::uint32_t(packed.size()), std::uint32_t(bytes.size())})
        described.Write(number);
    for (const std::uint16_t number : {std::uint16_t(name.size()), std::uint16_t(0)}) described.Write(number);
    ByteWriter zip;
    zip.Write(std::uint32_t{0x04034b50});
    zip.bytes.append(described.bytes).append(name).append(packed);
    const std::size_t directory = zip.bytes.size();
    zip.Write(std::uint32_t{0x02014b50});
    zip.Write(std::uint16_t{20});
    zip.bytes.append(described.bytes);
    for (const std::uint16_t number : {0, 0, 0}) zip.Write(number);
    // The second zero is the offset of the local header, which is right because the only file
    // starts the archive.
    for (const std::uint32_t number : {0, 0}) zip.Write(number);
    zip.bytes.append(name);
    // Must be taken before the end record is added, as it counts the directory alone.
    const std::size_t directoryBytes = zip.bytes.size() - directory;
    zip.Write(std::uint32_t{0x06054b50});
    for (const std::uint16_t number : {0, 0, 1, 1}) zip.Write(number);
    for (const std::uint32_t number : {std::uint32_t(directoryBytes), std::uint32_t(directory)}) zip.Write(number);
    zip.Write(std::uint16_t{0});
    // A member is not moved on return by itself, so without std::move the archive would be copied.
    return std::move(zip.bytes);
}

TEST_F(Bundles, RefusesAnIndexThatInflatesPastItsArchive) {
    ContentIndex index;
    // Each name has 20 characters, so the names alone come to two million, yet they are so alike
    // that they deflate to a small part of that.
    for (int asset = 0; asset < 100000; ++asset) index.assets.insert(fmt::format("common/{:08}.text", asset));
    for (const bool large : {false, true}) {
        const fs::path file = root.Path() / (large ? "large" : "small");
        const ContentIndex written = large ? index : ContentIndex{.assets = {"common/one.text"}};
        WriteFile(file, DeflatedZip(ContentIndex::kFileName, written.Encode()));
        // The small archive is built in the same way and must open, which shows that the large one
        // is refused for its size and not for its format.
        EXPECT_EQ(Bundle::Open(file) != nullptr, !large) << fs::file_size(file);
    }
}

TEST_F(Bundles, OnlyAChangedBundleIsPackedAgain) {
    const auto untouched = fs::last_write_time(Bundle::Folder() / "second");
    Write("common/shared.txt", "throw it harder");
    Write("cards/game.yaml", "{resource: Games/a_cards}");
    Bake();

    // Both changes belong to first: the shared text is used by a_darts, and a_cards has its
    // prefix. The file of second must therefore keep its time of writing.
    EXPECT_EQ(fs::last_write_time(Bundle::Folder() / "second"), untouched);
    const BundleManifest manifest = Manifest();
    for (const auto& entry : manifest.entries)
        EXPECT_EQ(entry, BundleManifest::Entry::Of(entry.name, Packed(entry.name)));
    const auto bundle = Bundle::Open(Bundle::Folder() / "first");
    EXPECT_EQ(bundle->Read("common/shared.text"), "throw it harder");
    EXPECT_TRUE(bundle->Template("a_cards"));
    // Opening the same file while it is held gives the same object, not a second one.
    EXPECT_EQ(Bundle::Open(Bundle::Folder() / "first"), bundle);
}

} // namespace
} // namespace dawdle
