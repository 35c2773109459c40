/*
 * Builds one persistent object that carries the scripted player's parts, then reports and drives
 * the game from a per-frame update. start() adds the parts as components, points their output at
 * say() and gives some of them gates that hold them until others are done. update() reports scene
 * changes, lets the tutorial, die, hero and battle parts act, then checks how long the run has
 * been silent. Events from the game reach the two OnEvent handlers, which also speak through
 * say(). lastEvent_ ties it together: say() stamps it, and a long enough gap since that stamp ends
 * the run.
 */
#include "app/Autoplay.h"
#include "app/autoplay/LobbyAutoplay.h"
#include "app/autoplay/MiniGameAutoplay.h"

#include "app/autoplay/OfferAutoplay.h"
#include "app/autoplay/PartyAutoplay.h"
#include "app/autoplay/QuestAutoplay.h"
#include "app/autoplay/RewardsAutoplay.h"
#include "app/autoplay/SummonAutoplay.h"
#include "app/autoplay/ShopAutoplay.h"
#include "app/autoplay/WheelAutoplay.h"
#include "app/autoplay/DungeonAutoplay.h"
#include "app/autoplay/ForgeAutoplay.h"
#include "app/autoplay/RunWindowsAutoplay.h"

#include <algorithm>
#include <cstdio>

#include "app/autoplay/VillageAutoplay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "src/board/map/HeroMapController.h"
#include "src/board/map/Round.h"
#include "src/board/map/StageMap.h"
#include "src/board/map/UiRollingDice.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/events/EventManager.h"
#include "src/core/utils/EnumNames.h"

