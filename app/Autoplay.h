#pragma once
// The scripted player of `rollbound --autoplay`: it plays what it knows how to play, prints one line per
// thing that happens, and ends the run by itself once the game has been still for a while with nothing
// left for it to do. On the board it rolls the die whenever the die takes taps.
#include <functional>
#include <string>
#include <vector>

#include "app/autoplay/TutorialAutoplay.h"
#include "app/autoplay/LobbyHeroesAutoplay.h"
#include "app/autoplay/BattleAutoplay.h"
#include "engine/core/Behaviour.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"

namespace app {

class Autoplay : public engine::Behaviour,
                 public game::IEventListener<game::OnPreShowingTileEvent>,
                 public game::IEventListener<game::OnGameEnd> {
public:
    using Output = std::function<void(const std::string&)>;

    // Seconds of real time without anything happening after which the run ends.
    static constexpr double kStillLimit = 15;

    // Made on a persistent object, so it watches every scene; lines go to `output` (stdout by default).
    // With playsBoard it also rolls the die whenever the die takes taps; without, it only reports.
    static Autoplay* start(Output output = {}, bool playsBoard = false);

    void update() override;
    void onEnable() override;
    void onDisable() override;
    void OnEvent(game::OnPreShowingTileEvent e) override;
    void OnEvent(game::OnGameEnd e) override;
    // Prints a line and counts as something happening.
    void say(const std::string& line);

private:
    void rollWhenReady();

    Output output_;
    std::vector<std::string> scenes_;  // the loaded scenes last seen, in load order
    double lastEvent_ = 0;
    bool ended_ = false;
    bool playsBoard_ = false;
    TutorialAutoplay tutorial_;
    LobbyHeroesAutoplay lobbyHeroes_;
    BattleAutoplay battles_;
};

}  // namespace app
