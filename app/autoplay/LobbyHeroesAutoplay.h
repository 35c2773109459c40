#pragma once
// What the scripted player does in the lobby between runs: level up a hero, enhance a piece of equipment and
// equip a relic, each through its screen, once a lobby visit, with a line for each. What the account cannot
// pay for is said and skipped.
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace app {

class LobbyHeroesAutoplay {
public:
    using Say = std::function<void(const std::string&)>;

    // Seconds between two steps, so each window is seen before the next.
    static constexpr double kStepSeconds = 1.0;

    // Called every frame; acts only while the lobby is the active scene.
    void update(const Say& say);
    bool done() const { return step_ == Step::Done; }

private:
    enum class Step { WaitLobby, LevelHero, EnhanceEquipment, EquipRelic, Done };

    void levelHero(const Say& say);
    void enhanceEquipment(const Say& say);
    void equipRelic(const Say& say);
    static engine::GameObject* lobbyPage(const char* name);
    static void closeWindows();

    Step step_ = Step::WaitLobby;
    int lobbyVisit_ = 0;  // instance id of the lobby scene's canvas last played
    double nextAt_ = 0;
};

}  // namespace app
