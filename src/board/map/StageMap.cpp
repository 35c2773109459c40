/*
 * Runs the rounds of a stage and the token on them. loadStage prepares the reached round and
 * queues the hero pick, whose callback places the token; loadRound repeats the setup for a later
 * round with the token that already exists. In between, a finished roll starts a walk and a
 * removed hero can change the token's figure. reachedRound_ selects the round and round_ keeps the
 * one last set up, so onReachedRound must advance the index before loadRound is called.
 */
#include "src/board/map/StageMap.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "src/battle/hud/UiTitleGamePlay.h"
#include "src/battle/presentation/MetaShowVfxReward.h"
#include "src/board/map/HeroMapController.h"
#include "src/board/map/HeroSpinePreview.h"
#include "src/board/map/Round.h"
#include "src/board/map/Tile.h"
#include "src/board/map/TileEventOpener.h"
#include "src/board/map/UiRollingDice.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/events/EventManager.h"
#include "src/core/registries/Partner.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/data/design/BoardAssets.h"

namespace game {

void StageMap::onEnable() {
    EventManager::AddListener<RollDiceComplete>(this);
    EventManager::AddListener<OnRemoveHero>(this);
}

void StageMap::onDisable() {
    EventManager::RemoveListener<RollDiceComplete>(this);
    EventManager::RemoveListener<OnRemoveHero>(this);
}

int StageMap::tilesInReachedRound() const {
    Round* r = getReachedRound();
    return r ? r->tileCount() : 0;
}

Round* StageMap::getReachedRound() const {
    // The index can run one past the end after the last round, and then this gives null; callers
    // have to test for it.
    return reachedRound_ >= 0 && reachedRound_ < roundCount() ? listRound[static_cast<std::size_t>(reachedRound_)].get()
                                                              : nullptr;
}

void StageMap::loadStage(const StageAsset* stageAsset) {
    stageAsset_ = stageAsset;
    initReachedRound();
    // The callback runs later, so it holds a Ref and gives up if the map has gone. The dice is
    // enabled only after the token has been placed.
    engine::Ref<StageMap> self(this);
    TileEventOpener::queue("PopupClaimHeroAtStart", [self] {
        StageMap* map = self.get();
        if (!map) return;
        map->placeTokenAtStart();
        if (MetaShowVfxReward* vfx = MetaShowVfxReward::instance())
            vfx->showReward(TypeReward::Coin, kStartCoins, {}, {}, {});
        if (UiRollingDice* dice = UiRollingDice::instance()) dice->activeRaycatDice(true);
        if (UiTitleGamePlay* banner = UiTitleGamePlay::instance()) banner->setTitleRound({});
    });
}

void StageMap::initReachedRound() {
    if (GcQuorl* run = partner<GcQuorl>("StageMap"); run && run->testMap && run->roundForTest > 0) {
        // roundForTest counts from 1: with 10 rounds, 3 gives index 2 and 12 is cut to 9. The
        // inner max keeps the bound at 0 when there are no rounds.
        reachedRound_ = std::min(run->roundForTest - 1, std::max(0, roundCount() - 1));
        // Turned off after one use, or the next loadRound would jump back to the test round.
        run->disableRoundTesting();
    }
    round_ = getReachedRound();
    // Leaves just the reached round active; an index past the end switches them all off.
    for (int i = 0; i < roundCount(); ++i)
        if (Round* r = listRound[static_cast<std::size_t>(i)].get()) r->gameObject()->setActive(i == reachedRound_);
    if (Round* r = round_.get()) r->init(this);
}

void StageMap::placeTokenAtStart() {
    GcQuorl* run = partner<GcQuorl>("StageMap");
    Player* player = run ? run->player() : nullptr;
    Round* r = getReachedRound();
    if (!r || r->tileCount() == 0) return;
    // An empty roster still gets its token, without a figure, so the walk has something to move.
    const int id = player && !player->listHero.empty() ? player->listHero.front()->id() : 0;
    setHeroPreview(player, id, r->tileAt(0));
    // Has to follow setHeroPreview, which creates the token when there is none, and it replaces
    // the facing applied there with the figure's initial one.
    if (HeroSpinePreview* preview = heroInMap_ ? heroInMap_->heroPreview() : nullptr) preview->resetSpawningState();
}

// Reuses the existing token and changes its hero. The first call instantiates the template, or
// builds a bare object with the component if that yields nothing.
void StageMap::setHeroPreview(Player* player, int id, Tile* tile) {
    previewHeroId_ = id;
    if (!heroInMap_) {
        HeroMapController* token = ResourcePaths::getHeroMapControllerd().instantiate(heroPreviewContainer.get());
        if (!token) {
            engine::GameObject* go = engine::GameObject::create("HeroMapController", heroPreviewContainer.get());
            token = go->addComponent<HeroMapController>();
        }
        heroInMap_ = token;
    }
    HeroMapController* token = heroInMap_.get();
    token->stageMapRef = this;
    token->setData(player, id);
    // A null tile leaves the token where it stands but still clears its target.
    if (tile) token->transform()->setPosition(tile->transform()->position());
    token->setTargetTile(tile);
    // The facing is kept on the token, so it is applied again to whichever figure now shows.
    if (HeroSpinePreview* preview = token->heroPreview()) preview->flipFace(token->currentFace);
}

void StageMap::OnEvent(RollDiceComplete) {
    GcQuorl* run = partner<GcQuorl>("StageMap");
    engine::Ref<StageMap> self(this);
    auto walk = [self] {
        if (StageMap* map = self.get(); map && map->heroInMap_) map->heroInMap_->onCompleteRollingDice(0);
    };
    // The delay needs a run to time it; without one the walk starts at once.
    if (run) run->wait(kWalkDelay, walk);
    else walk();
}

void StageMap::OnEvent(OnRemoveHero e) {
    // Removing a hero other than the one shown leaves the token alone.
    if (!e.hero || e.hero->id() != previewHeroId_ || !heroInMap_) return;
    GcQuorl* run = partner<GcQuorl>("StageMap");
    Player* player = run ? run->player() : nullptr;
    const int id = player && !player->listHero.empty() ? player->listHero.front()->id() : 0;
    // The replacement takes over on the tile the token already targets, so progress on the ring is
    // kept.
    setHeroPreview(player, id, heroInMap_->currentTargetTile());
}

const std::vector<Tile*>& StageMap::getListTileRollable(const Tile* fromTile) {
    // The returned reference is to this buffer, so a list from an earlier call changes under its
    // holder.
    tileRollableBuffer_.clear();
    Round* r = getReachedRound();
    const int n = r ? r->tileCount() : 0;
    if (n == 0) return tileRollableBuffer_;
    int i = r->indexOf(fromTile);
    for (int k = 0; k < ROLLABLE_TILE_COUNT; ++k) {
        // Wraps round the ring: from index 17 of 20 the list is 18, 19, 0, 1, 2, 3. A ring shorter
        // than six repeats tiles, and a tile not on the ring starts the list at 0.
        i = (i + 1) % n;
        tileRollableBuffer_.push_back(r->tileAt(i));
    }
    return tileRollableBuffer_;
}

bool StageMap::findNextRollingTileWithEvent(TileEvent tileEvent, int& distance) const {
    distance = 0;
    Round* r = getReachedRound();
    if (!r || !heroInMap_) return false;
    const int b = r->indexOf(heroInMap_->currentTargetTile());
    // Unlike the rollable list, this search stops at the last tile: from index 17 of 20 it looks
    // at 18 and 19 only. A hit gives a distance of 1 to 6, and a miss leaves it at 0.
    const int last = std::min(b + ROLLABLE_TILE_COUNT, r->tileCount() - 1);
    for (int k = 1; b + k <= last; ++k) {
        if (Tile* t = r->tileAt(b + k); t && t->tileEvent() == tileEvent) {
            distance = k;
            return true;
        }
    }
    return false;
}

void StageMap::loadRound() {
    initReachedRound();
    Round* r = getReachedRound();
    Tile* first = r ? r->tileAt(0) : nullptr;
    if (HeroMapController* token = heroInMap_.get(); token && first) {
        token->transform()->setPosition(first->transform()->position());
        // The boss ending shrinks the token to nothing, so without this it would stay invisible in
        // the new round.
        token->transform()->setLocalScale({1, 1, 1});
        token->setTargetTile(first);
        if (HeroSpinePreview* preview = token->heroPreview()) preview->showAnimIdle();
    }
    // The token is put on the first tile instead of walking onto it, so a village there is opened
    // from here.
    if (first && first->tileEvent() == TileEvent::Village) TileEventOpener::queue("PopupVillage", {});
    if (UiRollingDice* dice = UiRollingDice::instance()) {
        dice->holdForRoundChange(false);
        dice->activeRaycatDice(true);
    }
    if (UiTitleGamePlay* banner = UiTitleGamePlay::instance()) banner->setTitleRound({});
}

HeroMapController* StageMap::heroInMap() const { return heroInMap_.get(); }
Round* StageMap::round() const { return round_.get(); }

bool StageMap::isBossRound() const {
    // Reads the round last set up, so between onReachedRound and loadRound this still answers for
    // the old round, while isLastRound already uses the new index.
    const Round* r = round();
    return r && r->roundBoos();
}

engine::Transform* StageMap::heroTokenTransform() const {
    HeroMapController* token = heroInMap();
    return token ? token->transform() : nullptr;
}

}  // namespace game
