/*
 * Bakes small content folders and loads the results through Resources and Scenes. Each test writes
 * source files and calls Bake, which returns the faults as text, or an empty list when all went
 * well; most then look at live objects. A second Bake in the same test meets the output and cache
 * of the first.
 */
#include <gmock/gmock.h>

#include "bake/build/build.h"
#include "engine/content/resources.h"
#include "engine/content/scenes.h"
#include "engine/content/store.h"
#include "engine/core/files.h"
#include "support/support.h"

namespace dawdle {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Has a member of each kind that the tests fill from content: numbers, references, an asset, an
// event and a method for it to call.
class Gadget : public Component {
public:
    int size = 0, weight = 0;
    std::vector<Ref<Gadget>> parts;
    Asset<TextFile> manual;
    Event<int> onUse;
    void Grow(int by) { size += by; }
};
// Content can name only what is registered here: "sise" and "Shrink" below are refused because
// they are not in the list.
REGISTER_COMPONENT(Gadget, size, weight, parts, manual, onUse, Grow);

/// A small content folder of its own.
class Baking : public testing::Test {
protected:
    void Write(const std::string& path, const std::string& text) { WriteFile(folder.Path() / "content" / path, text); }
    std::vector<std::string> Bake() {
        const auto& root = folder.Path();
        return bake::BakeAll({root, root / "content", root / "out", root / "cache"});
    }

    TemporaryFolder folder;
};

TEST_F(Baking, AFaultStopsTheBuildAtItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"Gadget:\n      sise: 2", ":4: unknown field \"sise\""},
        {"Gadgit: {}", ":3: unknown component"},
        {"Gadget: {size: big}", ":3: expected a number"},
        {"Gadget: {manual: lost}", ":3: there is no text named \"lost\""},
        {"Gadget: {parts: \"@nobody\"}", ":3: there is no object"},
        {"Gadget: {onUse: Shrink}", ":3: no component there has registered \"Shrink\""},
        {"Gadget: {size: $nothing}", ":3: unknown variable"},
        {"Gadget: {size: $(1 + 2}", ":3: \")\" is missing"},
        {"use: toy", ":3: this template includes itself"},
    };
    for (const auto& [line, fault] : cases) {
        Write("toys/toy.yaml", "children:\n  - name: part\n    " + line);
        // ElementsAre with one matcher also demands that nothing else is reported.
        EXPECT_THAT(Bake(), ElementsAre(HasSubstr("content/toys/toy.yaml" + fault)));
    }
}

TEST_F(Baking, IncludesRepeatsReferencesAndBindingsWorkTogether) {
    Write("common/part.yaml",
          "partial: true\nparams: {size: 1, manual: ~}\nGadget: {size: $size, weight: 7, manual: $manual}");
    Write("toys/manual.txt", "press it");
    // For i = 0, 1 and 2 the sizes come to 0, 10 and 25: max(20, 5) is not below 20, so the last
    // takes the other branch. Names count from 1, so part2 has i = 1. Three copies 2 apart,
    // centred, stand at x = -2, 0 and 2.
    Write("toys/toy.yaml", R"(
resource: Games/toy
Gadget: {parts: "@row/*", onUse: {target: "@part2", call: Grow}}
children:
  - name: row
    children:
      - {name: part$n, use: part, with: {size: $(max(i * 10, 5) < 20 ? i * 10 : 25), manual: manual}, repeat: {count: 3, step: [2, 0], centered: true}}
patch: {row/part3: {Gadget: {weight: 9}}})");
    ASSERT_THAT(Bake(), IsEmpty());

    const auto toy = Instantiate(Resources::Template("Games/toy"))->Get<Gadget>();
    toy->onUse.Raise(5);
    ASSERT_EQ(toy->parts.size(), 3u);
    // part2 started with 10, and the event raised above made it grow by 5.
    EXPECT_EQ(toy->parts[1]->size, 15);
    EXPECT_EQ(toy->parts[2]->object->Path(), "toy(Clone)/row/part3");
    EXPECT_EQ(toy->parts[2]->object->Position(), Vec3(2, 0, 0));
    // Size 25 plus the patched weight of 9, which replaces the included 7.
    EXPECT_EQ(toy->parts[2]->size + toy->parts[2]->weight, 34);
    EXPECT_EQ(toy->parts[0]->manual->text, "press it");
}

TEST_F(Baking, AChangeReachesWhatIncludesItAndARemovedFileGoes) {
    Write("common/part.yaml", "Gadget: {size: 1}");
    Write("toy.yaml", "use: part");
    Write("note.txt", "");
    ASSERT_THAT(Bake(), IsEmpty());
    Write("part.yaml", "Gadget: {size: 22}"); // nearer than the one in common/
    std::filesystem::remove(folder.Path() / "content/note.txt");
    // The text of toy.yaml is unchanged, yet it has to be baked again because its include now
    // leads elsewhere.
    ASSERT_THAT(Bake(), IsEmpty());
    EXPECT_EQ(Resources::Template("toy")->Get<Gadget>()->size, 22);
    EXPECT_FALSE(Resources::Text("note"));
}

TEST_F(Baking, ScenesWaitForActivationAndLetGoOfTheirAssets) {
    Write("manual.txt", "");
    Write("a.yaml", "{scene: A, children: [{name: a, Gadget: {manual: manual}}, {name: kept}]}");
    Write("b.yaml", "{scene: B, children: [{name: b}]}");
    ASSERT_THAT(Bake(), IsEmpty());
    Scenes::LoadNow("A");
    KeepAcrossScenes(FindObject("kept"));
    ASSERT_TRUE(FindComponent<Gadget>()->manual.get());

    const SceneLoad load = Scenes::Load("B");
    load.AllowActivation(false);
    Step(3);
    // A load that may not activate waits at 0.9, with the old scene still in place.
    EXPECT_FLOAT_EQ(load.Progress(), 0.9f);
    EXPECT_TRUE(FindObject("/a") && !FindObject("/b"));
    load.AllowActivation(true);
    StepSeconds(1);
    EXPECT_TRUE(load.Done() && FindObject("/b") && FindObject("/kept") && !FindObject("/a"));
    // Only the object a held the manual, and it went with its scene.
    EXPECT_EQ(Content::LoadedAssetCount(), 0);

    Scenes::Load("A", SceneMode::Additive);
    Step();
    Scenes::Unload("B");
    Step();
    EXPECT_TRUE(FindObject("/a") && !FindObject("/b"));
}

TEST_F(Baking, ADamagedAssetIsLoggedAndGivesNothing) {
    Write("toy.yaml", "Gadget: {}");
    Write("manual.txt", "");
    ASSERT_THAT(Bake(), IsEmpty());
    // Damaged after a good bake, so that loading meets the fault and not baking.
    WriteFile(folder.Path() / "out/toy.template", "junk");
    std::filesystem::remove(folder.Path() / "out/manual.text");
    // Announced before the loads that log them.
    ExpectError("cannot load toy.template");
    ExpectError("cannot load manual.text");
    EXPECT_FALSE(Resources::Template("toy"));
    EXPECT_FALSE(Resources::Load<TextFile>("manual").get());
}

} // namespace
} // namespace dawdle
