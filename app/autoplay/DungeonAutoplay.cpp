/*
 * Plays one dark maze dungeon from the lobby and reports each stage. update() waits until the
 * lobby has been free of windows for a while, or finds the entry already open, and then starts
 * play() once. play() is a routine that moves from window to window, waiting for each to appear
 * before it presses anything. The helpers above them answer which windows and scenes are up.
 */
#include "app/autoplay/DungeonAutoplay.h"
#include "app/autoplay/HandDone.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "src/battle/GcBattle.h"
#include "src/core/utils/EnumNames.h"
#include "src/data/dungeons/DungeonHelper.h"
#include "src/events/dungeons/DungeonFlow.h"
#include "src/events/dungeons/PopupDarkMazeDungeon.h"
#include "src/events/dungeons/PopupExpeditionTeam.h"
#include "src/events/dungeons/PopupResultDungeon.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/scenes/Scenes.h"
#include "src/board/run/SceneTransition.h"
#include "src/lobby/entrances/PopupNickName.h"
#include "src/lobby/entrances/PopupRating.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace app {
namespace {

// Null for a window that is missing, destroyed or hidden, so callers can treat a result as a
// window that is on screen.
engine::GameObject* window(const char* name) {
    engine::GameObject* go = engine::GameObject::find(name);
    return go && !go->isDestroyed() && go->activeInHierarchy() ? go : nullptr;
}

// Also null when an object of that name is shown but carries no P.
template <class P>
P* popup(const char* name) {
    engine::GameObject* go = window(name);
    return go ? go->getComponent<P>() : nullptr;
}

// A window of the global canvas other than the dark maze's entry is up.
bool anyWindowUp() {
    // Looks at the direct children of the global canvas. With no canvas there is nothing to look
    // through, and the answer is false.
    game::CanvasGlobal* global = game::CanvasGlobal::instance();
    engine::Transform* root = global ? game::CanvasGlobal::instanceTransform() : nullptr;
    if (!root) return false;
    for (int i = 0; i < root->childCount(); ++i) {
        engine::GameObject* child = root->getChild(i)->gameObject();
        // The name and rating windows wait for the player and may stay up.
        if (child->getComponent<game::PopupNickName>() || child->getComponent<game::PopupRating>()) continue;
        if (child->activeSelf() && child->getComponent<game::Popup>() && !child->getComponent<game::PopupDarkMazeDungeon>())
            return true;
    }
    return false;
}

// The lobby, or a scene standing in for it, with no run or dungeon over it.
bool inLobbyOnly() {
    // The lobby scene has to be loaded while neither the dungeon battle nor the board run is. A
    // lobby name equal to the start scene's is not accepted as a lobby.
    const std::string lobby = game::DungeonFlow::lobbySceneName();
    return engine::SceneManager::getSceneByName(lobby) && lobby != game::startSceneName() &&
           !engine::SceneManager::getSceneByName(game::SceneTransition::SCENE_BATTLE_DUNGEON) &&
           !engine::SceneManager::getSceneByName(game::SceneTransition::SCENE_GAME_PLAY);
}

std::string describe(const std::vector<game::PackageItem>& rewards) {
    std::string text;
    for (const game::PackageItem& item : rewards)
        text += (text.empty() ? "" : ", ") + game::enumName(item.rewardType) + " " + std::to_string(item.amount);
    return text.empty() ? "nothing" : text;
}

// Joins the numbers with spaces: 3 and 7 become "3 7", and an empty list gives an empty string.
std::string ids(const std::vector<int>& list) {
    std::string text;
    for (int id : list) text += (text.empty() ? "" : " ") + std::to_string(id);
    return text;
}

}  // namespace

