// The run's small shops and information windows: hero evolution, the summon gamble and its pick list, the
// coin and block offers, and the elemental synergy information.
#include <array>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/board/run/IngameResourceHolder.h"
#include "src/core/utils/ComponentTemplate.h"
#include "src/core/utils/EnumNames.h"
#include "src/events/results/ILvHeroPreview.h"
#include "src/events/shops/ILvEvolution.h"
#include "src/events/shops/ILvInformationBuff.h"
#include "src/events/shops/ILvHeroEvoluable.h"
#include "src/events/shops/ILvHeroSummon.h"
#include "src/events/shops/PanelShowHeroesEvoluable.h"
#include "src/events/shops/PopupEvolution.h"
#include "src/events/shops/PopupGetIngameBlock.h"
#include "src/events/shops/PopupGetIngameCoin.h"
#include "src/events/shops/PopupInformationBuff.h"
#include "src/events/shops/PopupSelectSummonMercenary.h"
#include "src/events/shops/PopupSummonMercenary.h"
#include "src/events/shops/ILvUpgradeSkill.h"
#include "src/events/shops/PopupUpgradeSkill.h"
#include "src/events/shops/PopupClaim.h"
#include "src/events/shops/PopupCurrency.h"
#include "engine/ui/CanvasGroup.h"
#include "src/scenes/SceneKit.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/widgets/ButtonText.h"
#include "src/ui/widgets/ItemNode.h"

