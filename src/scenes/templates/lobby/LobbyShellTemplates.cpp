/*
 * Builds the lobby's main screen as a tree of UI objects: five pages side by side in a horizontal
 * pager, with a bar of page buttons along the bottom. buildLobbyShell loads the resource holder,
 * runs one builder per page and hands the resulting views to LobbyMainPanel. The builders create
 * objects, attach components and fill their public fields; button callbacks reach those components
 * later through an engine::Ref that they check first. Page order is shared between the name and
 * icon tables, the text keys, pageViews and the bar. The stage list popup and five scenes that
 * open the lobby at a chosen page are registered separately.
 */
#include "src/scenes/templates/lobby/LobbyDailyTemplates.h"
#include "src/scenes/templates/lobby/LobbyProgressTemplates.h"
#include "src/scenes/templates/lobby/LobbyShellTemplates.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/data/keys/SaveKeys.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/lobby/collections/ILvLobbyHero.h"
#include "src/lobby/collections/UiListRelic.h"
#include "src/lobby/progression/UiLobbySelectedHero.h"
#include "src/lobby/shell/ButtonHeroTab.h"
#include "src/lobby/shell/ButtonPlay.h"
#include "src/lobby/shell/LobbyMainPanel.h"
#include "src/lobby/shell/LobbyPageScrollbarItem.h"
#include "src/lobby/shell/LobbyResourceHolder.h"
#include "src/lobby/shell/PageHero.h"
#include "src/lobby/shell/PageHeroSubHero.h"
#include "src/lobby/shell/PageShop.h"
#include "src/lobby/shell/PageTalent.h"
#include "src/lobby/shell/IslandWaterTiling.h"
#include "src/lobby/shell/PageWorld.h"
#include "src/lobby/shop/UiLobbyListItemShop.h"
#include "src/lobby/summoning/PanelSummonHero.h"
#include "src/lobby/talents/UiListTalent.h"
#include "src/data/stages/StageHelper.h"
#include "src/startup/InitScript.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/lobby/shell/PopupListStage.h"
#include "src/lobby/shell/UiLobbyListStage.h"
#include "src/scenes/templates/lobby/LobbyDailyTemplates.h"
#include "src/scenes/templates/lobby/LobbyHeroTemplates.h"
#include "src/scenes/SceneKit.h"
#include "src/scenes/templates/shop/ShopPage.h"

