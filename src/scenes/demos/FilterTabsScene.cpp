// "FilterTabs": the hero filter tabs over a run's party, for `rollbound --scene FilterTabs` and its test.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/utils/EnumNames.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/scenes/SceneKit.h"
#include "src/lobby/collections/TabClass.h"
#include "src/lobby/collections/TabElemental.h"

namespace game::scenekit {
namespace {

constexpr engine::Vector2 kTabSize{150, 150};
// A step of 170 with tabs 150 wide leaves a gap of 20 between neighbours.
constexpr float kTabStep = 170;
// Heroes of three elements and three professions.
constexpr int kPartyHeroes[] = {1, 6, 8};

// A path with no sprite behind it gets a placeholder of the tab's size made from that path, so a
// missing picture still shows as a tab.
engine::Image* tabIcon(engine::GameObject* go, const std::string& path) {
    auto* icon = go->addComponent<engine::Image>();
    auto sprite = engine::Resources::load<engine::Sprite>(path);
    icon->setSprite(sprite ? sprite : engine::Sprite::placeholder(path, kTabSize));
    return icon;
}

// The row is exactly count steps wide and centred at x 540: six tabs take 1020 of the 1080 design
// width. A longer row would need a smaller step.
engine::GameObject* tabRow(engine::Transform* parent, const std::string& name, float y, int count) {
    engine::GameObject* row = uiBox(parent, name, {540, y}, {kTabStep * static_cast<float>(count), kTabSize.y});
    return row;
}

// Gives a tab's centre, measured from the row's lower left corner: index 0 lies at (85, 75) and
// index 5 at (935, 75), half a step inside either end of a six-tab row.
engine::Vector2 tabPlace(int index) { return {kTabStep * (static_cast<float>(index) + 0.5f), kTabSize.y / 2}; }

void buildFilterTabs(engine::Scene&) {
    engine::GameObject* canvas = screenCanvas("FilterTabsCanvas", 0);
    panel("Background", canvas->transform(), {0.12f, 0.2f, 0.3f, 1});
    label("Title", canvas->transform(), text("filterTabs.title"), {0, 700}, 64);

    engine::GameObject* runObject = engine::GameObject::create("Run");
    // The object stays inactive while its components are added and wired, and is switched on only
    // when the controller has its player and the party is filled.
    runObject->setActive(false);
    auto* player = runObject->addComponent<Player>();
    auto* run = runObject->addComponent<GcQuorl>();
    run->mainPlayer = player;
    run->hasSceneRollingDice = false;
    // An id the design data doesn't know is skipped, so the party can be shorter than this list;
    // the row below is sized by the heroes really added.
    for (int id : kPartyHeroes)
        if (const HeroAsset* hero = PersistenceAsset::instance().getHero(id)) player->addHero(hero, 1);
    runObject->setActive(true);

    // Captions are placed from the canvas's middle, rows from its lower left corner. On a height
    // of 1920 the party row at 1260 is 300 above the middle, 170 below this caption.
    label("PartyCaption", canvas->transform(), text("filterTabs.party"), {0, 470}, 44);
    engine::GameObject* party = tabRow(canvas->transform(), "Party", 1260, static_cast<int>(player->listHero.size()));
    for (std::size_t i = 0; i < player->listHero.size(); ++i) {
        const HeroAsset* hero = player->listHero[i]->heroAsset;
        engine::GameObject* go = uiBox(party->transform(), "Hero" + std::to_string(hero->id), tabPlace(static_cast<int>(i)), kTabSize);
        tabIcon(go, hero->preview);
    }

    label("ElementCaption", canvas->transform(), text("filterTabs.elements"), {0, 130}, 44);
    constexpr Elemental elements[] = {Elemental::Fire, Elemental::Water, Elemental::Electro,
                                      Elemental::Earth, Elemental::Light, Elemental::Shadow};
    // The count here and the loop's bound both have to match the array above; the same goes for
    // the five professions further down.
    engine::GameObject* elementRow = tabRow(canvas->transform(), "Elements", 860, 6);
    auto* byElement = elementRow->addComponent<TabElemental>();
    for (int i = 0; i < 6; ++i) {
        const std::string name(enumName(elements[i]));
        engine::GameObject* go = uiBox(elementRow->transform(), "Tab" + name, tabPlace(i), kTabSize);
        auto* button = go->addComponent<ButtonTabElemental>();
        button->elemental = elements[i];
        button->icon = tabIcon(go, "ui/elements/" + name);
        // The tab group gets its buttons in the order they stand on screen, left to right.
        byElement->itemElementals.push_back(button);
    }

    label("ProfessionCaption", canvas->transform(), text("filterTabs.professions"), {0, -210}, 44);
    constexpr Profession professions[] = {Profession::Vanguard, Profession::Ronin, Profession::Luminar,
                                          Profession::Arcanist, Profession::Striker};
    engine::GameObject* professionRow = tabRow(canvas->transform(), "Professions", 520, 5);
    auto* byProfession = professionRow->addComponent<TabClass>();
    for (int i = 0; i < 5; ++i) {
        const std::string name(enumName(professions[i]));
        engine::GameObject* go = uiBox(professionRow->transform(), "Tab" + name, tabPlace(i), kTabSize);
        auto* button = go->addComponent<ButtonTabClass>();
        button->profession = professions[i];
        // The enum's name is also the picture's file name, so renaming a value changes which icon
        // is loaded.
        button->icon = tabIcon(go, "ui/professions/" + name);
        byProfession->itemClass.push_back(button);
    }
    // Once the scene's objects are awake and the run controller is there to ask.
    engine::Ref<TabElemental> elementTabs(byElement);
    engine::Ref<TabClass> professionTabs(byProfession);
    // The call is linked to the canvas, and each group is looked up again through its Ref, so
    // nothing is touched that went away before the call ran.
    engine::Tweens::delayedCall(0, [elementTabs, professionTabs] {
        if (TabElemental* tabs = elementTabs.get()) tabs->updateUi();
        if (TabClass* tabs = professionTabs.get()) tabs->updateUi();
    }).setLink(canvas);
}

}  // namespace

void registerFilterTabsScene() { engine::SceneManager::registerScene("FilterTabs", buildFilterTabs); }

}  // namespace game::scenekit