namespace game::scenekit {
namespace {

// registerOfferTemplates adds no builder for this path. evolutionWindow only looks the cell up,
// and it checks the instance it gets before storing it.
constexpr const char* kHeroCellPath = "templates/run/ILvHeroPreview";

// The typed handle makes instantiate yield the ILvHeroPreview component itself, so the caller
// needs no component lookup. The template is loaded on each call, while a window is being built,
// and not at registration.
ComponentTemplate<ILvHeroPreview> heroCell() {
    return ComponentTemplate<ILvHeroPreview>(engine::Resources::load<engine::Template>(kHeroCellPath));
}

// A null parent makes a root object, which is how both cell templates start. Size and position are
// written as size delta and anchored position, so where the box lands depends on the anchors that
// createUi leaves.
engine::GameObject* box(const std::string& name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 position) {
    engine::GameObject* go = engine::GameObject::createUi(name, parent);
    go->rectTransform()->setSizeDelta(size);
    go->rectTransform()->setAnchoredPosition(position);
    return go;
}

// The kit's label helper returns the object, while the popups keep the text component. Use this on
// objects made by label, as its callers here do.
engine::Text* textOf(engine::GameObject* go) { return go->getComponent<engine::Text>(); }

// The column count is fixed, so extra children add rows and never widen the grid. Both callers use
// four columns in a 900 wide box: four cells of 170 with three gaps of 16 take 728, and four of
// 200 take 848. A fifth column would not fit either one (914 and 1064).
void gridOf(engine::GameObject* go, engine::Vector2 cell, int columns) {
    auto* layout = go->addComponent<engine::GridLayoutGroup>();
    layout->setCellSize(cell);
    layout->setSpacing({16, 16});
    layout->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->setConstraintCount(columns);
    layout->setChildAlignment(engine::TextAnchor::UpperCenter);
}

// The listener keeps a Ref instead of the raw pointer and resolves it at the moment of the tap, so
// the tap does nothing once get() returns null. It calls Popup::Close, so a window that has to
// close through its own handler wires its own button, as summonWindow does.
engine::Button* closeButton(engine::GameObject* window, Popup* popup, engine::Vector2 position) {
    engine::Ref<Popup> self(popup);
    engine::Button* button = textButton("ButtonClose", window->transform(), text("offers.close"), position, {300, 110}, kDeclineColor);
    button->onClick.addListener([self] {
        if (Popup* p = self.get()) p->Close();
    });
    return button;
}

// --- evolution ---

constexpr const char* kEvoluableCellPath = "templates/run/ILvHeroEvoluable";

engine::GameObject* evoluableCell() {
    // The cell has no parent because it is a template root: the grid of the candidate panel
    // decides where each copy goes. Its size matches the 170 by 230 grid cell in candidatePanel,
    // so change the two together.
    engine::GameObject* go = box("ILvHeroEvoluable", nullptr, {170, 230}, {0, 0});
    auto* cell = go->addComponent<ILvHeroEvoluable>();
    // The frame is created before the other pictures, so it comes first among the siblings and
    // lies behind them.
    cell->frame = pictureBox("Frame", go->transform(), {170, 230}, {0, 0}, "ui/panels/frame");
    cell->preview = pictureBox("Preview", go->transform(), {140, 140}, {0, 15}, "");
    cell->elemental = pictureBox("Elemental", go->transform(), {40, 40}, {-55, 90}, "");
    cell->profession = pictureBox("Profession", go->transform(), {40, 40}, {55, 90}, "");
    cell->textPower = textOf(label("TextPower", go->transform(), "", {0, -72}, 28));
    // The stars stand at x = -36, 0 and 36, each 32 wide, which leaves a gap of 4. They enter
    // listStar from left to right, so an index in the list is also a place in the row.
    for (int i = 0; i < 3; ++i)
        cell->listStar.emplace_back(
            pictureBox("Star" + std::to_string(i), go->transform(), {32, 32}, {-36.0f + 36 * i, -100}, IngameResourceHolder::kStarPath));
    return go;
}

// Builds the one list of heroes that all options of the evolution window share. The cell template
// is loaded here, so its path must be registered before the window is built. No cell is created
// yet: the panel gets only the content rect and the template to fill it from.
PanelShowHeroesEvoluable* candidatePanel(engine::Transform* parent) {
    engine::GameObject* go = box("PanelShowHeroesEvoluable", parent, {940, 900}, {0, -40});
    addPanelImage(go, "ui/panels/popup", kWindowColor);
    auto* panelView = go->addComponent<PanelShowHeroesEvoluable>();
    engine::GameObject* content = box("Content", go->transform(), {900, 700}, {0, 40});
    gridOf(content, {170, 230}, 4);
    panelView->content = content->rectTransform();
    panelView->itemTemplate = ComponentTemplate<ILvHeroEvoluable>(engine::Resources::load<engine::Template>(kEvoluableCellPath));
    // The panel keeps the label's object and not its text, so the whole message can be switched on
    // or off. It has the same centre as the content box, so it stands in the middle of the grid
    // area.
    panelView->nodeDescription = label("Description", go->transform(), text("offers.evolution.exclusiveNone"), {0, 40}, 36);
    engine::Ref<PanelShowHeroesEvoluable> self(panelView);
    // This button closes the candidate panel through the panel's own Close, not the popup around
    // it. That is why closeButton, which takes a Popup, is not used here.
    textButton("ButtonClosePanel", go->transform(), text("offers.close"), {0, -370}, {300, 100}, kDeclineColor)
        ->onClick.addListener([self] {
            if (PanelShowHeroesEvoluable* p = self.get()) p->Close();
        });
    return panelView;
}

// Builds one row of the evolution window. The type's enum name forms the object name, the sprite
// path and the text key, so a new EvolutionType also needs a sprite and a text under that exact
// name. The panel for the list button is not known yet; evolutionWindow sets it afterwards.
ILvEvolution* evolutionOption(engine::Transform* parent, EvolutionType type, float y) {
    engine::GameObject* go = box("Option" + enumName(type), parent, {900, 150}, {0, y});
    addPanelImage(go, "ui/panels/frame", kNeutralColor);
    auto* option = go->addComponent<ILvEvolution>();
    option->evolutionType = type;
    auto* icon = box("Icon", go->transform(), {110, 110}, {-370, 0})->addComponent<engine::Image>();
    icon->setSprite(engine::Resources::load<engine::Sprite>("ui/offers/evolution/" + enumName(type)));
    icon->setPreserveAspect(true);
    // The icon is decoration and takes no part in hit tests, so it cannot swallow a tap.
    icon->setRaycastTarget(false);
    option->icon = icon;
    engine::GameObject* name = label("Name", go->transform(), text("offers.evolution.option." + enumName(type)), {-60, 0}, 38);
    name->rectTransform()->setSizeDelta({420, 120});
    engine::Ref<ILvEvolution> self(option);
    engine::Button* list = textButton("ButtonList", go->transform(), text("offers.evolution.list"), {210, 0}, {160, 100}, kNeutralColor);
    list->onClick.addListener([self] {
        if (ILvEvolution* o = self.get()) o->onClickShowHeroEvoluable();
    });
    // The price button spans x from 295 to 445. It starts 5 units after the list button, which
    // ends at 290, and stops 5 short of the row's edge at 450, so neither button can grow without
    // moving the other.
    engine::Button* price = textButton("ButtonPrice", go->transform(), "", {370, 0}, {150, 100}, kAcceptColor);
    price->onClick.addListener([self] {
        if (ILvEvolution* o = self.get()) o->onClickButtonEvolution();
    });
    option->buttonPrice = price;
    // This reads the caption as the button's first child, which relies on how textButton builds
    // its button. A child placed ahead of the caption would make the lookup land on the wrong
    // object.
    option->textPrice = price->gameObject()->transform()->getChild(0)->gameObject()->getComponent<engine::Text>();
    return option;
}

// Builds the options first and the candidate panel last. The panel is therefore the later sibling
// and covers the options and the close button when it is shown.
engine::GameObject* evolutionWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupEvolution::kTemplateName), {1000, 1400});
    auto* popup = go->addComponent<PopupEvolution>();
    label("Title", go->transform(), text("offers.evolution.title"), {0, 640}, 56);
    engine::GameObject* preview = box("HeroPreview", go->transform(), {170, 230}, {0, 420});
    // If the template gives no instance, heroPreview keeps its default value and the rest of the
    // window is still built.
    if (ILvHeroPreview* cell = heroCell().instantiate(preview->transform())) popup->heroPreview = cell;
    // The exclusive option stands first: the window offers it to Epic heroes only.
    constexpr std::array kOrder{EvolutionType::Exclusive, EvolutionType::Random, EvolutionType::Class, EvolutionType::Elemental};
    // The rows are centred at y = 180, 10, -160 and -330. Each is 150 high, so the step of 170
    // leaves 20 between them, and the last one ends at -405, above the close button, whose top
    // edge is at -555.
    float y = 180;
    for (EvolutionType type : kOrder) {
        popup->listILvEvolution.emplace_back(evolutionOption(go->transform(), type, y));
        y -= 170;
    }
    closeButton(go, popup, {0, -610});
    popup->panelShowHeroesEvoluable = candidatePanel(go->transform());
    // The options were made before the panel existed, so the link has to be set in this second
    // pass. All four receive the same panel.
    for (const auto& option : popup->listILvEvolution) option->panelShowHeroes = popup->panelShowHeroesEvoluable;
    // The panel starts hidden, so a new window opens on its options.
    popup->panelShowHeroesEvoluable->gameObject()->setActive(false);
    return go;
}

