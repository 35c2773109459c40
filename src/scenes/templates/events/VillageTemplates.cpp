// The village and its shops, the run's card views, the farewells, the reward claim, the revival and the card
// information: their windows and cells, built in code.
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "src/battle/hud/ILvHeroCard.h"
#include "src/battle/hud/ILvMagicCard.h"
#include "src/battle/units/ILvHealth.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/events/claims/ILvHealthHero.h"
#include "src/events/claims/ILvReviveHero.h"
#include "src/events/claims/PopupClaimCardReward.h"
#include "src/events/claims/PopupFairwellHero.h"
#include "src/events/claims/PopupFairwellMagicCard.h"
#include "src/events/claims/PopupMagicCardInfo.h"
#include "src/events/claims/PopupMecenaryRevival.h"
#include "src/events/village/PopupGeneralStore.h"
#include "src/events/village/PopupHealth.h"
#include "src/events/village/PopupMagicCardShop.h"
#include "src/events/village/PopupMercenaryCamp.h"
#include "src/events/village/PopupVillage.h"
#include "src/events/village/VfxBonusDiscountCard.h"
#include "src/scenes/SceneKit.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game::scenekit {
namespace {

// Both row paths are used twice: registerVillageTemplates() stores a builder under them, and
// healer(), cardInfo() and revival() load by them. Sharing the constant keeps the two ends equal;
// a path changed at one end only would no longer find its row.
constexpr std::string_view kHealthHeroRow = "templates/rows/HealthHero";
constexpr std::string_view kReviveHeroRow = "templates/rows/ReviveHero";
constexpr std::string_view kStarPicture = "village/star";
constexpr std::string_view kCardBackPicture = "village/cardBack";
// Root, node, face, back and flash of a card share this size, so they cover one another exactly.
// The farewell grids take 0.9 of it for their cells, which gives 270 by 387, so a change here also
// changes how many cards fit there.
constexpr engine::Vector2 kCardSize{300, 430};
constexpr engine::Color kPriceColor{0.20f, 0.24f, 0.34f, 1};

// The other helpers place their objects through this one. Position is the anchored offset from the
// parent's anchor, with y growing upwards: titles sit at positive y and close buttons at negative
// y.
engine::GameObject* box(const std::string& name, engine::Transform* parent, engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::createUi(name, parent);
    go->rectTransform()->setSizeDelta(size);
    go->rectTransform()->setAnchoredPosition(position);
    return go;
}

// A picture is decoration: it takes no raycasts, so a tap on it reaches the button or panel
// beneath. The image component is returned even when no sprite loads, so a builder can store the
// pointer in a view and the sprite can be set afterwards.
engine::Image* picture(const std::string& name, engine::Transform* parent, std::string_view path, engine::Vector2 position,
                       engine::Vector2 size) {
    auto* image = box(name, parent, position, size)->addComponent<engine::Image>();
    if (auto sprite = engine::Resources::load<engine::Sprite>(path)) image->setSprite(std::move(sprite));
    image->setPreserveAspect(true);
    image->setRaycastTarget(false);
    return image;
}

// Raycasts are off for the same reason as in picture(): words lying on a card or a button must not
// swallow its tap.
engine::Text* textBox(const std::string& name, engine::Transform* parent, const std::string& content, engine::Vector2 position,
                      engine::Vector2 size, int fontSize) {
    engine::Text* t = addText(box(name, parent, position, size), content, fontSize);
    t->setRaycastTarget(false);
    return t;
}

// The button's own object carries the panel image, which is also the target graphic, while the
// caption is a child stretched over it. healer() reaches that caption as child 0, so a child put
// ahead of it would make healer() shift the wrong object.
ButtonText* priceButton(const std::string& name, engine::Transform* parent, engine::Vector2 position, engine::Vector2 size,
                        std::string_view panelPath = "ui/panels/button") {
    engine::GameObject* go = box(name, parent, position, size);
    engine::Image* image = addPanelImage(go, panelPath, kPriceColor);
    auto* button = go->addComponent<ButtonText>();
    button->setTargetGraphic(image);
    engine::GameObject* caption = engine::GameObject::createUi(name + "Label", go->transform());
    caption->rectTransform()->stretchToParent();
    button->m_Text = addText(caption, "", 42);
    button->m_Text->setRaycastTarget(false);
    return button;
}

// The listener holds a Ref rather than the raw pointer and asks it for the component at the moment
// of the tap. If the Ref yields null by then, the tap does nothing instead of calling through a
// dead pointer.
template <class Component, class Method>
void bind(engine::Button* button, Component* target, Method method) {
    engine::Ref<Component> self(target);
    button->onClick.addListener([self, method] {
        if (Component* c = self.get()) (c->*method)();
    });
}

// The same guard as bind(), with the index captured by value. Buttons made in a loop therefore
// keep the number of their own pass and do not share the loop variable's last value.
template <class Component, class Method>
void bindIndex(engine::Button* button, Component* target, Method method, int index) {
    engine::Ref<Component> self(target);
    button->onClick.addListener([self, method, index] {
        if (Component* c = self.get()) (c->*method)(index);
    });
}

engine::GameObject* row(const std::string& name, engine::Transform* parent, engine::Vector2 position, engine::Vector2 size,
                        float spacing, bool vertical = false) {
    engine::GameObject* go = box(name, parent, position, size);
    // The two branches create sibling types with no common pointer type of their own. Casting one
    // branch to the base lets the other convert to it; without the cast the conditional would not
    // compile.
    engine::HorizontalOrVerticalLayoutGroup* group = vertical
        ? static_cast<engine::HorizontalOrVerticalLayoutGroup*>(go->addComponent<engine::VerticalLayoutGroup>())
        : go->addComponent<engine::HorizontalLayoutGroup>();
    group->setSpacing(spacing);
    group->setChildAlignment(engine::TextAnchor::MiddleCenter);
    // With forced expansion and size control both off, the group only positions its children and
    // they keep the size their builders gave them. Turning control on would let the group resize
    // the fixed-size cards and rows.
    group->setChildForceExpandWidth(false);
    group->setChildForceExpandHeight(false);
    group->setChildControlWidth(false);
    group->setChildControlHeight(false);
    return go;
}

// Returns the stars in creation order, so index 0 is the first in the strip. The strip owns the
// objects and the vector merely points at them. Five stars of 40 with four gaps of 2 take 208 of
// the 280 units of width, and three take 124.
std::vector<engine::Image*> stars(engine::Transform* parent, int count, float y) {
    std::vector<engine::Image*> list;
    engine::GameObject* strip = row("Stars", parent, {0, y}, {kCardSize.x - 20, 44}, 2);
    for (int i = 0; i < count; ++i) {
        auto* star = box("Star" + std::to_string(i), strip->transform(), {}, {40, 40})->addComponent<engine::Image>();
        if (auto sprite = engine::Resources::load<engine::Sprite>(kStarPicture)) star->setSprite(std::move(sprite));
        star->setRaycastTarget(false);
        list.push_back(star);
    }
    return list;
}

// The shared shape of both card kinds: a tappable root, a node whose face and back swap, a flash.
struct CardParts {
    engine::GameObject* root;
    // Holds the two sides of the card: the face as itemPositive and the back as itemNegative.
    ItemNode* node;
    // Parent for whatever belongs to the open side. Things placed under it disappear together with
    // the face when the back is shown.
    engine::Transform* face;
    // Serves both as the background of the face and as the target graphic of the root's button.
    engine::Image* grade;
    // Lies over face and back alike, being a sibling made after them and not a child of either.
    engine::Image* flash;
    // The marker label, a child of the face, so a card lying on its back does not show it.
    engine::GameObject* groupNew;
};

// Builds the part that heroCard() and magicCard() have in common and hands back the pointers they
// copy into their own view component. The root has no parent yet. Neither side is switched off
// here, so which one shows is still to be chosen through the node.
CardParts cardFrame(const std::string& name) {
    engine::GameObject* root = engine::GameObject::createUi(name);
    root->rectTransform()->setSizeDelta(kCardSize);
    engine::GameObject* nodeObject = box("Node", root->transform(), {}, kCardSize);
    auto* node = nodeObject->addComponent<ItemNode>();
    engine::GameObject* face = box("Face", nodeObject->transform(), {}, kCardSize);
    auto* grade = face->addComponent<engine::Image>();
    // A white sprite shows the image colour unchanged, so setting the colour alone is enough to
    // paint the grade.
    grade->setSprite(engine::Sprite::white());
    grade->setColor({0.22f, 0.25f, 0.35f, 1});
    engine::GameObject* back = box("Back", nodeObject->transform(), {}, kCardSize);
    auto* backImage = back->addComponent<engine::Image>();
    if (auto sprite = engine::Resources::load<engine::Sprite>(kCardBackPicture)) backImage->setSprite(std::move(sprite));
    node->itemPositive = face;
    node->itemNegative = back;
    // The button sits on the root, above the node, so the card stays tappable whichever side is
    // showing.
    auto* button = root->addComponent<engine::Button>();
    button->setTargetGraphic(grade);
    engine::GameObject* groupNew = label("New", face->transform(), text("card.new"), {90, 180}, 34);
    // Half of 120 added to the offset of 90 gives 150, half the card's width, so the label ends at
    // the card's right edge.
    groupNew->rectTransform()->setSizeDelta({120, 50});
    auto* flash = box("FrameFade", nodeObject->transform(), {}, kCardSize)->addComponent<engine::Image>();
    flash->setSprite(engine::Sprite::white());
    // Alpha 0 keeps the flash invisible at first. It lies on top of the card, so its raycasts are
    // turned off as well; otherwise this unseen image would catch the taps meant for the button.
    flash->setColor({1, 1, 1, 0});
    flash->setRaycastTarget(false);
    return {root, node, face->transform(), grade, flash, groupNew};
}

// Fills the frame with what a hero needs. The content hangs under the face so that it turns with
// it, and the three stars set the length of listStar.
engine::GameObject* heroCard() {
    CardParts parts = cardFrame("HeroCard");
    auto* card = parts.root->addComponent<ILvHeroCard>();
    card->nodeOpen = parts.node;
    card->cardGrade = parts.grade;
    card->frame_fade = parts.flash;
    card->groupNew = parts.groupNew;
    // A hero card's marker tells a hero who joins the party from one who stars up a member; owned or not
    // in the lobby does not enter into it.
    if (auto* caption = parts.groupNew->getComponent<engine::Text>()) caption->setText(text("card.hero.joins"));
    card->heroPreview = picture("Preview", parts.face, "", {0, 40}, {220, 220});
    card->textName = textBox("Name", parts.face, "", {0, -120}, {280, 50}, 36);
    card->textPower = textBox("Power", parts.face, "", {0, -165}, {280, 40}, 30);
    card->listStar = stars(parts.face, 3, 180);
    return parts.root;
}

// Follows heroCard() with an icon, a description and five stars in place of three. The marker
// keeps the caption cardFrame() gave it.
engine::GameObject* magicCard() {
    CardParts parts = cardFrame("MagicCard");
    auto* card = parts.root->addComponent<ILvMagicCard>();
    card->nodeOpen = parts.node;
    card->cardGrade = parts.grade;
    card->frame_fade = parts.flash;
    card->groupNew = parts.groupNew;
    card->icon = picture("Icon", parts.face, "", {0, 60}, {180, 180});
    card->nameCard = textBox("Name", parts.face, "", {0, -70}, {280, 50}, 24);
    card->content = textBox("Content", parts.face, "", {0, -150}, {280, 100}, 26);
    card->listStar = stars(parts.face, 5, 180);
    return parts.root;
}

engine::GameObject* window(const std::string& name, engine::Vector2 size, const std::string& title) {
    engine::GameObject* go = windowFrame(name, size);
    // The title is placed from the height, 60 units below the top edge: a window 1600 high puts it
    // at 740, one 1000 high at 440.
    label("Title", go->transform(), title, {0, size.y / 2 - 60}, 52);
    return go;
}

// P is deduced from the popup and from the method at once, so the method must be declared by that
// very class. Close is a member of the base Popup and would make the two deductions disagree,
// which is why windows closing through it call bind() with casts instead.
template <class P>
void closeButton(engine::GameObject* go, P* popup, void (P::*method)(), float y) {
    bind(textButton("ButtonClose", go->transform(), text("popup.close"), {0, y}, {380, 110}, kDeclineColor), popup, method);
}

// --- the village ---

VillageBuilding* building(engine::Transform* parent, const std::string& name, const std::string& caption, std::string_view path,
                          engine::Vector2 position, engine::Button*& button) {
    engine::GameObject* go = box(name, parent, position, {400, 420});
    auto* b = go->addComponent<VillageBuilding>();
    b->picture = picture("Picture", go->transform(), path, {0, 50}, {300, 300});
    engine::Button* tap = textButton("Button" + name, go->transform(), caption, {0, -160}, {360, 100}, kNeutralColor);
    // The words lie on a band of their own, so that they read over any building's picture.
    engine::GameObject* soldOut = box("SoldOut", go->transform(), {0, 60}, {330, 90});
    // The band takes no raycasts, so it does not stand in the way of taps.
    addFlatImage(soldOut, {0, 0, 0, 0.7f})->setRaycastTarget(false);
    label("Caption", soldOut->transform(), text("village.soldOut"), {0, 0}, 56);
    b->soldOut = soldOut;
    // Hidden at the start. The caption is a child of the band, so switching this one object shows
    // or hides both.
    b->soldOut->setActive(false);
    // The button goes out through a reference to the popup's own field, while the building itself
    // is the return value. One call thus fills two fields.
    button = tap;
    return b;
}

engine::GameObject* village() {
    engine::GameObject* go = window("PopupVillage", {1040, 1600}, text("village.title"));
    auto* popup = go->addComponent<PopupVillage>();
    popup->textRewardGold = textBox("RewardGold", go->transform(), "", {0, 610}, {900, 80}, 44);
    engine::Transform* t = go->transform();
    popup->mercenaryShop = building(t, "Camp", text("village.camp"), "village/camp", {-230, 300}, popup->buttonCamp);
    popup->magicCardShop = building(t, "CardShop", text("village.cardShop"), "village/cardShop", {230, 300}, popup->buttonCard);
    popup->generalStore = building(t, "Store", text("village.store"), "village/store", {-230, -150}, popup->buttonBonusCard);
    popup->healingShop = building(t, "Healer", text("village.healer"), "village/healer", {230, -150}, popup->buttonBuffHp);
    // The buttons can be bound only now: the four building() calls above are what set these
    // fields.
    bind(popup->buttonCamp, popup, &PopupVillage::onClickButtonCamp);
    bind(popup->buttonCard, popup, &PopupVillage::onClickButtonMagicCard);
    bind(popup->buttonBonusCard, popup, &PopupVillage::onClickButtonGeneralStore);
    bind(popup->buttonBuffHp, popup, &PopupVillage::onClickButtonHealth);
    engine::GameObject* patrol = box("RabbitPatrol", t, {0, -470}, {900, 120});
    // The two marks have no image of their own. They are points at x -400 and 400 inside the
    // strip, 800 units apart, and the container starts halfway between them.
    popup->maxLeft = box("MaxLeft", patrol->transform(), {-400, 0}, {1, 1})->transform();
    popup->maxRight = box("MaxRight", patrol->transform(), {400, 0}, {1, 1})->transform();
    engine::GameObject* container = box("RabbitContainer", patrol->transform(), {0, 0}, {110, 110});
    popup->rabbitContainer = container->transform();
    popup->rabbit = picture("Rabbit", container->transform(), "village/rabbit", {}, {110, 110})->gameObject()->transform();
    popup->rabbitSpeed = 120;  // canvas units: the design canvas is 1080 wide
    popup->buttonClose = textButton("ButtonClose", t, text("village.leave"), {0, -680}, {420, 110}, kDeclineColor);
    bind(popup->buttonClose, popup, &PopupVillage::onClickButtonClose);
    // Covers the whole window and is made after the other children, so it lies over the buttons
    // too. Its image is fully transparent yet keeps its raycasts, unlike the other flat images
    // here, so it must start inactive or the window could not be tapped.
    engine::GameObject* blocker = box("RaycastBlocker", t, {}, {1040, 1600});
    addFlatImage(blocker, {0, 0, 0, 0});
    blocker->setActive(false);
    popup->raycastBlocker = blocker;
    return go;
}

// Fills the popup's list and container through references. P needs an onClickButtonBuy taking an
// index. Centres fall at -320, 0 and 320, and with a width of 280 that leaves 40 units between
// neighbours.
template <class P>
void buyRow(engine::GameObject* go, P* popup, std::vector<ButtonText*>& buttons, engine::CanvasGroup*& container, float y) {
    engine::GameObject* holder = box("BuyButtons", go->transform(), {0, y}, {1000, 120});
    // One canvas group over the three buttons lets them be faded or blocked together through the
    // container field.
    container = holder->addComponent<engine::CanvasGroup>();
    for (int i = 0; i < 3; ++i) {
        ButtonText* button = priceButton("ButtonBuy" + std::to_string(i), holder->transform(), {-320.0f + 320.0f * i, 0}, {280, 110});
        // Shown with their prices, once the cards have turned.
        button->setInteractable(false);
        button->setActive(false);
        // The index passed to the popup equals the button's place in the list, because buttons are
        // appended in loop order. Keep both in step if the loop changes.
        bindIndex(button, popup, &P::onClickButtonBuy, i);
        buttons.push_back(button);
    }
}

engine::GameObject* camp() {
    engine::GameObject* go = window("PopupMercenaryCamp", {1040, 1000}, text("camp.title"));
    auto* popup = go->addComponent<PopupMercenaryCamp>();
    // The row is left empty for the cards. Three cards of 300 with two gaps of 30 take 960 of its
    // 1000 units.
    popup->layoutCard = row("LayoutCard", go->transform(), {0, 90}, {1000, 450}, 30)->transform();
    buyRow(go, popup, popup->listButtonBuy, popup->buttonBuyContainer, -230);
    closeButton(go, popup, &PopupMercenaryCamp::closeExit, -400);
    return go;
}

// Shares the geometry of camp(), so a change of the card row or the buy row in one usually belongs
// in the other. Closing goes through the popup's own onClickButtonClose.
engine::GameObject* cardShop() {
    engine::GameObject* go = window("PopupMagicCardShop", {1040, 1000}, text("cardShop.title"));
    auto* popup = go->addComponent<PopupMagicCardShop>();
    popup->layoutCard = row("LayoutCard", go->transform(), {0, 90}, {1000, 450}, 30)->transform();
    buyRow(go, popup, popup->listButtonBuy, popup->buttonBuyContainer, -230);
    closeButton(go, popup, &PopupMagicCardShop::onClickButtonClose, -400);
    return go;
}

engine::GameObject* generalStore() {
    engine::GameObject* go = window("PopupGeneralStore", {1040, 1000}, text("store.title"));
    auto* popup = go->addComponent<PopupGeneralStore>();
    // The three cells are built here in full, not spawned into a row later. Card and button of one
    // pass are appended together, so both lists and the bound index name the same offer. The
    // buttons hang on the window, under the cell at the same x, and are active from the start.
    for (int i = 0; i < 3; ++i) {
        const float x = -320.0f + 320.0f * i;
        engine::GameObject* cell = box("BonusCard" + std::to_string(i), go->transform(), {x, 90}, {300, 430});
        addPanelImage(cell, "ui/panels/slot", {0.22f, 0.25f, 0.35f, 1})->setRaycastTarget(false);
        auto* card = cell->addComponent<IlvBonusCard>();
        card->icon = picture("Icon", cell->transform(), "", {0, 90}, {180, 180});
        card->textName = textBox("Name", cell->transform(), "", {0, -40}, {280, 60}, 34);
        card->textDescription = textBox("Description", cell->transform(), "", {0, -130}, {280, 110}, 26);
        popup->listIlvBonusCard.push_back(card);
        ButtonText* button = priceButton("ButtonBuy" + std::to_string(i), go->transform(), {x, -230}, {280, 110});
        bindIndex(button, popup, &PopupGeneralStore::onClickBuy, i);
        popup->listButtonBuy.push_back(button);
    }
    // Popup and method are both cast to the base class, and the cast on Close also fixes the
    // signature without parameters or result that bind() calls.
    bind(textButton("ButtonClose", go->transform(), text("popup.close"), {0, -400}, {380, 110}, kDeclineColor),
         static_cast<Popup*>(popup), static_cast<void (Popup::*)()>(&Popup::Close));
    return go;
}

// A slider used as a gauge: it is not interactable, so a tap or drag cannot change the health. The
// object's own image is the dark track, and the slider sizes the child rect it is given as its
// fill.
engine::Slider* hpBar(engine::Transform* parent, engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* go = box("HpBar", parent, position, size);
    addFlatImage(go, {0.15f, 0.10f, 0.12f, 1})->setRaycastTarget(false);
    auto* slider = go->addComponent<engine::Slider>();
    slider->setInteractable(false);
    engine::GameObject* fill = engine::GameObject::createUi("Fill", go->transform());
    fill->rectTransform()->stretchToParent();
    addFlatImage(fill, {0.30f, 0.80f, 0.36f, 1})->setRaycastTarget(false);
    slider->setFillRect(fill->rectTransform());
    return slider;
}

// One row for two windows: healer() and cardInfo() both load it by kHealthHeroRow, so a change of
// size or fields reaches both.
engine::GameObject* healthHeroRow() {
    engine::GameObject* go = engine::GameObject::createUi("HealthHero");
    go->rectTransform()->setSizeDelta({820, 110});
    auto* rowView = go->addComponent<ILvHealthHero>();
    // Frame and preview share a centre. The preview is made second and is smaller, 90 against 104,
    // so 7 units of frame stay visible around it.
    rowView->frame = picture("Frame", go->transform(), "", {-350, 0}, {104, 104});
    rowView->heroPreview = picture("Preview", go->transform(), "", {-350, 0}, {90, 90});
    rowView->elemental = picture("Elemental", go->transform(), "", {-250, 0}, {60, 60});
    rowView->profession = picture("Profession", go->transform(), "", {-180, 0}, {60, 60});
    rowView->hpBar = hpBar(go->transform(), {130, 0}, {480, 36});
    // Lies exactly where the health bar lies and with the same width, so it can take the bar's
    // place. It starts hidden, which leaves the bar as the default.
    rowView->markerNotAffected = label("NotAffected", go->transform(), text("cardInfo.notAffected"), {130, 0}, 30);
    rowView->markerNotAffected->rectTransform()->setSizeDelta({480, 60});
    rowView->markerNotAffected->setActive(false);
    return go;
}

engine::GameObject* healer() {
    engine::GameObject* go = window("PopupHealth", {1040, 1300}, text("healer.title"));
    auto* popup = go->addComponent<PopupHealth>();
    for (int i = 0; i < 2; ++i) {
        // Two options 440 wide at -240 and 240 reach from -460 to -20 and from 20 to 460, leaving
        // 40 units between them.
        const float x = i == 0 ? -240.0f : 240.0f;
        engine::GameObject* cell = box("Option" + std::to_string(i), go->transform(), {x, 380}, {440, 260});
        addPanelImage(cell, "ui/panels/slot", {0.22f, 0.25f, 0.35f, 1})->setRaycastTarget(false);
        auto* option = cell->addComponent<ILvHealth>();
        option->textHP = textBox("TextHp", cell->transform(), "", {0, 60}, {420, 70}, 40);
        option->buttonText = priceButton("ButtonSelectHp", cell->transform(), {0, -60}, {320, 100});
        // The healing is paid in the run's coins: their picture beside the price.
        option->buttonText->gameObject()->transform()->getChild(0)->gameObject()->rectTransform()->setOffsetMin({60, 0});
        option->buttonText->addToListExtraGraphic(
            pictureBox("IconCoin", option->buttonText->transform(), {50, 50}, {-100, 0}, "minigames/currency/coin"));
        bindIndex(option->buttonText, popup, &PopupHealth::onClickButtonSelectHp, i);
        // The option goes into one list and its button into another, both in the order of the
        // bound index.
        popup->listIlvHealth.push_back(option);
        popup->listButtonSelectHp.push_back(option->buttonText);
    }
    // Rows of 110 with gaps of 8: six of them take 660 plus 40, exactly the 700 units of height.
    popup->layoutHero = row("LayoutHero", go->transform(), {0, -140}, {860, 700}, 8, true)->transform();
    // The popup keeps the template of a row, not a row. The load goes by path, so the row's
    // builder has to be registered before this window is built.
    popup->iLvHealthHero = ComponentTemplate<ILvHealthHero>(engine::Resources::load<engine::Template>(kHealthHeroRow));
    bind(textButton("ButtonClose", go->transform(), text("popup.close"), {0, -560}, {380, 110}, kDeclineColor),
         static_cast<Popup*>(popup), static_cast<void (Popup::*)()>(&Popup::Close));
    return go;
}

engine::GameObject* discountCard() {
    engine::GameObject* go = engine::GameObject::createUi("VfxBonusDiscountCard");
    go->rectTransform()->setSizeDelta({240, 240});
    auto* effect = go->addComponent<VfxBonusDiscountCard>();
    // The effect wants the object rather than the image, so the picture is converted on the way.
    effect->cardDiscount = picture("CardDiscount", go->transform(), "cards/bonus/Discount", {}, {220, 220})->gameObject();
    return go;
}

// --- claims, farewells, revival, card information ---

engine::GameObject* claim() {
    engine::GameObject* go = window("PopupClaimCardReward", {1040, 1000}, text("claim.title"));
    auto* popup = go->addComponent<PopupClaimCardReward>();
    // The row starts outside the window: centred at 1200 and 1000 wide, its left edge is at 700,
    // while the window ends at 520. It has to be moved before its cards can be seen in place.
    engine::GameObject* layout = row("Layout", go->transform(), {1200, 60}, {1000, 450}, 30);
    popup->layout = layout->rectTransform();
    engine::Button* button = textButton("ButtonClaim", go->transform(), text("claim.button"), {0, -360}, {420, 120}, kAcceptColor);
    bind(button, popup, &PopupClaimCardReward::onClickClaim);
    popup->buttonClaim = button->gameObject();
    // The claim button starts switched off, and the popup stores its game object so that it can be
    // activated later. Its listener is already bound by then.
    button->gameObject()->setActive(false);
    return go;
}

// Sets the same scale on the three axes and returns the object it was given, so it can wrap a
// creating call. A scale of 0 leaves an object present and wired but invisible until it is scaled
// up.
engine::GameObject* scaled(engine::GameObject* go, float scale) {
    go->transform()->setLocalScale({scale, scale, scale});
    return go;
}

engine::GameObject* farewellHero() {
    engine::GameObject* go = window("PopupFairwellHero", {1040, 1700}, text("farewell.hero.title"));
    auto* popup = go->addComponent<PopupFairwellHero>();
    engine::Transform* t = go->transform();
    engine::GameObject* grid = box("LayoutCurrent", t, {0, 320}, {1000, 900});
    auto* layout = grid->addComponent<engine::GridLayoutGroup>();
    // With cells of 270 by 387 and gaps of 30 and 20, three columns take 870 of 1000 units and two
    // rows 794 of 900, so six cards fit.
    layout->setCellSize({kCardSize.x * 0.9f, kCardSize.y * 0.9f});
    layout->setSpacing({30, 20});
    layout->setChildAlignment(engine::TextAnchor::MiddleCenter);
    popup->layoutSpawnListCurrentHero = grid->transform();
    label("Hint", t, text("farewell.hint"), {0, -180}, 36);
    popup->layoutSpawnPurchasingHero = box("LayoutPurchasing", t, {0, -460}, kCardSize)->transform();
    engine::GameObject* dim = panel("Dim", t, {0, 0, 0, 1});
    // The field called text holds the canvas group of the black sheet. The sheet itself is opaque
    // and the group's alpha of 0 hides it, so that one value fades it. While it is unseen it must
    // let raycasts through to the cards below.
    popup->text = dim->addComponent<engine::CanvasGroup>();
    popup->text->setAlpha(0);
    popup->text->setBlocksRaycasts(false);
    // Made after the dim sheet, so it lies above it and stays readable when the sheet darkens the
    // window.
    engine::GameObject* farewell = box("PanelAcceptFairwell", t, {0, 0}, {1000, 700});
    addPanelImage(farewell, "ui/panels/popup", kWindowColor);
    // Hidden twice, by scale 0 and by being inactive, so showing the panel takes both steps:
    // activating it and scaling it up.
    scaled(farewell, 0)->setActive(false);
    popup->panelAcceptFairwell = farewell->transform();
    engine::GameObject* content = box("Root", farewell->transform(), {}, {1000, 700});
    popup->root = content->transform();
    popup->groupTalk = label("GroupTalk", content->transform(), text("farewell.talk"), {0, 220}, 42)->transform();
    popup->layoutHeroPreview = box("LayoutHeroPreview", content->transform(), {-300, 0}, {220, 220})->transform();
    // Shares its place with the talk label and starts at scale 0, so the two texts do not overlap
    // at first.
    popup->textCompleteMove = scaled(label("TextCompleteMove", content->transform(), text("farewell.done"), {0, 220}, 42), 0)->transform();
    // The reward hangs on the panel itself and not on Root, so hiding or scaling Root leaves it
    // untouched. Icon and amount are its children and grow with it from 0.
    engine::GameObject* reward = scaled(box("GroupReward", farewell->transform(), {0, -220}, {300, 100}), 0);
    picture("Diamond", reward->transform(), "icons/currencies/Diamond", {-60, 0}, {80, 80});
    popup->textReward = textBox("TextReward", reward->transform(), "", {60, 0}, {160, 80}, 48);
    popup->groupReward = reward->transform();
    return go;
}

// Uses the grid and the lower slot of farewellHero() with the same measures, but has no dim sheet
// and no panel of its own.
engine::GameObject* farewellCard() {
    engine::GameObject* go = window("PopupFairwellMagicCard", {1040, 1700}, text("farewell.card.title"));
    auto* popup = go->addComponent<PopupFairwellMagicCard>();
    engine::GameObject* grid = box("LayoutCurrent", go->transform(), {0, 320}, {1000, 900});
    auto* layout = grid->addComponent<engine::GridLayoutGroup>();
    layout->setCellSize({kCardSize.x * 0.9f, kCardSize.y * 0.9f});
    layout->setSpacing({30, 20});
    layout->setChildAlignment(engine::TextAnchor::MiddleCenter);
    popup->layoutSpawnListCurrentMagicCard = grid->transform();
    label("Hint", go->transform(), text("farewell.hint"), {0, -180}, 36);
    popup->layoutSpawnPurchasingMagicCard = box("LayoutPurchasing", go->transform(), {0, -460}, kCardSize)->transform();
    return go;
}

engine::GameObject* reviveHeroRow() {
    engine::GameObject* go = engine::GameObject::createUi("ReviveHero");
    go->rectTransform()->setSizeDelta({860, 200});
    addPanelImage(go, "ui/panels/slot", {0.22f, 0.25f, 0.35f, 1})->setRaycastTarget(false);
    auto* rowView = go->addComponent<ILvReviveHero>();
    rowView->heroPreview = picture("Preview", go->transform(), "", {-330, 0}, {170, 170});
    // The grave label and the revived label occupy the same place and size, and the node swaps
    // them as the two sides of one state.
    engine::GameObject* grave = label("Grave", go->transform(), text("revival.grave"), {-60, 0}, 40);
    grave->rectTransform()->setSizeDelta({300, 100});
    engine::GameObject* revived = label("Revived", go->transform(), text("revival.revived"), {-60, 0}, 40);
    revived->rectTransform()->setSizeDelta({300, 100});
    // The node sits on the grave label, which is also its positive side, unlike in cardFrame(),
    // where it sits on the parent of both sides. Switching the grave off therefore also switches
    // off the object that carries the node.
    auto* node = grave->addComponent<ItemNode>();
    node->itemPositive = grave;
    node->itemNegative = revived;
    rowView->nodeGrave = node;
    // Covers the same square as the preview and is made after it, so what is put in here appears
    // over the picture.
    rowView->heroContainer = box("HeroContainer", go->transform(), {-330, 0}, {170, 170})->transform();
    rowView->buttonRevive = priceButton("ButtonRevive", go->transform(), {270, 0}, {260, 110}, "ui/panels/buttonBlue");
    // The tap goes to the row itself and not to the popup, so no index is needed to tell the rows
    // apart.
    bind(rowView->buttonRevive, rowView, &ILvReviveHero::onClickButton);
    return go;
}

engine::GameObject* revival() {
    engine::GameObject* go = window("PopupMecenaryRevival", {1040, 1500}, text("revival.title"));
    auto* popup = go->addComponent<PopupMecenaryRevival>();
    // Rows of 200 with gaps of 16: five of them take 1064 of the 1100 units.
    popup->layoutSpawn = row("LayoutSpawn", go->transform(), {0, 60}, {900, 1100}, 16, true)->transform();
    popup->iLvReviveHero = ComponentTemplate<ILvReviveHero>(engine::Resources::load<engine::Template>(kReviveHeroRow));
    bind(textButton("ButtonClose", go->transform(), text("popup.close"), {0, -620}, {380, 110}, kDeclineColor),
         static_cast<Popup*>(popup), static_cast<void (Popup::*)()>(&Popup::Close));
    return go;
}

// One layout for two popups. P gives the window its name and is the component attached, while the
// fields are filled through a pointer to PopupMagicCardInfo, so P must be that class or derive
// from it.
template <class P = PopupMagicCardInfo>
engine::GameObject* cardInfo() {
    engine::GameObject* go = window(std::string(P::kTemplateName), {1040, 1600}, text("cardInfo.title"));
    PopupMagicCardInfo* popup = go->addComponent<P>();
    engine::Transform* t = go->transform();
    popup->layoutMagicCard = box("LayoutMagicCard", t, {0, 380}, kCardSize)->transform();
    engine::GameObject* condition = box("Condition", t, {0, 80}, {700, 90});
    textBox("ConditionText", condition->transform(), text("cardInfo.condition"), {-60, 0}, {500, 80}, 36);
    popup->iconCondition = picture("IconCondition", condition->transform(), "", {250, 0}, {80, 80});
    // The condition line and the text for no condition are both centred at y 80 and both left
    // active here, so one has to be hidden when the window is filled. The target list and its
    // empty text overlap in the same way.
    popup->condition = condition;
    popup->textNoCondition = label("NoCondition", t, text("cardInfo.noCondition"), {0, 80}, 36);
    popup->layoutTarget = row("LayoutTarget", t, {0, -300}, {860, 680}, 8, true)->transform();
    popup->textNoTarget = label("NoTarget", t, text("cardInfo.noTarget"), {0, -200}, 36);
    popup->heroRow = ComponentTemplate<ILvHealthHero>(engine::Resources::load<engine::Template>(kHealthHeroRow));
    bind(textButton("ButtonClose", t, text("popup.close"), {0, -700}, {380, 110}, kDeclineColor),
         static_cast<Popup*>(popup), static_cast<void (Popup::*)()>(&Popup::Close));
    return go;
}

// The type supplies nothing but the path. The compiler does not check that the builder attaches
// that same popup, so a mismatched pair would compile and has to be avoided by hand.
template <class P>
void addPopup(engine::GameObject* (*build)()) {
    engine::Templates::add(ResourcePaths::getPathPopup<P>(), build);
}

}  // namespace

