/*
 * Leads a ticket from its entry animation to its end: enabling plays StartTicket, a tap once
 * is_can_click is set plays StartPass, and CloseStart runs the callback and destroys the ticket.
 */
#include "squid/common/level_start.h"

#include "engine/animation/animator.h"
#include "engine/game_kit.h"
#include "squid/common/words.h"

namespace dawdle {

void LevelStart::OnCreate() {
    object->Find("tip")->Get<Text>()->SetText(FontLibraryController::onGetFontLibraryValue(kWordTapToStart));
}

void LevelStart::OnEnable() {
    // Taps are refused again on every enabling, until CanClick is called.
    is_can_click = false;
    object->Get<Animator>()->Play("StartTicket");
}

void LevelStart::OnFrame() {
    if (is_can_click && Input::PointerPressed()) object->Get<Animator>()->Play("StartPass");
}

void LevelStart::SetStart(int level, std::function<void()> t_start_callback) {
    start_callback = std::move(t_start_callback);
    object->Find("start_ticket/level")->Get<Text>()->SetText(FontLibraryController::LevelLabel(level));
}

void LevelStart::CloseStart() {
    if (start_callback) start_callback();
    Destroy(object);
}

REGISTER_COMPONENT(LevelStart, is_can_click, CanClick, CloseStart);

} // namespace dawdle
