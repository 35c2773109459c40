#pragma once
// A run world for board tests: the global canvas and popup queue, the run controller on stage 1 with its
// board built from the design data, the die, the reward display, the battle controller and a player.
#include <set>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "src/battle/GcBattle.h"
#include "src/battle/core/MetaBattleEvent.h"
#include "src/battle/hud/IlvHoleItem.h"
#include "src/battle/hud/UiInGameHole.h"
#include "src/battle/presentation/MetaShowVfxReward.h"
#include "src/board/map/EventsPool.h"
#include "src/board/map/HeroMapController.h"
#include "src/board/map/Round.h"
#include "src/board/map/StageMap.h"
#include "src/board/map/Tile.h"
#include "src/board/map/UiRollingDice.h"
#include "src/board/player/PlayerMain.h"
#include "src/board/run/GameHelper.h"
#include "src/board/run/GcQuorl.h"
#include "src/board/run/IngameResourceHolder.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/scenes/SceneKit.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/MetaPopupQueueIngame.h"

namespace game::testing {

class BoardFixture : public engine::testing::EngineFixture {
protected:
    // Builds the run; buildBoard false leaves the controller without a board.
    void startRun(bool buildBoard = true, std::vector<int> heroes = {6, 8}) {
        scenekit::registerBoardTemplates();
        scenekit::registerBattleScenes();
        engine::GameObject::create("CanvasGlobal")->addComponent<CanvasGlobal>();
        engine::GameObject* board = engine::GameObject::create("Board");
        auto* holder = board->addComponent<IngameResourceHolder>();
        holder->gameplayContainer = board->transform();
        holder->rootName = {"Board"};
        engine::GameObject* runObject = engine::GameObject::create("Run");
        runObject->setActive(false);
        player = runObject->addComponent<PlayerMain>();
        run = runObject->addComponent<GcQuorl>();
        run->mainPlayer = player;
        for (int id : heroes) player->addHero(PersistenceAsset::instance().getHero(id), 1);
        run->hasSceneRollingDice = buildBoard;
        queue = runObject->addComponent<MetaPopupQueueIngame>();
        runObject->addComponent<EventsPool>();
        runObject->addComponent<MetaShowVfxReward>();
        runObject->addComponent<MetaBattleEvent>();
        dice = runObject->addComponent<UiRollingDice>();
        dice->diceAnimation = engine::GameObject::create("DiceAnimation", runObject->transform());
        GameHelper::setStageId(stageId);
        runObject->setActive(true);
    }
    // Frames until the run's clock has started and the hero pick has been handled.
    void startAndSettle(bool buildBoard = true, std::vector<int> heroes = {6, 8}) {
        startRun(buildBoard, std::move(heroes));
        stepSeconds(1.3);
    }
    StageMap* map() { return run->stageMap(); }
    HeroMapController* token() { return map()->heroInMap(); }
    Round* round() { return map()->getReachedRound(); }
    int tokenIndex() { return round()->indexOf(token()->currentTargetTile()); }
    // Forces the face and rolls; then steps until the landing's events have settled.
    void roll(int face, double settleSeconds = 3.0) {
        dice->setDiceResultManually(face);
        dice->onClickRoll();
        stepSeconds(settleSeconds);
    }

    // Waits (up to a minute of frames) until the die takes taps, then rolls.
    void rollWhenReady(int face, double settleSeconds = 3.0) {
        for (int i = 0; i < 7200 && !dice->isActive(); ++i) step();
        roll(face, settleSeconds);
    }

    // A bonus-card bar of one hole per design card, holding every card but the missing ones.
    UiInGameHole* barHoldingAllBut(const std::set<BonusCardId>& missing) {
        auto* bar = engine::GameObject::create("BonusHoles")->addComponent<UiInGameHole>();
        for (const BonusCardAsset& card : PersistenceAsset::instance().listBonusCard) {
            engine::GameObject* go = engine::GameObject::create("Hole" + std::to_string(bar->listHoleItem.size()), bar->transform());
            auto* hole = go->addComponent<IlvHoleItem>();
            hole->setData(missing.count(card.cardId) ? nullptr : &card);
            bar->listHoleItem.push_back(hole);
        }
        return bar;
    }

    // The stage the next run plays.
    int stageId = 1;
    Player* player = nullptr;
    GcQuorl* run = nullptr;
    MetaPopupQueueIngame* queue = nullptr;
    UiRollingDice* dice = nullptr;
    // The battle is fought in its own scene, by the controller of the scene loaded for it.
    struct BattleProbe {
        bool isFighting() const {
            GcBattle* b = GcBattle::instance();
            return b && b->isFighting();
        }
    };
    BattleProbe battleProbe;
    BattleProbe* battle = &battleProbe;
};

}  // namespace game::testing