// --- summon ---

engine::GameObject* gradeBackground(const std::string& name, engine::Transform* parent, engine::Color colour) {
    // The four grade backgrounds share this rect and lie exactly on top of one another, so showing
    // one grade means activating one of them and keeping the others off.
    engine::GameObject* go = box(name, parent, {700, 500}, {0, 200});
    addFlatImage(go, colour)->setRaycastTarget(false);
    // Each background starts inactive, so a new window shows no grade colour until the popup
    // activates one.
    go->setActive(false);
    return go;
}

engine::GameObject* summonWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupSummonMercenary::kTemplateName), {1000, 1200});
    auto* popup = go->addComponent<PopupSummonMercenary>();
    label("Title", go->transform(), text("offers.summon.title"), {0, 540}, 56);
    popup->bg_silver = gradeBackground("bg_silver", go->transform(), {0.62f, 0.64f, 0.68f, 1});
    popup->bg_blue = gradeBackground("bg_blue", go->transform(), {0.2745f, 0.5490f, 0.9020f, 1});
    popup->bg_puple = gradeBackground("bg_puple", go->transform(), {0.62f, 0.25f, 0.80f, 1});
    popup->bg_gold = gradeBackground("bg_gold", go->transform(), {0.93f, 0.76f, 0.20f, 1});
    // The figure is created after the backgrounds and has the same centre, so it stands in front
    // of whichever one is active. The popup gets no pointer to it.
    auto* figure = box("Figure", go->transform(), {260, 260}, {0, 200})->addComponent<engine::Image>();
    figure->setSprite(engine::Resources::load<engine::Sprite>("ui/offers/summon/Mercenary"));
    figure->setPreserveAspect(true);
    figure->setRaycastTarget(false);
    popup->textGrade = textOf(label("TextGrade", go->transform(), "", {0, -110}, 48));
    // The fail and success texts occupy the same spot, and both are left active here. The popup
    // holds both and has to show at most one at a time, or they overlap.
    popup->textFail = textOf(label("TextFail", go->transform(), text("offers.summon.fail"), {0, 0}, 64));
    popup->textSuccess = textOf(label("TextSuccess", go->transform(), text("offers.summon.success"), {0, 0}, 64));
    // The cost is written into the caption once, from the value upgradeCost has right after the
    // component is added. The label is not kept, so a later change of upgradeCost does not reach
    // this text.
    label("TextCost", go->transform(), text("offers.summon.cost", popup->upgradeCost), {0, -210}, 34);
    engine::Ref<PopupSummonMercenary> self(popup);
    engine::Button* up = textButton("ButtonUpGrade", go->transform(), text("offers.summon.gradeUp"), {-230, -360}, {380, 120}, kNeutralColor);
    up->onClick.addListener([self] {
        if (PopupSummonMercenary* p = self.get()) p->OnClickGradeUp();
    });
    popup->buttonUpGrade = up;
    engine::Button* summon = textButton("ButtonSummon", go->transform(), text("offers.summon.summon"), {230, -360}, {380, 120}, kAcceptColor);
    summon->onClick.addListener([self] {
        if (PopupSummonMercenary* p = self.get()) p->OnClickSummon();
    });
    popup->buttonSummon = summon;
    // Closing goes through OnClickButtonClose and not straight to Popup::Close, so the shared
    // closeButton helper is not used.
    engine::Button* close = textButton("ButtonClose", go->transform(), text("offers.close"), {0, -510}, {300, 100}, kDeclineColor);
    close->onClick.addListener([self] {
        if (PopupSummonMercenary* p = self.get()) p->OnClickButtonClose();
    });
    return go;
}

