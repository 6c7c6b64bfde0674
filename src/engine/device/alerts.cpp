#include "engine/device/alerts.h"

#include <deque>

#include "engine/content/resources.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/device/device_calls.h"
#include "engine/input/inject.h"
#include "engine/render/text.h"

namespace dawdle {
namespace {

constexpr std::string_view kViewTemplate = "engine/alert";
/// Before and after the other steps of a phase.
constexpr int kEarly = -1000, kLate = 1000;

} // namespace

/// The dialog on screen.
class AlertView : public Component {
public:
    Ref<Text> title, message, positiveLabel, negativeLabel;
    Ref<Object> positiveButton, negativeButton;

    void Fill(const SystemDialog& dialog) {
        title->SetText(dialog.title);
        message->SetText(dialog.message);
        positiveLabel->SetText(dialog.positiveButton);
        negativeLabel->SetText(dialog.negativeButton);
        if (!dialog.negativeButton.empty()) return;
        negativeButton->SetActive(false);
        positiveButton->SetLocalX(0);
    }
    void Answer(bool positive) {
        // A second finger must not answer the next dialog unseen.
        if (!answered) Alerts::Answer(positive);
    }

    bool answered = false;
};

REGISTER_COMPONENT(AlertView, title, message, positiveLabel, negativeLabel, positiveButton, negativeButton, Answer);

namespace Alerts {
namespace {

std::deque<SystemDialog> queue;
Ref<AlertView> view;
int frameOpened = 0;

void UpdateView() {
    if (view && view->answered) {
        DestroyNow(view->object);
        Input::SwallowTouches();
    }
    if (view || queue.empty()) return;
    view = Instantiate(Resources::Template(kViewTemplate))->Get<AlertView>();
    view->object->name = "SystemAlert";
    KeepAcrossScenes(view->object);
    view->Fill(queue.front());
    Inject::ReleaseAll();
    frameOpened = Time::FrameCount();
}

/// The game gets one frame in which to see its fingers cancelled, and after that no input at all.
void WithholdInput() {
    Input::SetWithheld(view && Time::FrameCount() > frameOpened + 1);
}

/// Pointer events may flow, since the dialog's veil takes them all.
void OfferInput() {
    Input::SetWithheld(false);
    if (view && Input::KeyPressed(Key::Escape)) view->Answer(false);
}

const FrameStep steps[] = {
    {FramePhase::Input, [] { Input::SetWithheld(false); }, kEarly},
    {FramePhase::Input, WithholdInput, kLate},
    {FramePhase::Pointer, OfferInput, kEarly},
    {FramePhase::Pointer, WithholdInput, kLate},
    {FramePhase::Layout, UpdateView, kEarly},
};

} // namespace

void Show(SystemDialog dialog) {
    DeviceCalls::Record("alert", "show", {dialog.title, dialog.message, dialog.positiveButton, dialog.negativeButton});
    queue.push_back(std::move(dialog));
}

const SystemDialog* Current() {
    return queue.empty() ? nullptr : &queue.front();
}

void Answer(bool positive) {
    if (queue.empty()) return;
    if (view) view->answered = true;
    const auto onAnswer = std::move(queue.front().onAnswer);
    queue.pop_front();
    if (onAnswer) Guarded(nullptr, [&] { onAnswer(positive); });
}

} // namespace Alerts
} // namespace dawdle
