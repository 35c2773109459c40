/*
 * Taps through the tutorial's cards, one call a frame, and returns true while a card or a
 * transition holds the board, so the caller knows when to keep still.
 */
#include "app/autoplay/TutorialAutoplay.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "src/board/tutorial/TutorialGameplay.h"

namespace app {

bool TutorialAutoplay::update(const std::function<void(const std::string&)>& say) {
    engine::GameObject* go = engine::GameObject::find(game::TutorialGameplay::kResourceName);
    game::TutorialDirector* director = go ? go->getComponent<game::TutorialDirector>() : nullptr;
    if (!director || director->isEnding()) {
        // With -1 kept here, the next tutorial's first card counts as new and gets its full
        // reading time.
        card_ = -1;
        return false;
    }
    const double now = engine::Time::realtimeSinceStartup();
    if (director->currentTutIndex != card_) {
        card_ = director->currentTutIndex;
        cardSince_ = now;
    }
    if (director->isTransitioning) return true;
    // An index outside the list means no card is up, so the board is free.
    if (card_ < 0 || card_ >= static_cast<int>(director->tutorialItems.size())) return false;
    const game::TutorialItem* card = director->tutorialItems[static_cast<std::size_t>(card_)];
    if (card->pauseSerie) return false;  // its catcher lets touches through: the board plays on
    if (now - cardSince_ >= kReadSeconds && director->touchReceiver && director->touchReceiver->onTouchDown) {
        say("tutorial: card " + std::to_string(card_) + " read");
        director->touchReceiver->onTouchDown();
    }
    return true;
}

}  // namespace app