namespace game::scenekit {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;

constexpr engine::Color kPageColor{0.10f, 0.16f, 0.24f, 1};
constexpr engine::Color kBarColor{0.05f, 0.06f, 0.09f, 0.95f};
constexpr engine::Color kCardColor{0.20f, 0.26f, 0.38f, 1};
// Height of the page bar. The bar, its buttons and pageScroll follow this value, but offsets
// written as plain numbers, such as the hero grid's -280 and the relic list's -235, do not and
// have to be adjusted by hand.
constexpr float kBarHeight = 200;
// The collection bar across the top of every page.
constexpr float kTopRowHeight = 180;
// Indexed by the LobbyMainPanel page constants, in step with kPageIcons, the text keys
// lobby.shell.page.N and the order of pageViews in buildLobbyShell. Reordering one without the
// others pairs a page with another page's icon, label or button.
const char* const kPageNames[] = {"PageShop", "PageHero", "PageWorld", "PageTalent", "PageDungeon"};
const char* const kPageIcons[] = {"lobby/pages/Shop", "lobby/pages/Hero", "lobby/pages/World", "lobby/pages/Talent",
                                  "lobby/pages/Dungeon"};

// Labels take no raycasts, so a press on the words reaches the button or scroll view behind them.
// Fields that a component fills at run time are created with the empty default content.
engine::Text* textAt(Transform* parent, const std::string& name, Vector2 position, Vector2 size, int fontSize, const std::string& content = {}) {
    GameObject* go = uiChild(name, parent, size, position);
    engine::Text* t = addText(go, content, fontSize);
    t->setRaycastTarget(false);
    return t;
}

// The callable is moved into the button's listener and outlives this call, so callers capture an
// engine::Ref by value, not a raw pointer or a reference to a local.
template <class F>
engine::Button* button(Transform* parent, const std::string& name, const std::string& caption, Vector2 position, Vector2 size,
                       engine::Color color, F onClick) {
    engine::Button* b = textButton(name, parent, caption, position, size, color);
    b->onClick.addListener(std::move(onClick));
    return b;
}

// Creates the two holders for an ItemNode's states and returns them through the reference
// parameters, so that the caller can fill them. The caller decides what each state means; the
// order of the last two arguments is what ties the content to positive or negative.
ItemNode* twoStates(Transform* parent, const std::string& name, GameObject*& positive, GameObject*& negative) {
    // The holder and both states have no size and no offset, so a child placed in either uses the
    // same coordinates as a direct child of parent.
    GameObject* holder = uiChild(name, parent, {0, 0}, {0, 0});
    positive = uiChild("Positive", holder->transform(), {0, 0}, {0, 0});
    negative = uiChild("Negative", holder->transform(), {0, 0}, {0, 0});
    auto* node = holder->addComponent<ItemNode>();
    node->itemPositive = positive;
    node->itemNegative = negative;
    return node;
}

// A page cell of the pager's row, as wide as the screen.
GameObject* pageCell(Transform* content, int index, bool titled = true) {
    GameObject* go = GameObject::createUi(kPageNames[index], content);
    engine::RectTransform* rect = go->rectTransform();
    rect->setAnchorMin({0, 0.5f});
    rect->setAnchorMax({0, 0.5f});
    rect->setSizeDelta(kDesignResolution);
    // The cell is anchored to the row's left edge, so its centre lies half a width beyond index
    // whole widths. With a width of 1080, index 0 is centred at 540 and index 2 at 2700.
    rect->setAnchoredPosition({LobbyMainPanel::DESIGN_WIDTH * (static_cast<float>(index) + 0.5f), 0});
    addFlatImage(go, kPageColor)->setRaycastTarget(false);
    if (titled) textAt(go->transform(), "Title", {0, 720}, {800, 90}, 56, text("lobby.shell.page." + std::to_string(index)));
    return go;
}

// A vertical scroll view between the page bar and the profile row; returns its content, top-anchored and
// height tall.
Transform* pageScroll(Transform* page, float height) {
    // On a 1920-high screen this leaves 1540, from -760 at the top of the page bar to 780 at the
    // bottom of the top row. The middle of that span is 10, which is the offset (200 - 180) / 2
    // used for the view.
    const float visible = kDesignResolution.y - kBarHeight - kTopRowHeight;
    GameObject* view = uiChild("Scroll", page, {kDesignResolution.x, visible}, {0, (kBarHeight - kTopRowHeight) / 2});
    engine::RectTransform* rect = verticalScroll(view);
    rect->setSizeDelta({0, height});
    return rect;
}

// The shop's own page with the summon panel under it, in one scroll.
LobbyPageView* shopPage(Transform* content) {
    GameObject* go = pageCell(content, LobbyMainPanel::PAGE_SHOP_INDEX, false);
    auto* page = go->addComponent<PageShop>();
    constexpr float kSummonHeight = 800;
    const float height = kDesignResolution.y + kShopChestsHeight + kSummonHeight;
    Transform* column = pageScroll(go->transform(), height);
    // Offsets in the column count from its centre, so its top edge is height / 2. The shop takes
    // the first screen, the chests follow and the summon panel ends at the bottom edge. With
    // chests 600 high, for example, height is 3320 and the three centres are at 700, -560 and
    // -1260, leaving no gap or overlap.
    GameObject* holder = uiChild("ShopHolder", column, kDesignResolution, {0, height / 2 - kDesignResolution.y / 2});
    GameObject* shop = buildShopPage(holder->transform());
    GameObject* chests = buildShopChests(column);
    chests->rectTransform()->setAnchoredPosition({0, height / 2 - kDesignResolution.y - kShopChestsHeight / 2});
    // The list component goes on the object that already carries PanelDailyShop, so getComponent
    // can find that panel beside it. If the shop has no child of this name, panelShop is left
    // unset.
    if (Transform* daily = shop->transform()->find("PanelDailyShop")) {
        auto* list = daily->gameObject()->addComponent<UiLobbyListItemShop>();
        list->panelDailyShop = daily->gameObject()->getComponent<PanelDailyShop>();
        page->panelShop = list;
    }
    // The summon template has to be registered before the shell is built. Otherwise this block is
    // skipped, panelSummon stays unset and the column keeps 800 of empty space at its end.
    if (const engine::Template* summon = engine::Templates::find(kSummonPanelTemplate)) {
        GameObject* panelSummon = engine::Object::instantiate(*summon, column);
        panelSummon->rectTransform()->setAnchoredPosition({0, kSummonHeight / 2 - height / 2});
        page->panelSummon = panelSummon->getComponent<PanelSummonHero>();
    }
    return page;
}

// The dungeons the player can enter, each opening its entry window.
LobbyPageView* dungeonPage(Transform* content) {
    GameObject* go = pageCell(content, LobbyMainPanel::PAGE_DUNGEON_INDEX);
    buildDungeonSelectors(go->transform(), {0, 400});
    // This page has no fields to wire up, so it uses the LobbyPageView base directly.
    return go->addComponent<LobbyPageView>();
}

// Makes one hero card with no parent. heroPage passes the function itself as itemTemplate, so the
// card knows no hero yet: its name is blank, and a press does nothing until the entry has a
// heroAsset.
GameObject* heroEntry() {
    GameObject* go = GameObject::createUi("LobbyHero");
    go->rectTransform()->setSizeDelta({230, 150});
    engine::Image* back = addFlatImage(go, kCardColor);
    auto* entry = go->addComponent<ILvLobbyHero>();
    entry->frame = back;
    entry->textName = textAt(go->transform(), "TextName", {0, 40}, {220, 50}, 28);
    engine::Image* lock = pictureBox("MarkerLocked", go->transform(), {56, 56}, {0, -20}, "ui/buttons/Lock");
    entry->markerLocked = lock->gameObject();
    // An owned hero's spare cards against the next level's cost; the lock takes its place while not owned.
    entry->sliderLevel = textBar(go->transform(), "SliderLevel", {0, -45}, {200, 30}, kBarBack, kBarFill);
    GameObject* alarm = uiChild("MarkerAlarm", go->transform(), {30, 30}, {95, 55});
    addFlatImage(alarm, {0.95f, 0.25f, 0.25f, 1})->setRaycastTarget(false);
    entry->markerAlarm = alarm;
    auto* press = go->addComponent<engine::Button>();
    press->setTargetGraphic(back);
    engine::Ref<ILvLobbyHero> self(entry);
    press->onClick.addListener([self] {
        ILvLobbyHero* e = self.get();
        if (!e || !e->heroAsset()) return;
        // The page takes the new selection before the entry's own handler runs. That handler still
        // runs when there is no PageHeroSubHero instance.
        if (PageHeroSubHero* page = PageHeroSubHero::instance()) page->select(*e->heroAsset());
        e->onClick();
    });
    return go;
}

// A vertical scroll view over a grid that sizes itself; returns the grid.
Transform* scrollGrid(Transform* parent, Vector2 position, Vector2 size) {
    engine::RectTransform* rect = verticalScroll(uiChild("Scroll", parent, size, position));
    auto* grid = rect->gameObject()->addComponent<engine::GridLayoutGroup>();
    grid->setCellSize({230, 150});
    grid->setSpacing({14, 14});
    grid->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    // Four cells of 230 with three gaps of 14 take 962, which fits the 1000-wide view that
    // heroPage asks for. A fifth column would need 1206.
    grid->setConstraintCount(4);
    grid->setChildAlignment(engine::TextAnchor::UpperCenter);
    // The content's height follows its rows, so the scroll range grows with the number of cards.
    // Ten cards make three rows, 3 * 150 + 2 * 14 = 478 apart from any padding.
    rect->gameObject()->addComponent<engine::ContentSizeFitter>()->setVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    return rect;
}

// Builds the card for the chosen hero and returns the figure's parent through figureHolder. The
// figure spans -470 to -170 across the card and the texts start at -120, so a larger figure or
// wider text soon closes the gap of 50.
UiLobbySelectedHero* selectedHeroPanel(Transform* parent, Transform*& figureHolder) {
    GameObject* go = uiChild("SelectedHero", parent, {1000, 420}, {0, 380});
    addFlatImage(go, kCardColor)->setRaycastTarget(false);
    auto* panel = go->addComponent<UiLobbySelectedHero>();
    figureHolder = uiChild("Figure", go->transform(), {300, 300}, {-320, 0})->transform();
    panel->textName = textAt(go->transform(), "TextName", {160, 150}, {560, 70}, 48);
    GameObject* owned = nullptr;
    GameObject* notOwned = nullptr;
    // Both captions share one position because they belong to opposite states of the node.
    panel->nodeUnlocked = twoStates(go->transform(), "NodeUnlocked", owned, notOwned);
    textAt(owned->transform(), "Owned", {160, 70}, {560, 50}, 30, text("lobby.shell.heroOwned"));
    textAt(notOwned->transform(), "NotOwned", {160, 70}, {560, 50}, 30, text("lobby.shell.heroNotOwned"));
    textAt(go->transform(), "Hint", {160, -60}, {560, 120}, 28, text("lobby.shell.heroHint"));
    return panel;
}

LobbyPageView* heroPage(Transform* content) {
    GameObject* go = pageCell(content, LobbyMainPanel::PAGE_HERO_INDEX);
    auto* page = go->addComponent<PageHero>();
    GameObject* list = uiChild("SubPageHero", go->transform(), kDesignResolution, {0, 0});
    auto* sub = list->addComponent<PageHeroSubHero>();
    sub->itemTemplate = heroEntry;
    // The second argument is a reference to the sub-page's own field, so this one call sets both
    // selectedHero and figureHolder.
    sub->selectedHero = selectedHeroPanel(list->transform(), sub->figureHolder);
    // The grid spans -710 to 150. That keeps it under the hero card, whose lower edge is 380 - 210
    // = 170, and above the page bar, whose top is at -760 on a 1920-high screen.
    sub->layoutListHero = scrollGrid(list->transform(), {0, -280}, {1000, 860});
    page->subPageHero = sub;
    GameObject* formation = uiChild("SubPageFormation", go->transform(), kDesignResolution, {0, 0});
    auto* formationLayout = formation->addComponent<PageHeroSubLayout>();
    textAt(formation->transform(), "ShellLabel", {0, 0}, {1000, 200}, 44, text("lobby.shell.comingFormation"));
    // The heroes tab is the one showing at the start. The tab callbacks below turn this object on
    // and off, so its initial state has to agree with that.
    formation->setActive(false);
    const struct {
        const char* name;
        const char* key;
        PageHeroSubLayout* layout;
        float x;
    } tabs[] = {{"TabHeroes", "lobby.shell.tabHeroes", sub, -250}, {"TabFormation", "lobby.shell.tabFormation", formationLayout, 250}};
    for (const auto& t : tabs) {
        engine::Button* b = textButton(t.name, go->transform(), text(t.key), {t.x, 640}, {460, 90}, kNeutralColor);
        auto* tab = b->gameObject()->addComponent<ButtonHeroTab>();
        tab->subLayout = t.layout;
        GameObject* on = nullptr;
        GameObject* off = nullptr;
        tab->nodeTab = twoStates(b->transform(), "NodeTab", on, off);
        GameObject* mark = uiChild("Selected", on->transform(), {460, 10}, {0, -50});
        addFlatImage(mark, {1, 0.82f, 0.29f, 1})->setRaycastTarget(false);
        engine::Ref<ButtonHeroTab> self(tab);
        engine::Ref<GameObject> formationRef(formation);
        // Worked out now and captured as a plain bool, because the tabs table is a local that no
        // longer exists when the button is pressed.
        const bool isFormation = t.layout == formationLayout;
        // ButtonHeroTab handles the tab change, while the formation object is switched here: on
        // for its own tab, off for the heroes tab. Another tab added to the table would hide the
        // formation as well.
        b->onClick.addListener([self, formationRef, isFormation] {
            if (ButtonHeroTab* tb = self.get()) tb->onClick();
            if (GameObject* f = formationRef.get()) f->setActive(isFormation);
        });
    }
    return page;
}

LobbyPageView* worldPage(Transform* content) {
    GameObject* go = pageCell(content, LobbyMainPanel::PAGE_WORLD_INDEX);
    auto* page = go->addComponent<PageWorld>();
    GameObject* card = uiChild("StageCard", go->transform(), {760, 420}, {0, 260});
    addFlatImage(card, kCardColor);
    auto* stage = card->addComponent<UiLobbyListStage>();
    stage->textNameStage = textAt(card->transform(), "TextNameStage", {0, 160}, {700, 70}, 44);
    // The water drifts under the island.
    engine::Image* water = pictureBox("IslandWater", card->transform(), {320, 120}, {0, -70}, "lobby/water/Waves");
    // Lets the wave picture fill the whole 320 by 120 strip, whatever its own proportions.
    water->setPreserveAspect(false);
    auto* tiling = water->gameObject()->addComponent<IslandWaterTiling>();
    tiling->image = water;
    tiling->offsetSpeed = {0.08f, 0};
    GameObject* island = uiChild("IslandContainer", card->transform(), {240, 240}, {0, 10});
    stage->islandContainer = island->transform();
    engine::Button* open = island->addComponent<engine::Button>();
    // An almost transparent image gives the button a surface to press across the full 240 by 240
    // area, without covering the water behind it.
    open->setTargetGraphic(addFlatImage(island, {0, 0, 0, 0.01f}));
    engine::Ref<UiLobbyListStage> stageRef(stage);
    open->onClick.addListener([stageRef] {
        if (UiLobbyListStage* s = stageRef.get()) s->onClickStageIcon();
    });
    // The level alone is a bare number: its caption right above it.
    textAt(card->transform(), "CaptionBattlePass", {-260, -118}, {200, 36}, 26)->setText(text("lobby.shell.battlePassLevel"));
    stage->textLevelBattlePass = textAt(card->transform(), "TextLevelBattlePass", {-260, -160}, {160, 60}, 36);
    GameObject* bar = uiChild("ProgressBarBattlePass", card->transform(), {420, 30}, {60, -160});
    addFlatImage(bar, {0.1f, 0.1f, 0.14f, 1})->setRaycastTarget(false);
    auto* slider = bar->addComponent<engine::Slider>();
    // The bar displays battle pass progress and must not be dragged by the player.
    slider->setInteractable(false);
    GameObject* fill = GameObject::createUi("Fill", bar->transform());
    fill->rectTransform()->stretchToParent();
    addFlatImage(fill, {1, 0.78f, 0.24f, 1})->setRaycastTarget(false);
    slider->setFillRect(fill->rectTransform());
    stage->progressBarBattlePass = slider;
    engine::Button* play = textButton("ButtonPlay", go->transform(), "", {0, -10}, {480, 150}, kAcceptColor);
    pictureBox("Icon", play->transform(), {80, 80}, {-180, 0}, "ui/buttons/Play");
    auto* playButton = play->gameObject()->addComponent<ButtonPlay>();
    engine::Ref<ButtonPlay> playRef(playButton);
    play->onClick.addListener([playRef] {
        if (ButtonPlay* p = playRef.get()) p->onClick();
    });
    // The play button is a child of the page, not of the stage card, so the card's component gets
    // it by pointer and would not find it among its own children.
    stage->buttonPlay = play;
    rewardEntrances(go->transform());
    lobbyProgressEntrances(go->transform());
    lobbyStageEntrances(go->transform(), {255, -665});
    return page;
}

// Combines the relic collection and the talent tree as two tabs. Both templates must be registered
// before this runs, since the results of find are dereferenced at once. The cell is made without a
// title because the tabs occupy the title's place at height 720.
LobbyPageView* talentPage(Transform* content) {
    // Its tabs name the page.
    GameObject* go = pageCell(content, LobbyMainPanel::PAGE_RELIC_INDEX, false);
    auto* page = go->addComponent<PageTalent>();
    GameObject* relics = engine::Object::instantiate(*engine::Templates::find(kRelicCollectionTemplate), go->transform());
    relics->setName("PanelListRelic");
    // Here the collection is a tab of the page, not a screen of its own to close.
    if (Transform* close = relics->transform()->find("ButtonClosePage")) engine::Object::destroy(close->gameObject());
    relics->rectTransform()->setLocalScale({0.86f, 0.86f, 1});
    relics->rectTransform()->setAnchoredPosition({0, -120});
    // Scaled into the page, the list would reach under the page bar; it ends above it and scrolls instead.
    if (Transform* scroll = relics->transform()->find("Scroll")) {
        // These sizes are in the collection's own units, before the 0.86 scale. With centred
        // anchors the list is 1010 * 0.86 = 868.6 high on the page and centred at -120 - 235 *
        // 0.86 = -322.1, so it ends at about -756, just above the bar's top at -760.
        scroll->gameObject()->rectTransform()->setSizeDelta({1040, 1010});
        scroll->gameObject()->rectTransform()->setAnchoredPosition({0, -235});
    }
    page->panelListRelic = relics->getComponent<UiListRelic>();
    GameObject* talents = engine::Object::instantiate(*engine::Templates::find(kTalentTreeTemplate), go->transform());
    talents->setName("PanelListTalent");
    talents->rectTransform()->setLocalScale({0.9f, 0.9f, 1});
    talents->rectTransform()->setAnchoredPosition({0, -40});
    // The button is a child of the tree and is scaled and moved with it: -700 becomes -700 * 0.9 -
    // 40 = -670 on the page, clear of the page bar.
    lobbyResearchEntrance(talents->transform(), {0, -700});
    page->panelListTalent = talents->getComponent<UiListTalent>();
    auto* tabs = go->addComponent<UiButtonTab>();
    page->uiTab = tabs;
    const char* keys[] = {"lobby.shell.tabRelics", "lobby.shell.tabTalents"};
    // The loop index is both the value given to onClickTab and the node's place in listButtonTab,
    // so 0 is relics and 1 is talents in both. The tabs land at x = -250 and x = 250.
    for (int i = 0; i < 2; ++i) {
        engine::Ref<UiButtonTab> tabRef(tabs);
        engine::Button* b = button(go->transform(), std::string("Tab") + (i == 0 ? "Relics" : "Talents"), text(keys[i]),
                                   {-250.0f + 500.0f * static_cast<float>(i), 720}, {460, 90}, kNeutralColor, [tabRef, i] {
                                       if (UiButtonTab* t = tabRef.get()) t->onClickTab(i);
                                   });
        GameObject* on = nullptr;
        GameObject* off = nullptr;
        ItemNode* node = twoStates(b->transform(), "NodeTab", on, off);
        GameObject* mark = uiChild("Selected", on->transform(), {460, 10}, {0, -50});
        addFlatImage(mark, {1, 0.82f, 0.29f, 1})->setRaycastTarget(false);
        tabs->listButtonTab.push_back(node);
    }
    return page;
}

// Builds one slot of the page bar. The button's own colour is nearly transparent, so the bar and
// the sliding hand behind it show through.
LobbyPageScrollbarItem* pageButton(Transform* bar, int index, float width) {
    // Slots are placed from the bar's centre, and 540 is half of a 1080-wide bar. With slots of
    // 216, index 0 lands at -432, index 2 at 0 and index 4 at 432. The constant does not follow
    // DESIGN_WIDTH.
    engine::Button* b = textButton("PageButton" + std::to_string(index), bar, "", {width * (static_cast<float>(index) + 0.5f) - 540, 0},
                                   {width, kBarHeight}, {0, 0, 0, 0.01f});
    auto* item = b->gameObject()->addComponent<LobbyPageScrollbarItem>();
    item->buttonClick = b;
    // The icon hangs under its own holder, so scaling the holder resizes the picture and leaves
    // the label and lock as they are.
    GameObject* icon = uiChild("Scaler", b->transform(), {100, 100}, {0, 30});
    pictureBox("Icon", icon->transform(), {100, 100}, {0, 0}, kPageIcons[index]);
    item->scaler = icon->transform();
    item->textPageLabel = textAt(b->transform(), "TextPageLabel", {0, -60}, {width, 50}, 30, text("lobby.shell.page." + std::to_string(index)));
    item->focusLabelColor = {1, 0.86f, 0.35f, 1};
    item->iconLocked = pictureBox("IconLocked", b->transform(), {56, 56}, {50, 60}, "ui/buttons/Lock")->gameObject();
    GameObject* fx = uiChild("Fx", b->transform(), {width, 8}, {0, 94});
    addFlatImage(fx, {1, 0.86f, 0.35f, 1})->setRaycastTarget(false);
    item->fx = fx;
    return item;
}

// Builds the stage list window: a sideways carousel of stage cards above one spot that shows the
// select button, the selected note or the locked text. It is registered as a template and runs
// without any lobby page at hand.
GameObject* popupListStage() {
    GameObject* go = windowFrame(std::string(PopupListStage::kTemplateName), {1040, 1100});
    auto* popup = go->addComponent<PopupListStage>();
    popup->preventCaching = true;
    Transform* t = go->transform();
    GameObject* title = uiChild("GroupTitle", t, {800, 100}, {0, 490});
    popup->groupTitle = title->transform();
    popup->textTitle = textAt(title->transform(), "TextTitle", {0, 0}, {800, 100}, 56);
    GameObject* view = uiChild("Carousel", t, {1000, 520}, {0, 80});
    // The faint image gives the carousel a surface to be dragged on, including the gaps between
    // cards.
    addFlatImage(view, {0, 0, 0, 0.01f});
    auto* carousel = view->addComponent<ScrollIntListStageCtrl>();
    carousel->setVertical(false);
    engine::RectTransform* content = GameObject::createUi("Content", view->transform())->rectTransform();
    content->setAnchorMin({0, 0.5f});
    content->setAnchorMax({0, 0.5f});
    // With the pivot and anchors on the left edge, content that gets wider grows to the right and
    // the first card stays where it is.
    content->setPivot({0, 0.5f});
    content->setSizeDelta({1000, 520});
    content->setAnchoredPosition({0, 0});
    carousel->setContent(content);
    GameObject* row = GameObject::createUi("Row", content->transform());
    popup->scrollChild = row->transform();
    popup->scrollRect = carousel;
    popup->itemTemplate = [] {
        GameObject* card = GameObject::createUi("StageInfo");
        card->rectTransform()->setSizeDelta({320, 420});
        // The card's background ignores raycasts, so a drag that begins on a card reaches the
        // carousel behind it.
        addFlatImage(card, kCardColor)->setRaycastTarget(false);
        auto* info = card->addComponent<ItemStageInfo>();
        info->islandContainer = uiChild("IslandContainer", card->transform(), {240, 240}, {0, 50})->transform();
        info->textContent = textAt(card->transform(), "TextContent", {0, -140}, {300, 60}, 32);
        info->markerLocked = pictureBox("MarkerLocked", card->transform(), {90, 90}, {0, 50}, "ui/buttons/Lock")->gameObject();
        return card;
    };
    GameObject* unlocked = nullptr;
    GameObject* locked = nullptr;
    // The nodes are nested: unlocked holds the select node, locked holds just the text. A locked
    // stage therefore hides the button and the selected note together, whatever state the inner
    // node is in, and the three can share height -300.
    popup->nodeUnlock = twoStates(t, "NodeUnlock", unlocked, locked);
    popup->textLocked = textAt(locked->transform(), "TextLocked", {0, -300}, {900, 80}, 40);
    GameObject* selectable = nullptr;
    GameObject* selected = nullptr;
    // Positive means the stage can still be selected and negative that it already is. Swapping the
    // two arguments would offer the button for the current stage.
    popup->nodeSelect = twoStates(unlocked->transform(), "NodeSelect", selectable, selected);
    engine::Ref<PopupListStage> self(popup);
    button(selectable->transform(), "ButtonSelect", text("lobby.world.select"), {0, -300}, {420, 120}, kAcceptColor, [self] {
        if (PopupListStage* p = self.get()) p->onClickButtonSelect();
    });
    textAt(selected->transform(), "TextSelected", {0, -300}, {600, 80}, 40, text("lobby.world.selected"));
    button(t, "ButtonCloseListStage", text("popup.close"), {0, -460}, {300, 100}, kDeclineColor, [self] {
        if (PopupListStage* p = self.get()) p->Close();
    });
    return go;
}

}  // namespace

