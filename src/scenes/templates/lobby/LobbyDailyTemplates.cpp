// The lobby's daily screens, built in code. Positions are canvas units from the parent's centre.
#include "src/scenes/templates/lobby/LobbyDailyTemplates.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/core/utils/EnumNames.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/ui/resources/UiResourceDiamond.h"
#include "src/data/stages/StageHelper.h"
#include "engine/resources/Resources.h"
#include "src/events/results/PopupOpenChest.h"
#include "src/lobby/shop/PanelDailyShop.h"
#include "src/lobby/stages/ILvNodeStage.h"
#include "src/lobby/stages/ILvSelectPlayMode.h"
#include "src/lobby/stages/MetaTravel.h"
#include "src/lobby/stages/UiButtonSelectPlayMode.h"
#include "src/lobby/stages/UiButtonSelectStage.h"
#include "src/lobby/stages/ItemSelectLevel.h"
#include "src/lobby/stages/PopupSelectPlayMode.h"
#include "src/lobby/stages/PopupSelectStageV2.h"
#include "src/lobby/stages/PopupStory.h"
#include "src/lobby/stages/PopupTravel.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RevealText.h"
#include "src/lobby/shop/UiLobbyListItemShop.h"
#include "src/lobby/summoning/PanelSummonHero.h"
#include "src/lobby/summoning/PopupNewCard.h"
#include "src/lobby/summoning/PopupSummonHero.h"
#include "src/scenes/SceneKit.h"
#include "src/startup/InitScript.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/PopupQueueMeta.h"
#include "src/ui/widgets/ButtonText.h"
#include "src/ui/widgets/ItemNode.h"
#include "src/ui/widgets/ItemNode3.h"

