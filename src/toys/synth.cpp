/*
 * Turns touches into sound and light: a finger's horizontal place picks the column and so the
 * pitch, and its height sets the loudness, the level bar and the number of blocks lit. OnFrame
 * reads the touches, eases volumes and bar heights, then writes them out to the speakers and bars.
 * The blocks run apart from that, on delayed steps that ShowKuais and HideKuais queue per column,
 * each clearing the column's pending steps first. Columns count from 1 in the maps and block
 * methods, but from 0 in the arrays.
 */
#include <array>
#include <cmath>
#include <map>

#include "engine/game_kit.h"
#include "shell/box.h"

namespace dawdle {

/// A touch synthesiser of eight columns, each a note of a scale: every finger plays a tone that grows louder up the
/// screen, and lights its column's level bar and stack of blocks.
class Synth : public Component {
public:
    static constexpr int kColumns = 8;
    static constexpr int kBlocks = 23;

    std::vector<Ref<SoundSource>> speaker; ///< one looping tone for each finger that may play at once
    std::vector<Ref<UiRect>> rettangoli;   ///< the level bars, one a column
    std::vector<Ref<Object>> kuais_1, kuais_2, kuais_3, kuais_4, kuais_5, kuais_6, kuais_7, kuais_8; ///< bottom first
    float velocitaFadeOut = 1;
    float velocitaFadeIn = 0.2f; ///< the share of the way covered in a frame
    float velocitaFadeOutRettangoli = 1000;
    float velocitaFadeInRettangoli = 0.3f;

    // Indexed by a touch's place in the frame's list, as `speaker` is, and not by column.
    std::vector<float> volume, wantedVolume;
    float num = 1.f / kColumns;               ///< a column's share of the screen's width
    std::map<int, int> touchDieDic;           ///< finger -> the column it went down in, from 1
    std::map<int, bool> lieCanMouseMoveCheck; ///< column -> it may flash on a slide
    std::map<int, Vec2> lieMouseMovePos;      ///< column -> where its last flash began

    void ShowKuais(int road, float biLi, std::function<void()> cb = {});
    void HideKuais(int road);
    void ClearLieTween(int lieNum);
    void ClearAllTweens() { allTweens.KillAll(); }

    void OnCreate() override;
    void OnFrame() override;
    // Delayed callbacks capture `this`, so pending ones must not outlive the component.
    void OnDestroy() override { ClearAllTweens(); }

private:
    std::vector<Ref<Object>>& Column(int road);
    float PitchOf(int column) const;

