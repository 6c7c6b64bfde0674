/*
 * Checks what the squid levels inherit from BaseBeHaviour: reporting a result, playing sounds on
 * child objects, and a single channel that refuses overlaps. The last test places the runner
 * figures from SquidContent.
 */
#include "squid/common/level_base.h"

#include <set>

#include "engine/animation/animator.h"
#include "squid/common/common_zr.h"
#include "squid/common/squid_content.h"
#include "support/support.h"

namespace dawdle::test {
namespace {

Ref<ZR::BaseBeHaviour> NewLevel() {
    return Object::Create("level")->Add<ZR::BaseBeHaviour>();
}

TEST(SquidLevel, ReportsOnceUntilRevived) {
    const auto level = NewLevel();
    std::string reports;
    level->onInitAction([&](int gold) { reports += fmt::format("won {};", gold); }, [&](int) { reports += "lost;"; });
    // The first result closes the level, so the win of 5 is swallowed. Clearing IsGameOver, as a
    // revival needs, lets the win of 7 through.
    level->onResultCB(false, 0);
    level->onResultCB(true, 5);
    level->IsGameOver = false;
    level->onResultCB(true, 7);
    EXPECT_EQ(reports, "lost;won 7;");
}

TEST(SquidLevel, SoundsAreCappedAndOnlyTheFirstObjectStays) {
    const auto level = NewLevel();
    for (int sound = 0; sound < 21; ++sound) level->onPlayAudio("UI_final_win");
    StepSeconds(0.55f);
    level->onPlayAudio("UI_final_win");
    // The 21 sounds still alive are the limit, so the one asked for after 0.55 seconds adds no
    // child.
    EXPECT_EQ(level->object->ChildCount(), 21);
    level->PauseAllGameAudioSource();
    EXPECT_EQ(SoundSource::PlayingCount(), 0);
    level->ResumeAllGameAudioSource();
    EXPECT_EQ(SoundSource::PlayingCount(), 21);
    StepSeconds(8);
    // Once the sounds are over their objects are removed, all but the first, and the index falls
    // back to 1 to match.
    EXPECT_EQ(level->object->ChildCount(), 1);
    EXPECT_EQ(level->m_PlayAudioIndex, 1);
}

TEST(SquidLevel, AMissingClipMakesNoSoundObject) {
    ExpectError("缺少音效文件:nothing");
    const auto level = NewLevel();
    level->onPlayAudio("nothing");
    StepSeconds(1);
    EXPECT_EQ(level->object->ChildCount(), 0);
}

TEST(SquidLevel, TheSingleChannelDropsWhatWouldOverlap) {
    const auto level = NewLevel();
    const auto first = SquidContent::Sound("UI_box"), second = SquidContent::Sound("UI_final_win");
    level->onPlaySigleSound(first);
    // The source is returned even when the request is refused, so callers see the clip that is
    // really playing, here still the first.
    EXPECT_EQ(level->onPlaySigleSound(second)->clip, first);
    StepSeconds(first->Length() + 0.1f);
    EXPECT_EQ(level->onPlaySigleSound(second)->clip, second);
}

TEST(SquidLevel, EveryFigureCanBePlacedAndAMissingOneIsSkipped) {
    const auto anchor = Object::Create("anchor");
    for (int number = 1; number <= SquidContent::kFigureCount; ++number) {
        const auto figure = SquidContent::PlaceFigure(number, anchor, 0.02f);
        EXPECT_EQ(figure->name, fmt::format("PAA_{}", number));
        EXPECT_TRUE(figure->Get<Animator>()->LengthOf("Running"));
    }
    // Number 11 has no figure; the result is null and nothing is placed.
    EXPECT_FALSE(SquidContent::PlaceFigure(11, anchor, 1));
}

} // namespace
} // namespace dawdle::test
