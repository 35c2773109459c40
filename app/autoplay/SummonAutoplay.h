#pragma once
// The scripted player's summon and chest, once the reward round is over (in the lobby, or after the run): one single
// summon (a ticket, else diamonds) with its card opened by a tap, then one chest opened (a relic key, else the
// shop's hero chest for diamonds), a line each. Diamonds short of a price are earned with free-diamond ads, as
// a player would; what still cannot be paid for is said and skipped.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace app {

class SummonAutoplay : public engine::Behaviour {
public:
    using Output = std::function<void(const std::string&)>;

    static constexpr double kSettleSeconds = 1.0;
    static constexpr double kWindowSeconds = 1.0;
    // Free-diamond ads watched at most to meet one price.
    static constexpr int kMaxAds = 10;

    Output output;
    // Whether the hands before it are done; it starts only then.
    std::function<bool()> mayStart;

    void update() override;
    // Its round in the lobby is over (or had nothing to do).
    bool done() const { return done_; }
    void markDone() { done_ = true; }

private:
    static engine::Routine play(SummonAutoplay* self);
    // Watches free-diamond ads until the diamonds reach needed (or kMaxAds).
    static engine::Routine earnDiamonds(SummonAutoplay* self, int needed);
    std::string adsText() const;
    void say(const std::string& line) const {
        if (output) output(line);
    }

    bool started_ = false;
    bool done_ = false;
    int adsWatched_ = 0;
};

}  // namespace app