constexpr const char* kSummonPickCellPath = "templates/run/ILvHeroSummon";
// The scale shrinks the 300 by 430 holder to 180 by 258, which fits the 200 by 340 grid cell.
// Centred at y = 40, the card reaches from -89 to 169, just under the cell's top at 170. It leaves
// 21 units above the pick button, whose top is at -110.
constexpr float kSummonCardScale = 0.6f;

// The hero's card, face up and shrunk to the grid, with the pick under it; a tap on the card shows the hero.
engine::GameObject* summonPickCell() {
    engine::GameObject* go = box("ILvHeroSummon", nullptr, {200, 340}, {0, 0});
    auto* cell = go->addComponent<ILvHeroSummon>();
    engine::GameObject* holder = box("HeroCardContainer", go->transform(), {300, 430}, {0, 40});
    // Only x and y shrink. Scaling the holder resizes whatever card is put into it, so the card
    // itself can keep its full size.
    holder->transform()->setLocalScale({kSummonCardScale, kSummonCardScale, 1});
    cell->heroCardContainer = holder->transform();
    engine::Ref<ILvHeroSummon> self(cell);
    textButton("ButtonPick", go->transform(), text("offers.summon.pick"), {0, -140}, {180, 60}, kAcceptColor)->onClick.addListener([self] {
        if (ILvHeroSummon* c = self.get()) c->onClickSummon();
    });
    return go;
}

engine::GameObject* summonPickWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupSelectSummonMercenary::kTemplateName), {1000, 1400});
    auto* popup = go->addComponent<PopupSelectSummonMercenary>();
    label("Title", go->transform(), text("offers.summon.pickTitle"), {0, 640}, 56);
    // The container holds twelve cards: three rows of 340 with two gaps of 16 take 1052 of its
    // 1060, and four columns take 848 of its 900. A fourth row would run over the edge.
    engine::GameObject* content = box("Container", go->transform(), {900, 1060}, {0, 5});
    gridOf(content, {200, 340}, 4);
    popup->container = content->rectTransform();
    // The popup receives the template and the container, and no card is created here.
    popup->iLvHeroSummon = ComponentTemplate<ILvHeroSummon>(engine::Resources::load<engine::Template>(kSummonPickCellPath));
    // The back key leaves the pick without a hero; so does this, for a player who does not know the key.
    closeButton(go, popup, {0, -615});
    return go;
}

// --- coin and block offers ---

engine::GameObject* offerWindow(const std::string& name, const std::string& title, const std::string& body) {
    // The shared base of the coin and block offers. It adds no popup component, because the two
    // offers use different types; each caller adds its own and then wires its buttons to it.
    engine::GameObject* go = windowFrame(name, {900, 700});
    label("Title", go->transform(), title, {0, 290}, 52);
    label("Description", go->transform(), body, {0, 80}, 38);
    return go;
}