    std::array<TweenList, kColumns> tweensLie; ///< each column's pending block steps
    TweenList allTweens;
    std::vector<float> altezze; ///< of the level bars, which may dip below 0
};

void Synth::OnCreate() {
    // A mismatch is logged and no more; the lists below take their sizes from what was given, and
    // OnFrame checks its indices against them.
    if (std::ssize(speaker) != kColumns || std::ssize(rettangoli) != kColumns) {
        Log::Error("Synth needs {} speakers and {} level bars", kColumns, kColumns);
    }
    volume.assign(speaker.size(), 0);
    wantedVolume.assign(speaker.size(), 0);
    altezze.assign(rettangoli.size(), 0);
    for (int road = 1; road <= kColumns; ++road) {
        lieCanMouseMoveCheck[road] = true;
        lieMouseMovePos[road] = Vec2(0);
        for (const auto& block : Column(road)) block->SetActive(false);
    }
    for (const auto& bar : rettangoli) bar->SetSize({bar->Size().x, 0});
}

std::vector<Ref<Object>>& Synth::Column(int road) {
    const std::array columns{&kuais_1, &kuais_2, &kuais_3, &kuais_4, &kuais_5, &kuais_6, &kuais_7, &kuais_8};
    // `road` starts at 1; `at` throws for one outside 1 to 8.
    return *columns.at(road - 1);
}

float Synth::PitchOf(int column) const {
    constexpr std::array kSemitones{-4, -2, 0, 1, 3, 5, 7, 8};
    // Twelve semitones double the pitch: the third column plays the clip as recorded, the first at
    // about 0.79 of its pitch and the last at about 1.59.
    return std::exp2(kSemitones[column] / 12.f);
}

void Synth::OnFrame() {
    const float dt = Time::Delta();
    const Vec2 screen = Screen::Size();
    const std::vector<Touch> touches = Input::Touches();
    if (touches.empty()) {
        for (float& v : volume) {
            // The last step may carry the value just below 0, where it stops; the speaker is given
            // 0 instead.
            if (v >= 0) v -= dt * velocitaFadeOut;
        }
    }
    for (int i = 0; i < std::ssize(touches) && i < std::ssize(speaker); ++i) {
        const Touch& touch = touches[i];
        if (MyTool::isTouchGameUIBtn(touch.position)) continue;
        const float y = touch.position.y / screen.y, x = touch.position.x / screen.x;
        wantedVolume[i] = y + 0.05f;
        // With the default share of 0.2, a finger at mid-screen wants 0.55, and a silent speaker
        // goes to 0.11, then 0.198.
        volume[i] = Lerp(volume[i], wantedVolume[i], velocitaFadeIn);
        // At x = 0.4 this gives 3.2, so index 3 and road 4. The right edge gives 8, which the
        // clamp brings back to 7.
        const int c = std::clamp(static_cast<int>(std::floor(x / num)), 0, kColumns - 1);
        const int road = c + 1;
        // The stack is full from 58% of the screen's height upward; at y = 0.29 the share is 0.5,
        // which lights 11 of 23 blocks.
        const float biLi = std::min(y / 0.58f, 1.f);
        switch (touch.phase) {
            case TouchPhase::Began:
                touchDieDic[touch.fingerId] = road;
                ShowKuais(road, biLi);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Cancelled:
                if (const auto down = touchDieDic.find(touch.fingerId); down != touchDieDic.end()) {
                    // The column to darken is the one the finger went down in, even if it lifts
                    // over another.
                    HideKuais(down->second);
                    touchDieDic.erase(down);
                }
                break;
            case TouchPhase::Moved:
                // The column that the finger went down in stays lit until it lifts; those it slides into flash.
                if (touchDieDic.contains(touch.fingerId) && touchDieDic[touch.fingerId] == road) break;
                // A slide flashes a column again only when 30 pixels or more across from where its
                // last flash began, and once that flash has released the column.
                if (std::abs(touch.position.x - lieMouseMovePos[road].x) >= 30 && lieCanMouseMoveCheck[road]) {
                    lieCanMouseMoveCheck[road] = false;
                    lieMouseMovePos[road] = touch.position;
                    ShowKuais(road, biLi, [this, road] {
                        lieCanMouseMoveCheck[road] = true;
                        HideKuais(road);
                    });
                }
                break;
            case TouchPhase::Stationary:
                break;
        }
        // The bar also falls in the loop below during the same frame, so under a resting finger it
        // settles short of its goal: with the default rates at 60 frames a second, about 544 for a
        // goal of 600.
        if (c < std::ssize(rettangoli)) altezze[c] = Lerp(altezze[c], y * 1000 + 100, velocitaFadeInRettangoli);
        speaker[i]->pitch = PitchOf(c);
    }
    for (int j = 0; j < std::ssize(rettangoli); ++j) {
        if (altezze[j] >= 0) altezze[j] -= dt * velocitaFadeOutRettangoli;
        rettangoli[j]->SetSize({rettangoli[j]->Size().x, std::max(altezze[j], 0.f)});
        if (j < std::ssize(speaker)) speaker[j]->volume = std::max(volume[j], 0.f);
    }
}

void Synth::ShowKuais(int road, float biLi, std::function<void()> cb) {
    constexpr float kStep = 0.01f;
    // Steps left from an earlier show or hide would otherwise switch blocks behind the new run.
    ClearLieTween(road);
    auto& blocks = Column(road);
    for (const auto& block : blocks) block->SetActive(false);
    const int n = biLi >= 1 ? kBlocks : static_cast<int>(std::floor(biLi * kBlocks));
    for (int j = 0; j < n && j < std::ssize(blocks); ++j) {
        const Ref<Object> block = blocks[j];
        MyTool::DelayToDo([block] { block->SetActive(true); }, j * kStep, tweensLie[road - 1]).OwnedBy(allTweens);
    }
    // Timed with the last block, 0.22 seconds for a full stack; the maximum keeps the delay at 0
    // when no block is lit. The callback is kept out of the column's own list, so ClearLieTween
    // cannot cancel it and leave the column barred from flashing.
    if (cb) MyTool::DelayToDo(std::move(cb), std::max((n - 1) * kStep, 0.f), allTweens);
}

void Synth::HideKuais(int road) {
    constexpr float kStep = 0.02f;
    ClearLieTween(road);
    auto& blocks = Column(road);
    // The count serves as the index of the top lit block, which holds because blocks light from
    // the bottom up and go out from the top down. With 5 lit, block 4 goes at once and block 0
    // after 0.08 seconds.
    const int k = static_cast<int>(std::ranges::count_if(blocks, [](const auto& b) { return b->ActiveSelf(); }));
    for (int a = 0; a < k; ++a) {
        const Ref<Object> block = blocks[k - 1 - a];
        MyTool::DelayToDo([block] { block->SetActive(false); }, a * kStep, tweensLie[road - 1]).OwnedBy(allTweens);
    }
    MyTool::DelayToDo([this, road] { lieCanMouseMoveCheck[road] = true; }, std::max((k - 1) * kStep, 0.f), allTweens);
}

void Synth::ClearLieTween(int lieNum) {
    tweensLie.at(lieNum - 1).KillAll();
}

REGISTER_COMPONENT(Synth, speaker, rettangoli, kuais_1, kuais_2, kuais_3, kuais_4, kuais_5, kuais_6, kuais_7, kuais_8,
                   velocitaFadeOut, velocitaFadeIn, velocitaFadeOutRettangoli, velocitaFadeInRettangoli);

} // namespace dawdle
