/*
 * Sets up a ring from the stage's design and builds the two sequences that end it. Setup loads the
 * tile events, writes the roll counter and places the round against the camera. Both endings share
 * sequence_, so starting one kills whichever was running, and the caller's action runs on
 * completion. Their delayed callbacks hold Refs and test them, because the round, a tile or the
 * token may be gone by then.
 */
#include "src/board/map/Round.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "src/battle/presentation/MetaMapDragging.h"
#include "src/board/map/HeroMapController.h"
#include "src/board/map/HeroSpinePreview.h"
#include "src/board/map/StageMap.h"
#include "src/board/map/Tile.h"
#include "src/board/map/UiRollingDice.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/data/design/BoardAssets.h"
#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"

namespace game {

int Round::indexOf(const Tile* tile) const {
    for (std::size_t i = 0; i < listTile.size(); ++i)
        if (listTile[i].get() == tile) return static_cast<int>(i);
    // Callers may add to this: StageMap steps from -1 to 0, so an unknown tile counts as standing
    // just before the first.
    return -1;
}

Tile* Round::tileAt(int index) const {
    return index >= 0 && index < tileCount() ? listTile[static_cast<std::size_t>(index)].get() : nullptr;
}

void Round::init(StageMap* stageMap) {
    stageMap_ = stageMap;
    // Comes before setRollTest, which reads the count into the label, and happens even when the
    // design lookup below fails.
    if (UiRollingDice* dice = UiRollingDice::instance()) dice->resetRollCount();
    const StageAsset* stage = stageMap->stageAsset();
    const int r = stageMap->reachedRound();
    if (!stage || r < 0 || r >= static_cast<int>(stage->listRoundAsset.size())) return;
    const RoundAsset& design = stage->listRoundAsset[static_cast<std::size_t>(r)];
    roundBoos_ = design.roundBoss;
    // The shorter list sets the bound: 20 events on 18 tiles load 18 and drop the last two, while
    // surplus tiles are left untouched.
    const std::size_t n = std::min(design.listTileEvent.size(), listTile.size());
    for (std::size_t i = 0; i < n; ++i)
        if (Tile* tile = listTile[i].get()) tile->setAndLoadEvent(design.listTileEvent[i]);
    setRollTest();
    // Relies on roundBoos_ being set above, since it places boss and ordinary rounds differently.
    placeRound();
    // The child count check keeps a second init from adding another boss to the container.
    if (roundBoos_ && bossContainer && bossContainer->childCount() == 0)
        if (auto boss = ResourcePaths::loadResource<engine::GameObject>(
                ResourcePaths::join(ResourcePaths::kEnemyPreviews, std::to_string(design.boss))))
            engine::Object::instantiate(boss->build, bossContainer.get());
}

void Round::setRollTest() {
    engine::Text* text = textRoll.get();
    UiRollingDice* dice = UiRollingDice::instance();
    if (text) text->setText(CommonUtils::FormatString(engine::Texts::get("board.rollCounter"), dice ? dice->rollCount() : 0, ROUND_BOSS_MAX_ROLL_COUNT));
}

void Round::placeRound() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Transform* cam = camera->transform();
    // The screen-to-world conversions below depend on where the camera stands, so it is put at the
    // origin first; otherwise an earlier drag would shift the results.
    cam->setPosition({0, 0, 0});
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    MetaMapDragging* dragging = MetaMapDragging::instance();
    if (roundBoos_) {
        if (dragging) dragging->setDraggable(false);
        // On a 1080 by 1920 screen this is the world point under (540, 816), and the round's
        // origin is moved there.
        const engine::Vector3 at = camera->screenToWorldPoint({0.5f * w, kBossScreenY * h, 0});
        transform()->setPosition({at.x, at.y, 0});
    } else if (dragging && limitY) {
        const float y = camera->screenToWorldPoint({0.5f * w, kDragTopScreenY * h, 0}).y;
        // The limit is the distance from that screen point up to the marker: a marker at y 12 and
        // a point at y 4.4 give 7.6.
        dragging->setLimit(limitY->position().y - y, 0, 0, 0);
    }
    engine::Vector3 p = cam->position();
    cam->setPosition({p.x, p.y, kCameraZ});
}

