#include "drive/script.h"
#include "engine/input/inject.h"
#include "squid/runner/fighters.h"
#include "squid/runner/running_man.h"

// The command that runs the runner's road as someone new to it would: steering late towards what comes, and now and
// then not at all.
namespace dawdle::drive {
namespace {

constexpr int kFinger = 0;
constexpr float kLaneSlide = 0.2f; ///< seconds of the finger's slide that move the runner one lane
constexpr Vec2 kFingerAt{540, 1400};
constexpr float kFingerTravel = 240; ///< pixels of a slide

/// The lane of a place across the road: -1, 0 or 1.
int LaneAt(float x) {
    return std::clamp(RoundToInt(x / RunningMan::itemJG), -1, 1);
}

/// What a line of the course is worth in each lane to someone who wants hearts and nothing else.
struct Line {
    float z = 0;
    std::array<int, 3> worth{};
};

std::vector<Line> LinesAhead(float from, float to) {
    const auto level = RunningMan::Instance();
    std::vector<Line> lines;
    const std::array kinds{&level->item1list, &level->item2list, &level->item3list};
    for (int kind = 1; kind <= 3; ++kind) {
        for (const auto& item : *kinds[kind - 1]) {
            if (!item || !item->ActiveInHierarchy()) continue;
            const Vec3 at = item->Position();
            if (at.z < from || at.z > to) continue;
            auto line = std::ranges::find_if(lines, [&](const Line& l) { return std::abs(l.z - at.z) < 1; });
            if (line == lines.end()) line = lines.insert(lines.end(), Line{at.z, {}});
            line->worth[LaneAt(at.x) + 1] += kind == 1 ? 1 : -1;
        }
    }
    std::ranges::sort(lines, {}, &Line::z);
    return lines;
}

void Slide(Stage& stage, int lanes) {
    Inject::TouchDown(kFinger, kFingerAt);
    stage.Step();
    const int frames = RoundToInt(kLaneSlide * static_cast<float>(std::abs(lanes)) * Time::kFramesPerSecond);
    for (int frame = 1; frame <= frames; ++frame) {
        const float share = static_cast<float>(frame) / static_cast<float>(frames);
        Inject::TouchMove(kFinger, kFingerAt + Vec2(static_cast<float>(lanes) * kFingerTravel * share, 0));
        stage.Step();
    }
    Inject::TouchUp(kFinger);
    stage.Step();
}

/// `newcomer [sight SECONDS] [reaction SECONDS] [misses EVERY]`: until the runner stops at the end of the road, looks
/// at the course lines that lie from `reaction` to `sight` seconds of running ahead, the nearest first, and steers
/// for the best lane of each line it has not yet judged, one lane at a time; every `misses`-th line it leaves be.
void Newcomer(Player& player, Words& words) {
    player.stage.Boot();
    const float sight = static_cast<float>(words.Option("sight", 1.2));
    const float reaction = static_cast<float>(words.Option("reaction", 0.5));
    const int misses = static_cast<int>(words.Option("misses", 0));
    const auto runner = dawdle::Player::Instance();
    if (!runner || !RunningMan::Instance()) throw std::runtime_error("no runner is on the road");
    constexpr int kPatienceFrames = 60 * Time::kFramesPerSecond;
    const float speed = runner->moveSpeed * RunningMan::moveSpeed / Time::kPhysicsStep;
    float judged = -1e9f;
    int lines = 0;
    for (int frame = 0; runner->isRunning; ++frame) {
        if (frame > kPatienceFrames) throw std::runtime_error("the runner never reached the end of the road");
        const Vec3 at = runner->object->Position();
        const auto ahead = LinesAhead(std::max(at.z + reaction * speed, judged + 1), at.z + sight * speed);
        if (ahead.empty()) {
            player.stage.Step();
            continue;
        }
        const Line& line = ahead.front();
        judged = line.z;
        const int lane = LaneAt(at.x);
        int best = lane;
        for (int other = -1; other <= 1; ++other) {
            const int gain = line.worth[other + 1] - line.worth[best + 1];
            if (gain > 0 || (gain == 0 && std::abs(other - lane) < std::abs(best - lane))) best = other;
        }
        if (misses > 0 && ++lines % misses == 0) continue;
        if (best != lane) Slide(player.stage, best - lane);
    }
}

const Command kNewcomer("newcomer", Newcomer);

} // namespace
} // namespace dawdle::drive
