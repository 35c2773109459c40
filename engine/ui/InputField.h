#pragma once
// A one-line text field. A tap on it starts editing: it takes typed text (Input::inputString) and asks
// the platform for text input until editing ends. Backspace removes the last character (code point); Return,
// the back key (which it takes, so nothing else sees it), a press anywhere else, losing interactability or
// being switched off end editing. The text shows in textComponent (as typed: markup is not parsed), the
// placeholder while the text is empty.
// characterLimit counts UTF-16 code units, as the game measures names; 0 means none. A character that
// would pass the limit is refused whole, and setText cuts a longer text at the last character that fits.
// onValueChanged is raised once per change: once for all the typing of a frame, once per setText that
// changes the text. onEndEdit is raised once each time editing ends, with the text.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
public:
    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    void setText(std::string text) { set(std::move(text), true); }
    void setTextWithoutNotify(std::string text) { set(std::move(text), false); }

    Text* textComponent() const { return textComponent_.get(); }
    void setTextComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.get(); }
    void setPlaceholder(Graphic* g);
    int characterLimit() const { return characterLimit_; }
    // Cuts the text to the new limit at once.
    void setCharacterLimit(int limit);

    bool isFocused() const { return focused_; }
    void activateInputField();
    void deactivateInputField();

    void onPointerClick(PointerEventData& eventData) override;
    void onUpdateSelected() override;
    void onDeselect() override;
    void onEnable() override;
    void onDisable() override;

    // UTF-16 code units of a UTF-8 text.
    static int utf16Length(const std::string& utf8);

private:
    void set(std::string text, bool notify);
    // Applies one frame's typed text; false when a Return in it ended editing.
    bool type(const std::string& typed);
    void append(char32_t c);
    void removeLast();
    void showText();

    std::string text_;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    int characterLimit_ = 0;
    bool focused_ = false;
};

}  // namespace engine
