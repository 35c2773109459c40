// The lobby's hero and relic screens, built in code. Positions are canvas units from the parent's centre.
#include "src/scenes/templates/lobby/LobbyHeroTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "src/core/utils/EnumNames.h"
#include "src/lobby/collections/ButtonTabElemental.h"
#include "src/lobby/collections/ILvLobbyEquippedRelic.h"
#include "src/lobby/collections/ILvLobbyHeroCard.h"
#include "src/lobby/collections/UiTitleRelicCount.h"
#include "src/lobby/collections/ILvLobbyRelic.h"
#include "src/ui/widgets/LobbySprites.h"
#include "src/lobby/collections/PopupPrison.h"
#include "src/lobby/collections/PopupReplacingFormationHero.h"
#include "src/lobby/collections/UiListHeroCard.h"
#include "src/lobby/collections/UiListRelic.h"
#include "src/lobby/collections/UiLobbyEquippedRelic.h"
#include "src/lobby/collections/UiLobbySelectedRelic.h"
#include "src/lobby/collections/UiSlideBar.h"
#include "src/lobby/collections/UiTitleHeroCount.h"
#include "src/lobby/progression/ILvHeroEquipment.h"
#include "src/lobby/progression/ILvEquipment.h"
#include "src/lobby/progression/ILvHeroSkin.h"
#include "src/lobby/progression/PanelEquipment.h"
#include "src/lobby/progression/PanelTalents.h"
#include "src/lobby/progression/PopupHeroInfo.h"
#include "src/lobby/progression/PopupInfoNewHero.h"
#include "src/lobby/progression/PopupInfoRelic.h"
#include "src/lobby/progression/PopupForge.h"
#include "src/lobby/progression/PopupListEquipment.h"
#include "src/lobby/progression/PopupSelectHeroSkin.h"
#include "src/scenes/SceneKit.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/widgets/ButtonText.h"
#include "src/ui/widgets/SliderText.h"