namespace game::scenekit {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// The card back's own colour; the face below reuses the very same values as the rows, so a change
// to one of the two leaves the other as it was.
constexpr Color kCardBack{0.30f, 0.22f, 0.45f, 1};
constexpr Color kCardFace{0.20f, 0.23f, 0.32f, 1};
constexpr Color kRowColor{0.20f, 0.23f, 0.32f, 1};
// Black at 0.65 alpha: the cover darkens a sold offer but leaves its icon and name readable
// through it.
constexpr Color kSoldOut{0, 0, 0, 0.65f};
// Where the picture files lie. It is not the path the preview templates are registered under,
// which is ResourcePaths::kMapPreviews; both are joined with the map's id.
constexpr std::string_view kMapPreviewPictures = "maps/preview";

// A caption in its own child object. Raycasts are turned off, so a press on the words reaches
// whatever button or panel lies behind them. Many callers pass an empty caption and keep the
// returned text in a component's field, so that it can be filled later.
engine::Text* smallText(Transform* parent, const std::string& name, const std::string& caption, Vector2 pos, Vector2 size, int fontSize) {
    GameObject* go = uiChild(name, parent, size, pos);
    engine::Text* t = addText(go, caption, fontSize);
    t->setRaycastTarget(false);
    return t;
}

// Builds the button by hand because callers need the ButtonText component, whose m_Text lets a
// price or caption be set after building. The handler is moved into the button's listener, so
// anything it captures must be held by value or by Ref, never by reference to a local of the
// builder.
template <class F>
ButtonText* buttonText(Transform* parent, const std::string& name, const std::string& caption, Vector2 pos, Vector2 size, Color color,
                       F onClick) {
    GameObject* go = uiChild(name, parent, size, pos);
    // The frame picture follows the tint: blue greater than green takes the blue frame, and a tie
    // or less takes the plain one. A tint of (0.2, 0.3, 0.6) gets buttonBlue, while (0.2, 0.6,
    // 0.3) gets button.
    engine::Image* image = addPanelImage(go, color.b > color.g ? "ui/panels/buttonBlue" : "ui/panels/button", color);
    auto* b = go->addComponent<ButtonText>();
    b->setTargetGraphic(image);
    GameObject* label = GameObject::createUi(name + "Label", go->transform());
    // The label is stretched over the button, so its text stays centred whatever size the caller
    // asks for.
    label->rectTransform()->stretchToParent();
    b->m_Text = addText(label, caption, 40);
    b->m_Text->setRaycastTarget(false);
    b->onClick.addListener(std::move(onClick));
    return b;
}

// Turns a component's method into a listener. The owner is held through a Ref and asked for again
// at each press, so when the Ref gives null the press does nothing instead of calling through a
// dead pointer.
template <class T>
std::function<void()> call(T* owner, void (T::*action)()) {
    engine::Ref<T> self(owner);
    // Both captures are by value, since the listener outlives this call.
    return [self, action] {
        if (T* target = self.get()) (target->*action)();
    };
}

// Makes two siblings of the same place and size and a node that knows both. The two out parameters
// are overwritten, so callers pass null pointers and then fill each side. Neither side is hidden
// here: until one is switched off, both are drawn on top of each other. The component sits on the
// positive object, so that object must live as long as the node is used.
ItemNode* itemNode(Transform* parent, const std::string& name, GameObject*& positive, GameObject*& negative, Vector2 pos, Vector2 size) {
    positive = uiChild(name + "Positive", parent, size, pos);
    negative = uiChild(name + "Negative", parent, size, pos);
    auto* node = positive->addComponent<ItemNode>();
    node->itemPositive = positive;
    node->itemNegative = negative;
    return node;
}

// One face-down summon card: a back that hides the face until the flip's first half ends.
ILvLobbySummonHeroCard* summonCard(Transform* parent, int index, Vector2 pos) {
    constexpr Vector2 size{180, 280};
    GameObject* go = uiChild("Card" + std::to_string(index), parent, size, pos);
    // Zero scale on x and y keeps the card invisible until it is scaled up. Only the outer object
    // is shrunk; the container inside keeps its full scale and can be turned separately.
    go->transform()->setLocalScale({0, 0, 1});
    auto* card = go->addComponent<ILvLobbySummonHeroCard>();
    GameObject* container = uiChild("Container", go->transform(), size, {0, 0});
    card->container = container->transform();
    GameObject* back = nullptr;
    GameObject* face = nullptr;
    // The back is the positive side and the face the negative one, so a positive status means the
    // card still lies face down.
    card->nodeCardStatus = itemNode(container->transform(), "Status", back, face, {0, 0}, size);
    // Back and face both take raycasts: the card's button is on the outer object, which gets no
    // image here, so whichever side is showing has to catch the press.
    addPanelImage(back, "ui/panels/frame", kCardBack)->setRaycastTarget(true);
    smallText(back->transform(), "Mark", text("summon.cardBack"), {0, 0}, {160, 120}, 80);
    engine::Image* bg = addPanelImage(face, "ui/panels/slot", kCardFace);
    bg->setRaycastTarget(true);
    card->bg = pictureBox("Grade", face->transform(), {170, 270}, {0, 0}, "");
    // Holds the hero's preview. It is made before the ribbon, icons and texts, so those are drawn
    // over the hero.
    card->heroPreviewContainer = uiChild("Preview", face->transform(), {150, 150}, {0, 40})->transform();
    card->ribbon = pictureBox("Ribbon", face->transform(), {170, 50}, {0, -60}, "");
    card->iconElemental = pictureBox("Elemental", face->transform(), {44, 44}, {-60, 115}, "");
    card->iconProfession = pictureBox("Profession", face->transform(), {44, 44}, {60, 115}, "");
    card->textName = smallText(face->transform(), "Name", "", {0, -62}, {170, 40}, 26);
    card->textPower = smallText(face->transform(), "Power", "", {0, -105}, {170, 40}, 28);
    // The badge is centred at 150 on a card whose top edge is at 140, so it spans 130 to 170 and
    // sticks out 30 above the card.
    GameObject* isNew = uiChild("GroupNew", face->transform(), {120, 40}, {0, 150});
    addFlatImage(isNew, {0.90f, 0.25f, 0.25f, 1})->setRaycastTarget(false);
    smallText(isNew->transform(), "Text", text("summon.new"), {0, 0}, {120, 40}, 26);
    card->groupNew = isNew;
    // Both are hidden only after their children are in place. The badge is a child of the face, so
    // even when switched on it cannot show before the face does.
    isNew->setActive(false);
    face->setActive(false);
    auto* button = go->addComponent<engine::Button>();
    // The button's tint acts on the face's background only; the back does not change colour on a
    // press.
    button->setTargetGraphic(bg);
    button->onClick.addListener(call(card, &ILvLobbySummonHeroCard::onClick));
    return card;
}

// The window always holds ten cards, also when a single hero is summoned. The cards and the button
// group start at zero scale, so when first built it shows little more than its title, the hint and
// the skip switch.
GameObject* summonWindow() {
    GameObject* go = windowFrame(std::string(PopupSummonHero::kTemplateName), {1040, 1300});
    auto* popup = go->addComponent<PopupSummonHero>();
    Transform* root = go->transform();
    label("Title", root, text("summon.title"), {0, 590}, 56);
    for (int i = 0; i < 10; ++i) {
        // Five cards to a row: card 7 is in column 2 of row 1.
        const int column = i % 5;
        const int row = i / 5;
        // Columns are 195 apart and centred on column 2, so x runs from -390 to 390, and cards 180
        // wide leave gaps of 15. Rows stand at 340 and 30. The list is filled in index order, left
        // to right and then down.
        popup->listCard.emplace_back(summonCard(root, i, {static_cast<float>(column - 2) * 195, 340 - static_cast<float>(row) * 310}));
    }
    // Below the second row of cards (its foot at -110), the hint, then the skip switch, then the buttons.
    GameObject* hint = label("NotificationSummonX1", root, text("summon.tapCard"), {0, -160}, 36);
    // The label's own size is replaced by a width of 960, so that the hint has nearly the whole
    // window for one line.
    hint->rectTransform()->setSizeDelta({960, 60});
    popup->notificationSummonX1 = hint;
    // The skip switch: its marker shows while presentations are skipped.
    engine::Button* skip = textButton("ButtonSkip", root, text("summon.skip"), {0, -255}, {460, 90}, kNeutralColor);
    skip->onClick.addListener(call(popup, &PopupSummonHero::onClickSkipNewHeroAnimation));
    // Placed outside the switch, to its left: the button reaches to -230 and the marker spans -310
    // to -250. Being the button's child, it moves along with it.
    GameObject* marker = uiChild("SkipMarker", skip->transform(), {60, 60}, {-280, 0});
    addFlatImage(marker, kAcceptColor)->setRaycastTarget(false);
    popup->skipNewHeroAnimation = marker;

    GameObject* group = uiChild("GroupButton", root, {1000, 260}, {0, -470});
    popup->groupButton = group->transform();
    // The whole group is scaled rather than each button, so summon-again, its price and confirm
    // appear together.
    group->transform()->setLocalScale({0, 0, 1});
    engine::Button* again = textButton("ButtonSummonAgain", group->transform(), text("summon.again"), {-230, 30}, {420, 130}, kAcceptColor);
    again->onClick.addListener(call(popup, &PopupSummonHero::onClickSummonAgain));
    popup->buttonSummonAgain = again;
    GameObject* ticket = nullptr;
    GameObject* diamond = nullptr;
    // Ticket is the positive side, diamond the negative. The icon spans -410 to -350 and the price
    // text starts at -350, so the amount follows straight after whichever picture is shown.
    popup->nodeCurrency = itemNode(group->transform(), "NodeCurrency", ticket, diamond, {-380, -80}, {60, 60});
    pictureBox("Icon", ticket->transform(), {60, 60}, {0, 0}, std::string("minigames/market/SummonTicket"));
    pictureBox("Icon", diamond->transform(), {60, 60}, {0, 0}, std::string("icons/currencies/Diamond"));
    popup->textPrice = smallText(group->transform(), "Price", "", {-180, -80}, {340, 60}, 34);
    // The two buttons mirror each other around the centre, 420 wide at -230 and 230, which leaves
    // 40 between them.
    engine::Button* confirm = textButton("ButtonConfirm", group->transform(), text("summon.confirm"), {230, 30}, {420, 130}, kNeutralColor);
    confirm->onClick.addListener(call(popup, &PopupSummonHero::onClickConfirm));
    return go;
}

// The window for one new card. It has two stages, before and after opening, which the button pair
// below stands for: open is the positive side and ok the negative.
GameObject* newCardWindow() {
    GameObject* go = windowFrame(std::string(PopupNewCard::kTemplateName), {800, 1000});
    auto* popup = go->addComponent<PopupNewCard>();
    Transform* root = go->transform();
    label("Title", root, text("newCard.title"), {0, 440}, 56);
    popup->imageCard = pictureBox("Card", root, {420, 520}, {0, 60}, "ui/panels/frame");
    // Made after the card picture and at the same spot, so the burst is drawn over the card. It is
    // left active here; the popup gets it in fxOpen to control it.
    GameObject* fx = label("FxOpen", root, text("chest.burst"), {0, 60}, 90);
    popup->fxOpen = fx;
    popup->textCardName = smallText(root, "CardName", "", {0, -260}, {700, 70}, 44);
    GameObject* open = nullptr;
    GameObject* ok = nullptr;
    // Both buttons have the same size and place, so the player finds ok exactly where open was.
    // Each listener is tied to its own button, so a press runs the step of the side that is
    // showing.
    popup->nodeButtonOpen_Ok = itemNode(root, "NodeButton", open, ok, {0, -390}, {400, 130});
    textButton("ButtonOpen", open->transform(), text("newCard.open"), {0, 0}, {400, 130}, kAcceptColor)
        ->onClick.addListener(call(popup, &PopupNewCard::onClickButtonOpen));
    textButton("ButtonOk", ok->transform(), text("reward.ok"), {0, 0}, {400, 130}, kNeutralColor)
        ->onClick.addListener(call(popup, &PopupNewCard::onClickButtonOk));
    return go;
}

// A panel rather than a popup: it has no window frame, sets its own size and gets its position
// from whoever places it.
GameObject* summonPanel() {
    GameObject* go = GameObject::createUi("SummonPanel");
    go->rectTransform()->setSizeDelta({1000, 760});
    addPanelImage(go, "ui/panels/panel", kWindowColor);
    auto* panelSummon = go->addComponent<PanelSummonHero>();
    Transform* root = go->transform();
    label("Title", root, text("summon.title"), {0, 310}, 56);
    pictureBox("TicketIcon", root, {80, 80}, {-90, 200}, std::string("minigames/market/SummonTicket"));
    panelSummon->textAmount = smallText(root, "TicketCount", "", {40, 200}, {200, 80}, 50);
    panelSummon->textDescription = smallText(root, "Description", "", {0, 100}, {940, 70}, 36);
    // Builds one row for a summon of one or of ten. Each row has two full versions, ticket and
    // diamond, under one node, so switching the node changes button and price together. The outer
    // lambda captures by reference, which holds only because it is called inside this function;
    // the click handlers inside it capture by value.
    auto pair = [&](int needed, float y, ButtonText*& ticket, ButtonText*& diamond, engine::Ref<ItemNode>& node) {
        GameObject* withTicket = nullptr;
        GameObject* withDiamond = nullptr;
        // Only the value 1 means a single summon. Anything else gets the tenfold name, caption and
        // handler, so a third size needs more than another call of pair.
        node = itemNode(root, needed == 1 ? "NodeSummonX1" : "NodeSummonX10", withTicket, withDiamond, {0, y}, {940, 150});
        // The caption is made once in each half, because a text in the hidden half would vanish
        // with it.
        smallText(withTicket->transform(), "Caption", text(needed == 1 ? "summon.single" : "summon.tenfold"), {-260, 0}, {400, 80}, 40);
        smallText(withDiamond->transform(), "Caption", text(needed == 1 ? "summon.single" : "summon.tenfold"), {-260, 0}, {400, 80}, 40);
        engine::Ref<PanelSummonHero> self(panelSummon);
        // The ticket button passes true and the diamond button false, so the panel learns from the
        // press itself which currency was offered.
        ticket = buttonText(withTicket->transform(), "ButtonTicket", "", {200, 0}, {420, 130}, kAcceptColor, [self, needed] {
            if (PanelSummonHero* p = self.get()) needed == 1 ? p->onClickButtonSummonX1(true) : p->onClickButtonSummonX10(true);
        });
        diamond = buttonText(withDiamond->transform(), "ButtonDiamond", "", {200, 0}, {420, 130}, kNeutralColor, [self, needed] {
            if (PanelSummonHero* p = self.get()) needed == 1 ? p->onClickButtonSummonX1(false) : p->onClickButtonSummonX10(false);
        });
        pictureBox("Icon", diamond->transform(), {56, 56}, {-150, 0}, std::string("icons/currencies/Diamond"));
    };
    // pair writes plain pointers by reference, so the buttons land in locals first and are handed
    // to the panel's fields once both rows exist.
    ButtonText* x1Ticket = nullptr;
    ButtonText* x1Diamond = nullptr;
    ButtonText* x10Ticket = nullptr;
    ButtonText* x10Diamond = nullptr;
    // Rows 150 tall centred at -40 and -220 leave a gap of 30, and the lower one ends at -295,
    // inside the panel's foot at -380.
    pair(1, -40, x1Ticket, x1Diamond, panelSummon->nodeSummonX1);
    pair(10, -220, x10Ticket, x10Diamond, panelSummon->nodeSummonX10);
    panelSummon->buttonSummonX1Ticket = x1Ticket;
    panelSummon->buttonSummonX1Diamond = x1Diamond;
    panelSummon->buttonSummonX10Ticket = x10Ticket;
    panelSummon->buttonSummonX10Diamond = x10Diamond;
    return go;
}

// The cell size also gives the sold-out cover its size and, with the gap added, the grid's step:
// 250 across and 400 down.
constexpr Vector2 kOfferSize{230, 380};
constexpr float kOfferGap = 20;
// Height kept free above the first row. The title is centred 60 below the panel's top and the time
// left 130 below it; the latter ends at 160, so 40 remain before the offers.
constexpr float kDailyShopHeader = 200;

// The button's price, by the offer's currency: free, an ad, or an amount (with a diamond for diamonds).
void dailyOfferPrice(ItemPackageDailyShop* row, engine::Button* pay) {
    // All three states share the middle of the button and must be shown one at a time. The node
    // that switches them is on the offer's object, not on the button, so it stays clear of the
    // objects it turns on and off.
    Transform* button = pay->transform();
    GameObject* free = uiChild("StateFree", button, {190, 70}, {0, 0});
    smallText(free->transform(), "Text", text("dailyShop.free"), {0, 0}, {190, 70}, 34);
    GameObject* ad = uiChild("StateAd", button, {190, 70}, {0, 0});
    smallText(ad->transform(), "Text", text("dailyShop.ad"), {0, 0}, {190, 70}, 34);
    GameObject* priced = uiChild("StatePrice", button, {190, 70}, {0, 0});
    auto* states = row->gameObject()->addComponent<ItemNode3>();
    states->item1 = free;
    states->item2 = ad;
    states->item3 = priced;
    // Called after the three items are set, since the node can only act on items it already has.
    // The row chooses the state later through nodePrice.
    states->setInactive();
    row->nodePrice = states;
    GameObject* diamond = uiChild("IconDiamond", priced->transform(), {50, 50}, {-60, 0});
    pictureBox("Icon", diamond->transform(), {50, 50}, {0, 0}, std::string("icons/currencies/Diamond"));
    // The negative side is a bare object without a picture: the node needs something to switch to
    // when the price is not in diamonds. The amount is a sibling of both, so it stays visible in
    // either case.
    GameObject* plain = uiChild("NoIcon", priced->transform(), {1, 1}, {-60, 0});
    auto* currency = diamond->addComponent<ItemNode>();
    currency->itemPositive = diamond;
    currency->itemNegative = plain;
    row->nodeCurrency = currency;
    row->textPrice = smallText(priced->transform(), "Price", "", {20, 0}, {130, 70}, 34);
}

// Builds one offer cell around its package type. The icons, name and price are left empty here,
// and the row receives the places to put them.
ItemPackageDailyShop* dailyOffer(Transform* parent, int index, PackageType type, Vector2 pos) {
    GameObject* go = uiChild("Offer" + std::to_string(index), parent, kOfferSize, pos);
    addPanelImage(go, "ui/panels/slot", kRowColor)->setRaycastTarget(false);
    auto* row = go->addComponent<ItemPackageDailyShop>();
    // The only thing that tells this cell which package it sells; the rest of the cell is the same
    // for every offer.
    row->packageType = type;
    // The row keeps lists for icons and names, but a daily offer adds exactly one entry to each,
    // so index 0 is the one to use.
    row->listIconContainer.emplace_back(uiChild("Icons", go->transform(), {180, 180}, {0, 60})->transform());
    row->listTextName.emplace_back(smallText(go->transform(), "Name", "", {0, -70}, {220, 70}, 20));
    // The longest names ("Vanguard Enhancement stone") are wider than the cell: the kind goes under the name.
    row->nameFormat = "dailyShop.nameFormatTwoLines";
    engine::Ref<ItemPackageDailyShop> self(row);
    // Flush with the cell's foot: 90 tall around -145 reaches down to -190, half of the cell's
    // 380.
    engine::Button* pay = textButton("ButtonPrice", go->transform(), "", {0, -145}, {210, 90}, kNeutralColor);
    pay->onClick.addListener([self] {
        if (ItemPackageDailyShop* r = self.get()) r->onClick();
    });
    dailyOfferPrice(row, pay);
    // Built last, so it is drawn over everything in the cell. It also takes raycasts, which keeps
    // presses from the price button beneath while it shows.
    GameObject* soldOut = uiChild("SoldOut", go->transform(), kOfferSize, {0, 0});
    addFlatImage(soldOut, kSoldOut)->setRaycastTarget(true);
    smallText(soldOut->transform(), "Text", text("dailyShop.soldOut"), {0, 0}, {220, 80}, 36);
    row->frameSoldOut = soldOut;
    soldOut->setActive(false);
    return row;
}

GameObject* dailyShopPanel() {
    // One offer a package of the daily list, in its order; more than four go on rows of as even a length as
    // they can, so that every offer keeps its full size and its name stays readable.
    const std::vector<DailyShopAsset>& offers = PersistenceAsset::instance().listDailyShop;
    // Taken once, while the panel is built. The design data have to be loaded by then, and an
    // offer added to the list later gets no cell in a panel that already exists.
    const int count = static_cast<int>(offers.size());
    // Count divided by four, rounded up, and at least 1, so that an empty list does not divide by
    // zero on the next line.
    const int rows = std::max(1, (count + 3) / 4);
    // Count divided by rows, again rounded up: 5 offers make 2 rows of 3 columns, filled 3 and 2;
    // 8 make 2 rows of 4; 9 make 3 rows of 3.
    const int columns = std::max(1, (count + rows - 1) / rows);
    // Never narrower than 1000. Three columns need 3 * 250 + 40 = 790 and so get 1000; four need
    // 1040 and widen the panel.
    const float width = std::max(1000.0f, static_cast<float>(columns) * (kOfferSize.x + kOfferGap) + 40);
    // One row gives 200 + 400 + 20 = 620, two give 1020. The height grows with the list, so
    // whoever places the panel must leave room for it.
    const float height = kDailyShopHeader + static_cast<float>(rows) * (kOfferSize.y + kOfferGap) + 20;
    GameObject* go = GameObject::createUi("DailyShop");
    go->rectTransform()->setSizeDelta({width, height});
    addPanelImage(go, "ui/panels/panel", kWindowColor);
    auto* list = go->addComponent<UiLobbyListItemShop>();
    auto* panelShop = go->addComponent<PanelDailyShop>();
    // Both components sit on the same object; the list item reaches the shop panel through this
    // field.
    list->panelDailyShop = panelShop;
    Transform* root = go->transform();
    // Positions count from the centre, so the top edge is half the height. Everything below is
    // measured down from it and keeps its distance however many rows there are.
    const float top = height / 2;
    label("Title", root, text("dailyShop.title"), {0, top - 60}, 52);
    panelShop->textTimeLeft = smallText(root, "TimeLeft", "", {0, top - 130}, {900, 60}, 34);
    for (int i = 0; i < count; ++i) {
        const int line = i / columns;
        // The last row, when shorter, stands centred under the others.
        const int inLine = std::min(columns, count - line * columns);
        // Steps are counted from the middle of the row, in halves when its length is even. With 5
        // offers the first row stands at -250, 0 and 250, and the last two at -125 and 125.
        const float x = (static_cast<float>(i % columns) - static_cast<float>(inLine - 1) / 2) * (kOfferSize.x + kOfferGap);
        // The row's centre lies half a cell under its top edge. With two rows the panel's top is
        // 510, so they stand at 120 and -280.
        const float y = top - kDailyShopHeader - kOfferSize.y / 2 - static_cast<float>(line) * (kOfferSize.y + kOfferGap);
        ItemPackageDailyShop* offer = dailyOffer(root, i, offers[static_cast<std::size_t>(i)].productPackageAsset.packageType, {x, y});
        // Added in the data's order, so index i here is index i of listDailyShop.
        panelShop->listItemPackageDailyShop.emplace_back(offer);
    }
    return go;
}


// Three pages share one area under the tabs: stages, dungeons and multiplayer. All three are built
// at once and none is hidden here; the popup gets each in a field, to show the one whose tab is
// chosen.
GameObject* selectStageWindow() {
    GameObject* go = windowFrame(std::string(PopupSelectStageV2::kTemplateName), {1000, 1300});
    auto* popup = go->addComponent<PopupSelectStageV2>();
    Transform* root = go->transform();
    label("Title", root, text("stage.title"), {0, 590}, 56);
    // Three tabs: stages, dungeons, playing with others.
    GameObject* tabs = uiChild("Tabs", root, {960, 110}, {0, 470});
    auto* uiTab = tabs->addComponent<UiButtonTab>();
    // The order is a contract: the position is the index passed to onClickTab, and the scene that
    // opens the multiplayer page asks for tab 2.
    const char* captions[] = {"stage.tab.stage", "stage.tab.dungeon", "stage.tab.multiplayer"};
    for (int i = 0; i < 3; ++i) {
        GameObject* on = nullptr;
        GameObject* off = nullptr;
        ItemNode* node = itemNode(tabs->transform(), "Tab" + std::to_string(i), on, off, {static_cast<float>(i - 1) * 320, 0}, {300, 100});
        // Each tab has a full button on both its selected and its plain side, alike except for
        // colour, because only the side showing can be pressed. Both report the same index.
        engine::Ref<UiButtonTab> tabRef(uiTab);
        for (GameObject* side : {on, off}) {
            textButton("Button", side->transform(), text(captions[i]), {0, 0}, {300, 100}, side == on ? kAcceptColor : kNeutralColor)
                ->onClick.addListener([tabRef, i] {
                    if (UiButtonTab* t = tabRef.get()) t->onClickTab(i);
                });
        }
        // Pushed in loop order, so the list index equals the number the buttons send.
        uiTab->listButtonTab.push_back(node);
    }
    popup->uiTab = uiTab;
    GameObject* stagePanel = uiChild("PanelSelectStage", root, {960, 900}, {0, -60});
    auto* stepper = stagePanel->addComponent<PanelSelectStageV2>();
    Transform* at = stagePanel->transform();
    stepper->textMapName = smallText(at, "MapName", "", {0, 340}, {900, 80}, 48);
    // The frame first, so that the preview is drawn inside it, not under it.
    addPanelImage(uiChild("MapFrame", at, {620, 420}, {0, 80}), "ui/panels/frame", kWindowColor)->setRaycastTarget(false);
    // The box is 600 by 400 in a frame of 620 by 420, so 10 of the frame stay visible on every
    // side. Map pictures stretch to this box, so its size decides theirs.
    stepper->mapPreviewContainer = uiChild("MapPreview", at, {600, 400}, {0, 80})->transform();
    stepper->textStage = smallText(at, "StageNumber", "", {0, -180}, {600, 80}, 56);
    // The stepper keeps the arrow's object rather than its Button, which is why the next line
    // fetches the component again to add the listener.
    stepper->buttonPrevStage = textButton("ButtonPrevStage", at, "<", {-400, 80}, {120, 160}, kNeutralColor)->gameObject();
    stepper->buttonPrevStage->getComponent<engine::Button>()->onClick.addListener(call(stepper, &PanelSelectStageV2::onClickButtonPrevStage));
    stepper->buttonNextStage = textButton("ButtonNextStage", at, ">", {400, 80}, {120, 160}, kNeutralColor)->gameObject();
    stepper->buttonNextStage->getComponent<engine::Button>()->onClick.addListener(call(stepper, &PanelSelectStageV2::onClickButtonNextStage));
    engine::Ref<PanelSelectStageV2> self(stepper);
    // Adds the cost texts under a button's caption. They must be created after the caption and in
    // this order, as their position among the button's texts tells them apart. Both occupy the
    // same place and start empty, so two filled at once would be drawn over each other.
    auto withCost = [](ButtonText* button, const std::string& caption) {
        button->m_Text->setText(caption);
        // The second text is the stamina cost, the third the raid's.
        GameObject* cost = GameObject::createUi("Cost", button->transform());
        cost->rectTransform()->setSizeDelta({200, 40});
        cost->rectTransform()->setAnchoredPosition({0, -45});
        addText(cost, "", 30)->setRaycastTarget(false);
        GameObject* third = GameObject::createUi("RaidCost", button->transform());
        third->rectTransform()->setSizeDelta({200, 40});
        third->rectTransform()->setAnchoredPosition({0, -45});
        addText(third, "", 30)->setRaycastTarget(false);
        // Both costs are stamina: its picture beside them says what the number counts.
        pictureBox("IconStamina", button->transform(), {36, 36}, {-45, -45}, std::string("icons/currencies/Stamina"));
    };
    stepper->buttonRaid = buttonText(at, "ButtonRaid", "", {-220, -340}, {380, 140}, kNeutralColor, [self] {
        if (PanelSelectStageV2* p = self.get()) p->onClickButtonRaid();
    });
    // Runs only after buttonRaid is assigned, because it reads the button back through the
    // stepper's field.
    withCost(stepper->buttonRaid.get(), text("stage.raid"));
    stepper->buttonEnter = buttonText(at, "ButtonEnter", "", {220, -340}, {380, 140}, kAcceptColor, [self] {
        if (PanelSelectStageV2* p = self.get()) p->onClickButtonEnter();
    });
    withCost(stepper->buttonEnter.get(), text("stage.enter"));
    popup->panelSelectStage = stepper;
    // The dungeons' own panel when the dungeon screens have registered it, else an empty page.
    const engine::Template* dungeons = engine::Templates::find(kSelectDungeonPanelTemplate);
    GameObject* dungeonPanel = dungeons ? engine::Object::instantiate(*dungeons, root) : uiChild("PanelSelectDungeon", root, {960, 900}, {0, -60});
    popup->panelSelectDungeon = dungeonPanel;
    GameObject* together = uiChild("PanelSelectMultiplayer", root, {960, 900}, {0, -60});
    smallText(together->transform(), "Notice", text("stage.multiplayer.notice"), {0, 80}, {860, 200}, 44);
    popup->panelSelectMultiplayer = together;
    // Two small objects without pictures. They draw nothing, but give the popup something to
    // switch for the stage and dungeon pages.
    popup->hudStage = uiChild("HudStage", root, {10, 10}, {0, 0});
    popup->hudDungeon = uiChild("HudDungeon", root, {10, 10}, {0, 0});
    // The type is named explicitly because Close belongs to the base class: the popup's own type
    // and the method's class would otherwise give two different answers for T, and the call would
    // not compile.
    textButton("ButtonClose", root, text("popup.close"), {0, -590}, {300, 80}, kNeutralColor)->onClick.addListener(call<Popup>(popup, &Popup::Close));
    return go;
}

// One mode of the play-mode window, under a lock until a mode opens there.
void playModeEntry(Transform* parent, PlayMode mode, Vector2 pos) {
    // The enum's name makes both the object's name and the text key, so renaming a PlayMode value
    // also needs its playMode text renamed.
    const std::string name(enumName(mode));
    GameObject* go = uiChild("PlayMode" + name, parent, {860, 170}, pos);
    addPanelImage(go, "ui/panels/slot", kRowColor);
    auto* entry = go->addComponent<ILvSelectPlayMode>();
    entry->playMode = mode;
    auto* press = go->addComponent<engine::Button>();
    press->onClick.addListener(call(entry, &ILvSelectPlayMode::onClick));
    smallText(go->transform(), "Name", text("playMode." + name), {-150, 0}, {520, 80}, 46);
    GameObject* open = nullptr;
    GameObject* locked = nullptr;
    // Open is the positive side, locked the negative.
    entry->nodeUnLockPlayMode = itemNode(go->transform(), "Unlock", open, locked, {300, 0}, {220, 80});
    smallText(open->transform(), "Text", text("playMode.open"), {0, 0}, {220, 80}, 36);
    // The lock lets presses through, so a locked mode still calls onClick and the entry itself has
    // to decide what to do.
    addFlatImage(locked, {0.1f, 0.1f, 0.12f, 1})->setRaycastTarget(false);
    smallText(locked->transform(), "Text", text("playMode.locked"), {0, 0}, {220, 80}, 36);
}

GameObject* selectPlayModeWindow() {
    GameObject* go = windowFrame(std::string(PopupSelectPlayMode::kTemplateName), {1000, 1300});
    auto* popup = go->addComponent<PopupSelectPlayMode>();
    Transform* root = go->transform();
    label("Title", root, text("playMode.title"), {0, 590}, 56);
    const PlayMode modes[] = {PlayMode::Stage, PlayMode::Dungeon, PlayMode::MagicTower};
    // Entries 170 tall stand at 400, 200 and 0, with 30 between them. The third ends at -85, above
    // the level entry, which begins at -120.
    for (int i = 0; i < 3; ++i) playModeEntry(root, modes[i], {0, 400 - static_cast<float>(i) * 200});
    // The level entry: a hero's picture beside its button, which shows the level locked.
    GameObject* levelGo = uiChild("ItemSelectLevel", root, {860, 260}, {0, -250});
    addPanelImage(levelGo, "ui/panels/slot", kRowColor);
    auto* level = levelGo->addComponent<ItemSelectLevel>();
    level->characterPreview = pictureBox("CharacterPreview", levelGo->transform(), {200, 200}, {-280, 0}, "heroes/previews/1");
    // Each pair ties a name to the field that keeps its button. The name also makes the object's
    // name and the end of the text key, so the three must be changed together.
    const std::pair<const char*, engine::Ref<ButtonText> ItemSelectLevel::*> buttons[] = {
        {"Lock", &ItemSelectLevel::buttonLock}, {"Now", &ItemSelectLevel::buttonNow}, {"Clear", &ItemSelectLevel::buttonClear}};
    for (const auto& [which, field] : buttons) {
        // The three buttons share one place and one handler, so a press runs the same onClick
        // whichever of them is showing.
        ButtonText* b = buttonText(levelGo->transform(), std::string("Button") + which, text(std::string("playMode.level.") + which),
                                   {120, 0}, {420, 130}, kNeutralColor, call(level, &ItemSelectLevel::onClick));
        // Compared as string_view, since comparing two char pointers would compare addresses and
        // not letters. Only Lock stays active.
        b->gameObject()->setActive(std::string_view(which) == "Lock");
        level->*field = b;
    }
    textButton("ButtonClosePlayMode", root, text("popup.close"), {0, -590}, {300, 80}, kNeutralColor)->onClick.addListener(call<Popup>(popup, &Popup::Close));
    return go;
}

// A stage card's progression chest: nothing before the stage is cleared, then its diamonds to claim, then a
// claimed mark. Headers never show it.
void travelChest(GameObject* card) {
    // The stage node goes on the card itself, so code that has the card can reach its chest. The
    // chest's three states are children of a separate object that carries the switching node.
    auto* node = card->addComponent<ILvNodeStage>();
    GameObject* chest = uiChild("RewardChest", card->transform(), {120, 56}, {-75, -72});
    auto* states = chest->addComponent<ItemNode3>();
    // An empty object: before the stage is cleared the node has something to select, yet nothing
    // is drawn.
    states->item1 = uiChild("NotYet", chest->transform(), {120, 56}, {0, 0});
    ButtonText* claim = buttonText(chest->transform(), "ButtonClaimChest", "", {0, 0}, {120, 56}, kAcceptColor,
                                   [ref = engine::Ref<ILvNodeStage>(node)] {
                                       if (ILvNodeStage* n = ref.get()) n->onClickToClaimReward();
                                   });
    // The amount has to fit a button of 120 by 56, so the usual 40 shrinks to 28. The text then
    // moves 16 to the right, to make room for the diamond, which spans -55 to -21.
    claim->m_Text->setFontSize(28);
    claim->m_Text->gameObject()->rectTransform()->setAnchoredPosition({16, 0});
    pictureBox("Icon", claim->transform(), {34, 34}, {-38, 0}, std::string("icons/currencies/Diamond"));
    states->item2 = claim->gameObject();
    states->item3 = uiChild("Claimed", chest->transform(), {120, 56}, {0, 0});
    smallText(states->item3->transform(), "Text", text("travel.chestClaimed"), {0, 0}, {120, 56}, 24);
    // Called once all three items are set, as with the shop's price states.
    states->setInactive();
    node->nodeRewardChest = states;
    // The claim button's own label shows the reward, so a new amount is written straight onto the
    // button.
    node->textRewardValue = claim->m_Text;
}

// One card serves as map header, open stage or locked stage. The three groups cover the same area,
// all active when built, and the card's component gets each in a field to show the right one.
GameObject* travelItem() {
    GameObject* go = GameObject::createUi("TravelItem");
    go->rectTransform()->setSizeDelta({280, 200});
    auto* item = go->addComponent<ILvTravel>();
    GameObject* country = uiChild("GroupCountry", go->transform(), {280, 200}, {0, 0});
    addFlatImage(country, {0.35f, 0.28f, 0.15f, 1})->setRaycastTarget(false);
    item->groupCountry = country;
    item->textCountry = smallText(country->transform(), "Name", "", {0, 0}, {260, 100}, 36);
    GameObject* unlocked = uiChild("GroupUnlocked", go->transform(), {280, 200}, {0, 0});
    addPanelImage(unlocked, "ui/panels/slot", kRowColor)->setRaycastTarget(false);
    item->imageStage = pictureBox("Picture", unlocked->transform(), {200, 140}, {0, 10}, "");
    item->groupUnlocked = unlocked;
    GameObject* locked = uiChild("GroupLocked", go->transform(), {280, 200}, {0, 0});
    addFlatImage(locked, {0.1f, 0.1f, 0.12f, 1})->setRaycastTarget(false);
    smallText(locked->transform(), "Lock", text("travel.locked"), {0, 10}, {260, 60}, 30);
    item->groupLocked = locked;
    // A child of the card and not of a group, so the number can stand on open and locked stages
    // alike. Made after the groups, it is drawn over them.
    item->textStageNumber = smallText(go->transform(), "StageNumber", "", {0, -75}, {260, 44}, 32);
    // Makes a hidden badge in the card's top corner, to be switched on for the stages it applies
    // to.
    auto marker = [&](const char* name, const char* key, Vector2 pos, Color color) {
        GameObject* m = uiChild(name, go->transform(), {130, 40}, pos);
        addFlatImage(m, color)->setRaycastTarget(false);
        smallText(m->transform(), "Text", text(key), {0, 0}, {130, 40}, 24);
        m->setActive(false);
        return m;
    };
    item->markerCompleted = marker("MarkerCompleted", "travel.completed", {-70, 75}, kAcceptColor);
    // Vip and special share the right corner, so showing both at once would put one over the
    // other; completed has the left corner to itself.
    item->markerVip = marker("MarkerVip", "travel.vip", {70, 75}, {0.8f, 0.6f, 0.1f, 1});
    item->markerSpecial = marker("MarkerSpecial", "travel.special", {70, 75}, {0.6f, 0.2f, 0.7f, 1});
    // Last, so that the chest is drawn over the groups. It stands in the lower left corner,
    // reaching down to the card's foot at -100.
    travelChest(go);
    return go;
}

GameObject* travelWindow() {
    GameObject* go = windowFrame(std::string(PopupTravel::kTemplateName), {1000, 1600});
    auto* popup = go->addComponent<PopupTravel>();
    Transform* root = go->transform();
    label("Title", root, text("travel.title"), {0, 740}, 56);
    // Room for the full grid: three columns take 3 * 290 + 20 = 890 of the 920, and the eight rows
    // of 24 holders take 8 * 165 + 70 = 1390 of the 1400. A ninth row would run over the foot.
    GameObject* grid = uiChild("Holders", root, {920, 1400}, {0, -30});
    auto* layout = grid->addComponent<engine::GridLayoutGroup>();
    layout->setCellSize({290, 165});
    layout->setSpacing({10, 10});
    layout->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->setConstraintCount(3);
    layout->setChildAlignment(engine::TextAnchor::UpperCenter);
    // A header for each map met plus the 20 stages.
    for (int i = 0; i < 24; ++i) {
        GameObject* holder = GameObject::createUi("Holder" + std::to_string(i), grid->transform());
        holder->rectTransform()->setSizeDelta({290, 165});
        // The holder shrinks what is put in it: a travel card of 280 by 200 becomes 266 by 160 and
        // so fits the cell of 290 by 165.
        holder->transform()->setLocalScale({0.95f, 0.8f, 1});
        popup->listItemHolder.emplace_back(holder->transform());
    }
    textButton("ButtonClose", root, text("popup.close"), {0, -750}, {300, 80}, kNeutralColor)->onClick.addListener(call<Popup>(popup, &Popup::Close));
    return go;
}

// Three pages lie on top of each other in one container. On each, the text reveals itself first;
// when it has fully appeared, the page is told and its next button can come up. Next and start are
// both handled by the popup, which knows the order of the pages.
GameObject* storyWindow() {
    GameObject* go = messageFrame(std::string(PopupStory::kTemplateName), {1000, 1300});
    auto* popup = go->addComponent<PopupStory>();
    Transform* root = go->transform();
    popup->container = uiChild("Container", root, {960, 1100}, {0, 40})->transform();
    // Counted from 1 because the number is part of the picture's path and of the text key,
    // story.page1 to story.page3. In listUiStory the same pages have indexes 0 to 2.
    for (int i = 1; i <= 3; ++i) {
        GameObject* page = uiChild("Page" + std::to_string(i), popup->container.get(), {960, 1100}, {0, 0});
        auto* story = page->addComponent<UiStory>();
        // On the page's root, so the group covers picture, text and button together.
        story->canvasGroup = page->addComponent<engine::CanvasGroup>();
        engine::Image* frame = pictureBox("Picture", page->transform(), {600, 500}, {0, 220}, "ui/panels/frame");
        pictureBox("Scene", frame->transform(), {440, 440}, {0, 0}, "story/pages/" + std::to_string(i));
        // The frame is handed over, not the scene picture. The scene is its child, so both move as
        // one.
        story->image = frame->transform();
        GameObject* textObject = uiChild("Text", page->transform(), {880, 300}, {0, -180});
        auto* reveal = textObject->addComponent<engine::RevealText>();
        reveal->setFontSize(40);
        reveal->setText(text("story.page" + std::to_string(i)));
        story->text = reveal;
        engine::Button* next = textButton("ButtonNext", page->transform(), text("story.next"), {300, -440}, {300, 110}, kNeutralColor);
        next->onClick.addListener(call(popup, &PopupStory::onClickButtonNextStory));
        story->buttonNext = next->gameObject();
        // Hidden until the text has finished appearing, so a page cannot be skipped with this
        // button before then.
        next->gameObject()->setActive(false);
        engine::Ref<UiStory> pageRef(story);
        // Held through a Ref, as the reveal may end when the page is no longer there.
        reveal->onAllFadedIn.addListener([pageRef] {
            if (UiStory* p = pageRef.get()) p->onFadedInEntireText();
        });
        popup->listUiStory.emplace_back(story);
    }
    engine::Button* start = textButton("ButtonStart", root, text("story.start"), {0, -560}, {420, 120}, kAcceptColor);
    start->onClick.addListener(call(popup, &PopupStory::onClickButtonStart));
    popup->buttonStart = start->gameObject();
    return go;
}

template <class T>
void addWindow(GameObject* (*build)()) {
    // The path comes from the popup's type, so the type given here must be the one the builder
    // adds to its window. A mismatch would compile and register the wrong window under that path.
    engine::Templates::add(ResourcePaths::getPathPopup<T>(), build);
}

// A lobby-like stage for one screen: start-up, the global canvas, the diamond counter and the popup queue.
Transform* viewerStage(const std::string& name) {
    // Start-up comes first, so that the global canvas, the counter and the queue are created after
    // it. The returned transform is the parent for whatever the scene wants to place.
    GameObject::create("InitScript")->addComponent<InitScript>();
    buildCanvasGlobal();
    GameObject* canvas = localCanvas(name + "Canvas", 0);
    panel("Background", canvas->transform(), {0.12f, 0.2f, 0.3f, 1});
    GameObject* counter = label("CounterDiamond", canvas->transform(), "", {0, 820}, 44);
    counter->rectTransform()->setSizeDelta({400, 80});
    // The count alone would not say what it counts.
    pictureBox("IconDiamond", counter->transform(), {60, 60}, {-110, 0}, std::string("icons/currencies/Diamond"));
    auto* diamonds = counter->addComponent<UiResourceDiamond>();
    // The counter writes into the label's own text, which is on the same object.
    diamonds->textValue = counter->getComponent<engine::Text>();
    GameObject::create("LobbyPopupQueue")->addComponent<PopupQueueMeta>();
    return canvas->transform();
}

// Puts a registered template on a stage. The path must be registered beforehand, since the
// look-up's result is used without a test. The position is set afterwards, so it replaces the one
// the template was built with.
GameObject* place(std::string_view path, Transform* parent, Vector2 pos) {
    GameObject* go = engine::Object::instantiate(*engine::Templates::find(path), parent);
    go->rectTransform()->setAnchoredPosition(pos);
    return go;
}

// Two scenes share this: the plain one stops after the panel and the chest button, the other goes
// on to open a tenfold summon by itself.
void buildSummonScene(bool openTenfold) {
    Transform* stage = viewerStage("Summon");
    GameObject* panelObject = place(kSummonPanelTemplate, stage, {0, 300});
    engine::Button* chest = textButton("ButtonOpenChest", stage, text("chest.open"), {0, -300}, {460, 130}, kNeutralColor);
    chest->onClick.addListener([] { PopupOpenChest::show(PackageType::NormalChest, 1); });
    if (!openTenfold) return;
    // A viewer: the window opens unpaid, a moment after the lobby has settled.
    engine::Ref<PanelSummonHero> panelRef(panelObject->getComponent<PanelSummonHero>());
    engine::Tweens::delayedCall(0.5f, [panelRef] {
        PopupSummonHero* popup = PopupSummonHero::show(10);
        // The popup may be refused and the panel may have gone during the half second, so both are
        // tested. The panel is tested once more on closing, when it refreshes to show what is
        // left.
        if (popup && panelRef) popup->setOnClosedListener([panelRef] {
            if (PanelSummonHero* p = panelRef.get()) p->updateUi();
        });
    });
}

// A map's picture, filling the stepper's preview box.
GameObject* mapPreview(int mapId) {
    GameObject* go = GameObject::createUi("MapPreview" + std::to_string(mapId));
    // Takes its size from the box it is put in, so the same template fits a container of any size.
    go->rectTransform()->stretchToParent();
    auto* image = go->addComponent<engine::Image>();
    image->setSprite(engine::Resources::load<engine::Sprite>(ResourcePaths::join(kMapPreviewPictures, std::to_string(mapId))));
    // A picture whose shape differs from the box is fitted without being stretched out of
    // proportion.
    image->setPreserveAspect(true);
    image->setRaycastTarget(false);
    return go;
}

// Makes an entrance button for any component type with an onClick method. The caption is a text
// key, not the words themselves.
template <class Entrance>
void stageEntrance(Transform* parent, const std::string& name, std::string_view caption, Vector2 pos) {
    engine::Button* button = textButton(name, parent, text(caption), pos, {225, 75}, kNeutralColor);
    // Relies on textButton naming its label after the button with Label added. If no such child is
    // found, the text simply keeps its normal size, and the button works all the same.
    if (Transform* label = button->transform()->find(name + "Label"))
        if (auto* t = label->gameObject()->getComponent<engine::Text>()) t->setFontSize(32);
    // The component lives on the button's object, so the two exist and disappear together.
    engine::Ref<Entrance> entrance(button->gameObject()->addComponent<Entrance>());
    button->onClick.addListener([entrance] {
        if (Entrance* e = entrance.get()) e->onClick();
    });
}

}  // namespace

