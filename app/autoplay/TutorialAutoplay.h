#pragma once
// The autoplay's reader of the first run's tutorial: it taps a card once it has been read for a moment,
// waits for the board on a card that waits for a game event, and tells the autoplay when a card covers the
// board, so that it does not roll under it.
#include <functional>
#include <string>

namespace app {

class TutorialAutoplay {
public:
    // Real seconds a card stays on screen before the tap.
    static constexpr double kReadSeconds = 1.0;

    // One frame; says a line for each card read. True while a card takes the board's touches.
    bool update(const std::function<void(const std::string&)>& say);

private:
    int card_ = -1;
    double cardSince_ = 0;
};

}  // namespace app
