/*
 * Follows the selection each frame: gaining focus starts an edit and takes the keyboard, and
 * losing it ends the edit. Typed bytes pass through a filter into a copy of the text, which
 * SetText commits, shows and announces. Enter, lost focus and disabling all finish in EndEdit.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace dawdle {
namespace {

constexpr float kBlinkSeconds = 1;

/// Whether a byte starts a UTF-8 character.
bool IsLead(char byte) {
    // Continuation bytes look like 10xxxxxx: of the two bytes C3 A9, C3 masks to C0 and is a lead,
    // A9 masks to 80 and is not.
    return (byte & 0xC0) != 0x80;
}

void EraseLastCharacter(std::string& text) {
    while (!text.empty() && !IsLead(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

} // namespace

InputField::InputField() {
    pressedScale = 1;
}

void InputField::SetText(std::string newText) {
    if (newText == text) return;
    text = std::move(newText);
    Show();
    onChanged.Raise(text);
}

bool InputField::Focused() const {
    return Ui::Selected() == object.get() && Usable();
}

void InputField::OnFrame() {
    UiControl::OnFrame();
    blinkTime = editing ? blinkTime + Time::RealDelta() : 0;
    Show();
    if (!Focused()) return EndEdit();
    editing = true;
    Input::TakeKeyboard(this);
    Type(Input::TypedText());
}

void InputField::OnDisable() {
    UiControl::OnDisable();
    EndEdit();
}

void InputField::EndEdit() {
    // Clearing the flag first makes a repeated call do nothing, so `onEndEdit` comes once per
    // edit.
    if (!std::exchange(editing, false)) return;
    Input::ReleaseKeyboard(this);
    // Without this, an enter would leave the field selected and the next frame would start a new
    // edit.
    if (Ui::Selected() == object.get()) Ui::Select(nullptr);
    onEndEdit.Raise(text);
}

void InputField::Type(std::string_view typed) {
    if (typed.empty()) return;
    blinkTime = 0;
    // Outside `Lines`, a newline ends the edit and whatever follows it is dropped: "ab\ncd" types
    // only "ab".
    const size_t enter = content == InputContent::Lines ? typed.npos : typed.find('\n');
    // Working on a copy lets a whole batch of keys raise `onChanged` at most once.
    std::string edited = text;
    bool accepted = false;
    for (const char byte : typed.substr(0, enter)) {
        if (byte == '\b') {
            EraseLastCharacter(edited);
            continue;
        }
        // Continuation bytes share the verdict on their lead, so a character is kept or dropped
        // whole.
        if (IsLead(byte)) accepted = Accepts(edited, byte);
        if (accepted) edited += byte;
    }
    // Listeners of `onChanged` may destroy the field, so `self` is tested before the edit is
    // ended.
    const Ref<InputField> self = this;
    SetText(std::move(edited));
    if (self && enter != typed.npos) EndEdit();
}

bool InputField::Accepts(const std::string& current, char lead) const {
    if (characterLimit > 0 && std::ranges::count_if(current, IsLead) >= characterLimit) return false;
    if (content == InputContent::Line || content == InputContent::Lines) return true;
    if (lead == '-') return current.empty();
    if (lead == '.') return content == InputContent::Decimal && current.find('.') == current.npos;
    return lead >= '0' && lead <= '9';
}

void InputField::Show() {
    if (placeholder) placeholder->SetActive(text.empty() && !editing);
    if (!label) return;
    // Show runs every frame, so a direct write to `text` reaches the label here too.
    if (label->Shown() != text) label->SetText(text);
    if (!caret) return;
    caret->SetActive(editing && Repeat(blinkTime, kBlinkSeconds) < kBlinkSeconds / 2);
    if (editing) caret->SetLocalXY(label->EndPosition());
}

REGISTER_DERIVED(InputField, UiControl, text, label, placeholder, caret, content, characterLimit, onChanged, onEndEdit,
                 SetText);

} // namespace dawdle
