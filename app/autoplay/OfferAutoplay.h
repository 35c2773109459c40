#pragma once
// The autoplay's part for the run's small shops: whichever of their windows is up gets its first offer
// taken (the first affordable evolution, the summon as rolled and its first hero, the coin exchange, the
// block's payment), or is closed when it offers nothing; a reward window is taken and the synergy
// information read, and both closed.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace app {

class OfferAutoplay : public engine::Behaviour {
public:
    using Output = std::function<void(const std::string&)>;
    Output output;

    void update() override;

private:
    void say(const std::string& line) {
        if (output) output(line);
    }
};

}  // namespace app