namespace app {

// The order of the blocks matters where a block calls getComponent at once: RewardsAutoplay has to
// be on the object before the lobby and summon blocks take their reference to it. Gates that look
// a component up when they are called may name ones added further down.
Autoplay* Autoplay::start(Output output, bool playsBoard) {
    engine::GameObject* go = engine::GameObject::create("Autoplay");
    engine::Object::dontDestroyOnLoad(go);
    auto* autoplay = go->addComponent<Autoplay>();
    // Calling an empty std::function throws, so a missing output is replaced here and say() can
    // call output_ without a check. The flush gets a line out at once even when stdout is a pipe
    // or a file.
    autoplay->output_ = output ? std::move(output) : [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    };
    // Silence is measured from here. With the default of 0, a start late in the process could
    // already look like a long silence.
    autoplay->lastEvent_ = engine::Time::realtimeSinceStartup();
    autoplay->playsBoard_ = playsBoard;
    if (playsBoard) go->addComponent<PartyAutoplay>()->output = [autoplay](const std::string& line) { autoplay->say(line); };
    if (playsBoard) {
        // The callback asks the reference again on each call, so a line that comes when get()
        // gives null is dropped.
        engine::Ref<Autoplay> self(autoplay);
        go->addComponent<VillageAutoplay>()->output = [self](const std::string& line) {
            if (Autoplay* a = self.get()) a->say(line);
        };
    }
    if (playsBoard) {
        engine::Ref<Autoplay> self(autoplay);
        go->addComponent<MiniGameAutoplay>()->output = [self](const std::string& line) {
            if (Autoplay* a = self.get()) a->say(line);
        };
    }
    {
        // Added whether or not playsBoard is set, as are the quest, summon and shop parts below.
        engine::Ref<Autoplay> self(autoplay);
        go->addComponent<RewardsAutoplay>()->output = [self](const std::string& line) {
            if (Autoplay* a = self.get()) a->say(line);
        };
    }
    if (playsBoard) {
        engine::Ref<Autoplay> self(autoplay);
        // Found because the block above has just added it. A null reference here would make
        // rewardsDone below answer true from the start.
        engine::Ref<RewardsAutoplay> rewards(go->getComponent<RewardsAutoplay>());
        auto* lobby = go->addComponent<LobbyAutoplay>();
        lobby->output = [self](const std::string& line) {
            if (Autoplay* a = self.get()) a->say(line);
        };
        lobby->rewardsDone = [rewards] { return !rewards.get() || rewards->done(); };
        // Play is pressed once every other lobby hand has had its round.
        lobby->othersDone = [self, rewards] {
            Autoplay* a = self.get();
            if (!a || !a->lobbyHeroes_.done() || (rewards.get() && !rewards->done())) return false;
            engine::GameObject* hands = a->gameObject();
            // A part that is not on the object counts as finished, so it cannot hold the lobby
            // back for good. The lookup happens at call time because these parts are added after
            // this lambda is made.
            auto over = [hands](auto* hand) { return !hand || hand->done(); };
            return over(hands->getComponent<SummonAutoplay>()) && over(hands->getComponent<ShopAutoplay>()) &&
                   over(hands->getComponent<QuestAutoplay>()) && over(hands->getComponent<DungeonAutoplay>()) &&
                   over(hands->getComponent<ForgeAutoplay>());
        };
    }
    {
        engine::Ref<Autoplay> self(autoplay);
        go->addComponent<QuestAutoplay>()->output = [self](const std::string& line) {
            if (Autoplay* a = self.get()) a->say(line);
        };
    }
    {
        engine::Ref<Autoplay> self(autoplay);
        engine::Ref<RewardsAutoplay> rewards(go->getComponent<RewardsAutoplay>());
        auto* summon = go->addComponent<SummonAutoplay>();
        summon->output = [self](const std::string& line) {
            if (Autoplay* a = self.get()) a->say(line);
        };
        // After the shop, whose diamonds it may spend.
        engine::Ref<engine::GameObject> hands(go);
        // Gives a chain of turns: rewards and shop first, then the summon, then the forge, which
        // waits for the summon below.
        summon->mayStart = [rewards, hands] {
            const ShopAutoplay* shop = hands.get() ? hands->getComponent<ShopAutoplay>() : nullptr;
            return (!rewards.get() || rewards.get()->done()) && (!shop || shop->done());
        };
    }
    go->addComponent<ShopAutoplay>()->output = [autoplay](const std::string& line) { autoplay->say(line); };
    if (playsBoard) {
        // After the hero screens' hand and the summon, whose windows it would cover.
        engine::Ref<Autoplay> self(autoplay);
        engine::Ref<engine::GameObject> hands(go);
        auto* forge = go->addComponent<ForgeAutoplay>();
        forge->output = [self](const std::string& line) {
            if (Autoplay* a = self.get()) a->say(line);
        };
        // Unlike a missing summon, which counts as done, a missing Autoplay keeps the forge from
        // starting, since its hero progress can no longer be asked.
        forge->mayStart = [self, hands] {
            const SummonAutoplay* summon = hands.get() ? hands->getComponent<SummonAutoplay>() : nullptr;
            return self.get() && self->lobbyHeroes_.done() && (!summon || summon->done());
        };
    }
    if (playsBoard) go->addComponent<OfferAutoplay>()->output = [autoplay](const std::string& line) { autoplay->say(line); };
    if (playsBoard) go->addComponent<WheelAutoplay>()->output = [autoplay](const std::string& line) { autoplay->say(line); };
    if (playsBoard) go->addComponent<DungeonAutoplay>()->output = [autoplay](const std::string& line) { autoplay->say(line); };
    if (playsBoard) go->addComponent<RunWindowsAutoplay>()->output = [autoplay](const std::string& line) { autoplay->say(line); };
    return autoplay;
}

// Anything said postpones the end: with a limit of 15 seconds, a line at 12 s keeps the run going
// until at least 27 s.
void Autoplay::say(const std::string& line) {
    output_(line);
    lastEvent_ = engine::Time::realtimeSinceStartup();
}

void Autoplay::update() {
    // Updates may still arrive after quit() has been asked for; this keeps the closing line from
    // being printed again.
    if (ended_) return;
    std::vector<std::string> scenes;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        scenes.push_back(engine::SceneManager::getSceneAt(i)->name());
    // Scenes are compared by name, new ones first. If A was loaded and now B is, the lines are
    // "scene: B" and then "scene closed: A". A scene reloaded under the same name between two
    // updates gives no line.
    for (const std::string& name : scenes)
        if (std::find(scenes_.begin(), scenes_.end(), name) == scenes_.end()) say("scene: " + name);
    for (const std::string& name : scenes_)
        if (std::find(scenes.begin(), scenes.end(), name) == scenes.end()) say("scene closed: " + name);
    scenes_ = std::move(scenes);
    // A true result from the tutorial withholds the roll for this frame, so the two do not both
    // press things.
    if (playsBoard_ && !tutorial_.update([this](const std::string& line) { say(line); })) rollWhenReady();
    if (playsBoard_) lobbyHeroes_.update([this](const std::string& line) { say(line); });
    // Battles are reported in both modes, as this part is not tied to playsBoard_.
    battles_.update([this](const std::string& line) { say(line); });

    // Checked last, so a line said earlier in this same update still counts and keeps the run
    // alive.
    if (engine::Time::realtimeSinceStartup() - lastEvent_ >= kStillLimit) {
        ended_ = true;
        output_("autoplay: nothing more to play, the run ends");
        engine::Application::quit();
    }
}

// Each listener added here is removed in onDisable(), so the two lists must stay matched when an
// event is added.
void Autoplay::onEnable() {
    game::EventManager::AddListener<game::OnPreShowingTileEvent>(this);
    game::EventManager::AddListener<game::OnGameEnd>(this);
}

void Autoplay::onDisable() {
    game::EventManager::RemoveListener<game::OnPreShowingTileEvent>(this);
    game::EventManager::RemoveListener<game::OnGameEnd>(this);
}

// Tried again on each frame the tutorial allows, with no memory of earlier rolls: the die's own
// isActive() decides when it may be pressed again.
void Autoplay::rollWhenReady() {
    game::UiRollingDice* dice = game::UiRollingDice::instance();
    game::GcQuorl* run = game::GcQuorl::instance();
    // The null checks come first because the later conditions call through the same pointers. A
    // result other than None means the run is decided.
    if (!dice || !dice->isActive() || !run || run->isPaused() || run->gameResult() != game::GameResult::None) return;
    if (VillageAutoplay::isVillageUp()) return;
    dice->onClickRoll();
    say("roll");
}

// Walks from the run to the map, round and token, any of which may be null, and falls back to a
// neutral value instead of dropping the line.
void Autoplay::OnEvent(game::OnPreShowingTileEvent e) {
    game::GcQuorl* run = game::GcQuorl::instance();
    game::StageMap* map = run ? run->stageMap() : nullptr;
    game::Round* round = map ? map->getReachedRound() : nullptr;
    game::HeroMapController* token = map ? map->heroInMap() : nullptr;
    // The tile is the position in the reached round of the tile the token is heading for, and -1
    // tells that the round or token was not there.
    const int tile = round && token ? round->indexOf(token->currentTargetTile()) : -1;
    const int coins = run && run->player() ? run->player()->coin() : 0;
    // The round is printed one higher than stored, so a stored 2 reads "round 3" and "round 0" is
    // left to mean that there was no map.
    say("landing: round " + std::to_string(map ? map->reachedRound() + 1 : 0) + " tile " + std::to_string(tile) +
        " roll " + std::to_string(game::UiRollingDice::instance() ? game::UiRollingDice::instance()->resultValue() : 0) +
        ", event " + std::string(game::enumName(e.tileEvent)) + ", coins " + std::to_string(coins));
}

void Autoplay::OnEvent(game::OnGameEnd e) { say("result: " + std::string(game::enumName(e.gameResult))); }

}  // namespace app