namespace game::scenekit {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::Transform;
using engine::Vector2;

// Builds the object trees of the hero and relic screens, their item cells and their popups, and
// registers the builders under template paths. Small helpers make boxes, pictures, texts and
// buttons; the larger functions compose them, add the screen's component and hand it pointers to
// the children it drives. Many texts and pictures are left blank, to be filled through those
// pointers. Handlers that call back into a component hold a Ref and test it at the press, so a
// null handle makes the press do nothing. The collection bar reopens the two pages by name, and
// relic cells reach the detail panel through its instance.
constexpr Color kCardColor{0.20f, 0.23f, 0.32f, 1};
constexpr Color kDarkColor{0.10f, 0.12f, 0.17f, 1};
constexpr Color kAlarmColor{0.95f, 0.22f, 0.20f, 1};

// A box centred on pos from the parent's centre.
GameObject* box(Transform* parent, const std::string& name, Vector2 pos, Vector2 size) {
    // Anchors and pivot are left as createUi makes them, and the centre-based coordinates rely on
    // that. An object that needs other anchors, such as the collection bar's strip, is made
    // without this helper.
    GameObject* go = GameObject::createUi(name, parent);
    go->rectTransform()->setSizeDelta(size);
    go->rectTransform()->setAnchoredPosition(pos);
    return go;
}

// Without a path no sprite is loaded: the image stays blank until its owner sets one, as with hero
// portraits and element icons. The aspect is kept, so a sprite is fitted inside the box and not
// stretched; frames that must fill their box turn this off afterwards. Raycasts are off, so a
// picture laid over a button leaves the tap to the button's own background.
Image* picture(Transform* parent, const std::string& name, Vector2 pos, Vector2 size, const std::string& path = {}) {
    auto* image = box(parent, name, pos, size)->addComponent<Image>();
    if (!path.empty()) image->setSprite(LobbySprites::load(path));
    image->setPreserveAspect(true);
    image->setRaycastTarget(false);
    return image;
}

// Starts with no text: fixed captions are set by the caller straight away, and the rest is written
// later through the pointer stored in a component. Raycasts are off for the same reason as in
// picture().
Text* textAt(Transform* parent, const std::string& name, Vector2 pos, Vector2 size, int fontSize,
             engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter) {
    Text* t = addText(box(parent, name, pos, size), "", fontSize);
    t->setAlignment(anchor);
    t->setRaycastTarget(false);
    return t;
}

// Starts inactive, so no alarm shows until the component holding the pointer turns it on. A dot is
// hidden together with its parent, so the choice of parent decides when it can be seen at all.
GameObject* alarmDot(Transform* parent, Vector2 pos) {
    GameObject* dot = box(parent, "MarkerAlarm", pos, {36, 36});
    addFlatImage(dot, kAlarmColor)->setRaycastTarget(false);
    dot->setActive(false);
    return dot;
}

// The handler is moved into the button's listener list and outlives the builder's stack frame. It
// must therefore capture by value, and the callers below capture a Ref or a plain number, not a
// local by reference.
template <class F>
engine::Button* button(Transform* parent, const std::string& name, const std::string& caption, Vector2 pos, Vector2 size,
                       Color color, F onClick) {
    engine::Button* b = textButton(name, parent, caption, pos, size, color);
    b->onClick.addListener(std::move(onClick));
    return b;
}

// A ButtonText: a button whose first label is its text, greyed out while not interactable.
template <class F>
ButtonText* buttonText(Transform* parent, const std::string& name, const std::string& caption, Vector2 pos, Vector2 size,
                       Color color, F onClick) {
    // Unlike button(), this returns a ButtonText, which the owner can keep in order to change its
    // state later. The background is the target graphic and the label is a separate child
    // stretched over it; m_Text has to be set here, as nothing else in this builder links the two.
    GameObject* go = box(parent, name, pos, size);
    Image* image = addFlatImage(go, color);
    auto* b = go->addComponent<ButtonText>();
    b->setTargetGraphic(image);
    GameObject* label = GameObject::createUi(name + "Label", go->transform());
    label->rectTransform()->stretchToParent();
    b->m_Text = addText(label, caption, 40);
    b->m_Text->setRaycastTarget(false);
    b->onClick.addListener(std::move(onClick));
    return b;
}

// A thin bar with a label: the spare-card bar of hero and relic screens.
UiSliderReservedCard* cardBar(Transform* parent, Vector2 pos, Vector2 size) {
    // One object carries the bar, the SliderText and the UiSliderReservedCard, and screens keep
    // the last of these. The owner writes the count and the fill through it.
    GameObject* go = box(parent, "SliderReservedCard", pos, size);
    addValueBar(go, kBarBack, kBarFill);
    GameObject* label = GameObject::createUi("Label", go->transform());
    label->rectTransform()->stretchToParent();
    // The label's size follows the bar's height, cut to a whole number: a bar 26 high gives 26 *
    // 0.7 = 18.2, so a font of 18. A very low bar would give a font too small to read.
    addText(label, "", static_cast<int>(size.y * 0.7f))->setRaycastTarget(false);
    auto* text = go->addComponent<SliderText>();
    // Nothing hands the slider or the label to SliderText, so whatever it takes from them must
    // already be on the object when reset() runs. Keep this call after the bar and the label are
    // built.
    text->reset();
    auto* bar = go->addComponent<UiSliderReservedCard>();
    bar->sliderReservedCard = text;
    return bar;
}

// A switch between two children shown one at a time.
ItemNode* itemNode(GameObject* positive, GameObject* negative) {
    // The switch component sits on the positive child itself, so callers reach it through the
    // returned pointer and not through a common parent. Neither child is shown or hidden here:
    // both stay as built until the node is first switched. Calling this twice with the same
    // positive child would add a second switch to it.
    auto* node = positive->addComponent<ItemNode>();
    node->itemPositive = positive;
    node->itemNegative = negative;
    return node;
}

// A full-screen page with a title strip and a close button that hides it.
GameObject* page(const std::string& name, const std::string& title) {
    // The name matters beyond display: the collection bar finds a page by comparing this exact
    // string. The page is created without a parent and stretches to whichever one it is later put
    // under.
    GameObject* go = GameObject::createUi(name);
    go->rectTransform()->stretchToParent();
    addFlatImage(go, {0.09f, 0.11f, 0.16f, 1});
    // This child's name is also relied on: the relic page looks up "Title" to reuse the text for
    // its count. The title box reaches x 400 and the close button starts at 290, so the two
    // overlap, and it is textAt's disabled raycast that keeps the title from taking the button's
    // taps.
    textAt(go->transform(), "Title", {0, 880}, {800, 100}, 60)->setText(title);
    engine::Ref<GameObject> self(go);
    button(go->transform(), "ButtonClosePage", text("popup.close"), {400, 880}, {220, 100}, kDeclineColor, [self] {
        // Closing only deactivates the page. It keeps its children and their state, and the
        // collection bar can show the same object again.
        if (GameObject* g = self.get()) g->setActive(false);
    });
    return go;
}

// A vertical scroll view over a column that sizes itself; returns the column.
RectTransform* scrollColumn(Transform* parent, Vector2 pos, Vector2 size) {
    // The box is the fixed window on the page and rect is the content that moves inside it. The
    // layout group and the fitter belong on the content: on the window they would resize the
    // visible area instead.
    RectTransform* rect = verticalScroll(box(parent, "Scroll", pos, size));
    auto* column = rect->gameObject()->addComponent<engine::VerticalLayoutGroup>();
    column->setSpacing(16);
    column->setPadding({0, 0, 20, 20});
    // Height control and expansion are both off, so each child keeps its own height: a title its
    // 70 units, a grid whatever its fitter works out. The column's own fitter then takes the sum
    // with the spacing, which is what gives the scroll its length.
    column->setChildControlHeight(false);
    column->setChildForceExpandHeight(false);
    rect->gameObject()->addComponent<engine::ContentSizeFitter>()->setVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    return rect;
}

// A grid with a fixed number of columns that grows downwards with its items. With 4 columns of 230
// and gaps of 14 a row is 4 * 230 + 3 * 14 = 962 wide, inside the 1040 of the pages' scroll views.
// Nine cards of height 300 make three rows, so the fitter sets 3 * 300 + 2 * 14 = 928.
RectTransform* grid(Transform* parent, const std::string& name, Vector2 cell, int columns) {
    GameObject* go = GameObject::createUi(name, parent);
    go->rectTransform()->setSizeDelta({0, 0});
    auto* g = go->addComponent<engine::GridLayoutGroup>();
    g->setCellSize(cell);
    g->setSpacing({14, 14});
    g->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    g->setConstraintCount(columns);
    g->setChildAlignment(engine::TextAnchor::UpperCenter);
    go->addComponent<engine::ContentSizeFitter>()->setVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    return go->rectTransform();
}

// A heading line inside a scroll column. Its height of 70 holds because the column does not
// control heights. The width of 0 is no real width: it is left to the column, for which only
// height control was switched off.
void groupTitle(Transform* column, const std::string& name, const std::string& caption) {
    GameObject* go = GameObject::createUi(name, column);
    go->rectTransform()->setSizeDelta({0, 70});
    addText(go, caption, 44)->setRaycastTarget(false);
}

// --- the hero collection ---

GameObject* heroCard() {
    // One card of the collection, made afresh for each hero by the list that holds this builder.
    // Its size must match the cell size given to both grids, since the children sit at fixed
    // offsets from the centre and would not follow a card of another size.
    GameObject* go = GameObject::createUi("HeroCard");
    go->rectTransform()->setSizeDelta({230, 300});
    Image* back = addFlatImage(go, kCardColor);
    auto* card = go->addComponent<ILvLobbyHeroCard>();
    auto* press = go->addComponent<engine::Button>();
    press->setTargetGraphic(back);
    // The component is made before the button's handler, because the handler needs a Ref to it.
    // The card itself decides what a press does; the button only forwards it.
    engine::Ref<ILvLobbyHeroCard> self(card);
    press->onClick.addListener([self] {
        if (ILvLobbyHeroCard* c = self.get()) c->onClick();
    });
    card->frame = picture(go->transform(), "Frame", {0, 0}, {230, 300});
    // The frame has to cover the whole 230 by 300 card, so it is stretched and does not keep the
    // sprite's proportions.
    card->frame->setPreserveAspect(false);
    // Top to bottom, each clear of the next: the picture, the level, the name, the spare-card bar.
    card->heroPreview = picture(go->transform(), "HeroPreview", {0, 42}, {150, 150});
    card->iconProfession = picture(go->transform(), "IconProfession", {-85, 120}, {50, 50});
    card->iconElemental = picture(go->transform(), "IconElemental", {85, 120}, {50, 50});
    card->ribbon = picture(go->transform(), "Ribbon", {-85, -54}, {44, 44});
    card->iconLevelUp = picture(go->transform(), "IconLevelUp", {85, -54}, {48, 48}, "ui/buttons/Plus");
    card->textLevel = textAt(go->transform(), "TextLevel", {0, -54}, {120, 34}, 26);
    card->textName = textAt(go->transform(), "TextName", {0, -94}, {220, 40}, 28);
    card->sliderReservedCard = cardBar(go->transform(), {0, -132}, {200, 26});
    // An empty box of no size: an owned card needs no extra mark, yet the switch needs a positive
    // child. Only the lock on the negative side changes what the player sees.
    GameObject* ownedLook = box(go->transform(), "OwnedLook", {0, 0}, {0, 0});
    GameObject* lockedLook = picture(go->transform(), "LockedLook", {0, 42}, {60, 60}, "ui/buttons/Lock")->gameObject();
    card->nodeOwned = itemNode(ownedLook, lockedLook);
    // The dot is 36 wide and centred at (100, 136), so it reaches 118 and 154 and sticks out past
    // the card's corner at (115, 150) by a few units.
    card->markerAlarm = alarmDot(go->transform(), {100, 136});
    return go;
}

// The page holding owned and missing heroes, with element tabs and two sort buttons above one
// scrolling column. The tabs and buttons only call into UiListHeroCard, which owns the cards and
// fills the two grids.
GameObject* heroCollection() {
    GameObject* go = page("HeroCollection", text("lobbyHeroes.heroes.title"));
    auto* list = go->addComponent<UiListHeroCard>();
    // The builder function itself is handed over, not a finished card, so the list can make as
    // many cards as it needs.
    list->itemTemplate = heroCard;
    go->addComponent<UiTitleHeroCount>()->textTitle = textAt(go->transform(), "TextHeroCount", {-400, 880}, {200, 80}, 40);
    engine::Ref<UiListHeroCard> self(list);
    // Wraps a call on the list into a click handler. The inner lambda copies both the Ref and the
    // method, so it stays valid after this function returns, and it tests the Ref at each press.
    auto call = [self](auto method) {
        return [self, method] {
            if (UiListHeroCard* l = self.get()) method(*l);
        };
    };
    // Element tabs: all, then each element by its number.
    for (int e = 0; e <= 6; ++e) {
        // Seven tabs, 150 apart: e = 0 lands at -450, e = 3 at 0 and e = 6 at 450. Each is 130
        // wide, which leaves a gap of 20.
        const Vector2 pos{-450.0f + 150.0f * static_cast<float>(e), 760};
        engine::Button* tab = button(go->transform(), "TabElemental" + std::to_string(e),
                                     e == 0 ? text("lobbyHeroes.heroes.all") : std::string(), pos, {130, 100}, kNeutralColor,
                                     call([e](UiListHeroCard& l) { l.onClickSortingByElemental(e); }));
        // Tab 0 stands for no element filter. It has a caption and no icon, so it must not get a
        // ButtonTabElemental, whose element would then be the enum's value 0.
        if (e == 0) continue;
        auto* elementTab = tab->gameObject()->addComponent<ButtonTabElemental>();
        // The loop number is cast straight to the enum, and the same number goes to
        // onClickSortingByElemental. Elements 1 to 6 must therefore keep their values in
        // Elemental, or the icon and the filter would be shifted.
        elementTab->elemental = static_cast<Elemental>(e);
        elementTab->icon = picture(tab->transform(), "Icon", {0, 0}, {70, 70});
    }
    // Captures by reference, which is sound because it runs only while this function does. The
    // click handler it makes goes through call(), which copies what it needs. Both arrows share
    // one spot on the button, and the returned switch shows the one for the current direction.
    auto sortButton = [&](const std::string& name, const std::string& caption, Vector2 pos, auto onClick) {
        engine::Button* b = button(go->transform(), name, caption, pos, {300, 90}, kAcceptColor, call(onClick));
        GameObject* up = textAt(b->transform(), "Ascending", {120, 0}, {50, 50}, 36)->gameObject();
        up->getComponent<Text>()->setText(text("lobbyHeroes.sort.up"));
        GameObject* down = textAt(b->transform(), "Descending", {120, 0}, {50, 50}, 36)->gameObject();
        down->getComponent<Text>()->setText(text("lobbyHeroes.sort.down"));
        return itemNode(up, down);
    };
    list->nodeSortingGrade = sortButton("ButtonSortGrade", text("lobbyHeroes.sort.grade"), {-170, 650},
                                        [](UiListHeroCard& l) { l.onClickSortingByGrade(); });
    list->nodeSortingLevel = sortButton("ButtonSortLevel", text("lobbyHeroes.sort.level"), {170, 650},
                                        [](UiListHeroCard& l) { l.onClickSortingByLevel(); });
    // The list starts right under the sort buttons (their foot at 605) and runs to the page's foot as before.
    RectTransform* column = scrollColumn(go->transform(), {0, -115}, {1040, 1410});
    list->mainLayout = column;
    groupTitle(column, "OwnedTitle", text("lobbyHeroes.heroes.owned"));
    // Each grid sits directly under its own heading, because the column places children in the
    // order they are created. Changing the order of these lines changes the order on screen.
    list->layoutListOwnedHeroCard = grid(column, "Owned", {230, 300}, 4);
    groupTitle(column, "NotOwnedTitle", text("lobbyHeroes.heroes.notOwned"));
    list->layoutListNotOwnedHeroCard = grid(column, "NotOwned", {230, 300}, 4);
    return go;
}

// --- the hero information ---

ILvHeroEquipment* equipmentRow(Transform* parent, StatType stat, float y) {
    // One row per stat, with its level, bonus and price on the left and one of three endings on
    // the right. The stat's enum name goes into the object names and the text key: StatType::Atk
    // gives "lobbyHeroes.stat.Atk", so a new stat needs a text under its own name.
    GameObject* go = box(parent, "Equipment" + enumName(stat), {0, y}, {960, 150});
    addFlatImage(go, kCardColor);
    auto* row = go->addComponent<ILvHeroEquipment>();
    row->statBuff = stat;
    textAt(go->transform(), "TextStat", {-390, 30}, {160, 50}, 36)->setText(text("lobbyHeroes.stat." + enumName(stat)));
    row->textLevel = textAt(go->transform(), "TextLevel", {-390, -30}, {160, 50}, 30);
    row->textValueBuff = textAt(go->transform(), "TextValueBuff", {-200, 30}, {200, 50}, 34);
    row->textLevelRequireToLevelUp = textAt(go->transform(), "TextRequire", {-140, -30}, {340, 44}, 24);
    row->iconCurrency = picture(go->transform(), "IconCurrency", {60, 0}, {64, 64});
    row->textPrice = textAt(go->transform(), "TextPrice", {150, 0}, {120, 50}, 32);
    // Three endings share the right side of the row: a lock, the two level-up buttons, or the note
    // that the cap is reached. Their order as item1 to item3 is the contract with
    // ILvHeroEquipment, which holds the node.
    auto* node = go->addComponent<ItemNode3>();
    node->item1 = picture(go->transform(), "Locked", {390, 0}, {70, 70}, "ui/buttons/Lock")->gameObject();
    // The two buttons are grouped in one box so that the switch can hide them together. At offsets
    // of -70 and 70 with a width of 130 they leave 10 units between them.
    GameObject* buttons = box(go->transform(), "Buttons", {340, 0}, {280, 130});
    node->item2 = buttons;
    node->item3 = textAt(go->transform(), "AtCap", {340, 0}, {260, 60}, 34)->gameObject();
    node->item3->getComponent<Text>()->setText(text("lobbyHeroes.equipment.atCap"));
    row->nodeUpgrade = node;
    engine::Ref<ILvHeroEquipment> self(row);
    button(buttons->transform(), "ButtonLevelUp" + enumName(stat), text("lobbyHeroes.equipment.up"), {-70, 0}, {130, 110},
           kAcceptColor, [self] {
               if (ILvHeroEquipment* r = self.get()) r->onClickLevelUp();
           });
    button(buttons->transform(), "ButtonBatchLevelUp" + enumName(stat), text("lobbyHeroes.equipment.upAll"), {70, 0},
           {130, 110}, kNeutralColor, [self] {
               if (ILvHeroEquipment* r = self.get()) r->onClickBatchLevelUp();
           });
    return row;
}

// The skill tab: the skill, a row per talent with its unlock level, and the second level-up button.
PanelTalents* panelTalents(Transform* parent) {
    // Takes the same place and size as the equipment panel built in popupHeroInfo, so just one of
    // the two should be visible at a time.
    GameObject* root = box(parent, "PanelTalents", {0, -430}, {960, 560});
    addFlatImage(root, kDarkColor);
    auto* panel = root->addComponent<PanelTalents>();
    // The panel gets a pointer to its own root object, so the whole tab can be shown or hidden
    // through the component.
    panel->panelRoot = root;
    Transform* t = root->transform();
    panel->textSkillName = textAt(t, "TextSkillName", {-150, 230}, {620, 50}, 36, engine::TextAnchor::MiddleLeft);
    panel->textSkillCooldown = textAt(t, "TextSkillCooldown", {-150, 180}, {620, 40}, 26, engine::TextAnchor::MiddleLeft);
    panel->textSkillDescription = textAt(t, "TextSkillDescription", {0, 100}, {900, 110}, 26);
    for (int i = 0; i < 5; ++i) {
        // Rows step down by 62 and are 56 high, leaving 6 between them. The fifth, i = 4, is
        // centred at 10 - 248 = -238 and ends at -266, just above the panel's foot at -280; a
        // sixth would not fit.
        GameObject* row = box(t, "Talent" + std::to_string(i), {-150, 10.0f - 62.0f * static_cast<float>(i)}, {640, 56});
        auto* talent = row->addComponent<IlvHeroTalent>();
        // The lock, then the level it opens at, then what it gives, left to right inside the panel.
        talent->textLevel = textAt(row->transform(), "TextLevel", {-215, 0}, {120, 50}, 28, engine::TextAnchor::MiddleLeft);
        talent->TextInforTalent = textAt(row->transform(), "TextInforTalent", {75, 0}, {500, 50}, 24, engine::TextAnchor::MiddleLeft);
        talent->makerLocked = picture(row->transform(), "MarkerLocked", {-305, 0}, {40, 40}, "ui/buttons/Lock")->gameObject();
        // Rows are added from top to bottom, so the index in the list is also the row's place on
        // the panel.
        panel->listItemTalent.push_back(talent);
    }
    // Each price beside what it is counted in: gold, and the hero's own cards.
    picture(t, "IconGold", {190, 0}, {44, 44}, "icons/currencies/Gold");
    panel->textPriceGold = textAt(t, "TextPriceGold", {350, 0}, {240, 44}, 28);
    // This icon has no fixed sprite, unlike the gold one, because it depends on the hero being
    // shown. That is why the panel keeps a pointer to it and not to the gold icon.
    panel->iconHeroFragment = picture(t, "IconHeroFragment", {190, -50}, {44, 44});
    panel->textPriceFragment = textAt(t, "TextPriceFragment", {350, -50}, {240, 44}, 28);
    engine::Ref<PanelTalents> self(panel);
    panel->buttonUpgrade = button(t, "ButtonUpgradeTalent", text("lobby.talents.upgrade"), {330, -150}, {260, 100}, kAcceptColor, [self] {
        if (PanelTalents* p = self.get()) p->onClickUpgrade();
    });
    panel->alarm = alarmDot(t, {450, -110});
    // The effect lies over the upgrade button at the same centre. As a picture it takes no
    // raycasts, so it does not block the button while shown, and it stays inactive until the panel
    // starts it.
    GameObject* fx = picture(t, "FxUpgrade", {330, -150}, {120, 120}, "lobby/talents/LevelUp")->gameObject();
    fx->setActive(false);
    panel->fxUpgrade = fx;
    return panel;
}

// The hero window: portrait and stats above, a tab strip in the middle and two interchangeable
// panels below. PopupHeroInfo receives pointers to the parts it updates, including both panels and
// the tab component.
GameObject* popupHeroInfo() {
    GameObject* go = windowFrame(std::string(PopupHeroInfo::kTemplateName), {1040, 1760});
    auto* popup = go->addComponent<PopupHeroInfo>();
    popup->preventCaching = true;
    Transform* t = go->transform();
    popup->UITop = picture(t, "UITop", {0, 700}, {1040, 200});
    // The band spans the window's full width of 1040, so it is stretched. Its tint keeps a quarter
    // of the opacity, so the texts over it stay readable.
    popup->UITop->setPreserveAspect(false);
    popup->UITop->setColor({1, 1, 1, 0.25f});
    popup->textName = textAt(t, "TextName", {0, 820}, {700, 90}, 56);
    popup->ribbon = picture(t, "Ribbon", {-440, 820}, {80, 80});
    popup->iconElemental = picture(t, "IconElemental", {-380, 700}, {80, 80});
    popup->iconProfession = picture(t, "IconProfession", {-380, 600}, {80, 80});
    popup->textElemental = textAt(t, "TextElemental", {-240, 700}, {200, 60}, 34);
    popup->textProfession = textAt(t, "TextProfession", {-240, 600}, {200, 60}, 34);
    // Only a placeholder: the popup gets its transform as the parent for the hero's preview, so
    // nothing is drawn here.
    GameObject* holder = box(t, "PreviewHolder", {0, 560}, {340, 340});
    popup->previewHolder = holder->transform();
    popup->textLevel = textAt(t, "TextLevel", {360, 685}, {200, 70}, 52);
    textAt(t, "LabelLevel", {360, 738}, {200, 40}, 30)->setText(text("lobbyHeroes.info.level"));
    // Makes a caption and its value on one line and returns only the value, since the caption does
    // not change. The caption's box ends at -330 + 150 = -180, exactly where the value's begins at
    // -80 - 100. The lambda runs only inside this function, so capturing t by reference is fine.
    auto statRow = [&](const std::string& name, const std::string& caption, float y) {
        textAt(t, "Label" + name, {-330, y}, {300, 60}, 38, engine::TextAnchor::MiddleLeft)->setText(caption);
        return textAt(t, name, {-80, y}, {200, 60}, 40, engine::TextAnchor::MiddleRight);
    };
    popup->textAtk = statRow("TextAtk", text("lobbyHeroes.stat.Atk"), 330);
    popup->textDef = statRow("TextDef", text("lobbyHeroes.stat.Def"), 260);
    popup->textHp = statRow("TextHp", text("lobbyHeroes.stat.Hp"), 190);
    popup->textPower = statRow("TextPower", text("lobbyHeroes.stat.power"), 120);
    // These three sit on the lines of attack, defence and health and show the level of the
    // matching equipment. Their y values repeat those of the stat rows above and must move with
    // them; power has no equipment and so no such text.
    popup->textLevelEquipmentAttack = textAt(t, "TextLevelEquipmentAtk", {100, 330}, {160, 60}, 30);
    popup->textLevelEquipmentDefense = textAt(t, "TextLevelEquipmentDef", {100, 260}, {160, 60}, 30);
    popup->textLevelEquipmentHp = textAt(t, "TextLevelEquipmentHp", {100, 190}, {160, 60}, 30);
    popup->uiSliderReservedCard = cardBar(t, {0, 40}, {600, 50});
    popup->iconLevelUp = picture(t, "IconLevelUp", {340, 40}, {60, 60}, "ui/buttons/Plus");
    engine::Ref<PopupHeroInfo> self(popup);
    button(t, "ButtonUpgrade", text("lobbyHeroes.info.upgrade"), {300, 240}, {300, 120}, kAcceptColor, [self] {
        if (PopupHeroInfo* p = self.get()) p->onClickButtonUpgrade();
    });
    button(t, "ButtonSkin", text("lobbyHeroes.info.skin"), {360, 560}, {220, 100}, kNeutralColor, [self] {
        if (PopupHeroInfo* p = self.get()) p->onClickButtonSkin();
    });
    button(t, "ButtonCloseHeroInfo", text("popup.close"), {380, 820}, {200, 90}, kDeclineColor, [self] {
        if (PopupHeroInfo* p = self.get()) p->Close();
    });
    // The tab strip: the hero's skill, then its equipment.
    auto* tabs = go->addComponent<UiButtonTab>();
    // Set before the tabs are pressed, as the handlers reach the tab component through the popup
    // and skip the call while this pointer is null.
    popup->uiTab = tabs;
    // Both arrays and the loop index share one order: 0 is the skill tab, 1 the equipment tab. The
    // index is also the place in listButtonTab and the number passed to onClickTab, so they have
    // to be changed together.
    const char* tabNames[] = {"TabSkill", "TabEquipment"};
    const char* tabKeys[] = {"lobbyHeroes.info.tabSkill", "lobbyHeroes.info.tabEquipment"};
    for (int i = 0; i < 2; ++i) {
        engine::Button* tab = button(t, tabNames[i], text(tabKeys[i]), {-250.0f + 500.0f * static_cast<float>(i), -70},
                                     {480, 90}, kNeutralColor, [self, i] {
                                         if (PopupHeroInfo* p = self.get(); p && p->uiTab) p->uiTab->onClickTab(i);
                                     });
        // A strip 10 high centred at -50. The tab is 90 high with its foot at -45, so the strip
        // lies right beneath it as an underline. The counterpart for an unselected tab is an empty
        // box that draws nothing.
        GameObject* on = box(tab->transform(), "Selected", {0, -50}, {480, 10});
        addFlatImage(on, {1, 0.82f, 0.29f, 1})->setRaycastTarget(false);
        GameObject* off = box(tab->transform(), "NotSelected", {0, -50}, {0, 0});
        tabs->listButtonTab.push_back(itemNode(on, off));
    }
    popup->panelTalents = panelTalents(t);
    GameObject* equipment = box(t, "PanelEquipment", {0, -430}, {960, 560});
    auto* panel = equipment->addComponent<PanelEquipment>();
    panel->panelRoot = equipment;
    // The dot's parent is the window and not the equipment panel. It lies on the upper right
    // corner of the equipment tab, so it can still be seen while the skill panel is open; under
    // the panel it would vanish with it.
    panel->alarm = alarmDot(t, {470, -40});
    // Rows are 150 high and 180 apart, which leaves 30 between them. The outer ones reach 255 and
    // -255, inside the panel's half height of 280.
    panel->listILvEquipment = {equipmentRow(equipment->transform(), StatType::Atk, 180),
                               equipmentRow(equipment->transform(), StatType::Def, 0),
                               equipmentRow(equipment->transform(), StatType::Hp, -180)};
    popup->panelEquipment = panel;
    // At y -300 these two buttons hang over the panel's foot, just under the last row. As children
    // of the panel they are shown and hidden with the equipment tab.
    button(equipment->transform(), "ButtonListEquipment", text("lobbyHeroes.equipmentList.open"), {-220, -300}, {400, 80},
           kNeutralColor, [] {
               // The handler captures nothing and looks the canvas up at the press, so it depends
               // on no object of this window. Without a canvas the press does nothing.
               if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupListEquipment();
           });
    button(equipment->transform(), "ButtonForge", text("lobbyHeroes.forge.open"), {220, -300}, {400, 80}, kNeutralColor,
           [] { PopupForge::show(); });
    return go;
}

GameObject* equipmentCell() {
    // A square cell for the equipment list, sized to the 180 by 180 cells of that window's grid. A
    // press goes to the cell's component, which holds the selection frame.
    GameObject* go = GameObject::createUi("Equipment");
    go->rectTransform()->setSizeDelta({180, 180});
    Image* back = addFlatImage(go, kCardColor);
    auto* cell = go->addComponent<ILvEquipment>();
    auto* press = go->addComponent<engine::Button>();
    press->setTargetGraphic(back);
    engine::Ref<ILvEquipment> self(cell);
    press->onClick.addListener([self] {
        if (ILvEquipment* c = self.get()) c->onClick();
    });
    cell->icon = picture(go->transform(), "Icon", {0, 0}, {140, 140});
    Image* marker = picture(go->transform(), "MarkerSelecting", {0, 0}, {180, 180}, "ui/frames/Legendary");
    marker->setPreserveAspect(false);
    cell->markerSelecting = marker->gameObject();
    // The frame starts hidden, so a freshly made cell counts as not selected until its component
    // says otherwise.
    cell->markerSelecting->setActive(false);
    return go;
}

// The window listing equipment: a grid of cells above and the effect of the chosen piece below.
// The popup makes the cells from the builder it is given and puts them under its layout.
GameObject* popupListEquipment() {
    GameObject* go = windowFrame(std::string(PopupListEquipment::kTemplateName), {960, 1200});
    auto* popup = go->addComponent<PopupListEquipment>();
    popup->preventCaching = true;
    popup->itemTemplate = equipmentCell;
    Transform* t = go->transform();
    label("Title", t, text("lobbyHeroes.equipmentList.title"), {0, 540}, 52);
    // A fixed box without scrolling. Four cells of 180 with gaps of 20 take 780 of the 900 width,
    // and two rows take 380 of the 400 height.
    GameObject* cells = box(t, "Layout", {0, 250}, {900, 400});
    auto* g = cells->addComponent<engine::GridLayoutGroup>();
    g->setCellSize({180, 180});
    g->setSpacing({20, 20});
    g->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    g->setConstraintCount(4);
    g->setChildAlignment(engine::TextAnchor::UpperCenter);
    popup->layout = cells->transform();
    GameObject* effect = box(t, "PanelEquipmentEffect", {0, -200}, {900, 400});
    addFlatImage(effect, kDarkColor);
    auto* panel = effect->addComponent<PanelEquipmentEffect>();
    panel->icon = picture(effect->transform(), "Icon", {-330, 80}, {160, 160});
    panel->textName = textAt(effect->transform(), "TextName", {80, 120}, {600, 70}, 44);
    panel->textEffect = textAt(effect->transform(), "TextEffect", {80, -40}, {640, 200}, 34);
    popup->panelEquipmentEffect = panel;
    GameObject* none = textAt(t, "NoEquipment", {0, -200}, {900, 80}, 40)->gameObject();
    none->getComponent<Text>()->setText(text("lobbyHeroes.equipmentList.none"));
    // The effect panel and the note about having no equipment share the same place, and the switch
    // picks one. The switch component lands on the effect panel itself, next to
    // PanelEquipmentEffect.
    popup->nodePanelEffect_NoEquipment = itemNode(effect, none);
    engine::Ref<PopupListEquipment> self(popup);
    button(t, "ButtonCloseEquipmentList", text("popup.close"), {0, -500}, {360, 110}, kDeclineColor, [self] {
        if (PopupListEquipment* p = self.get()) p->Close();
    });
    return go;
}

// A window with fixed contents: a picture, a description and a close button. The component gets no
// child pointers, since nothing here changes after it is built.
GameObject* popupForge() {
    GameObject* go = windowFrame(std::string(PopupForge::kTemplateName), {900, 900});
    auto* popup = go->addComponent<PopupForge>();
    Transform* t = go->transform();
    label("Title", t, text("lobbyHeroes.forge.title"), {0, 380}, 52);
    picture(t, "Anvil", {0, 90}, {320, 320}, "lobby/forge/Anvil");
    textAt(t, "Description", {0, -160}, {800, 100}, 40)->setText(text("lobbyHeroes.forge.description"));
    engine::Ref<PopupForge> self(popup);
    button(t, "ButtonCloseForge", text("popup.close"), {0, -340}, {360, 110}, kDeclineColor, [self] {
        if (PopupForge* p = self.get()) p->Close();
    });
    return go;
}

// --- skins and the new-hero presentation ---

GameObject* skinCell() {
    // One skin in the row of the skin window. The marks for picked, price and locked are built
    // visible and passed on as objects, so the component has to set each of them before the cell
    // reads correctly.
    GameObject* go = GameObject::createUi("Skin");
    go->rectTransform()->setSizeDelta({260, 300});
    Image* back = addFlatImage(go, kCardColor);
    auto* cell = go->addComponent<ILvHeroSkin>();
    auto* press = go->addComponent<engine::Button>();
    press->setTargetGraphic(back);
    engine::Ref<ILvHeroSkin> self(cell);
    press->onClick.addListener([self] {
        if (ILvHeroSkin* c = self.get()) c->onClick();
    });
    cell->icon = picture(go->transform(), "Icon", {0, 20}, {220, 220});
    cell->markerPickedUp = picture(go->transform(), "MarkerPickedUp", {90, 120}, {60, 60}, "ui/buttons/Confirm")->gameObject();
    cell->groupPrice = box(go->transform(), "GroupPrice", {0, -120}, {240, 50});
    // The caption is put straight on the group's own object, so hiding the group hides the text.
    // It comes from addText and not textAt, so raycasts must be turned off by hand.
    addText(cell->groupPrice, text("lobbyHeroes.skin.locked"), 30)->setRaycastTarget(false);
    cell->markerLocked = picture(go->transform(), "MarkerLocked", {0, 20}, {90, 90}, "ui/buttons/Lock")->gameObject();
    return go;
}

// The skin window: a preview on top, a line of guidance and a row of skin cells. The popup makes
// the cells through itemTemplate, places them under layout and puts the animated preview into its
// container.
GameObject* popupSelectHeroSkin() {
    GameObject* go = windowFrame(std::string(PopupSelectHeroSkin::kTemplateName), {1000, 1200});
    auto* popup = go->addComponent<PopupSelectHeroSkin>();
    popup->preventCaching = true;
    popup->itemTemplate = skinCell;
    label("Title", go->transform(), text("lobbyHeroes.skin.title"), {0, 540}, 52);
    popup->animPreviewContainer = box(go->transform(), "AnimPreviewContainer", {0, 200}, {440, 440})->transform();
    popup->textGuide = textAt(go->transform(), "TextGuide", {0, -60}, {900, 60}, 32);
    popup->textGuide->setText(text("lobbyHeroes.skin.guide"));
    GameObject* row = box(go->transform(), "Layout", {0, -300}, {900, 320});
    auto* h = row->addComponent<engine::HorizontalLayoutGroup>();
    h->setSpacing(30);
    h->setChildAlignment(engine::TextAnchor::MiddleCenter);
    // Control and expansion are off in both directions, so cells keep their 260 by 300 and are
    // only placed side by side around the middle. Three of them take 3 * 260 + 2 * 30 = 840 of the
    // row's 900.
    h->setChildControlWidth(false);
    h->setChildControlHeight(false);
    h->setChildForceExpandWidth(false);
    h->setChildForceExpandHeight(false);
    popup->layout = row->transform();
    engine::Ref<PopupSelectHeroSkin> self(popup);
    button(go->transform(), "ButtonCloseSkins", text("popup.close"), {0, -520}, {360, 110}, kDeclineColor, [self] {
        if (PopupSelectHeroSkin* p = self.get()) p->Close();
    });
    return go;
}

// A full-screen presentation, so it is built on a bare stretched object and not on a window frame.
// The parts start hidden or shrunk, and PopupInfoNewHero gets a pointer to each part that has to
// appear.
GameObject* popupInfoNewHero() {
    GameObject* go = GameObject::createUi(std::string(PopupInfoNewHero::kTemplateName));
    go->rectTransform()->stretchToParent();
    auto* popup = go->addComponent<PopupInfoNewHero>();
    popup->preventCaching = true;
    // The shade under the hero is the window's close: a tap anywhere on it or on what it holds, once the
    // presentation has run.
    GameObject* shade = GameObject::createUi("BgClose", go->transform());
    shade->rectTransform()->stretchToParent();
    popup->bgClose = addFlatImage(shade, {0, 0, 0, 0.75f});
    auto* press = shade->addComponent<engine::Button>();
    press->setTargetGraphic(popup->bgClose);
    engine::Ref<PopupInfoNewHero> self(popup);
    press->onClick.addListener([self] {
        if (PopupInfoNewHero* p = self.get()) p->onClickBackground();
    });
    // From here on the parts hang under the shade and not under the root. The pictures and texts
    // take no raycasts themselves, which is what lets a tap on them reach the shade's button.
    Transform* t = shade->transform();
    for (Grade grade : {Grade::Common, Grade::Rare, Grade::Epic, Grade::Legendary}) {
        GameObject* glow = picture(t, "Glow" + enumName(grade), {0, 300}, {700, 700}, LobbySprites::pedestalGrade(grade))->gameObject();
        glow->getComponent<Image>()->setColor({1, 1, 1, 0.45f});
        glow->setActive(false);
        // One hidden glow for each grade listed in the loop, all in the same place, stored by
        // grade so that the hero's own can be picked. A grade left out of the loop would have no
        // entry in the map.
        popup->mapGlow[grade] = glow;
    }
    // A second, larger glow of 900 against 700 that uses the legendary sprite and is kept outside
    // the map, so it can be shown together with a grade's glow.
    popup->glowLegend = picture(t, "GlowLegend", {0, 300}, {900, 900}, LobbySprites::pedestalGrade(Grade::Legendary))->gameObject();
    popup->glowLegend->getComponent<Image>()->setColor({1, 0.9f, 0.4f, 0.3f});
    popup->glowLegend->setActive(false);
    GameObject* preview = box(t, "HeroPreviewContainer", {0, 300}, {260, 260});
    // Begins at a hundredth of its size, so the 260-unit container covers less than 3 units and is
    // practically unseen until it is scaled up. The group and the notification below begin the
    // same way.
    preview->transform()->setLocalScale({0.01f, 0.01f, 1});
    popup->heroPreviewContainer = preview->transform();
    GameObject* group = box(t, "Group", {0, -250}, {1000, 500});
    group->transform()->setLocalScale({0.01f, 0.01f, 1});
    popup->group = group;
    // The hero's details are children of the group, so one scale on it brings them all up
    // together. Their positions count from the group's centre, not the screen's.
    Transform* g = group->transform();
    popup->ribbon = picture(g, "Ribbon", {-420, 200}, {80, 80});
    popup->textName = textAt(g, "TextName", {0, 200}, {700, 90}, 60);
    popup->iconGrade = picture(g, "IconGrade", {420, 200}, {80, 80});
    popup->iconElemental = picture(g, "IconElemental", {-60, 100}, {80, 80});
    popup->iconProfession = picture(g, "IconProfession", {60, 100}, {80, 80});
    popup->textSkillName = textAt(g, "TextSkillName", {0, 10}, {900, 60}, 40);
    popup->textSkillCooldown = textAt(g, "TextSkillCooldown", {0, -50}, {900, 50}, 32);
    popup->textSkillDescription = textAt(g, "TextSkillDescription", {0, -160}, {940, 160}, 30);
    popup->notification = textAt(t, "Notification", {0, -620}, {900, 80}, 44);
    popup->notification->setText(text("lobbyHeroes.newHero.notification"));
    popup->notification->transform()->setLocalScale({0.01f, 0.01f, 1});
    return go;
}

// --- relics ---

GameObject* relicCell() {
    // One relic of the collection, sized to the 230 by 260 cells of both relic grids. It is the
    // counterpart of the hero card, but its press also feeds the detail panel of the page.
    GameObject* go = GameObject::createUi("RelicCell");
    go->rectTransform()->setSizeDelta({230, 260});
    Image* back = addFlatImage(go, kCardColor);
    auto* cell = go->addComponent<ILvLobbyRelic>();
    auto* press = go->addComponent<engine::Button>();
    press->setTargetGraphic(back);
    engine::Ref<ILvLobbyRelic> self(cell);
    press->onClick.addListener([self] {
        ILvLobbyRelic* c = self.get();
        // A cell that has not been given a relic ignores the press. The check also guards the
        // dereference in the next step.
        if (!c || !c->relicAsset()) return;
        // The detail panel is filled before the cell's own onClick runs, so that call already
        // finds the panel on the pressed relic. When no panel exists this step is skipped and the
        // cell still gets its click.
        if (UiLobbySelectedRelic* selected = UiLobbySelectedRelic::instance()) selected->setData(*c->relicAsset());
        c->onClick();
    });
    cell->framePedestal = picture(go->transform(), "FramePedestal", {0, 10}, {180, 180});
    cell->icon = picture(go->transform(), "Icon", {0, 20}, {140, 140});
    // Small enough that the longest relic name keeps clear of the cell's sides.
    cell->textName = textAt(go->transform(), "TextName", {0, -80}, {220, 40}, 24);
    cell->groupLevel = box(go->transform(), "GroupLevel", {-70, 100}, {90, 40});
    // The text sits on the group's own object, so the level disappears with the group. This is
    // another direct addText, hence the separate raycast call below.
    cell->textLevel = addText(cell->groupLevel, "", 26);
    cell->textLevel->setRaycastTarget(false);
    cell->sliderReservedCard = cardBar(go->transform(), {0, -112}, {200, 28});
    cell->markerUpgradable = alarmDot(go->transform(), {100, 116});
    return go;
}

ILvLobbyEquippedRelic* equippedSlot(Transform* parent, int index) {
    // Six slots, 170 apart: index 0 is centred at -425 and index 5 at -425 + 850 = 425. At 150
    // wide they leave gaps of 20 and stay within the row's 1040. This builder adds no button to a
    // slot.
    GameObject* go = box(parent, "RelicSlot" + std::to_string(index), {-425.0f + 170.0f * static_cast<float>(index), 0}, {150, 150});
    addFlatImage(go, kDarkColor);
    auto* slot = go->addComponent<ILvLobbyEquippedRelic>();
    Image* frame = picture(go->transform(), "FrameSelecting", {0, 0}, {150, 150}, "ui/frames/Epic");
    frame->setPreserveAspect(false);
    slot->frameSelecting = frame->gameObject();
    slot->icon = picture(go->transform(), "Icon", {0, 10}, {110, 110});
    slot->textLevel = textAt(go->transform(), "TextLevel", {0, -58}, {140, 34}, 26);
    return slot;
}

UiLobbySelectedRelic* selectedRelicPanel(Transform* parent, UiLobbyEquippedRelic* slots) {
    // The detail panel for the relic picked in the list: its picture, stats, level preview and the
    // unlock, equip and upgrade buttons. It is given the equipped slots, which must therefore be
    // built first.
    GameObject* go = box(parent, "SelectedRelic", {0, 470}, {1040, 380});
    addFlatImage(go, kDarkColor);
    auto* panel = go->addComponent<UiLobbySelectedRelic>();
    panel->uiEquippedRelic = slots;
    Transform* t = go->transform();
    panel->iconRelic = picture(t, "IconRelic", {-400, 60}, {180, 180});
    panel->textName = textAt(t, "TextName", {-130, 140}, {340, 60}, 40);
    panel->sliderReservedCard = cardBar(t, {-400, -70}, {200, 34});
    // The stat block is a component of its own on a child box, and its two texts are placed from
    // that box's centre, not the panel's.
    auto* stat = box(t, "Stat", {150, -10}, {600, 220})->addComponent<UiLobbyRelicStat>();
    stat->textLevel = textAt(stat->transform(), "TextLevel", {-230, 70}, {200, 50}, 34);
    stat->textEffect = textAt(stat->transform(), "TextEffect", {0, -30}, {600, 120}, 30);
    panel->uiStat = stat;
    engine::Ref<UiLobbySelectedRelic> self(panel);
    // The same wrapping as on the hero page: the Ref and the method are copied into the handler,
    // and the Ref is tested at the press.
    auto call = [self](auto method) {
        return [self, method] {
            if (UiLobbySelectedRelic* p = self.get()) method(*p);
        };
    };
    button(t, "ButtonSimulatePrev", text("lobbyHeroes.sort.down"), {170, 140}, {80, 70}, kNeutralColor,
           call([](UiLobbySelectedRelic& p) { p.onClickButtonSimulatePrevLevel(); }));
    // The button's object is kept so that the panel can show or hide it. The button for the
    // previous level is not stored, so the panel has no such handle on that one.
    panel->buttonSimulateNext = button(t, "ButtonSimulateNext", text("lobbyHeroes.sort.up"), {270, 140}, {80, 70}, kNeutralColor,
                                       call([](UiLobbySelectedRelic& p) { p.onClickButtonSimulateNextLevel(); }))
                                    ->gameObject();
    engine::Button* reset = button(t, "ButtonResetLevel", text("lobbyHeroes.relic.reset"), {410, 140}, {150, 70}, kNeutralColor,
                                   call([](UiLobbySelectedRelic& p) { p.onClickButtonResetLevel(); }));
    // Smaller than the kit's caption: the narrow button keeps a margin round its word.
    scenekit::buttonText(reset)->setFontSize(36);
    GameObject* owned = box(t, "Owned", {0, -130}, {1040, 110});
    GameObject* locked = box(t, "Locked", {0, -130}, {1040, 110});
    // Two switches are nested. This one chooses between the owned and the locked set of buttons;
    // inside the owned set another chooses between equip and unequip, which lie on the same spot.
    // While the relic is locked, the state of the inner one cannot be seen.
    panel->nodeUnlocked = itemNode(owned, locked);
    panel->buttonUnlock = buttonText(locked->transform(), "ButtonUnlock", text("lobbyHeroes.relic.unlock"), {200, 0}, {300, 100},
                                     kNeutralColor, call([](UiLobbySelectedRelic& p) { p.onClickButtonUnlock(); }));
    GameObject* equip = buttonText(owned->transform(), "ButtonEquip", text("lobbyHeroes.relic.equip"), {80, 0}, {280, 100},
                                   kAcceptColor, call([](UiLobbySelectedRelic& p) { p.onClickButtonEquip(); }))
                            ->gameObject();
    GameObject* unequip = buttonText(owned->transform(), "ButtonUnequip", text("lobbyHeroes.relic.unequip"), {80, 0}, {280, 100},
                                     kDeclineColor, call([](UiLobbySelectedRelic& p) { p.onClickButtonUnequip(); }))
                              ->gameObject();
    panel->nodeButtonEquip = itemNode(equip, unequip);
    // Both ButtonText pointers go to the panel, so it can make unlock and upgrade pressable or
    // not. Equip and unequip are merely swapped and are kept as objects.
    panel->buttonUpgrade = buttonText(owned->transform(), "ButtonSelectedUpgrade", text("lobbyHeroes.info.upgrade"), {380, 0},
                                      {260, 100}, kNeutralColor, call([](UiLobbySelectedRelic& p) { p.onClickButtonUpgrade(); }));
    return panel;
}

// The relic page, from top to bottom: the equipped slots, the detail panel and the scrolling list.
// The parts are linked by pointers and by the panel's instance, so the order of building matters
// more than on the hero page.
GameObject* relicCollection() {
    GameObject* go = page("RelicCollection", text("lobbyHeroes.relics.title"));
    // Reuses the title text that page() made, where the hero page adds a separate count text. The
    // result of find() is used at once, so page() has to keep a child named "Title" with a Text on
    // it.
    go->addComponent<UiTitleRelicCount>()->textTitle = go->transform()->find("Title")->gameObject()->getComponent<Text>();
    GameObject* row = box(go->transform(), "EquippedRelics", {0, 760}, {1040, 160});
    auto* slots = row->addComponent<UiLobbyEquippedRelic>();
    // The slots are added from left to right, so the list index equals the slot number. The list
    // is complete before the detail panel receives it.
    for (int i = 0; i < 6; ++i) slots->listItemEquipped.push_back(equippedSlot(row->transform(), i));
    // The returned pointer is not needed here: the relic cells look the panel up through
    // UiLobbySelectedRelic::instance() when they are pressed.
    selectedRelicPanel(go->transform(), slots);
    auto* list = go->addComponent<UiListRelic>();
    list->itemTemplate = relicCell;
    // Centred at -330 and 1200 high, the list starts at 270, ten units under the detail panel's
    // foot at 470 - 190 = 280. Making either one taller means moving the other.
    RectTransform* column = scrollColumn(go->transform(), {0, -330}, {1040, 1200});
    list->mainLayout = column;
    groupTitle(column, "OwnedTitle", text("lobbyHeroes.relics.owned"));
    list->layoutRelicOwned = grid(column, "Owned", {230, 260}, 4);
    groupTitle(column, "NotOwnedTitle", text("lobbyHeroes.relics.notOwned"));
    list->layoutRelicNotOwned = grid(column, "NotOwned", {230, 260}, 4);
    return go;
}

// The window of a single relic with its grade, level, description and upgrade price. The price
// icon for cards is left blank because it depends on the relic, while the gold icon is fixed and
// so not stored.
GameObject* popupInfoRelic() {
    GameObject* go = windowFrame(std::string(PopupInfoRelic::kTemplateName), {960, 1300});
    auto* popup = go->addComponent<PopupInfoRelic>();
    popup->preventCaching = true;
    Transform* t = go->transform();
    popup->textName = textAt(t, "TextName", {0, 590}, {700, 90}, 52);
    popup->frameBgGrade = picture(t, "FrameBgGrade", {0, 330}, {400, 400});
    popup->framePedestal = picture(t, "FramePedestal", {0, 310}, {300, 300});
    popup->icon = picture(t, "Icon", {0, 340}, {240, 240});
    popup->textGrade = textAt(t, "TextGrade", {-300, 480}, {260, 50}, 34);
    popup->textLevel = textAt(t, "TextLevel", {300, 480}, {260, 50}, 40);
    popup->textElementalExclusive = textAt(t, "TextElementalExclusive", {0, 110}, {880, 50}, 30);
    popup->textDescription = textAt(t, "TextDescription", {0, -40}, {880, 220}, 34);
    popup->sliderReservedCard = cardBar(t, {0, -200}, {600, 46});
    popup->iconPriceCard = picture(t, "IconPriceCard", {-300, -290}, {70, 70});
    popup->textPriceCard = textAt(t, "TextPriceCard", {-160, -290}, {220, 60}, 36);
    picture(t, "IconGold", {100, -290}, {70, 70}, "icons/currencies/Gold");
    popup->textPriceGold = textAt(t, "TextPriceGold", {260, -290}, {260, 60}, 36);
    GameObject* owned = box(t, "Owned", {0, -430}, {900, 130});
    GameObject* notOwned = textAt(t, "NotOwned", {0, -430}, {900, 80}, 36)->gameObject();
    notOwned->getComponent<Text>()->setText(text("lobbyHeroes.toast.relicLocked"));
    // An owned relic shows the upgrade button, another shows the locked note in the same place.
    // The button is a child of the owned box, so the one switch is enough to remove it.
    popup->nodeOwned = itemNode(owned, notOwned);
    engine::Ref<PopupInfoRelic> self(popup);
    popup->buttonUpgrade = buttonText(owned->transform(), "ButtonRelicUpgrade", text("lobbyHeroes.info.upgrade"), {0, 0},
                                      {360, 120}, kAcceptColor, [self] {
                                          if (PopupInfoRelic* p = self.get()) p->onClickButtonUpgrade();
                                      });
    // The dot belongs to the button, so its position counts from the button's centre: (170, 50) is
    // close to the corner at (180, 60). It is hidden with the button when the relic is not owned.
    popup->markerUpgrade = alarmDot(popup->buttonUpgrade->transform(), {170, 50});
    button(t, "ButtonCloseRelic", text("popup.close"), {0, -570}, {360, 110}, kDeclineColor, [self] {
        if (PopupInfoRelic* p = self.get()) p->Close();
    });
    return go;
}

// A plain message frame with three pictures side by side, each 200 wide and 200 apart, so their
// edges meet. The component gets them as objects, which it can show or hide one by one.
GameObject* popupPrison() {
    GameObject* go = messageFrame(std::string(PopupPrison::kTemplateName), {900, 900});
    auto* popup = go->addComponent<PopupPrison>();
    popup->axe = picture(go->transform(), "Axe", {-200, 0}, {200, 200})->gameObject();
    popup->chain = picture(go->transform(), "Chain", {0, 0}, {200, 200})->gameObject();
    popup->proson = picture(go->transform(), "Proson", {200, 0}, {200, 200})->gameObject();
    engine::Ref<PopupPrison> self(popup);
    button(go->transform(), "ButtonClosePrison", text("popup.close"), {0, -340}, {360, 110}, kDeclineColor, [self] {
        if (PopupPrison* p = self.get()) p->Close();
    });
    return go;
}

GameObject* popupReplacingFormationHero() {
    GameObject* go = windowFrame(std::string(PopupReplacingFormationHero::kTemplateName), {900, 700});
    auto* popup = go->addComponent<PopupReplacingFormationHero>();
    label("Title", go->transform(), text("lobbyHeroes.replace.title"), {0, 290}, 48);
    // A bare box with no layout group on it, unlike the lists above. Whatever is put under it
    // keeps the position it is given, so the code that fills it has to space the items itself.
    popup->layout = box(go->transform(), "Layout", {0, 40}, {860, 300})->transform();
    engine::Ref<PopupReplacingFormationHero> self(popup);
    button(go->transform(), "ButtonCloseReplacing", text("popup.close"), {0, -250}, {360, 110}, kDeclineColor, [self] {
        if (PopupReplacingFormationHero* p = self.get()) p->Close();
    });
    return go;
}

// The lobby's bar that opens the two collections; it slides away and back.
GameObject* collectionBar() {
    // The root fills the screen only as a frame for the strip and its toggle. It has no graphic of
    // its own, so it offers nothing that would catch taps meant for the lobby behind it.
    GameObject* go = GameObject::createUi("CollectionBar");
    go->rectTransform()->stretchToParent();
    // Hangs from the top edge; collapsing lifts it out of view by its own height.
    GameObject* bar = GameObject::createUi("LayoutButton", go->transform());
    RectTransform* barRect = bar->rectTransform();
    // The middle of the lobby's top row, between the profile and the settings button.
    barRect->setAnchorMin({0.5f, 1});
    barRect->setAnchorMax({0.5f, 1});
    // With the pivot on its top edge, a y of 0 puts the strip flush with the top of the screen,
    // whatever the screen's height. With a centred pivot half of its 180 units would be cut off.
    barRect->setPivot({0.5f, 1});
    barRect->setSizeDelta({380, 180});
    // Moved 60 to the right of the middle, the 380-wide strip covers x from -130 to 250. The
    // toggle button's position depends on this right edge.
    barRect->setAnchoredPosition({60, 0});
    addFlatImage(bar, {0.05f, 0.06f, 0.09f, 0.9f});
    auto* slide = go->addComponent<UiSlideBar>();
    // The slide component moves this rectangle and not the root, which is why the toggle button
    // stays where it is.
    slide->layoutButton = barRect;
    engine::Ref<GameObject> self(go);
    // Makes a handler that shows a page standing beside the bar. It needs the bar and the pages to
    // have the same parent, and it compares names exactly with those given to page(). Without a
    // match nothing happens. The name is held as a view, not a copy, so callers must pass text
    // that outlives the handler, as the literals below do.
    auto openPage = [self](std::string_view name) {
        return [self, name] {
            GameObject* root = self.get();
            engine::Transform* parent = root ? root->transform()->parent() : nullptr;
            if (!parent) return;
            for (engine::Transform* child : parent->children())
                if (child->gameObject()->name() == name) child->gameObject()->setActive(true);
        };
    };
    // The two buttons are children of the strip and slide away with it. At -95 and 95 with a width
    // of 180 they leave 10 between them and 5 to either side.
    button(bar->transform(), "ButtonHeroes", text("lobbyHeroes.heroes.title"), {-95, 0}, {180, 120}, kNeutralColor,
           openPage("HeroCollection"));
    button(bar->transform(), "ButtonRelics", text("lobbyHeroes.relics.title"), {95, 0}, {180, 120}, kNeutralColor,
           openPage("RelicCollection"));
    // The toggle made with this Ref is a child of the root. It covers x from 255 to 315, five
    // units clear of the strip's right edge. Its y counts from the screen's centre, while the
    // strip hangs from the top.
    engine::Ref<UiSlideBar> slider(slide);
    // Beside the bar, in view when the bar is not.
    button(go->transform(), "ButtonSlideBar", text("lobbyHeroes.bar.toggle"), {285, 870}, {60, 110}, kAcceptColor, [slider] {
        if (UiSlideBar* s = slider.get()) s->onClickButtonSlideBar();
    });
    return go;
}

}  // namespace