void lobbyStageEntrances(Transform* parent, Vector2 position) {
    // Two by two: buttons of 225 by 75 at 118 and 45 from the middle leave 11 between columns and
    // 15 between rows, and just fit the 470 by 170 area.
    GameObject* grid = uiChild("StageEntrances", parent, {470, 170}, position);
    Transform* at = grid->transform();
    stageEntrance<UiButtonSelectStage>(at, "EntranceSelectStage", "lobby.entrance.selectStage", {-118, 45});
    stageEntrance<MetaTravel>(at, "EntranceTravel", "lobby.entrance.travel", {118, 45});
    stageEntrance<UiButtonSelectPlayMode>(at, "EntrancePlayMode", "lobby.entrance.playMode", {-118, -45});
    stageEntrance<MetaPopupEntrance<PopupStory>>(at, "EntranceStory", "lobby.entrance.story", {118, -45});
}

void registerLobbyDailyTemplates() {
    // The map list is fixed by the game's rules, so its length is known before the design data are read.
    const int maps = static_cast<int>(StageHelper::listMap().size());
    // Map ids start at 1, so the last one equals the count. Each builder captures its id by value;
    // by reference, it would read the loop variable after the loop has ended.
    for (int id = 1; id <= maps; ++id)
        engine::Templates::add(ResourcePaths::join(ResourcePaths::kMapPreviews, std::to_string(id)), [id] { return mapPreview(id); });
    addWindow<PopupSummonHero>(summonWindow);
    addWindow<PopupNewCard>(newCardWindow);
    // Panels are registered under fixed names, as they are placed on a stage and not opened as
    // popups through a type's path.
    engine::Templates::add(kSummonPanelTemplate, summonPanel);
    engine::Templates::add(kDailyShopTemplate, dailyShopPanel);
    addWindow<PopupSelectStageV2>(selectStageWindow);
    addWindow<PopupTravel>(travelWindow);
    engine::Templates::add(PopupTravel::kItemTemplate, travelItem);
    addWindow<PopupStory>(storyWindow);
    addWindow<PopupSelectPlayMode>(selectPlayModeWindow);
}

