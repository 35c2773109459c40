#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The code point at s[i], advancing i; U+FFFD for a malformed, overlong or surrogate sequence (one byte
// taken), so that broken input is never stored.
char32_t decode(const std::string& s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 && lead <= 0xF4 ? 3 : lead >= 0xE0 && lead < 0xF0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) > s.size()) return U'\uFFFD';
    char32_t cp = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if (!isContinuation(c)) return U'\uFFFD';
        cp = (cp << 6) | (c & 0x3F);
    }
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return U'\uFFFD';
    i += static_cast<std::size_t>(extra);
    return cp;
}

void encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int unitsOf(char32_t cp) { return cp >= 0x10000 ? 2 : 1; }

}  // namespace

int InputField::utf16Length(const std::string& s) {
    int units = 0;
    for (std::size_t i = 0; i < s.size();) units += unitsOf(decode(s, i));
    return units;
}

void InputField::set(std::string text, bool notify) {
    if (characterLimit_ > 0) {
        int units = 0;
        for (std::size_t i = 0; i < text.size();) {
            const std::size_t start = i;
            units += unitsOf(decode(text, i));
            if (units > characterLimit_) {
                text.resize(start);
                break;
            }
        }
    }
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
    Input::setTextInputActive(true);
}

void InputField::deactivateInputField() {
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
    const std::string before = text_;
    const bool editing = type(Input::inputString());
    if (text_ != before) onValueChanged.invoke(text_);
    if (!editing || Input::consumeKeyDown(KeyCode::Escape)) deactivateInputField();
}

bool InputField::type(const std::string& typed) {
    for (std::size_t i = 0; i < typed.size();) {
        const char32_t c = decode(typed, i);
        if (c == U'\n' || c == U'\r') return false;
        if (c == U'\b')
            removeLast();
        else if (c >= 0x20 && c != 0x7F)
            append(c);
    }
    return true;
}

void InputField::append(char32_t c) {
    if (characterLimit_ > 0 && utf16Length(text_) + unitsOf(c) > characterLimit_) return;
    encode(c, text_);
    showText();
}

void InputField::removeLast() {
    if (text_.empty()) return;
    std::size_t end = text_.size() - 1;
    while (end > 0 && isContinuation(static_cast<unsigned char>(text_[end]))) --end;
    text_.resize(end);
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