// Hands over builder functions, so nothing is built here; this has to run before a template is
// asked for by its path. The two pages and the bar use fixed paths, while popups take theirs from
// their class through getPathPopup, which keeps the key the same for any code that asks by class.
// The item cells are not registered, because their lists receive the builders directly through
// itemTemplate.
void registerLobbyHeroTemplates() {
    engine::Templates::add(kHeroCollectionTemplate, heroCollection);
    engine::Templates::add(kRelicCollectionTemplate, relicCollection);
    engine::Templates::add(kCollectionBarTemplate, collectionBar);
    engine::Templates::add(ResourcePaths::getPathPopup<PopupHeroInfo>(), popupHeroInfo);
    engine::Templates::add(ResourcePaths::getPathPopup<PopupSelectHeroSkin>(), popupSelectHeroSkin);
    engine::Templates::add(ResourcePaths::getPathPopup<PopupInfoNewHero>(), popupInfoNewHero);
    engine::Templates::add(ResourcePaths::getPathPopup<PopupInfoRelic>(), popupInfoRelic);
    engine::Templates::add(ResourcePaths::getPathPopup<PopupPrison>(), popupPrison);
    engine::Templates::add(ResourcePaths::getPathPopup<PopupListEquipment>(), popupListEquipment);
    engine::Templates::add(ResourcePaths::getPathPopup<PopupForge>(), popupForge);
    engine::Templates::add(ResourcePaths::getPathPopup<PopupReplacingFormationHero>(), popupReplacingFormationHero);
}

}  // namespace game::scenekit
