#include "engine/device/alerts.h"

#include <deque>

#include "engine/core/log.h"
#include "engine/device/device_calls.h"

namespace dawdle::Alerts {
namespace {

std::deque<SystemDialog> queue;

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
    const auto onAnswer = std::move(queue.front().onAnswer);
    queue.pop_front();
    if (onAnswer) Guarded(nullptr, [&] { onAnswer(positive); });
}

} // namespace dawdle::Alerts