engine::GameObject* coinWindow() {
    // The text takes the diamond price first and the coin amount second, so its placeholders must
    // follow that order. The button's caption uses the same price constant, so the two cannot
    // disagree.
    engine::GameObject* go = offerWindow(std::string(PopupGetIngameCoin::kTemplateName), text("offers.coin.title"),
                                         text("offers.coin.description", PopupGetIngameCoin::kDiamondPrice, PopupGetIngameCoin::kCoinAmount));
    auto* popup = go->addComponent<PopupGetIngameCoin>();
    engine::Ref<PopupGetIngameCoin> self(popup);
    // Despite its name, the button carries the diamond price and runs onClickButton. It spans x
    // from -360 to -20, and the close button beside it from 40 to 340.
    engine::Button* watch = textButton("ButtonWatch", go->transform(), text("offers.coin.exchange", PopupGetIngameCoin::kDiamondPrice),
                                       {-190, -220}, {340, 120}, kAcceptColor);
    watch->onClick.addListener([self] {
        if (PopupGetIngameCoin* p = self.get()) p->onClickButton();
    });
    popup->buttonWatch = watch;
    closeButton(go, popup, {190, -220});
    return go;
}

engine::GameObject* blockWindow() {
    engine::GameObject* go = offerWindow(std::string(PopupGetIngameBlock::kTemplateName), text("offers.block.title"),
                                         text("offers.block.description"));
    auto* popup = go->addComponent<PopupGetIngameBlock>();
    engine::Ref<PopupGetIngameBlock> self(popup);
    // The two ways to get the block have separate handlers. The popup keeps neither button, so it
    // has no pointer here for disabling one of them.
    textButton("ButtonDiamond", go->transform(), text("offers.block.pay", PopupGetIngameBlock::kDiamondPrice), {-210, -160},
               {340, 120}, kAcceptColor)
        ->onClick.addListener([self] {
            if (PopupGetIngameBlock* p = self.get()) p->onClickButtonDiamond();
        });
    textButton("ButtonWatchAd", go->transform(), text("offers.watchAd"), {210, -160}, {340, 120}, kAcceptColor)
        ->onClick.addListener([self] {
            if (PopupGetIngameBlock* p = self.get()) p->onClickButtonWatchAd();
        });
    closeButton(go, popup, {0, -290});
    return go;
}

// --- synergy information ---

ItemNode* itemNode(engine::Transform* parent, const std::string& name, engine::Vector2 size, engine::Color positive,
                   engine::Color negative) {
    // Makes two images of equal size on the same spot, one for each state, and puts the ItemNode
    // on the positive one. The negative image is its sibling and not its child, so the two can be
    // switched separately.
    engine::GameObject* on = box(name, parent, size, {0, 0});
    addFlatImage(on, positive)->setRaycastTarget(false);
    engine::GameObject* off = box(name + "Negative", parent, size, {0, 0});
    addFlatImage(off, negative)->setRaycastTarget(false);
    on->transform()->setSiblingIndex(0);
    off->transform()->setSiblingIndex(1);
    auto* node = on->addComponent<ItemNode>();
    // reset() comes last, when both images exist and have their sibling places. Keep that order.
    node->reset();
    return node;
}

