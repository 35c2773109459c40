#pragma once
// The scripted player of `rollbound --autoplay`: it plays what it knows how to play, prints one line per
// thing that happens, and ends the run by itself once the game has been still for a while with nothing
// left for it to do.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace app {

class Autoplay : public engine::Behaviour {
public:
    using Output = std::function<void(const std::string&)>;

    // Seconds of real time without anything happening after which the run ends.
    static constexpr double kStillLimit = 15;

    // Made on a persistent object, so it watches every scene; lines go to `output` (stdout by default).
    static Autoplay* start(Output output = {});

    void update() override;

private:
    void say(const std::string& line);

    Output output_;
    std::vector<std::string> scenes_;  // the loaded scenes last seen, in load order
    double lastEvent_ = 0;
    bool ended_ = false;
};

}  // namespace app
