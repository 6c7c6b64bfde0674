/*
 * Types on a Tastiera, either directly through Scrivi and Cancella or by pressing the key objects
 * of the toy's template. Two texts are compared: testo holds all that was typed with the cursor
 * bar at its end, and scritta shows as much of that end as the paper has room for.
 */
#include "toys/typewriter.h"

#include "engine/content/resources.h"
#include "support/fingers.h"
#include "support/support.h"

namespace dawdle::test {
namespace {

Ref<Tastiera> Paper() {
    return Spawn("{Tastiera: {}}")->Get<Tastiera>();
}

TEST(Typewriter, CapsAndShiftChooseWhatAKeyWrites) {
    // Keys pressed in turn, and the paper afterwards.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"A", "b"}, "ab|"},                               // caps on, as it starts: small letters
        {{"caps", "A", "b"}, "Ab|"},                       // caps off: each key's own case
        {{"1|!", "shift", "1|!", "shift", "1|!"}, "1!1|"}, // the second symbol only while shift is down
        {{"shift", "Q", "caps", "Q"}, "qQ|"},              // a single letter is the same with shift
        {{"A", "return", "B"}, "a\nb|"},
        {{"A", "delete", "delete", "B"}, "b|"}, // deleting stops at the bare cursor
        {{"é", "ü", "delete"}, "é|"},           // whole characters, not bytes
    };
    // Caps, shift and the text itself carry over from key to key, so each case gets a Tastiera of
    // its own.
    for (const auto& [keys, paper] : cases) {
        const Ref<Tastiera> tastiera = Paper();
        tastiera->debug = true;
        for (const std::string& key : keys) tastiera->Scrivi(key);
        EXPECT_EQ(tastiera->testo, paper) << keys.size() << " keys, first " << keys.front();
    }
}

TEST(Typewriter, ALongTextWrapsAndItsOldestLinesLeaveThePaper) {
    const Ref<Object> toy = Instantiate(Resources::Template("Games/ab1_enterGame_anJian"));
    const Ref<Tastiera> tastiera = toy->Get<Tastiera>();
    ASSERT_TRUE(tastiera);
    std::string typed;
    // Each word is five characters and a space, so 300 words make 1800 characters, far more than
    // the paper holds.
    for (int word = 0; word < 300; ++word) {
        for (const char letter : std::string("word") + std::to_string(word % 10)) tastiera->Scrivi({letter});
        tastiera->Scrivi(" ");
        typed += "word" + std::to_string(word % 10) + " ";
    }
    EXPECT_EQ(tastiera->testo, typed + "|");
    const std::string& shown = tastiera->scritta->Shown();
    EXPECT_LT(shown.size(), tastiera->testo.size()) << "the oldest lines are gone";
    EXPECT_GT(shown.size(), 100u) << "the paper is still full";
    EXPECT_TRUE(tastiera->testo.ends_with(shown));
    EXPECT_TRUE(shown.starts_with("word")) << "it begins at a word";
    EXPECT_GT(tastiera->scritta->Measure().y, 5) << "many lines, wrapped";

    // Deleted back, the early lines come down again.
    for (int i = 0; i < 1500; ++i) tastiera->Cancella();
    // Of 1800 characters 300 are left, few enough for the paper to show the whole of testo again.
    EXPECT_EQ(tastiera->scritta->Shown(), tastiera->testo);
}

TEST(Typewriter, AKeyWritesOnceWhileItsCapGoesDownAndCapsStaysLatched) {
    const Ref<Object> toy = Instantiate(Resources::Template("Games/ab1_enterGame_anJian"));
    const Ref<Tastiera> tastiera = toy->Get<Tastiera>();
    const Ref<PulsanteTastiera> a = toy->FindDeep("key_A")->Get<PulsanteTastiera>();
    const Ref<PulsanteTastiera> caps = toy->FindDeep("key_caps")->Get<PulsanteTastiera>();
    Step();
    // The second press comes while the cap is still travelling and writes nothing; after 0.3
    // seconds the key answers again. Caps is on at the start, hence the small letter.
    a->Premi();
    a->Premi();
    EXPECT_EQ(tastiera->testo, "a|");
    StepSeconds(0.3f);
    a->Premi();
    EXPECT_EQ(tastiera->testo, "aa|");

    // A press with its release flips the latch: the first pair leaves the cap down, the second
    // lets it up. The frames between let the cap reach its place before its height is read.
    caps->Premi();
    caps->Lascia();
    StepSeconds(0.3f);
    EXPECT_FALSE(caps->isUp);
    EXPECT_LT(caps->pulsante->LocalPosition().y, -0.1f) << "latched down";
    caps->Premi();
    caps->Lascia();
    StepSeconds(0.3f);
    EXPECT_TRUE(caps->isUp);
    EXPECT_NEAR(caps->pulsante->LocalPosition().y, 0, 1e-4f);
}

} // namespace
} // namespace dawdle::test