ILvInformationBuff* synergyRow(engine::Transform* parent, Elemental elemental) {
    // The row's position is zero because the list's layout group places it. Only the size matters
    // here.
    engine::GameObject* go = box("Row" + enumName(elemental), parent, {940, 170}, {0, 0});
    auto* row = go->addComponent<ILvInformationBuff>();
    row->elemental = elemental;
    row->itemFrame = itemNode(go->transform(), "Frame", {940, 170}, {0.22f, 0.25f, 0.33f, 1}, {0.85f, 0.68f, 0.25f, 1});
    row->itemBg = itemNode(go->transform(), "Bg", {926, 156}, {0.16f, 0.19f, 0.27f, 1}, {0.30f, 0.27f, 0.18f, 1});
    auto* icon = box("Icon", go->transform(), {90, 90}, {-400, 20})->addComponent<engine::Image>();
    icon->setPreserveAspect(true);
    icon->setRaycastTarget(false);
    row->icon = icon;
    engine::GameObject* name = label("IconText", go->transform(), "", {-400, -50}, 26);
    name->rectTransform()->setSizeDelta({140, 40});
    row->iconText = textOf(name);
    // The three lines are 50 high and stand 50 apart, so they touch without overlapping. The
    // lambda captures by reference and must not outlive this function; it is only called below,
    // before synergyRow returns.
    auto tierText = [&](const std::string& n, float y) {
        engine::GameObject* t = label(n, go->transform(), "", {80, y}, 26);
        t->rectTransform()->setSizeDelta({780, 50});
        textOf(t)->setAlignment(engine::TextAnchor::MiddleLeft);
        return textOf(t);
    };
    row->x2Text = tierText("X2Text", 50);
    row->x4Text = tierText("X4Text", 0);
    row->description = tierText("Description", -50);
    engine::GameObject* active = box("Active", go->transform(), {60, 60}, {420, 50});
    addFlatImage(active, kAcceptColor)->setRaycastTarget(false);
    row->active = active;
    return row;
}

engine::GameObject* synergyWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupInformationBuff::kTemplateName), {1000, 1500});
    auto* popup = go->addComponent<PopupInformationBuff>();
    label("Title", go->transform(), text("offers.synergy.title"), {0, 690}, 56);
    engine::GameObject* list = box("List", go->transform(), {940, 1200}, {0, -10});
    auto* layout = list->addComponent<engine::VerticalLayoutGroup>();
    layout->setSpacing(20);
    layout->setChildAlignment(engine::TextAnchor::UpperCenter);
    // With size control and forced expansion off, the rows keep their own 940 by 170. The layout
    // only stacks them.
    layout->setChildControlWidth(false);
    layout->setChildControlHeight(false);
    layout->setChildForceExpandWidth(false);
    layout->setChildForceExpandHeight(false);
    // The order of this list is the order of the rows from top to bottom. Six rows of 170 with
    // five gaps of 20 take 1120 of the list's 1200; a seventh would need 1310.
    for (Elemental e : {Elemental::Fire, Elemental::Water, Elemental::Electro, Elemental::Earth, Elemental::Light, Elemental::Shadow})
        popup->listILvBuff.emplace_back(synergyRow(list->transform(), e));
    closeButton(go, popup, {0, -680});
    return go;
}

// --- talent pick ---

ButtonText* adButton(const std::string& name, engine::Transform* parent, const std::string& caption, engine::Vector2 position,
                     std::function<void()> onClick) {
    // Makes a ButtonText, where textButton gives a plain Button, because the popup's refresh field
    // takes that type. The callback is run as it is, with no check here, so each caller has to
    // guard its own popup, as the two below do with a Ref.
    engine::GameObject* go = box(name, parent, {300, 110}, position);
    auto* button = go->addComponent<ButtonText>();
    button->setTargetGraphic(addPanelImage(go, "ui/panels/button", kAcceptColor));
    engine::GameObject* caption_ = label("Text", go->transform(), caption, {0, 0}, 36);
    caption_->rectTransform()->setSizeDelta({280, 100});
    button->m_Text = textOf(caption_);
    button->onClick.addListener(std::move(onClick));
    return button;
}

