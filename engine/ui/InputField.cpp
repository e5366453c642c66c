/*
 * Turns typed characters into the field's text and shows it in a label. A click or selection
 * starts an edit, OnUpdateSelected applies the frame's input while focused, and submit, Escape,
 * deselection or disabling ends it through DeactivateInputField. Text changes go through Set,
 * which applies the line type and limit, refreshes the label and then notifies.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Counts decoded characters rather than bytes, so a multi-byte character is never cut in half. A
// limit of 0 means none.
std::string Limit(const std::string& s, int limit) {
    if (limit <= 0) return s;
    const std::u32string chars = RichText::Decode(s);
    if (static_cast<int>(chars.size()) <= limit) return s;
    std::string out;
    for (int i = 0; i < limit; ++i) out += RichText::Encode(chars[static_cast<std::size_t>(i)]);
    return out;
}

}  // namespace

void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    UpdateLabel();
}

void InputField::SetCharacterLimit(int n) {
    characterLimit_ = n < 0 ? 0 : n;
    // Runs the present text through Set again, so a lower limit shortens it at once and listeners
    // are told.
    Set(text_, true);
}

void InputField::Set(std::string value, bool notify) {
    // Newlines go before the limit is applied, so they don't use up any of it.
    if (lineType_ == LineType::SingleLine) std::erase(value, '\n');
    value = Limit(value, characterLimit_);
    if (value == text_) {
        UpdateLabel();
        return;
    }
    text_ = std::move(value);
    UpdateLabel();
    // Called after the text and label are updated, so a listener reading the field sees the new
    // value.
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent_.Get()) {
        if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin) {
            // One star per character, not per byte, so the masked label has the length the user
            // typed.
            t->SetText(std::string(RichText::Decode(text_).size(), '*'));
        } else {
            t->SetText(text_);
        }
    }
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

// Decides on one character given the text before it. A minus is accepted only as the first
// character and a decimal point only once; control codes other than newline are refused for every
// content type.
bool InputField::Accepts(char32_t c, const std::string& current) const {
    if (c < 32 && c != '\n') return false;
    const bool digit = c >= '0' && c <= '9';
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    switch (contentType_) {
        case ContentType::IntegerNumber:
            return digit || (c == '-' && current.empty());
        case ContentType::DecimalNumber:
            return digit || (c == '-' && current.empty()) ||
                   (c == '.' && current.find('.') == std::string::npos);
        case ContentType::Pin:
            return digit;
        case ContentType::Alphanumeric:
            return digit || letter;
        case ContentType::Name:
            return letter || c == ' ' || c == '\'' || c == '-' || c > 127;
        case ContentType::EmailAddress:
            return digit || letter || c == '@' || c == '.' || c == '_' || c == '-' || c == '+';
        case ContentType::Standard:
        case ContentType::Password:
            return true;
    }
    return true;
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable() || focused_) return;
    // Set before the object is selected: if selection leads back here through OnSelect, the focus
    // check returns and the saved original text stays as it was.
    focused_ = true;
    wasCanceled_ = false;
    originalText_ = text_;
    EventSystem* es = EventSystem::current();
    if (es && es->currentSelectedGameObject() != gameObject())
        es->SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the callback, so a listener that deactivates the field again doesn't get a
    // second onEndEdit.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSelect(BaseEventData& e) {
    Selectable::OnSelect(e);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
    DeactivateInputField();
    Selectable::OnDeselect(e);
}

void InputField::OnUpdateSelected(BaseEventData&) {
    if (!focused_) return;
    if (Input::GetKeyDown(KeyCode::Escape)) {
        // Set before the callbacks, so listeners can tell a cancel from a submit. onEndEdit then
        // receives the restored text. This comes before the read-only check, so Escape also ends a
        // read-only edit.
        wasCanceled_ = true;
        Set(originalText_, true);
        DeactivateInputField();
        return;
    }
    if (readOnly_) return;
    std::string value = text_;
    if (Input::GetKeyDown(KeyCode::Backspace) && !value.empty()) {
        // Decoded so that one key press removes a whole character, not just its last byte.
        std::u32string chars = RichText::Decode(value);
        chars.pop_back();
        value.clear();
        for (char32_t c : chars) value += RichText::Encode(c);
    }
    bool submit = false;
    for (char32_t c : RichText::Decode(Input::inputString())) {
        if (c == '\r' || c == '\n') {
            if (lineType_ == LineType::MultiLineNewline) {
                value += '\n';
            } else {
                submit = true;
            }
            continue;
        }
        // Each character is checked against the text built so far, so "1.2.3" arriving in one
        // frame in a decimal field becomes "1.23".
        if (Accepts(c, value)) value += RichText::Encode(c);
    }
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
        if (lineType_ == LineType::MultiLineNewline) {
            // The loop above has already added any newline found in the input string; this covers
            // a key press that brought none.
            if (Input::inputString().find('\n') == std::string::npos) value += '\n';
        } else {
            submit = true;
        }
    }
    // Stored before deactivating, so onEndEdit receives the characters typed in the same frame as
    // the submit.
    Set(value, true);
    if (submit) DeactivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Ends an edit in progress, so onEndEdit is still sent when the field is disabled while
    // focused.
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine
