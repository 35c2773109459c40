#pragma once
// The scripted player's look at the daily quests, once the lobby shows or the run has ended: once the other
// lobby hands have let every window close for a while, it opens the quest window and claims one finished
// quest through its button, with one line. Once per lobby visit (or run end).
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace app {

class QuestAutoplay : public engine::Behaviour {
public:
    using Output = std::function<void(const std::string&)>;

    // The other hands open their windows within this time, with shorter gaps between them.
    static constexpr double kQuietSeconds = 3.0;
    static constexpr double kEarliestSeconds = 6.0;
    static constexpr double kWindowSeconds = 1.0;

    Output output;

    void update() override;
    // This lobby visit's claim is over.
    bool done() const { return played_ && !busy_; }

private:
    static engine::Routine claim(QuestAutoplay* self);
    void say(const std::string& line) const {
        if (output) output(line);
    }
    static bool anyWindowUp();

    int visit_ = 0;      // instance id of the lobby canvas, or -1 for a run's end, last played
    double since_ = 0;   // when this visit began
    double quietSince_ = -1;
    bool busy_ = false;
    bool played_ = false;
};

}  // namespace app
