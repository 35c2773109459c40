// What the battle shows around the fight: the floating damage numbers, the camera that follows the front
// line and the layered backdrop of each battle map; and the run's counters of coins, diamonds, party
// size and party power.
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/resources/Template.h"
#include "src/battle/core/BattleCameraController.h"
#include "src/battle/core/BattlegroundDirector.h"
#include "src/battle/hud/ILvHeroCardBattle.h"
#include "src/battle/hud/UiAtkPower.h"
#include "src/battle/hud/UiBattleCard.h"
#include "src/battle/hud/UiHeroCount.h"
#include "src/battle/hud/UiInGameDiamond.h"
#include "src/battle/hud/UiTitleGamePlay.h"
#include "src/battle/hud/UiIngameCoin.h"
#include "src/battle/presentation/DamageNumberDirector.h"
#include "src/battle/presentation/FxAutoReturn.h"
#include "src/battle/presentation/MetaChangeHp.h"
#include "src/battle/presentation/MetaFxDie.h"
#include "src/battle/presentation/MetaShowVfxReward.h"
#include "src/battle/presentation/PanelNotifyTurnRollDice.h"
#include "src/battle/presentation/PoolerHit.h"
#include "src/battle/presentation/VfxBonusCard.h"
#include "src/battle/presentation/VfxHeroCard.h"
#include "src/battle/presentation/VfxMagicCard.h"
#include "src/core/registries/ObjectPoolerInactive.h"
#include "src/battle/core/MetaBattleground.h"
#include "src/battle/presentation/MetaNotifyTurnRollDice.h"
#include "src/core/registries/ObjectPooler.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/scenes/SceneKit.h"
#include "src/ui/widgets/ItemCurveTransition.h"

