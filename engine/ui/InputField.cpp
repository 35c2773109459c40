/*
 * Edits a UTF-8 string whose limit is counted in UTF-16 units. Text from code goes through set(),
 * typed text through onUpdateSelected() and type(); both end in showText(), which keeps the text
 * component and the placeholder in step with text_.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/platform/Encoding.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

int unitsOf(char32_t cp) { return static_cast<int>(Utf8::utf16Units(cp)); }

}  // namespace

int InputField::utf16Length(const std::string& s) {
    return static_cast<int>(Utf8::utf16Length(s));
}

void InputField::set(std::string text, bool notify) {
    // Cut before comparing, so with a limit of 3 and "abc" shown, setting "abcd" changes nothing
    // and raises no event.
    if (characterLimit_ > 0) text.resize(Utf8::prefixOfUtf16Units(text, static_cast<std::size_t>(characterLimit_)));
    if (text == text_) return;
    text_ = std::move(text);
    showText();
    if (notify) onValueChanged.invoke(text_);
}

void InputField::setTextComponent(Text* t) {
    textComponent_ = t;
    if (t) t->setSupportRichText(false);
    showText();
}

void InputField::setPlaceholder(Graphic* g) {
    placeholder_ = g;
    showText();
}

void InputField::setCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Goes through set() again, so onValueChanged is raised only if the new limit really shortens
    // the text.
    setText(text_);
}

void InputField::showText() {
    if (Text* t = textComponent_.get()) t->setText(text_);
    if (Graphic* p = placeholder_.get()) p->setEnabled(text_.empty());
}

void InputField::activateInputField() {
    if (focused_ || !isActiveAndEnabled() || !isInteractable()) return;
    select();
    focused_ = true;
    // Switched on after select(), so that a field losing the selection there cannot switch it off
    // again from its onDeselect().
    Input::setTextInputActive(true);
}

void InputField::deactivateInputField() {
    // Deselecting and disabling both come here; this test keeps onEndEdit to one call per edit.
    // The flag is cleared before the event, so a handler may call back in.
    if (!focused_) return;
    focused_ = false;
    Input::setTextInputActive(false);
    onEndEdit.invoke(text_);
}

void InputField::onPointerClick(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left) activateInputField();
}

void InputField::onUpdateSelected() {
    if (!focused_) return;
    // Compared over the whole frame: a letter typed and removed at once raises nothing.
    const std::string before = text_;
    const bool editing = type(Input::inputString());
    if (text_ != before) onValueChanged.invoke(text_);
    // After a Return the Escape key is not consumed, as the test stops at the first half.
    if (!editing || Input::consumeKeyDown(KeyCode::Escape)) deactivateInputField();
}

bool InputField::type(const std::string& typed) {
    // decode() moves i on to the next character. Whatever follows a Return is dropped, and other
    // control characters are skipped.
    for (std::size_t i = 0; i < typed.size();) {
        const char32_t c = Utf8::decode(typed, i);
        if (c == U'\n' || c == U'\r') return false;
        if (c == U'\b')
            removeLast();
        else if (c >= 0x20 && c != 0x7F)
            append(c);
    }
    return true;
}

void InputField::append(char32_t c) {
    // With a limit of 5 and 4 units used, a two-unit emoji is refused, yet a letter still fits.
    if (characterLimit_ > 0 && utf16Length(text_) + unitsOf(c) > characterLimit_) return;
    Utf8::append(text_, c);
    showText();
}

void InputField::removeLast() {
    if (text_.empty()) return;
    // Characters vary in byte length, so the walk from the start finds where the last one begins.
    std::size_t last = 0;
    for (std::size_t i = 0; i < text_.size();) {
        last = i;
        Utf8::decode(text_, i);
    }
    text_.resize(last);
    showText();
}

void InputField::onDeselect() {
    Selectable::onDeselect();
    deactivateInputField();
}

void InputField::onEnable() {
    Selectable::onEnable();
    showText();
}

void InputField::onDisable() {
    deactivateInputField();
    Selectable::onDisable();
}

}  // namespace engine
