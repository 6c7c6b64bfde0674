#pragma once

#include <functional>
#include <string>

namespace dawdle {

/// A system dialog with one or two buttons.
struct SystemDialog {
    std::string title;
    std::string message;
    std::string positiveButton;
    std::string negativeButton; ///< empty: no second button
    std::function<void(bool positive)> onAnswer;
};

/// Modal system dialogs, shown one at a time over everything else; meanwhile the game gets no input, and the back key
/// answers no. Recorded as "alert"/"show".
namespace Alerts {

void Show(SystemDialog dialog);
/// The dialog on screen, if any.
const SystemDialog* Current();
/// Closes the dialog on screen as its button would, and shows the next.
void Answer(bool positive);

} // namespace Alerts
} // namespace dawdle