void Round::actionReachedRound(std::function<void()> onComplete) {
    StageMap* map = stageMap_.get();
    HeroMapController* token = map ? map->heroInMap() : nullptr;
    // An ending still running would otherwise go on moving the same token.
    sequence_.kill();
    engine::Sequence seq = engine::Tweens::sequence().setLink(gameObject());
    if (roundBoos_) {
        if (doorNextRound) doorNextRound->setActive(false);
        // Undoes the shrink to zero that the boss ending leaves on the token.
        if (token) token->transform()->setLocalScale({1, 1, 1});
    } else {
        bool first = true;
        for (auto& wall : listWallNextRound) {
            if (!wall) continue;
            engine::Tween shrink = engine::Tweens::doScale(wall->transform(), 0.0f, kShrinkSeconds).setEase(engine::Ease::OutBack);
            // The first wall is appended and the rest join it, so three walls together take 0.5 s
            // rather than 1.5 s. Empty entries are skipped before the flag changes, so a missing
            // first wall does no harm.
            seq = first ? seq.append(shrink) : seq.join(shrink);
            first = false;
        }
        engine::Ref<Round> self(this);
        engine::Ref<HeroMapController> hero(token);
        seq = seq.appendCallback([self, hero] {
            if (Round* round = self.get(); round && round->doorNextRound) round->doorNextRound->setActive(true);
            if (HeroMapController* t = hero.get(); t && t->heroPreview()) t->heroPreview()->showAnimWalk();
        });
        // The door's position is read now, while the sequence is built, not when the move begins.
        if (token && doorNextRound)
            seq = seq.append(engine::Tweens::doMove(token->transform(), doorNextRound->transform()->position(), kToDoorSeconds)
                                 .setEase(engine::Ease::OutQuad));
    }
    sequence_ = seq.onComplete([onComplete = std::move(onComplete)] {
        // Calling an empty std::function would throw, hence the test.
        if (onComplete) onComplete();
    });
}

// Plays tile breaks, a pause, the flight to the door and the shrink one after another. With 20
// tiles, a token and a door that is 2.0 + 1.0 + 1.5 + 0.5 = 5.0 s before completion.
void Round::handleLastRollOnBossRound(std::function<void()> onComplete) {
    StageMap* map = stageMap_.get();
    HeroMapController* token = map ? map->heroInMap() : nullptr;
    engine::Ref<HeroMapController> hero(token);
    engine::Ref<Round> self(this);
    sequence_.kill();
    engine::Sequence seq = engine::Tweens::sequence().setLink(gameObject());
    for (auto& tileRef : listTile) {
        // The callback captures its own copy of the Ref, and an empty entry still uses up its 0.1
        // s.
        engine::Ref<Tile> tile = tileRef;
        seq = seq.appendCallback([tile] {
                     if (Tile* t = tile.get()) t->setTileBroken();
                 })
                  .appendInterval(kTileBreakSeconds);
    }
    seq = seq.appendCallback([self] {
                 Round* round = self.get();
                 if (!round) return;
                 for (auto& wall : round->listWallNextRound)
                     if (wall) engine::Tweens::doScale(wall->transform(), 0.0f, kShrinkSeconds).setEase(engine::Ease::OutBack).setLink(wall.get());
                 if (round->doorNextRound) round->doorNextRound->setActive(true);
             })
              .appendInterval(kBossPauseSeconds)
              .appendCallback([hero] {
                  if (HeroMapController* t = hero.get(); t && t->heroPreview()) t->heroPreview()->showAnimTornado();
              });
    if (token && doorNextRound)
        seq = seq.append(engine::Tweens::doMove(token->transform(), doorNextRound->transform()->position(), kToDoorSeconds)
                             .setEase(engine::Ease::InOutQuad));
    // The token stays at zero scale afterwards; StageMap::loadRound sets it back to 1.
    if (token) seq = seq.append(engine::Tweens::doScale(token->transform(), 0.0f, kShrinkSeconds));
    sequence_ = seq.appendCallback([hero] {
                       if (HeroMapController* t = hero.get(); t && t->heroPreview()) t->heroPreview()->showAnimIdle();
                   })
                    .onComplete([onComplete = std::move(onComplete)] {
                        if (onComplete) onComplete();
                    });
}

}  // namespace game
