#pragma once
// A label that reveals its text a few characters at a time, from each new text and each time it is
// shown. When the whole text is out it raises onAllFadedIn once, on the frame after; skipToEnd shows it
// all at once and the report still follows on the next frame.
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RevealText : public Text {
public:
    UiEvent<> onAllFadedIn;

    float charactersPerSecond() const { return rate_; }
    void setCharactersPerSecond(float rate) { rate_ = rate > 0 ? rate : 0; }
    // Reveal in unscaled time (the default), so a paused game still reads its story.
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    void setIgnoreTimeScale(bool v) { ignoreTimeScale_ = v; }

    void setText(std::string text) override;
    void restartReveal();
    void skipToEnd();
    int revealedCount() const;
    bool isRevealing() const { return revealedCount() < characterCount(); }
    bool allRevealed() const { return !isRevealing(); }

    void onEnable() override { restartReveal(); }
    void update() override;

protected:
    int visibleCharacterCount() const override { return revealedCount(); }

private:
    float rate_ = 40;
    bool ignoreTimeScale_ = true;
    float progress_ = 0;
    bool reported_ = false;
};

}  // namespace engine