// Each scene builds a stage of its own and then brings up one screen. The popups wait 0.3 seconds,
// so the stage is complete before a window opens over it.
void registerLobbyDailyScenes() {
    engine::SceneManager::registerScene("Summon", [](engine::Scene&) { buildSummonScene(false); });
    engine::SceneManager::registerScene("SummonTenfold", [](engine::Scene&) { buildSummonScene(true); });
    engine::SceneManager::registerScene("SelectStage", [](engine::Scene&) {
        // The returned parent is not needed, as the popup finds its own place.
        viewerStage("SelectStage");
        engine::Tweens::delayedCall(0.3f, [] { PopupSelectStageV2::show(); });
    });
    engine::SceneManager::registerScene("Travel", [](engine::Scene&) {
        viewerStage("Travel");
        engine::Tweens::delayedCall(0.3f, [] { PopupTravel::show(); });
    });
    engine::SceneManager::registerScene("Story", [](engine::Scene&) {
        viewerStage("Story");
        engine::Tweens::delayedCall(0.3f, [] {
            // The story is opened through the global canvas, which viewerStage has built. If there
            // is no canvas by the time the delay ends, nothing opens.
            if (CanvasGlobal* global = CanvasGlobal::instance()) global->showPopupStory();
        });
    });
    engine::SceneManager::registerScene("SelectStage.Together", [](engine::Scene&) {
        // The same stage name as the plain stage scene, so the canvas has the same name in both.
        viewerStage("SelectStage");
        engine::Tweens::delayedCall(0.3f, [] {
            if (PopupSelectStageV2* popup = PopupSelectStageV2::show())
                engine::Tweens::delayedCall(0.1f, [ref = engine::Ref<PopupSelectStageV2>(popup)] {
                    // Tab 2 is multiplayer. The press comes 0.1 seconds after the window opens,
                    // and by then the window may be closed or have no tabs, so both are tested.
                    if (PopupSelectStageV2* p = ref.get(); p && p->uiTab) p->uiTab->onClickTab(2);
                });
        });
    });
    engine::SceneManager::registerScene("SelectPlayMode", [](engine::Scene&) {
        viewerStage("SelectPlayMode");
        engine::Tweens::delayedCall(0.3f, [] { PopupSelectPlayMode::show(); });
    });
    // The stage is an argument, so it is complete, start-up included, before the panel is built
    // and reads the list of offers.
    engine::SceneManager::registerScene("DailyShop", [](engine::Scene&) { place(kDailyShopTemplate, viewerStage("DailyShop"), {0, 200}); });
}

}  // namespace game::scenekit
