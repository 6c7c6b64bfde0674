/*
 * Keeps the stack of popups and runs their showing and hiding. Showing pushes a place, and closing
 * removes it or hands it to the next popup in its queue. The stack and `currentPopup` change at
 * once, while routines play the animations and send the messages afterwards, so code after a wait
 * has to look at the state again. When an interstitial is due it goes first, and its callback
 * starts the routine without the popup's own animation.
 */
#include "ui/scene/popup_animation.h"
#include "ui/scene/popup_fit.h"
#include "ui/scene/scene_state.h"

namespace dawdle {

using namespace scene_detail;

namespace {

constexpr std::string_view kAnotherIsClosing = "Scene.ClosePopup : Another popup is closing.";

// Null on an empty stack. The top may also be a popup from the queue that has taken over its place
// but has not appeared yet.
Ref<Object> TopPopup() {
    return State().popupStack.empty() ? nullptr : State().popupStack.back().popup;
}

Ref<Object> FindPopupToShow(const std::string& name) {
    const Ref<Object> popup = Lookup(State().popupCache, name);
    if (!Debugger::Assert(popup, fmt::format("'{}' popup not found.", name))) return {};
    for (const PopupPlace& place : State().popupStack) {
        // Only reports the duplicate; the popup is still returned. One that is playing its hide
        // animation has already left the stack and does not count as shown here.
        Debugger::Assert(place.popup != popup, fmt::format("'{}' popup aleady shown.", name));
    }
    return popup;
}

auto TimesShown(Ref<Object> popup) {
    // Places whose popup has not appeared yet are left out, so the count rises only when a showing
    // really starts.
    return std::ranges::count_if(State().popupStack,
                                 [&](const PopupPlace& place) { return place.hasShown && place.popup == popup; });
}

/// Runs the popup's animation beside the caller, so that a fault in it cannot leave the stack waiting.
RoutineHandle Animate(Ref<Object> popup, Routine (IAnimationHandler::*half)()) {
    const Ref<IAnimationHandler> animation = popup->Get<IAnimationHandler>();
    if (!animation || !popup->ActiveInHierarchy()) return {};
    return animation.As<Component>()->StartRoutine((*animation.*half)());
}

Routine CoShowPopupInternal(Ref<Object> popup, std::any param, Ref<Object> prevPopup, bool skipAnim) {
    ++State().popupShowAnimationCount;
    const Ref<Camera> camera = Scene::GetCamera(popup);
    const Ref<Camera> below = prevPopup ? Scene::GetCamera(prevPopup) : nullptr;
    // Each popup draws one step above the last one shown: with a base of 10, three popups get 10,
    // 11 and 12. Without a camera below, the base is used.
    if (Debugger::Assert(camera, "popupCamera is null")) camera->depth = below ? below->depth + 1 : popupBaseDepth;
    prevPopup ? Scene::SetCurtain(prevPopup, true) : SetSceneCurtains(true);

    // Has to precede the messages, which `Tell` does not deliver to an inactive screen, and the
    // animation, which `Animate` does not start on one.
    popup->SetActive(true);
    Require(popup, "DoDataExchange", &IHandlerBase::DoDataExchange);
    Require(popup, "OnEnterPopup", &IPopupWnd::OnEnterPopup, ParamFor(popup, param));
    // What the popup shows is settled now, and its panel is at rest.
    if (const auto animation = popup->Get<PopupAnimationBase>()) FitUnderCeiling(popup, animation->target);
    if (!skipAnim) co_await Animate(popup, &IAnimationHandler::CoShowAnimation);
    // Another popup may have been shown on top during the animation. This one then keeps its
    // curtain until the popup above it closes.
    if (popup == State().currentPopup) Scene::SetCurtain(popup, false);
    // Drops before the last message, so that a handler of `OnDidEnterPopup` no longer finds this
    // popup in the count.
    --State().popupShowAnimationCount;
    Tell(popup, &IPopupWnd::OnDidEnterPopup);
}

/// Shows the popup of the top place.
void ShowPopupInternal() {
    // Needs at least one place. Say A is shown, B has taken over a place from the queue, and C is
    // pushed before B appears: the search starts under C, passes over B and finds A.
    auto& stack = State().popupStack;
    // A place whose queued popup has yet to appear has no depth to build on.
    const auto below = std::find_if(stack.rbegin() + 1, stack.rend(), std::mem_fn(&PopupPlace::hasShown));
    const Ref<Object> prevPopup = below == stack.rend() ? nullptr : below->popup;
    // Set before any advert or animation, so that a popup pushed meanwhile builds on this one and
    // the end of a closing does not show it a second time.
    stack.back().hasShown = true;
    const Ref<Object> popup = stack.back().popup;
    // Holds copies, because an advert's callback may run after this function has returned and the
    // stack has changed.
    const auto show = [popup, prevPopup, param = stack.back().param](bool skipAnim) {
        if (Debugger::Assert(popup, "popup is null")) Run(CoShowPopupInternal(popup, param, prevPopup, skipAnim));
    };
    Log::Info(">>>>>>>>>>>>>>> [ {} ]", popup->name);
    if (!InterstitialDue(popup->name, true)) return show(false);
    ShowInterstitial(popup->name, true, [popup, show] {
        if (popup) show(true);
    });
}

Routine CoClosePopupInternal(Ref<Object> popup, bool skipAnim, std::function<void()> callback) {
    State().isPopupClosing = true;
    // The closing popup's own place is already gone, so this is usually 0. If the popup is shown
    // again during the hide animation the count becomes 1, and the leave message and the
    // deactivation are skipped.
    const auto shownBefore = TimesShown(popup);
    Scene::SetCurtain(popup, true);
    Tell(popup, &IPopupWnd::OnWillLeavePopup);
    if (!skipAnim) co_await Animate(popup, &IAnimationHandler::CoHideAnimation);
    // One that was shown again on its way out has to stay.
    if (TimesShown(popup) <= shownBefore) {
        Tell(popup, &IPopupWnd::OnLeavePopup);
        popup->SetActive(false);
    }
    // Looks up the top after the wait, since popups may have been shown in the meantime.
    TopPopup() ? Scene::SetCurtain(TopPopup(), false) : SetSceneCurtains(false);
    // Cleared before the callback, which may itself want to close a popup; `ClosePopup` refuses
    // while the flag is set.
    State().isPopupClosing = false;
    callback();
}

void ClosePopupInternal(Ref<Object> popup, const std::function<void()>& callback) {
    Debugger::Assert(!State().isPopupClosing, kAnotherIsClosing);
    Log::Info("<<<<<<<<<<<<<<< [ {} ]", popup->name);
    if (!InterstitialDue(popup->name, false)) return Run(CoClosePopupInternal(popup, false, callback));
    // The callback passed in runs at the end of the hide routine, so it also waits for the advert.
    ShowInterstitial(popup->name, false, [popup, callback] {
        if (popup) Run(CoClosePopupInternal(popup, true, callback));
    });
}

/// Takes the top popup off the stack; the first one queued behind it takes over its place.
PopupItem PopPopup() {
    auto& stack = State().popupStack;
    // Refers to the `PopupItem` part of the place, so assigning to it replaces the popup and
    // leaves the queue alone. With P on top and Q and R waiting, the place then holds Q, with R
    // still queued. The stack must not be empty, which `ClosePopup` checks beforehand.
    PopupItem& top = stack.back();
    PopupItem closed = top;
    if (auto& queue = stack.back().queue; !queue.empty()) {
        top = std::move(queue.front());
        queue.pop_front();
    } else {
        stack.pop_back();
    }
    return closed;
}

} // namespace

bool Scene::IsKnownPopup(const std::string& popupName) {
    return static_cast<bool>(Lookup(State().popupCache, popupName));
}

// False means that the name is not registered. True means that the showing has been started;
// neither the result nor `onPopupOpened` waits for the animation or an advert.
bool Scene::ShowPopup(const std::string& popupName, std::any param, OnClose onClose) {
    const Ref<Object> popup = FindPopupToShow(popupName);
    if (!popup) return false;
    State().currentPopup = popup;
    // Pushed before `ShowPopupInternal`, which takes the popup and its argument from the top
    // place.
    State().popupStack.push_back({{popup, std::move(param), std::move(onClose)}});
    ShowPopupInternal();
    onPopupOpened.Raise();
    return true;
}

// Shows the popup at once on an empty stack; otherwise it waits behind the popup that is on top
// now. With A below B, a queued C appears when B closes, still above A.
void Scene::QueuePopup(const std::string& popupName, std::any param, OnClose onClose) {
    const Ref<Object> popup = FindPopupToShow(popupName);
    if (!popup) return;
    if (State().popupStack.empty()) {
        ShowPopup(popupName, std::move(param), std::move(onClose));
    } else {
        State().popupStack.back().queue.push_back({popup, std::move(param), std::move(onClose)});
    }
}

bool Scene::ClosePopup(const std::string& popupName, std::any param) {
    Screens& state = State();
    Debugger::Assert(state.popupCache.contains(popupName), fmt::format("'{}' is not exist.", popupName));
    // A closing is turned down, not postponed, while another popup is on the move. The caller has
    // to try again.
    if (state.isPopupClosing || IsPopupShowing()) {
        Log::WriteDeveloperWarning(state.isPopupClosing ? kAnotherIsClosing
                                                        : "Scene.ClosePopup : Another popup is showing.");
        return false;
    }
    if (!state.currentPopup) return false;
    const std::string& current = state.currentPopup->name;
    // The name is only checked against the current popup; what gets closed is the top of the
    // stack.
    Debugger::Assert(current == popupName, fmt::format("'{}' is not current popup. Current is {}", popupName, current));
    Debugger::Assert(state.currentPopup == TopPopup(), "Popup stack piled wrong.");
    if (state.popupStack.empty()) return false;

    // From here on `CurrentPopup` and `IsPopupOpen` answer for what remains, although the closed
    // popup may still be seen hiding.
    const PopupItem closed = PopPopup();
    state.currentPopup = TopPopup();
    ClosePopupInternal(closed.popup, [closed, param = std::move(param)] {
        // Guarded, so that a fault in the caller's callback does not keep the next queued popup
        // from appearing.
        if (closed.callback) Guarded(closed.popup.get(), [&] { closed.callback(param); });
        // If the callback has shown a popup of its own, that one is on top and already marked, so
        // the queued popup waits until it closes.
        if (TopPopup() && !State().popupStack.back().hasShown) ShowPopupInternal();
    });
    onPopupClosed.Raise();
    return true;
}

Ref<Object> Scene::CurrentPopup() {
    return State().currentPopup;
}

bool Scene::IsPopupOpen() {
    return static_cast<bool>(State().currentPopup);
}

bool Scene::IsPopupOpen(std::string_view popupName) {
    // Looks at the popups that hold a place, not at those waiting in the queues.
    return std::ranges::any_of(State().popupStack,
                               [&](const PopupPlace& place) { return place.popup && place.popup->name == popupName; });
}

bool Scene::IsPopupClosing() {
    return State().isPopupClosing;
}

int Scene::PopupShowAnimationCount() {
    return State().popupShowAnimationCount;
}

// Drops the waiting popups without calling their callbacks; the places themselves stay. The
// assertion comes before the clearing so that it can report what is lost.
void Scene::ClearQueuePopup() {
    auto& stack = State().popupStack;
    for (auto place = stack.rbegin(); place != stack.rend(); ++place) {
        std::string report = "Deleted Queue Popup!";
        for (const PopupItem& queued : place->queue) report += " " + queued.popup->name;
        Debugger::Assert(place->queue.empty(), report);
        place->queue.clear();
    }
}

void Scene::ClearPopupStack() {
    auto& stack = State().popupStack;
    std::string report = "UnClosed Popup!";
    for (auto place = stack.rbegin(); place != stack.rend(); ++place) report += " " + place->popup->name;
    Debugger::Assert(stack.empty(), report);
    // The queues go too, as each belongs to its place. No leave messages are sent and no callbacks
    // run.
    stack.clear();
}

bool Scene::RegistPopup(Ref<Object> popupRoot) {
    // `emplace` does not replace an entry, so the first popup registered under a name keeps it and
    // a later one is left untouched.
    if (!State().popupCache.emplace(popupRoot->name, popupRoot).second) {
        Log::Error("'{}' is already registered.", popupRoot->name);
        return false;
    }
    popupRoot->SetActive(false);
    return true;
}

} // namespace dawdle