engine::GameObject* talentPickWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupUpgradeSkill::kTemplateName), {1000, 1000});
    auto* popup = go->addComponent<PopupUpgradeSkill>();
    label("Title", go->transform(), text("offers.talent.title"), {0, 440}, 56);
    for (int i = 0; i < 3; ++i) {
        // The cards stand at x = -310, 0 and 310. At 280 wide they leave gaps of 30 and reach 450
        // on either side, inside the window's 500.
        engine::GameObject* cell = box("Item" + std::to_string(i), go->transform(), {280, 520}, {-310.0f + 310.0f * static_cast<float>(i), 40});
        addPanelImage(cell, "ui/panels/frame", kNeutralColor);
        auto* item = cell->addComponent<ILvUpgradeSkill>();
        // Each card has a group of its own besides the one on the whole window, so a single card
        // can be faded or blocked without touching its neighbours.
        item->canvasGroup = cell->addComponent<engine::CanvasGroup>();
        // The Ref is made anew in each pass, so every listener is tied to its own card.
        engine::Ref<ILvUpgradeSkill> self(item);
        engine::Button* pick = textButton("ButtonPick", cell->transform(), text("offers.talent.pick", ILvUpgradeSkill::kPickCoins),
                                          {0, -190}, {220, 100}, kAcceptColor);
        // Smaller than the kit's caption, so that the price keeps clear of the button's edges.
        buttonText(pick)->setFontSize(36);
        pick->onClick.addListener([self] {
            if (ILvUpgradeSkill* it = self.get()) it->onClick();
        });
        popup->listItem.emplace_back(item);
    }
    popup->canvasGroup = go->addComponent<engine::CanvasGroup>();
    engine::Ref<PopupUpgradeSkill> self(popup);
    // The three buttons of this bottom row are spaced by hand: they span -470 to -170, -150 to 150
    // and 170 to 470. The refresh button is stored in the popup, while the one that claims
    // everything is only wired.
    popup->buttonRefreshAd = adButton("ButtonRefreshAd", go->transform(), text("offers.talent.refreshAd"), {-320, -400}, [self] {
        if (PopupUpgradeSkill* p = self.get()) p->onClickButtonRefreshAd();
    });
    adButton("ButtonWatchAdClaimAll", go->transform(), text("offers.talent.claimAllAd"), {320, -400}, [self] {
        if (PopupUpgradeSkill* p = self.get()) p->onClickButtonWatchAdClaimAll();
    });
    // The popup keeps the button's object and not the Button, so it can hide the close button as a
    // whole.
    popup->buttonClose = closeButton(go, popup, {0, -400})->gameObject();
    return go;
}

// --- reward claim ---

template <class T>
engine::GameObject* claimWindow() {
    // T must derive from Popup, since closeButton takes one, and must offer kTemplateName and the
    // fields effect, imageReward, layoutText and textAmount. A type lacking any of them fails to
    // compile at its registration line.
    engine::GameObject* go = windowFrame(std::string(T::kTemplateName), {800, 800});
    auto* popup = go->addComponent<T>();
    label("Title", go->transform(), text("offers.claim.title"), {0, 340}, 52);
    // The glow is created before the reward picture and shares its centre, so it shows as a rim
    // around it: 420 against 260 leaves 80 on each side.
    engine::GameObject* glow = box("Effect", go->transform(), {420, 420}, {0, 60});
    addFlatImage(glow, {1, 0.9f, 0.4f, 0.25f})->setRaycastTarget(false);
    popup->effect = glow;
    auto* image = box("ImageReward", go->transform(), {260, 260}, {0, 60})->addComponent<engine::Image>();
    image->setPreserveAspect(true);
    image->setRaycastTarget(false);
    popup->imageReward = image;
    engine::GameObject* layout = box("LayoutText", go->transform(), {600, 100}, {0, -150});
    popup->layoutText = layout->rectTransform();
    engine::GameObject* amount = label("TextAmount", layout->transform(), "", {0, 0}, 56);
    amount->rectTransform()->setSizeDelta({600, 100});
    popup->textAmount = textOf(amount);
    closeButton(go, popup, {0, -320});
    return go;
}

}  // namespace

// Hands engine::Templates one builder for each path. The two cells go under their own constants,
// and the windows under the path CanvasGlobal forms from the popup's kTemplateName, the same name
// that the root object gets. This has to run before any of these windows is requested, because
// their builders load the cell templates by path. A new window needs a line here, or its path has
// no builder.
void registerOfferTemplates() {
    engine::Templates::add(kEvoluableCellPath, [] { return evoluableCell(); });
    engine::Templates::add(kSummonPickCellPath, [] { return summonPickCell(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupEvolution::kTemplateName), [] { return evolutionWindow(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupSummonMercenary::kTemplateName), [] { return summonWindow(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupSelectSummonMercenary::kTemplateName), [] { return summonPickWindow(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupGetIngameCoin::kTemplateName), [] { return coinWindow(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupGetIngameBlock::kTemplateName), [] { return blockWindow(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupInformationBuff::kTemplateName), [] { return synergyWindow(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupUpgradeSkill::kTemplateName), [] { return talentPickWindow(); });
    // Both reward windows come from the same builder and differ only in the popup type on the
    // root.
    engine::Templates::add(CanvasGlobal::templatePath(PopupClaim::kTemplateName), [] { return claimWindow<PopupClaim>(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupCurrency::kTemplateName), [] { return claimWindow<PopupCurrency>(); });
}

}  // namespace game::scenekit
