#pragma once
// The scripted player's look at the forge, once in a session, after the other lobby hands before it: the
// first owned hero's information, its equipment tab, the forge button pressed, the forge closed again, a
// line for it.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace app {

class ForgeAutoplay : public engine::Behaviour {
public:
    using Output = std::function<void(const std::string&)>;

    static constexpr double kWindowSeconds = 1.0;

    Output output;
    // Whether the hands before it are done; it starts only then.
    std::function<bool()> mayStart;

    void update() override;
    bool done() const { return done_; }
    void markDone() { done_ = true; }

private:
    static engine::Routine play(ForgeAutoplay* self);
    void say(const std::string& line) const {
        if (output) output(line);
    }

    bool started_ = false;
    bool done_ = false;
};

}  // namespace app