// Maps paths to builder functions and has to run before one of these paths is loaded. The hero
// rows are added ahead of the windows whose builders load them, and that order should be kept. A
// new window needs a builder above and an entry here.
void registerVillageTemplates() {
    engine::Templates::add(ResourcePaths::kHeroCardTemplate, heroCard);
    engine::Templates::add(ResourcePaths::kMagicCardTemplate, magicCard);
    engine::Templates::add(kHealthHeroRow, healthHeroRow);
    engine::Templates::add(kReviveHeroRow, reviveHeroRow);
    engine::Templates::add(VfxBonusDiscountCard::kTemplatePath, discountCard);
    addPopup<PopupVillage>(village);
    addPopup<PopupMercenaryCamp>(camp);
    addPopup<PopupMagicCardShop>(cardShop);
    addPopup<PopupGeneralStore>(generalStore);
    addPopup<PopupHealth>(healer);
    addPopup<PopupClaimCardReward>(claim);
    addPopup<PopupFairwellHero>(farewellHero);
    addPopup<PopupFairwellMagicCard>(farewellCard);
    addPopup<PopupMecenaryRevival>(revival);
    addPopup<PopupMagicCardInfo>(cardInfo<PopupMagicCardInfo>);
    addPopup<PopupMagicCardInfoDungeon>(cardInfo<PopupMagicCardInfoDungeon>);
}

}  // namespace game::scenekit
