#include "engine/content/bundle.h"

#include "bake/build/build.h"
#include "engine/content/resources.h"
#include "engine/core/files.h"
#include "support/support.h"

namespace dawdle {

/// Names an asset and another template, as a game would.
class BundledGame : public Component {
public:
    Asset<TextFile> rules;
    Ref<Object> part;
};
REGISTER_COMPONENT(BundledGame, rules, part);

namespace {

namespace fs = std::filesystem;

class Bundles : public testing::Test {
protected:
    void SetUp() override {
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
    fs::remove_all(root.Path() / "baked");

    const auto bundle = Bundle::FromDownload(manifest, "first", archive);
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(bundle->Template("b_maze"));
    EXPECT_FALSE(bundle->Template("darts"));
    const auto game = Instantiate(bundle->Template("a_darts"));
    EXPECT_EQ(game->Get<BundledGame>()->part->Get<BundledGame>()->rules->text, "throw it");
}

TEST_F(Bundles, RefusesWhatTheManifestDoesNotList) {
    Bytes altered = Packed("first");
    altered[altered.find("throw it")] = 'T';
    EXPECT_FALSE(Bundle::FromDownload(Manifest(), "first", altered));
    EXPECT_FALSE(Bundle::FromDownload(Manifest(), "first", Packed("second")));
    EXPECT_FALSE(Bundle::FromDownload(Manifest(), "third", Packed("first")));
    EXPECT_FALSE(Bundle::FromDownload({{BundleManifest::Entry::Of("junk", "no zip")}}, "junk", "no zip"));
    EXPECT_FALSE(Bundle::Open(Bundle::Folder() / "third"));
    EXPECT_FALSE(Bundle::Open(Bundle::Folder() / BundleManifest::kFileName));
    for (const char* text : {"", "<html>", "AssetBundleManifest\nfirst big 00"})
        EXPECT_FALSE(BundleManifest::Parse(text));
}

TEST_F(Bundles, OnlyAChangedBundleIsPackedAgain) {
    const auto untouched = fs::last_write_time(Bundle::Folder() / "second");
    Write("common/shared.txt", "throw it harder");
    Write("cards/game.yaml", "{resource: Games/a_cards}");
    Bake();

    EXPECT_EQ(fs::last_write_time(Bundle::Folder() / "second"), untouched);
    const BundleManifest manifest = Manifest();
    for (const auto& entry : manifest.entries)
        EXPECT_EQ(entry, BundleManifest::Entry::Of(entry.name, Packed(entry.name)));
    const auto bundle = Bundle::Open(Bundle::Folder() / "first");
    EXPECT_EQ(bundle->Read("common/shared.text"), "throw it harder");
    EXPECT_TRUE(bundle->Template("a_cards"));
    EXPECT_EQ(Bundle::Open(Bundle::Folder() / "first"), bundle);
}

} // namespace
} // namespace dawdle