void registerLobbyShellTemplates() {
    // The key comes from the popup type through getPathPopup, so the template is found by the same
    // path that this helper yields elsewhere for PopupListStage.
    engine::Templates::add(ResourcePaths::getPathPopup<PopupListStage>(), popupListStage);
}

// Builds the whole shell under canvas. The relic and talent templates must already be registered,
// because talentPage instantiates them without a fallback.
void buildLobbyShell(Transform* canvas) {
    // Loaded before any page is built, so the resources are in place for components created
    // further down.
    GameObject::create("LobbyResourceHolder", canvas)->addComponent<LobbyResourceHolder>()->load();
    GameObject* root = GameObject::createUi("LobbyMainPanel", canvas);
    root->rectTransform()->stretchToParent();
    auto* panel = root->addComponent<LobbyMainPanel>();
    GameObject* view = GameObject::createUi("PageScroll", root->transform());
    view->rectTransform()->stretchToParent();
    addFlatImage(view, {0, 0, 0, 0.01f});
    auto* pager = view->addComponent<ScrollRectBase>();
    pager->setVertical(false);
    // Without inertia the row does not coast on after a drag ends.
    pager->setInertia(false);
    engine::RectTransform* content = GameObject::createUi("Content", view->transform())->rectTransform();
    content->setAnchorMin({0, 0});
    content->setAnchorMax({1, 1});
    content->setPivot({0, 0.5f});
    content->setAnchoredPosition({0, 0});
    pager->setContent(content);
    panel->scrollView = pager;
    panel->cellMatch = root->rectTransform();
    // The list order has to match the page constants, since a view's place here is its page
    // number. Braces also make the builders run from left to right, so the cells become children
    // of content in the same order.
    panel->pageViews = {shopPage(content), heroPage(content), worldPage(content), talentPage(content), dungeonPage(content)};
    // Half the bar's height up from the bottom edge: (200 - 1920) / 2 = -860, so the bar covers
    // -960 to -760. It is created after the pager and is therefore drawn over the pages.
    GameObject* bar = uiChild("PageBar", root->transform(), {LobbyMainPanel::DESIGN_WIDTH, kBarHeight}, {0, (kBarHeight - 1920) / 2});
    addFlatImage(bar, kBarColor);
    const float width = LobbyMainPanel::DESIGN_WIDTH / 5;
    // Created before the buttons so that it lies beneath their icons and labels. Offset 0 is the
    // middle slot, index 2.
    GameObject* hand = uiChild("ScrollBarHand", bar->transform(), {width, kBarHeight}, {0, 0});
    addFlatImage(hand, {0.33f, 0.45f, 0.70f, 0.6f})->setRaycastTarget(false);
    panel->scrollBarHand = hand->rectTransform();
    for (int i = 0; i < 5; ++i) panel->scrollBarItems.push_back(pageButton(bar->transform(), i, width));
}

