/*
 * Runs the energy-driven tile ring from filling the tiles to paying what was won. Both entry
 * points lead to a one-time preparation that deals rewards onto empty tiles; one press of the spin
 * button then starts a coroutine that hops until the energy or the free tiles run out. Landing
 * only collects: gold and gems are paid when the reward panel appears, heroes and cards when the
 * popup reports that it has closed. Positions grow without being wrapped, so ring lookups take
 * them modulo the tile count. Callbacks that outlive a frame hold a Ref and check it before
 * touching the popup.
 */
#include "src/events/wheels/PopupPowerWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextTable.h"
#include "engine/tween/Tweens.h"
#include "src/battle/hud/ILvHeroCard.h"
#include "src/battle/hud/ILvMagicCard.h"
#include "src/battle/presentation/MetaShowVfxReward.h"
#include "src/board/player/Player.h"
#include "src/board/player/RHero.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"
#include "src/core/utils/CommonUtils.h"
#include "src/core/utils/ListUtils.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/data/design/UnitAssets.h"
#include "src/events/claims/PopupFairwellMagicCard.h"
#include "src/events/wheels/ILvWheel.h"
#include "src/events/wheels/WheelStars.h"
#include "src/shop/ads/AdHelper.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/MetaPopupQueueIngame.h"
#include "src/ui/widgets/ButtonText.h"

