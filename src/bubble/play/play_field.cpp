/*
 * Sets the side and bottom lines from the cell size, then derives the board, the shot's bounds and
 * the touch box from their world positions, so the lines must move first.
 */
#include "bubble/play/play_field.h"

namespace dawdle {

void PlayField::Layout() {
    using Coordinate::sizeX, Coordinate::sizeY;
    constexpr float kRowsDown = 14.7f, kTouchWidth = 20;
    const float halfWidth = sizeX * Coordinate::width / 2;
    leftLine->SetLocalPosition({-halfWidth, 0, 0});
    rightLine->SetLocalPosition({halfWidth, 0, 0});
    bottomLine->SetLocalPosition({0, -kRowsDown * sizeY - puzzleCtrl->invisiableAreaY, 0});
    const Vec3 top = topLine->Position();
    board->SetPosition(top + kDown * (sizeY / 2));

    // Half a cell is taken off at the sides and top, so a bubble centred on the bound just touches
    // the line.
    puzzleCtrl->minX = leftLine->Position().x + sizeX / 2;
    puzzleCtrl->maxX = rightLine->Position().x - sizeX / 2;
    puzzleCtrl->minY = bottomLine->Position().y;
    puzzleCtrl->maxY = top.y - sizeY / 2;

    const float height = top.y - puzzleCtrl->minY;
    playTouchArea->object->SetPosition({top.x, top.y, 0});
    playTouchArea->size = {kTouchWidth, height, 1};
    playTouchArea->center = {0, -height / 2, 0};
}

REGISTER_COMPONENT(PlayField, puzzleCtrl, leftLine, rightLine, topLine, bottomLine, board, playTouchArea);

} // namespace dawdle
