#pragma once

#include <string>
#include <vector>

#include "platform/runtime/point.h"

/// What the shooter teaches, and when.
namespace dawdle::TutorialInfo {

enum class ArrowDirection { Up, Down, RightUp, RightDown, Left, None, LeftUp, LeftDown };

/// One lesson.
struct Tutorial {
    int num = 0;            ///< the level, from 1
    int step = 0;           ///< the moment within it; 0 is its start
    std::string popupType;  ///< "small", a speech box, or "full", a card
    std::string spriteName; ///< a card's picture
    std::string title;
    std::string message;
    std::string arrowType; ///< what it points at
    float posY = 0;        ///< of the speech box
    ArrowDirection arrowDirection = ArrowDirection::None;
    bool isFinger = false;
    std::vector<Point> points; ///< board cells to light
    bool isMask = false;       ///< spotlights on the targets
    int maskSize = 1;
    bool isShowBg = false; ///< dims the screen beneath
    std::string messageEn; ///< the message in English
    std::string titleZh;   ///< the title in Chinese
};

const std::vector<Tutorial>& tutorialsA();
/// Null when there is nothing to teach then.
const Tutorial* GetTutorial(int num, int step);

} // namespace dawdle::TutorialInfo