namespace game::scenekit {
namespace {

constexpr const char* kNormalNumber = "templates/battle-numbers/normal";
constexpr const char* kCriticalNumber = "templates/battle-numbers/critical";
constexpr const char* kBlocks = "templates/battleground-blocks";
constexpr const char* kViewports = "templates/battleground-viewports";
// Sorting order of the digits. Their shadow takes 399, the hit and death effects 380, and the
// backdrop layers are all negative, so the numbers sort in front of all of these.
constexpr int kNumberOrder = 400;
// The number's shadow sits down and to the right of it by about a stroke of its digits.
constexpr engine::Vector3 kShadowOffset{0.05f, -0.05f, 0};
constexpr engine::Color kShadowColor{0.05f, 0.05f, 0.08f, 0.85f};
// The battle's card row along the bottom of the screen, one card a party place.
constexpr int kCardCount = 6;
constexpr int kCardStars = 5;
constexpr float kCardsLeft = 115;
// Cards stand at x 115, 285, 455, 625, 795 and 965; the step of 170 less the card width of 150
// leaves a gap of 20 between neighbours.
constexpr float kCardStep = 170;
constexpr float kCardsY = 130;
constexpr engine::Vector2 kCardSize{150, 210};
// Half the width the battle camera shows, and a margin so a block is added before its gap can be seen.
constexpr float kViewHalfWidth = 5.4f;
constexpr float kViewMargin = 0.6f;

// Sets what the parts of a damage number have in common: bold type and one sorting order. Callers
// that need another order, as the shadow does, change it afterwards.
engine::TextMesh* numberText(engine::Transform* parent, const std::string& name, engine::TextAnchor anchor, int size,
                             engine::Color color) {
    engine::GameObject* go = engine::GameObject::create(name, parent);
    auto* text = go->addComponent<engine::TextMesh>();
    text->setFontSize(size);
    text->setAnchor(anchor);
    text->setColor(color);
    text->setFontStyle(engine::FontStyle::Bold);
    text->setSortingOrder(kNumberOrder);
    return text;
}

// Both kinds have the same four texts, so the code that shows a number can treat them alike; a
// critical one differs by larger digits (6 against 4), a gold colour and a visible word on its
// right.
engine::GameObject* buildNumber(bool critical) {
    engine::GameObject* go = engine::GameObject::create(critical ? "CriticalDamage" : "Damage");
    auto* number = go->addComponent<DamageNumber>();
    const engine::Color main = critical ? engine::Color{1, 0.78f, 0.16f, 1} : engine::Color::white();
    number->textShadow = numberText(go->transform(), "Shadow", engine::TextAnchor::MiddleCenter, critical ? 6 : 4, kShadowColor);
    number->textShadow->transform()->setLocalPosition(kShadowOffset);
    // numberText() gave the shadow the digits' own order; one step lower keeps it from covering
    // them.
    number->textShadow->setSortingOrder(kNumberOrder - 1);
    number->textNumber = numberText(go->transform(), "Number", engine::TextAnchor::MiddleCenter, critical ? 6 : 4, main);
    number->textLeft = numberText(go->transform(), "Left", engine::TextAnchor::MiddleRight, 3, main);
    number->textRight = numberText(go->transform(), "Right", engine::TextAnchor::MiddleLeft, 3, main);
    // The left text starts switched off in both kinds, the right one only in the normal kind,
    // where its text is empty as well.
    number->textLeft->setEnabled(false);
    number->textRight->setText(critical ? engine::Texts::get("battle.damage.critical") : "");
    number->textRight->setEnabled(critical);
    return go;
}

// One row of the backdrop. The width is the distance between a block's two edges; the scale is
// applied only to layers drawn as two pictures, so the near strip's 1.0 is not read.
struct Layer {
    const char* picture;
    float width;
    float y;
    float scale;
    int order;
};

// Far hills, trees in the middle, the ground strip in front; each block holds its picture twice.
constexpr Layer kLayers[] = {
    {"far", 8, 1.2f, 3.0f, -300},
    {"middle", 6, -1.6f, 2.0f, -250},
    {"near", 12, -3.4f, 1.0f, -150},
};

// Builds one block of the given layer around its own centre. The two edge objects mark where it
// ends, and the drawn part depends on the layer's width: one wide strip, or two copies of the
// picture.
engine::GameObject* buildBlock(int map, std::size_t layer) {
    const Layer& l = kLayers[layer];
    engine::GameObject* go = engine::GameObject::create("Block");
    go->transform()->setLocalPosition({0, l.y, 0});
    auto* block = go->addComponent<BattlegroundBlock>();
    engine::GameObject* left = engine::GameObject::create("EdgeLeft", go->transform());
    // Half the width to each side: the far layer, 8 wide, has its edges at -4 and 4.
    left->transform()->setLocalPosition({-l.width / 2, 0, 0});
    engine::GameObject* right = engine::GameObject::create("EdgeRight", go->transform());
    right->transform()->setLocalPosition({l.width / 2, 0, 0});
    block->edgeLeft = left->transform();
    block->edgeRight = right->transform();
    const std::string path = "battle/backdrops/" + std::to_string(map) + "/" + l.picture;
    std::shared_ptr<engine::Sprite> sprite = engine::Resources::load<engine::Sprite>(path);
    // A map whose picture can't be loaded still gets a block with the right edges, drawn with a
    // placeholder.
    if (!sprite) sprite = engine::Sprite::placeholder(path, {128, 128});
    // Of the three layers only the near one, 12 wide, takes this branch. The test is on the width,
    // so widening another layer to 12 would turn it into a single strip of height 4 too.
    if (l.width >= 12) {
        auto* ground = go->addComponent<engine::SpriteRenderer>();
        ground->setSprite(sprite);
        ground->setDrawMode(engine::SpriteDrawMode::Sliced);
        ground->setSize({l.width, 4});
        ground->setSortingOrder(l.order);
        return go;
    }
    // A quarter of the width to each side spaces the pictures evenly across blocks laid edge to
    // edge. For the far layer they stand at -2 and 2, and the next block's first one at 8 - 2 = 6,
    // again 4 further on.
    for (float x : {-l.width / 4, l.width / 4}) {
        engine::GameObject* drawn = engine::GameObject::create("Picture", go->transform());
        drawn->transform()->setLocalPosition({x, 0, 0});
        // The scale goes on the picture's own object and not on the block, whose edges would
        // otherwise move apart with it.
        drawn->transform()->setLocalScale({l.scale, l.scale, 1});
        auto* renderer = drawn->addComponent<engine::SpriteRenderer>();
        renderer->setSprite(sprite);
        renderer->setSortingOrder(l.order);
    }
    return go;
}

// Makes one left and right pair for each layer, in the order of kLayers, the same order in which
// buildDirector() lists the blocks. A layer added to kLayers gets its pair here without further
// change.
engine::GameObject* buildViewports() {
    engine::GameObject* go = engine::GameObject::create("MapDynamic");
    auto* dynamic = go->addComponent<BattlegroundDynamic>();
    for (std::size_t i = 0; i < std::size(kLayers); ++i) {
        engine::GameObject* left = engine::GameObject::create("ViewportLeft", go->transform());
        // The view's half width plus the margin: 5.4 + 0.6 puts the pair at -6 and 6, a little
        // outside what the camera shows.
        left->transform()->setLocalPosition({-kViewHalfWidth - kViewMargin, 0, 0});
        engine::GameObject* right = engine::GameObject::create("ViewportRight", go->transform());
        right->transform()->setLocalPosition({kViewHalfWidth + kViewMargin, 0, 0});
        dynamic->listViewports.push_back({left->transform(), right->transform()});
    }
    return go;
}

// The one place that forms a block's name, for instance "2-0" for the far layer of map 2.
// Registration and buildDirector() both call it, so the name stored and the name looked up can't
// drift apart.
std::string blockPath(int map, std::size_t layer) {
    return ResourcePaths::join(kBlocks, std::to_string(map) + "-" + std::to_string(layer));
}

// Collects the map's block prefabs by path instead of building them, so the blocks and the
// viewports must be registered by the time this runs. Index i in listPrefabBlock is layer i of
// kLayers.
engine::GameObject* buildDirector(int map) {
    engine::GameObject* go = engine::GameObject::create("BattlegroundDirector");
    auto* director = go->addComponent<BattlegroundDirector>();
    director->scaler = engine::GameObject::create("Scaler", go->transform())->transform();
    for (std::size_t i = 0; i < std::size(kLayers); ++i)
        director->listPrefabBlock.push_back(ResourcePaths::loadResource<BattlegroundBlock>(blockPath(map, i)));
    director->prefabMapDynamic = ResourcePaths::loadResource<BattlegroundDynamic>(kViewports);
    return go;
}

// A flying icon: the object hops through its first child, whose child holds the picture.
engine::GameObject* flyingIcon(const std::string& picture) {
    // The Jump child and its picture are in place before the component is added and reset() is
    // called. Jump has to remain the first child.
    engine::GameObject* go = engine::GameObject::createUi("Icon");
    go->rectTransform()->setSizeDelta({72, 72});
    engine::GameObject* jump = uiChild("Jump", go->transform(), {72, 72}, {0, 0});
    pictureBox("Picture", jump->transform(), {72, 72}, {0, 0}, picture);
    go->addComponent<ItemCurveTransition>()->reset();
    return go;
}

// Builds a counter with its icon, its value text and a pool of flying icons. Any type can be the
// Counter if it has the fields textValue, iconPoint and poolerIct; the pointers are filled in
// after the component is added, so it must not use them while being added.
template <class Counter>
Counter* runCounter(engine::Transform* hud, const std::string& name, const std::string& picture, engine::Vector2 at) {
    engine::GameObject* go = uiChild(name, hud, {300, 80}, at);
    engine::Image* icon = pictureBox("Icon", go->transform(), {72, 72}, {-110, 0}, picture);
    engine::GameObject* value = label("Value", go->transform(), "", {50, 0}, 44);
    value->rectTransform()->setSizeDelta({220, 80});
    engine::GameObject* pool = uiChild("IconPool", go->transform(), {72, 72}, {0, -400});
    auto* pooler = pool->addComponent<ObjectPooler>();
    // The picture's path is captured by copy, because the pool may call this long after the
    // caller's string is gone.
    pooler->objectTemplate = [picture] { return flyingIcon(picture); };
    pooler->initSize = 0;
    auto* counter = go->addComponent<Counter>();
    counter->textValue = value->getComponent<engine::Text>();
    counter->iconPoint = icon->transform();
    counter->poolerIct = pooler;
    return counter;
}

// Starts the bar at 1 without telling listeners, so building a card doesn't look like a change of
// health or cooldown.
engine::Slider* cardBar(engine::Transform* parent, const std::string& name, float y, engine::Color color) {
    engine::GameObject* go = uiChild(name, parent, {140, 14}, {0, y});
    engine::Slider* slider = addValueBar(go, {0.08f, 0.08f, 0.1f, 0.85f}, color);
    slider->setValueWithoutNotify(1);
    return slider;
}

// Builds the card for one party place, with the index deciding its name and its x. The frame
// picture sits on the card's root; the other parts are children placed relative to it, and the
// empty picture paths and texts are there to be filled later.
ILvHeroCardBattle* battleCard(engine::Transform* parent, int index) {
    engine::GameObject* go = uiBox(parent, "HeroCardBattle" + std::to_string(index), {kCardsLeft + kCardStep * index, kCardsY}, kCardSize);
    auto* card = go->addComponent<ILvHeroCardBattle>();
    card->frame = addPanelImage(go, "ui/panels/frame", {0.2f, 0.2f, 0.26f, 0.9f});
    card->preview = pictureBox("Preview", go->transform(), {110, 110}, {0, 20}, "");
    card->elemental = pictureBox("Elemental", go->transform(), {36, 36}, {-52, 72}, "");
    card->profession = pictureBox("Profession", go->transform(), {36, 36}, {52, 72}, "");
    engine::GameObject* power = uiChild("Power", go->transform(), {140, 30}, {0, -50});
    card->power = power;
    card->textPower = addText(power, "", 24);
    card->hp = cardBar(go->transform(), "Hp", -72, {0.3f, 0.85f, 0.35f, 1});
    card->cd = cardBar(go->transform(), "Cd", -88, {0.35f, 0.65f, 1, 1});
    // Five stars of width 22 at a step of 22 stand side by side at x -44, -22, 0, 22 and 44, which
    // centres the row on the card.
    for (int i = 0; i < kCardStars; ++i)
        card->listStar.push_back(pictureBox("Star" + std::to_string(i), go->transform(), {22, 22}, {-44.0f + 22 * i, 94}, "ui/inventory/Star"));
    engine::GameObject* black = panel("Black", go->transform(), {0, 0, 0, 0.6f});
    // The dark cover starts switched off, so a card that becomes active shows its hero uncovered.
    black->setActive(false);
    card->black = black;
    // Hidden until the battle deals it a hero: a battle scene with no fight shows no empty cards.
    go->setActive(false);
    return card;
}

// The run's feedback effects: a spark where a blow lands, a burst where a unit falls.
struct Burst {
    const char* picture;
    float lifetime;
    float from;
    float to;
    int initSize;
};
constexpr Burst kHitSpark{"battle/effects/Hit", 0.25f, 0.5f, 1.1f, 8};
constexpr Burst kDieBurst{"battle/effects/Die", 0.6f, 0.6f, 1.6f, 4};
constexpr Burst kDieBossBurst{"battle/effects/DieBoss", 0.9f, 1.0f, 3.0f, 1};
constexpr int kEffectOrder = 380;

// The component gets the renderer on its own object, so each pooled effect can be driven without
// looking up anything else.
engine::GameObject* buildBurst(const Burst& b) {
    engine::GameObject* go = engine::GameObject::create("Fx");
    auto* renderer = go->addComponent<engine::SpriteRenderer>();
    renderer->setSprite(engine::Resources::load<engine::Sprite>(b.picture));
    renderer->setSortingOrder(kEffectOrder);
    auto* fx = go->addComponent<FxAutoReturn>();
    fx->lifetime = b.lifetime;
    fx->startScale = b.from;
    fx->endScale = b.to;
    fx->sprite = renderer;
    return go;
}

// Makes a pool object under the given parent. buildBattleFeedback() passes a parent that is still
// inactive, so the pool waits along with the component that will use it.
ObjectPooler* burstPool(engine::Transform* parent, const std::string& name, const Burst& b) {
    engine::GameObject* go = engine::GameObject::create(name, parent);
    auto* pooler = go->addComponent<ObjectPoolerInactive>();
    // The lambda keeps a reference to the burst and outlives this call, so b must be one of the
    // constants above or something that lives as long as they do. A temporary passed here would
    // leave the reference dangling.
    pooler->objectTemplate = [&b] { return buildBurst(b); };
    pooler->initSize = b.initSize;
    return pooler;
}

// A reward card: the object grows in place, its Move child travels, Move's Jump child hops and holds the face.
template <class Effect>
Effect* rewardCard(engine::Transform* canvas, const std::string& name, engine::Transform*& face) {
    // Lays out the nested objects and returns the effect; the innermost object comes back through
    // face, for the caller to hang the visible parts on. Since growth, travel and hop each have
    // their own transform, they can run at once without overwriting each other.
    engine::GameObject* go = uiChild(name, canvas, kCardSize, {0, 0});
    engine::GameObject* move = uiChild("Move", go->transform(), kCardSize, {0, 0});
    engine::GameObject* jump = uiChild("Jump", move->transform(), kCardSize, {0, 0});
    face = jump->transform();
    // Switched off before the effect is added, so that the component does not start running until
    // something activates the card, by which time move and jump are set.
    go->setActive(false);
    auto* effect = go->addComponent<Effect>();
    effect->move = move->transform();
    effect->jump = jump->transform();
    return effect;
}

// The same row as on a battle card, at x -44 to 44 in steps of 22, but hung on the moving face so
// that the stars travel with it.
std::vector<engine::Image*> rewardStars(engine::Transform* face) {
    std::vector<engine::Image*> stars;
    for (int i = 0; i < kCardStars; ++i)
        stars.push_back(pictureBox("Star" + std::to_string(i), face, {22, 22}, {-44.0f + 22 * i, 94}, "ui/inventory/Star"));
    return stars;
}

// The label is 10 narrower than the card, 150 - 10 = 140, which leaves 5 free on each side when it
// is centred.
engine::Text* cardLabel(engine::Transform* face, const std::string& name, float y, int size) {
    engine::GameObject* go = label(name, face, "", {0, y}, size);
    go->rectTransform()->setSizeDelta({kCardSize.x - 10, 40});
    return go->getComponent<engine::Text>();
}

}  // namespace

// Builds the three reward cards on one canvas and hands them to the given component at the end.
// They share the face variable: every rewardCard() call overwrites it, so all parts of one card
// have to be added before the next card is begun.
void buildRewardEffects(MetaShowVfxReward* rewards) {
    engine::GameObject* canvas = screenCanvas("RewardEffects", 80);
    engine::Transform* face = nullptr;
    auto* hero = rewardCard<VfxHeroCard>(canvas->transform(), "VfxHeroCard", face);
    hero->imageFrame = addPanelImage(face->gameObject(), "ui/panels/frame", {0.2f, 0.2f, 0.26f, 0.95f});
    hero->icon = pictureBox("Icon", face, {110, 110}, {0, 20}, "");
    hero->elemental = pictureBox("Elemental", face, {36, 36}, {-52, 72}, "");
    hero->profession = pictureBox("Profession", face, {36, 36}, {52, 72}, "");
    hero->textName = cardLabel(face, "Name", -60, 22);
    hero->listStar = rewardStars(face);
    auto* magic = rewardCard<VfxMagicCard>(canvas->transform(), "VfxMagicCard", face);
    magic->imageFrame = addPanelImage(face->gameObject(), "ui/panels/frame", {0.2f, 0.2f, 0.26f, 0.95f});
    magic->icon = pictureBox("Icon", face, {100, 100}, {0, 30}, "");
    magic->textName = cardLabel(face, "Name", -35, 22);
    magic->textContent = cardLabel(face, "Content", -75, 16);
    magic->listStar = rewardStars(face);
    auto* bonus = rewardCard<VfxBonusCard>(canvas->transform(), "VfxBonusCard", face);
    // The bonus card has no field set for its frame and no row of stars; the frame picture is only
    // drawn.
    addPanelImage(face->gameObject(), "ui/panels/frame", {0.2f, 0.2f, 0.26f, 0.95f});
    bonus->icon = pictureBox("Icon", face, {100, 100}, {0, 30}, "");
    bonus->textName = cardLabel(face, "Name", -35, 22);
    bonus->textDescription = cardLabel(face, "Description", -75, 16);
    rewards->heroCard = hero;
    rewards->magicCard = magic;
    rewards->bonusCard = bonus;
}

// The row fills its parent, so the cards' positions are measured against the whole canvas. Cards
// are pushed in the order of their index, which makes the list position the party place.
engine::GameObject* buildBattleCards(engine::Transform* canvas) {
    engine::GameObject* go = engine::GameObject::createUi("UiBattleCard", canvas);
    go->rectTransform()->stretchToParent();
    auto* row = go->addComponent<UiBattleCard>();
    for (int i = 0; i < kCardCount; ++i) row->listHeroCardBattle.push_back(battleCard(go->transform(), i));
    return go;
}

// Places the run's counters on the given hud: coins and diamonds on the left through the shared
// runCounter(), party size and power on the right as plain labels that carry their own component.
void buildRunCounters(engine::Transform* hud) {
    auto* coins = runCounter<UiIngameCoin>(hud, "UiIngameCoin", "icons/currencies/Gold", {-360, 880});
    // The click listener holds a Ref and not the pointer, so a click that arrives once the counter
    // is gone does nothing.
    engine::Ref<UiIngameCoin> self(coins);
    coins->gameObject()->addComponent<engine::Button>()->onClick.addListener([self] {
        if (UiIngameCoin* c = self.get()) c->onClick();
    });
    runCounter<UiInGameDiamond>(hud, "UiInGameDiamond", "icons/currencies/Diamond", {-360, 790});
    engine::GameObject* count = label("UiHeroCount", hud, "", {360, 790}, 40);
    count->rectTransform()->setSizeDelta({300, 70});
    count->addComponent<UiHeroCount>()->textHeroCount = count->getComponent<engine::Text>();
    // The party's power, named by its caption: the counter's own text is the number alone.
    engine::GameObject* caption = label("CaptionAtkPower", hud, text("hud.power"), {290, 720}, 30);
    caption->rectTransform()->setSizeDelta({160, 60});
    caption->getComponent<engine::Text>()->setAlignment(engine::TextAnchor::MiddleRight);
    // Centred on their positions, the caption spans x 210 to 370 and the number 380 to 540. With
    // the caption aligned right and the number aligned left, the two read as one line with a gap
    // of 10, however long the number grows.
    engine::GameObject* power = label("UiAtkPower", hud, "", {460, 720}, 36);
    power->rectTransform()->setSizeDelta({160, 60});
    power->getComponent<engine::Text>()->setAlignment(engine::TextAnchor::MiddleLeft);
    power->addComponent<UiAtkPower>()->testPower = power->getComponent<engine::Text>();
}

// Stores builders under their paths and builds nothing yet. It has to run before
// buildBattlePresentation(), which loads the damage numbers by these paths, and after the design
// data is there, because the maps are read from its stages.
void registerBattlePresentationTemplates() {
    engine::Templates::add(kNormalNumber, [] { return buildNumber(false); });
    engine::Templates::add(kCriticalNumber, [] { return buildNumber(true); });
    // Maps 1 to 4 are registered whatever the stages say, and the set drops repeats. Rounds on
    // maps 2, 2 and 7 give 1, 2, 3, 4 and 7: five maps with three blocks and a director each, 20
    // templates besides the viewports and the two numbers.
    std::set<int> maps{1, 2, 3, 4};
    for (const StageEntry& stage : PersistenceAsset::instance().listStage)
        for (const RoundAsset& round : stage.asset.listRoundAsset) maps.insert(round.idBattleMap);
    engine::Templates::add(kViewports, buildViewports);
    for (int map : maps) {
        // map and i are captured by value, since the builders run after both loops have ended.
        for (std::size_t i = 0; i < std::size(kLayers); ++i)
            engine::Templates::add(blockPath(map, i), [map, i] { return buildBlock(map, i); });
        engine::Templates::add(ResourcePaths::join(ResourcePaths::kBattlegroundDirectors, std::to_string(map)),
                               [map] { return buildDirector(map); });
    }
}

// Puts the follow component on the camera it is given, so the camera must exist first; the other
// parts get objects of their own. The feedback effects are added last by buildBattleFeedback().
void buildBattlePresentation(engine::Camera* camera) {
    camera->gameObject()->addComponent<BattleCameraController>();
    engine::GameObject::create("MetaBattleground")->addComponent<MetaBattleground>();
    auto* numbers = engine::GameObject::create("DamageNumberDirector")->addComponent<DamageNumberDirector>();
    numbers->normalDamagePrefab = ResourcePaths::loadResource<DamageNumber>(kNormalNumber);
    numbers->criticalDamagePrefab = ResourcePaths::loadResource<DamageNumber>(kCriticalNumber);
    // Colours are given for these eight effects only; an effect type not listed has no entry in
    // the table.
    numbers->efectColor = {
        {EffectType::Poison, {0.55f, 0.9f, 0.25f, 1}}, {EffectType::Burn, {1, 0.5f, 0.15f, 1}},
        {EffectType::Bleed, {0.9f, 0.1f, 0.2f, 1}},    {EffectType::Stun, {1, 0.9f, 0.3f, 1}},
        {EffectType::Frozen, {0.5f, 0.85f, 1, 1}},     {EffectType::Paralyze, {0.8f, 0.6f, 1, 1}},
        {EffectType::AtkBuff, {1, 0.45f, 0.35f, 1}},   {EffectType::AtkSpeedBuff, {1, 0.8f, 0.4f, 1}},
    };
    buildBattleFeedback();
}

// Builds the death and hit effects under one object. Both halves follow the same order: switch the
// object off, add the component and its pools, then switch it on.
void buildBattleFeedback() {
    engine::GameObject* effects = engine::GameObject::create("BattleFeedback");
    engine::GameObject* die = engine::GameObject::create("MetaFxDie", effects->transform());
    // While the object is inactive, MetaFxDie and the pools beneath it do not start. Without this
    // the component could start before its two poolers are assigned.
    die->setActive(false);
    auto* bursts = die->addComponent<MetaFxDie>();
    bursts->diePoolerN = burstPool(die->transform(), "DiePoolerN", kDieBurst);
    bursts->diePoolerBoss = burstPool(die->transform(), "DiePoolerBoss", kDieBossBurst);
    die->setActive(true);
    engine::GameObject* hit = engine::GameObject::create("PoolerHit", effects->transform());
    hit->setActive(false);
    hit->addComponent<PoolerHit>()->pooler = burstPool(hit->transform(), "HitPooler", kHitSpark);
    // Only now may PoolerHit start, with its pool already set.
    hit->setActive(true);
}

// Builds the run's notices on one canvas: the frame for health changes, the panel for the dice
// turn and the round banner. The components that drive them are given their parts here, after the
// parts are made.
void buildRunFeedback() {
    engine::GameObject* canvas = screenCanvas("RunFeedbackCanvas", 90);
    engine::GameObject* frame = engine::GameObject::createUi("FrameChangeHp", canvas->transform());
    frame->rectTransform()->stretchToParent();
    engine::Image* image = addPanelImage(frame, "ui/frames/ChangeHp", {1, 1, 1, 1});
    // The frame covers the whole canvas, so it must let clicks through to what lies under it; the
    // panel and the banner's frame below do the same.
    image->setRaycastTarget(false);
    frame->setActive(false);
    // The component sits on an object of its own and not on the frame, which was just switched off
    // and would keep it from running.
    engine::GameObject::create("MetaChangeHp", canvas->transform())->addComponent<MetaChangeHp>()->frameChangeHp = image;
    // Inside the board's ring, just under its top row: clear of every tile and of the token wherever it stands.
    engine::GameObject* notice = uiChild("PanelNotifyTurnRollDice", canvas->transform(), {540, 90}, {0, 214});
    addPanelImage(notice, "ui/panels/panel", {0.1f, 0.1f, 0.14f, 0.9f})->setRaycastTarget(false);
    engine::GameObject* text = label("Text", notice->transform(), "", {0, 0}, 36);
    text->rectTransform()->setSizeDelta({500, 80});
    notice->addComponent<PanelNotifyTurnRollDice>()->textNotification = text->getComponent<engine::Text>();
    engine::GameObject::create("MetaNotifyTurnRollDice", canvas->transform())->addComponent<MetaNotifyTurnRollDice>();
    // The round banner's parts rest off screen, the frame to the left and the title to the right.
    engine::GameObject* banner = uiChild("UiTitleGamePlay", canvas->transform(), {900, 160}, {0, 450});
    // The frame's offset is the negative of the title's, so both rest equally far from the
    // banner's centre. Taking it from UiTitleGamePlay keeps the rest positions in step with the
    // class that moves them.
    engine::GameObject* bannerFrame = uiChild("Frame", banner->transform(), {900, 140}, {-UiTitleGamePlay::kOffset, 0});
    engine::Image* frameImage = addPanelImage(bannerFrame, "ui/panels/panel", {0.1f, 0.1f, 0.14f, 0.9f});
    frameImage->setRaycastTarget(false);
    engine::GameObject* bannerTitle = label("Title", banner->transform(), "", {UiTitleGamePlay::kOffset, 0}, 64);
    bannerTitle->rectTransform()->setSizeDelta({860, 120});
    auto* roundTitle = banner->addComponent<UiTitleGamePlay>();
    roundTitle->title = bannerTitle->getComponent<engine::Text>();
    roundTitle->frame = frameImage;
}

}  // namespace game::scenekit