// Registers a scene per page that opens the lobby directly on it. Each callback supplies what a
// normal start would have set up, builds the lobby and then moves the pager.
void registerLobbyShellScenes() {
    const std::pair<const char*, int> pages[] = {{"Lobby.Shop", LobbyMainPanel::PAGE_SHOP_INDEX},
                                                 {"Lobby.World", LobbyMainPanel::PAGE_WORLD_INDEX},
                                                 {"Lobby.Hero", LobbyMainPanel::PAGE_HERO_INDEX},
                                                 {"Lobby.Talent", LobbyMainPanel::PAGE_RELIC_INDEX},
                                                 {"Lobby.Dungeon", LobbyMainPanel::PAGE_DUNGEON_INDEX}};
    for (const auto& [name, index] : pages)
        engine::SceneManager::registerScene(name, [page = index](engine::Scene& scene) {
            // Both objects are created just when no instance exists, so opening a second lobby
            // scene does not duplicate them.
            if (!InitScript::instance()) GameObject::create("InitScript")->addComponent<InitScript>();
            if (!CanvasGlobal::instance()) buildCanvasGlobal();
            // Every page open, as after the fifth stage, and a name so the lobby does not ask for one.
            if (engine::PlayerPrefs::getString(std::string(SaveKeys::kUserName), "").empty())
                engine::PlayerPrefs::setString(std::string(SaveKeys::kUserName), text("lobby.viewer.name"));
            while (StageHelper::getCompleteGameCount() < 2) StageHelper::increaseCompleteGameCount();
            // The saved values are raised before buildLobby, which lets the pages read them while
            // they are being built. They go to the player's stored progress and remain after the
            // scene closes; an existing name, a game count of 2 or more and a reached number above
            // 5 are left alone.
            if (StageHelper::reachedNumber() <= 5) StageHelper::setReached(5);
            buildLobby(scene);
            // The panel is looked up when the delay ends, not captured now, so nothing happens if
            // the lobby has gone by then. The page number was copied into the callback, because
            // the pages table is gone once registration returns.
            engine::Tweens::delayedCall(1.5f, [page] {
                if (LobbyMainPanel* panel = LobbyMainPanel::instance()) panel->goToPage(page);
            });
        });
}

}  // namespace game::scenekit