void DungeonAutoplay::update() {
    // Set before the routine starts and never cleared, so this component plays one round at most.
    if (started_) return;
    // An entry already open (a viewer's) is taken as it is.
    if (inLobbyOnly() && popup<game::PopupDarkMazeDungeon>("PopupDungeonDarkMaze")) {
        started_ = true;
        startRoutine(runToDone(play(this), this));
        return;
    }
    // Any window, or leaving the lobby, throws away the quiet time gathered so far; -1 stands for
    // no quiet stretch running.
    if (!inLobbyOnly() || anyWindowUp()) {
        quietSince_ = -1;
        return;
    }
    const double now = engine::Time::realtimeSinceStartup();
    // The stretch must be unbroken: quiet from 10 s on starts the dungeon at 14 s, but a window at
    // 13 s makes the count begin again once it has gone.
    if (quietSince_ < 0) quietSince_ = now;
    if (now - quietSince_ < kQuietSeconds) return;
    started_ = true;
    startRoutine(runToDone(play(this), this));
}

// Static, with the component passed in as self, so the routine reaches its owner through that
// pointer alone.
engine::Routine DungeonAutoplay::play(DungeonAutoplay* self) {
    using game::DungeonType;
    auto* entry = popup<game::PopupDarkMazeDungeon>("PopupDungeonDarkMaze");
    // Opens the entry when none is up. The cast gives null if what opened is not the dark maze's
    // window, and the round then ends without a line.
    if (!entry) entry = dynamic_cast<game::PopupDarkMazeDungeon*>(game::DungeonFlow::openEntry(DungeonType::DarkMaze));
    if (!entry) co_return;
    co_await engine::seconds(1.0);
    const int tickets = game::DungeonHelper::getValueDungeonTicket(DungeonType::DarkMaze);
    self->say("dungeon: dark maze level " + std::to_string(entry->level) + ", " + std::to_string(tickets) + " tickets");
    // Entering takes a ticket, so with none left the entry is closed again and the round is over.
    if (tickets < 1) {
        entry->Close();
        co_return;
    }
    entry->onClickButtonEnter();
    // The team window does not have to exist right after the press, hence the wait before its
    // instance is fetched and used.
    co_await engine::until([] { return game::PopupExpeditionTeam::instance() != nullptr; });
    co_await engine::seconds(1.0);
    game::PopupExpeditionTeam* team = game::PopupExpeditionTeam::instance();
    team->onClickButtonAuto();
    // Reported after the automatic pick, so the line shows the team that will fight.
    self->say("dungeon team: heroes " + ids(team->listHeroicExplorerId) + ", power " + std::to_string(team->totalPower));
    if (team->listHeroicExplorerId.empty()) co_return;
    team->onClickButtonStartBattle();
    co_await engine::until([] { return popup<game::PopupResultDungeon>("PopupResultDungeon") != nullptr; });
    co_await engine::seconds(1.0);
    // Looked up anew after the pause instead of being carried over from the wait's condition.
    game::PopupResultDungeon* result = popup<game::PopupResultDungeon>("PopupResultDungeon");
    self->say(std::string("dungeon result: ") + (result->isWin ? "won" : "lost") + " level " + std::to_string(result->level) +
              ", " + std::to_string(result->listHeroesAlive.size()) + " heroes standing, rewards " + describe(result->listReward));
    // Claimed after the line above, which reads the level, survivors and rewards from this window.
    result->onClickButtonClaim();
    co_await engine::seconds(1.5);
    // The reward window is optional here: it is closed if it is up, and the routine goes on either
    // way.
    if (auto* grant = popup<game::PopupListPackageReward>("PopupListPackageReward")) grant->Close();
    // Both conditions matter: the dungeon scene must be gone and the entry showing again before
    // the return is reported.
    co_await engine::until([] { return inLobbyOnly() && popup<game::PopupDarkMazeDungeon>("PopupDungeonDarkMaze") != nullptr; });
    co_await engine::seconds(1.0);
    self->say("dungeon: back in the lobby, best level " +
              std::to_string(game::DungeonHelper::getMaxClearedStage(DungeonType::DarkMaze)));
    // Fetched again because the entry from the beginning may not have outlived the trip through
    // the battle.
    if (auto* again = popup<game::PopupDarkMazeDungeon>("PopupDungeonDarkMaze")) again->Close();
}

}  // namespace app
