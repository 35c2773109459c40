#pragma once
// Shows a tutorial's cards one after another with fades. A tap on the full-screen catcher advances a card
// (not in the first 0.7 s, not while a card comes in); a skip button ends the whole tutorial. When the
// last card is done the director destroys its object and reports the end once.
//
// A catcher without an image takes no touches: the director reads the frame's presses itself, so a tap
// advances the card and still reaches what lies under it (the die, the head-up display's buttons).
//
// Game events advance through advanceOnEvent, which keeps an advance that comes while a card is still
// coming in and applies it once the card is in, so an event is never lost to a transition.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "src/ui/toast/TouchDownOneTime.h"
#include "src/ui/tutorial/TutorialItem.h"

namespace game {

class TutorialDirector : public engine::Behaviour {
public:
    static constexpr float kStartGuardSeconds = 0.7f;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kEndSeconds = 0.5f;

    TouchDownOneTime* touchReceiver = nullptr;
    std::vector<TutorialItem*> tutorialItems;
    std::function<void()> onTutEndedOrSkipped;
    std::function<void(int)> onCompleteAStep;
    int currentTutIndex = 0;
    bool isTransitioning = false;
    // Unscaled seconds since the engine started, so a stopped time scale cannot hold the guard shut.
    double startTime = 0;

    virtual void onTutFinished();
    virtual void startTut();
    virtual void onTutHidden(int /*index*/) {}
    // The guarded advance; taps and events that come too early or during a transition are dropped.
    virtual void checkToShowNextTut();
    virtual void onTutShown(int /*index*/) {}
    virtual void onTutWillShow(int /*index*/) {}

    void start() override { startTut(); }
    void update() override;
    bool isEnding() const { return ending_; }

protected:
    // For game events: an advance refused by a transition is kept and applied when the card is in.
    void advanceOnEvent();
    void skipTut();

private:
    bool ending_ = false;
    bool pendingAdvance_ = false;
    bool tapsAdvance_ = true;

    void setTapsAdvance(bool advance);
    bool pressedOnSkip(engine::Vector2 screenPosition) const;

    void showTut(int index, float delay, float duration, std::function<void()> onComplete);
    void hideTut(int index);
    void showNextTut();
    void endTut();
    TutorialItem* item(int index) const;
};

}  // namespace game
