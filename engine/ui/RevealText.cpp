/*
 * Keeps a fractional count of characters that update advances by rate and time, and shows its
 * whole part.
 */
#include "engine/ui/RevealText.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace engine {

void RevealText::setText(std::string text) {
    // Compared before the base class replaces the old text; setting equal text lets a running
    // reveal go on.
    bool changed = text != this->text();
    Text::setText(std::move(text));
    if (changed) restartReveal();
}

void RevealText::restartReveal() {
    progress_ = 0;
    reported_ = false;
}

void RevealText::skipToEnd() { progress_ = static_cast<float>(characterCount()); }

int RevealText::revealedCount() const {
    return std::min(characterCount(), static_cast<int>(std::floor(progress_)));
}

void RevealText::update() {
    if (reported_) return;
    bool wasDone = allRevealed();
    if (!wasDone) {
        float dt = ignoreTimeScale_ ? Time::unscaledDeltaTime() : Time::deltaTime();
        // At 40 a second, a 0.05 s frame adds 2 characters.
        progress_ = std::min(static_cast<float>(characterCount()), progress_ + rate_ * dt);
        return;
    }
    reported_ = true;
    onAllFadedIn.invoke();
}

}  // namespace engine