namespace game {

// The product is cut down to a whole number: on 12 tiles a draw of 0.5 gives 6 steps, 0.99 gives
// 11, and 1.0 gives 12, which is a full lap back to the same tile. The floor of 1 matters for a
// ring of one tile, where 0.5 would otherwise give 0 steps.
int PopupPowerWheel::stepsFor(float r, int count) {
    const float share = std::clamp(r, 0.5f, 1.0f);
    return std::max(1, static_cast<int>(share * static_cast<float>(count)));
}

// The callback is stored even when Open() has already prepared the wheel, since only the
// preparation is limited to one run.
void PopupPowerWheel::setData(std::function<void()> callbackClose_) {
    callbackClose = std::move(callbackClose_);
    prepare();
}

void PopupPowerWheel::Open() {
    Popup::Open();
    prepare();
}

void PopupPowerWheel::prepare() {
    // Once per wheel, whether it is opened by name (the board's round change) or through its opener.
    if (prepared_) return;
    // Set before the work below, so a second call cannot add the starting energy again or deal a
    // second set of rewards.
    prepared_ = true;
    placeHeroFigure();
    energy_ += kStartEnergy;
    refreshEnergy();
    setDataListTile();
    markEnergyTiles();
    if (ButtonText* touch = touchToContinue.get()) touch->gameObject()->setActive(false);
    if (engine::Text* text = textTouchToContinue.get()) text->setAlpha(0);
}

// The figure is still created when there is no player or no hero to show; it just gets no sprite.
// An existing figure or a missing holder ends the method early.
void PopupPowerWheel::placeHeroFigure() {
    Player* player = WheelStars::runPlayer();
    engine::Transform* holder = layoutHeroPreview.get();
    if (!holder || heroFigure_) return;
    std::shared_ptr<RHero> hero = player ? ListUtils::sampleOne(player->listHero) : nullptr;
    engine::GameObject* go = engine::GameObject::createUi("HeroFigure", holder);
    go->rectTransform()->setSizeDelta({150, 150});
    heroFigure_ = go->addComponent<engine::Image>();
    heroFigure_->setPreserveAspect(true);
    heroFigure_->setRaycastTarget(false);
    if (hero && hero->heroAsset) heroFigure_->setSprite(engine::Resources::load<engine::Sprite>(hero->heroAsset->preview));
    // The holder takes a tile's local position as it is, so holder and tiles must share the same
    // parent space.
    holder->setLocalPosition(tilePosition(position_));
}

// Accepts any index, including unwrapped and negative ones: on 12 tiles, 14 gives tile 2 and -1
// gives tile 11. An empty list or a dead tile gives the zero vector.
engine::Vector3 PopupPowerWheel::tilePosition(int index) const {
    if (listTile.empty()) return {};
    const int count = static_cast<int>(listTile.size());
    ILvWheel* tile = listTile[static_cast<std::size_t>(((index % count) + count) % count)].get();
    return tile ? tile->transform()->localPosition() : engine::Vector3{};
}

// Only tiles that still report themselves empty are dealt to. The groups ask for 4 + 4 + 2 + 2 =
// 12 tiles in the order heroes, cards, gold, gems, so on a smaller ring the later groups go short
// first.
void PopupPowerWheel::setDataListTile() {
    std::vector<ILvWheel*> candidates;
    for (const engine::Ref<ILvWheel>& ref : listTile)
        if (ILvWheel* tile = ref.get(); tile && tile->getEmptyTile()) candidates.push_back(tile);
    Player* player = WheelStars::runPlayer();
    // Marks the tile as filled in the same step that picks it, and gives nullptr once no
    // candidates remain, which the loops below simply skip.
    auto take = [&candidates]() -> ILvWheel* {
        if (candidates.empty()) return nullptr;
        ILvWheel* tile = ListUtils::takeOne(candidates);
        tile->setEmptyTile(false);
        return tile;
    };
    for (int i = 0; i < kHeroTiles; ++i)
        if (ILvWheel* tile = take()) fillHeroTile(*tile, player);
    for (int i = 0; i < kCardTiles; ++i)
        if (ILvWheel* tile = take()) fillCardTile(*tile, player);
    // The + 1 is there so that the maximum itself can be drawn; the gem range below does the same.
    for (int i = 0; i < kGoldTiles; ++i)
        if (ILvWheel* tile = take()) tile->setData(ILvWheel::kGoldKey, engine::Random::range(kGoldMin, kGoldMax + 1));
    for (int i = 0; i < kGemTiles; ++i)
        if (ILvWheel* tile = take()) tile->setData(kGemKey, engine::Random::range(kGemMin, kGemMax + 1));
}

// Prefers an upgrade of a held hero below kMaxHeroStar: one held at star 1 gives a tile showing
// star 2. The reward is a new RHero, so the held one stays unchanged until the grant. With nothing
// to upgrade, the first available offer is used.
void PopupPowerWheel::fillHeroTile(ILvWheel& tile, Player* player) {
    std::shared_ptr<RHero> won;
    if (player) {
        if (std::shared_ptr<RHero> held = player->getRandomHeroPurchased([](const RHero& h) { return h.star < kMaxHeroStar; }))
            won = std::make_shared<RHero>(held->heroAsset, held->star + 1);
        else if (auto offers = player->getListHeroStatusAvailable(1); !offers.empty())
            won = offers.front();
    }
    // Neither the party nor the offers have a hero to give: the tile pays gold instead.
    if (won)
        tile.setData(std::move(won));
    else
        tile.setData(ILvWheel::kGoldKey, engine::Random::range(kGoldMin, kGoldMax + 1));
}

// Follows the same order as the hero tile: a held card below kMaxCardLevel comes one level up, so
// level 4 gives 5 and a level 5 card is passed over. Next comes the first available offer, and
// gems are the last resort.
void PopupPowerWheel::fillCardTile(ILvWheel& tile, Player* player) {
    std::optional<MagicCardBuffEntry> won;
    if (player) {
        if (const MagicCardBuffEntry* held =
                player->getRandomMagicCardAssetPurchased([](const MagicCardBuffEntry& e) { return e.starCount < kMaxCardLevel; }))
            won = MagicCardBuffEntry(held->magicCardAsset, held->starCount + 1);
        else if (auto offers = player->getListMagicCardAvailable(1); !offers.empty())
            won = offers.front();
    }
    if (won)
        tile.setData(*won);
    else
        tile.setData(kGemKey, engine::Random::range(kGemMin, kGemMax + 1));
}

// Goes by ring index, whatever reward the tile holds: with 12 tiles, indices 0, 3, 6 and 9 carry
// energy, the starting tile among them.
void PopupPowerWheel::markEnergyTiles() {
    for (std::size_t i = 0; i < listTile.size(); ++i)
        if (ILvWheel* tile = listTile[i].get()) tile->setHasEnergy(i % kEnergyEvery == 0);
}

void PopupPowerWheel::refreshEnergy() {
    if (engine::Text* text = textEnergy.get()) text->setText(CommonUtils::FormatString(engine::Texts::get("powerWheel.energy"), energy_));
}

// One press plays out all the energy. spinStarted_ is not set back, so the wheel takes a single
// press in its lifetime, and an empty ring is refused here because the later code divides by the
// tile count.
void PopupPowerWheel::onClickButtonSpin() {
    if (spinStarted_ || listTile.empty()) return;
    spinStarted_ = true;
    for (ButtonText* button : {buttonSpin.get(), buttonAd.get()})
        if (button) button->setInteractable(false);
    startRoutine(spin(this));
}

void PopupPowerWheel::onClickButtonAd() {
    if (spinStarted_) return;
    engine::Ref<PopupPowerWheel> self(this);
    // The energy and the button's leaving wait for the ad's answer: a refused or missing ad changes nothing.
    AdHelper::showRewardedVideoValidated(std::string(kAdItemId), [self] {
        PopupPowerWheel* wheel = self.get();
        // Checked again because the spin may have been started, or the popup destroyed, while the
        // ad was showing.
        if (!wheel || wheel->spinStarted_) return;
        ++wheel->energy_;
        wheel->refreshEnergy();
        if (ButtonText* button = wheel->buttonAd.get()) {
            // Disabled before the shrink starts, so the button cannot be pressed during its 0.1
            // seconds of fading out.
            button->setInteractable(false);
            engine::GameObject* go = button->gameObject();
            engine::Tweens::doScale(go->transform(), 0.0f, 0.1f).setLink(go).onComplete([go] { go->setActive(false); });
        }
    }, nullptr);
}

// Draws at random until an unclaimed tile turns up, with 64 tries as a bound so that a nearly full
// ring cannot loop forever. Returns a step count rather than an index, and 0 when no tile is free.
// The count must be above zero.
int PopupPowerWheel::drawTarget(int count) const {
    for (int attempt = 0; attempt < 64; ++attempt) {
        const int steps = stepsFor(engine::Random::range(0.5f, 1.0f), count);
        ILvWheel* target = listTile[static_cast<std::size_t>((position_ + steps) % count)].get();
        if (target && !target->hasBeenClaim()) return steps;
    }
    // Every reachable tile claimed (more energy than the ring was made for): the next free tile ahead.
    for (int steps = 1; steps <= count; ++steps) {
        ILvWheel* target = listTile[static_cast<std::size_t>((position_ + steps) % count)].get();
        if (target && !target->hasBeenClaim()) return steps;
    }
    return 0;
}

// Static and given a pointer, so that the coroutine keeps only a Ref: the popup can be destroyed
// during any co_await, and the Ref is tested after each one before its members are used.
engine::Routine PopupPowerWheel::spin(PopupPowerWheel* self) {
    engine::Ref<PopupPowerWheel> ref(self);
    self->spinning_ = true;
    const int count = static_cast<int>(self->listTile.size());
    while (ref && ref->energy_ >= 1) {
        const int steps = ref->drawTarget(count);
        // No free tile is left, so the loop stops before the remaining energy is charged.
        if (steps == 0) break;
        --ref->energy_;
        ref->refreshEnergy();
        const int from = ref->position_;
        // Left unwrapped so that the hop runs forward across the ring's start: from 6 with 8 steps
        // the target is 14, which is tile 2 of 12, and the hop takes 8 / 6 = 1.33 seconds.
        const int to = from + steps;
        ref->spinValue_ = static_cast<float>(from);
        engine::Tween hop = engine::Tweens::to([ref] { return ref ? ref->spinValue_ : 0.0f; },
                                               [ref](float value) {
                                                   if (PopupPowerWheel* wheel = ref.get()) wheel->onSpinProgress(value);
                                               },
                                               static_cast<float>(to), static_cast<float>(steps) / kTilesPerSecond)
                                .setEase(engine::Ease::OutCubic)
                                .setLink(ref->gameObject());
        co_await hop;
        if (!ref) co_return;
        // Puts figure and highlight exactly on the target before landing, whatever value the tween
        // reported last.
        ref->onSpinProgress(static_cast<float>(to));
        ref->position_ = to;
        // Landing can add energy, so the checks on energy_ after it, here and in the loop
        // condition, see the new amount: 2 drops to 1 at the start of the spin and returns to 2 on
        // an energy tile.
        if (ILvWheel* target = ref->listTile[static_cast<std::size_t>(to % count)].get()) ref->land(*target);
        if (ref->energy_ > 0) co_await engine::seconds(kBetweenSpins);
    }
    if (!ref) co_return;
    ref->spinning_ = false;
    ref->finishSpinning();
}

// Splits the running position into a tile and a fraction. At 7.5 the figure is midway between
// tiles 7 and 8 and at the full kJumpHeight, since sin(0.5 * pi) is 1. At a whole number floor and
// ceil agree and the lift is 0, so it rests on the tile.
void PopupPowerWheel::onSpinProgress(float a) {
    spinValue_ = a;
    const int count = static_cast<int>(listTile.size());
    if (count == 0) return;
    const int tile = static_cast<int>(std::floor(a));
    if (tile != highlighted_) moveHighlightTo(tile);
    const float t = std::clamp(a - static_cast<float>(tile), 0.0f, 1.0f);
    const engine::Vector3 here = tilePosition(tile);
    const engine::Vector3 next = tilePosition(static_cast<int>(std::ceil(a)));
    const float lift = kJumpHeight * std::sin(t * 3.14159265f);
    if (engine::Transform* holder = layoutHeroPreview.get())
        holder->setLocalPosition({here.x + (next.x - here.x) * t, here.y + (next.y - here.y) * t + lift, here.z});
}

// Keeps the unwrapped index in highlighted_, where -1 means nothing has been lit yet, and wraps it
// only for the lookup.
void PopupPowerWheel::moveHighlightTo(int tile) {
    const int count = static_cast<int>(listTile.size());
    if (highlighted_ >= 0)
        if (ILvWheel* old = listTile[static_cast<std::size_t>(highlighted_ % count)].get()) old->fadeOutMarkerHighlight();
    highlighted_ = tile;
    const int onRing = tile % count;
    if (ILvWheel* now = listTile[static_cast<std::size_t>(onRing)].get()) now->fadeInMarkerHighlight();
    engine::Image* figure = heroFigure_.get();
    if (!figure) return;
    // Facing right from the ring's start, left from its middle, on every lap.
    if (onRing == 0) figure->transform()->setLocalScale({1, 1, 1});
    if (onRing == count / 2) figure->transform()->setLocalScale({-1, 1, 1});
}

// Pays each tile at most once: a tile already in landedTiles_ gives neither energy nor reward. The
// claimed flag set here is what drawTarget() reads to skip the tile on later spins.
void PopupPowerWheel::land(ILvWheel& tile) {
    engine::Ref<ILvWheel> ref(&tile);
    if (std::find(landedTiles_.begin(), landedTiles_.end(), ref) != landedTiles_.end()) return;
    if (tile.hasEnergy()) {
        ++energy_;
        refreshEnergy();
    }
    tile.setActiveMarkerClaim();
    tile.fadeOutMarkerHighlight();
    landedTiles_.push_back(ref);
    tile.setTileClaimed(true);
    goldSum_ += tile.goldAmount();
    gemSum_ += tile.gemAmount();
    if (tile.heroReward()) rewardHeroes_.push_back(tile.heroReward());
    if (tile.magicCardReward()) rewardCards_.push_back(*tile.magicCardReward());
}

// Leaves the last landing visible for kFinishDelay, then shrinks the spin panel and shows the
// rewards. Without a panel the rewards come straight after the delay, and a popup that is already
// closing shows none.
void PopupPowerWheel::finishSpinning() {
    engine::Ref<PopupPowerWheel> self(this);
    auto shrink = [self] {
        PopupPowerWheel* wheel = self.get();
        if (!wheel || wheel->isClosing()) return;
        engine::Transform* panel = wheel->panelSpin.get();
        if (!panel) {
            wheel->showReward();
            return;
        }
        engine::Tweens::doScale(panel, 0.0f, kPanelShrinkSeconds).setEase(engine::Ease::OutSine).setLink(wheel->gameObject()).onComplete([self] {
            if (PopupPowerWheel* w = self.get()) w->showReward();
        });
    };
    if (GcQuorl* run = partner<GcQuorl>("PopupPowerWheel")) run->wait(kFinishDelay, std::move(shrink));
}

// Gold and gems go through the reward effect when it exists and straight to the player otherwise.
// Heroes and cards are only displayed here; grantRewards() hands them over.
void PopupPowerWheel::showReward() {
    if (rewardShown_) return;
    rewardShown_ = true;
    engine::Transform* root = CanvasGlobal::instanceTransform();
    const engine::Vector3 from = root ? root->position() : engine::Vector3{};
    MetaShowVfxReward* vfx = MetaShowVfxReward::instance();
    Player* player = WheelStars::runPlayer();
    if (goldSum_ > 0) {
        if (vfx)
            vfx->showReward(TypeReward::Coin, goldSum_, from, {}, {});
        else if (player)
            player->updateCoin(static_cast<float>(goldSum_), true);
    }
    if (gemSum_ > 0) {
        if (vfx)
            vfx->showReward(TypeReward::Diamond, gemSum_, from, {}, {});
        else if (player)
            player->updateGem(static_cast<float>(gemSum_), true);
    }
    engine::Transform* parent = panelReward.get();
    for (const std::shared_ptr<RHero>& hero : rewardHeroes_)
        if (ILvHeroCard* card = ResourcePaths::getHeroCardTemplate().instantiate(parent)) card->setData(hero.get(), true);
    for (const MagicCardBuffEntry& entry : rewardCards_)
        if (ILvMagicCard* card = ResourcePaths::getMagicCardTemplate().instantiate(parent)) card->setData(entry, true, false);
    if (ButtonText* touch = touchToContinue.get()) touch->gameObject()->setActive(true);
    if (engine::Text* text = textTouchToContinue.get()) {
        text->setAlpha(0.3f);
        // Pulses between 0.3 and 0.8 without end, so the link to the text's object is what stops
        // it.
        engine::Tweens::doFade(text, 0.8f, 0.5f).setEase(engine::Ease::OutSine).setLoops(-1, engine::LoopType::Yoyo).setLink(text->gameObject());
    }
}

// Ignores taps until the rewards are on show, and also once closing has begun.
void PopupPowerWheel::onClickTouchToContinue() {
    if (rewardShown_ && !isClosing()) Close();
}

void PopupPowerWheel::onPopupAction(PopupAction action) {
    if (action != PopupAction::Closed) return;
    // Granted before the completion action, so that action already sees the new heroes and cards.
    grantRewards();
    // Moved to a local and cleared before the call, so a callback that leads back here cannot run
    // twice. The explicit nullptr is needed because a moved-from std::function has an unspecified
    // state.
    if (auto close = std::move(callbackClose)) {
        callbackClose = nullptr;
        close();
    }
}

void PopupPowerWheel::grantRewards() {
    if (granted_) return;
    granted_ = true;
    Player* player = WheelStars::runPlayer();
    if (!player) return;
    for (const std::shared_ptr<RHero>& hero : rewardHeroes_) player->checkToAddToListHero(hero, false, false);
    for (const MagicCardBuffEntry& card : rewardCards_) {
        // A card already held needs no new place, so it passes even when the hand is full. The
        // size is read anew for each card.
        if (player->getHeldCard(card.magicCardAsset) || static_cast<int>(player->listCardStarHolder.size()) < Player::kMaxMagicCard) {
            player->addMagicCard(card);
            continue;
        }
        // Six other cards held: the card's farewell choice waits its turn in the run's queue.
        MagicCardBuffEntry pending = card;
        // Holds its own copy of the card, because the queue may open the popup after this wheel is
        // gone.
        auto open = [pending]() -> Popup* {
            CanvasGlobal* canvas = CanvasGlobal::instance();
            return canvas ? static_cast<Popup*>(canvas->showPopupFairwellMagicCard(pending)) : nullptr;
        };
        if (MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance())
            queue->addPopupToQueue(std::move(open), false);
        else
            open();
    }
}

PopupPowerWheel* CanvasGlobal::showPopupPowerWheel(std::function<void()> onComplete) {
    PopupPowerWheel* popup = showPopup<PopupPowerWheel>();
    // When the popup could not be shown, onComplete is dropped without being called, and the
    // caller gets nullptr.
    if (popup) popup->setData(std::move(onComplete));
    return popup;
}

}  // namespace game
