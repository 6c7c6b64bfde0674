#pragma once

#include <array>
#include <vector>

#include "bubble/board/bubble_handler.h"

namespace dawdle {

/// The score of one run of a level.
struct ScoreInfo {
    // What a turn's score is multiplied by for its bonus, by combo.
    static constexpr std::array popComboMultiple{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    static constexpr std::array dropComboMultiple{2, 4, 6};

    int score = 0;
    int star = 0; ///< written by the score bar
    // Each combo is one less than the turns in a row that kept it going.
    int popCombo = -1;
    int boosterPopCombo = -1; ///< the rocket gauge's
    int dropCombo = -1;
    int dropCount = 0; ///< bubbles counted towards the bomb

    // Of the present turn.
    int popScore = 0;
    int dropScore = 0;
    std::vector<Vec3> popComboPositions;
    std::vector<Vec3> dropComboPositions;
    BubbleList matchBubbles; ///< those whose pop has yet to finish
};

} // namespace dawdle
