// The dungeons' windows: the two entry ladders, the boss hunt's card selection, the expedition team picker
// with its hero cards and slots, and the result; the dungeon selector cells of the play-mode screen; and the
// dungeon battle scene's own run clock and player.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "src/board/run/IngameResourceHolder.h"
#include "src/battle/hud/ILvMagicCard.h"
#include "src/battle/hud/ILvSelectMagicCard.h"
#include "src/board/player/PlayerMain.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/utils/ComponentTemplate.h"
#include "src/core/utils/EnumNames.h"
#include "src/core/utils/ResourcePaths.h"
#include "engine/ui/Slider.h"
#include "src/battle/hud/ILvRandomCardBossWorld.h"
#include "src/events/battles/PopupBattleBossWorld.h"
#include "src/events/battles/PopupDefensiveCombat.h"
#include "src/events/battles/PopupRewardBattleBossWorld.h"
#include "src/events/battles/PopupFightForSurvival.h"
#include "src/events/claims/ILvMagicCardInventory.h"
#include "src/events/dungeons/ILvHeroCardShorten.h"
#include "src/events/dungeons/ILvHeroExpedition.h"
#include "src/events/dungeons/ILvSelectDungeon.h"
#include "src/events/dungeons/PanelListHeroCardShorten.h"
#include "src/events/dungeons/PanelListHeroicExplorer.h"
#include "src/events/dungeons/PanelListMagicCardSelected.h"
#include "src/events/dungeons/PopupBossHuntDungeon.h"
#include "src/events/dungeons/PopupDarkMazeDungeon.h"
#include "src/events/dungeons/PopupExpeditionTeam.h"
#include "src/events/dungeons/PopupRaidDungeon.h"
#include "src/events/dungeons/PopupRaidTicket.h"
#include "src/events/dungeons/PopupResultDungeon.h"
#include "src/events/dungeons/PopupSelectMagicCard.h"
#include "src/events/results/ILvPackageRewardWithMarker.h"
#include "src/events/results/PanelResultReward.h"
#include "src/scenes/SceneKit.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/widgets/ButtonText.h"
#include "src/ui/widgets/ItemNode.h"

namespace game::scenekit {
namespace {

// Both sides of a lookup go through these constants: registerDungeonTemplates adds the reward cell
// and the hero card under the first two paths, and the window builders load them by the same
// names, so a path is changed in one place. The hero preview and the reward row are only loaded
// here, by resultWindow.
constexpr const char* kRewardCellPath = "templates/dungeons/ILvPackageRewardWithMarker";
constexpr const char* kHeroCardPath = "templates/dungeons/ILvHeroCardShorten";
constexpr const char* kHeroPreviewPath = "templates/run/ILvHeroPreview";
constexpr const char* kRewardRowPath = "templates/rows/ILvPackageReward";
// Six slots of 150 with gaps of 14 take 6 * 150 + 5 * 14 = 970 of the 1040 wide row in
// expeditionWindow. A seventh would need 1134, so raising this number also means narrower slots or
// a wider row.
constexpr int kTeamSlots = 6;
constexpr int kStorages = 3;
// Shared by the card selection and the team picker, so that both show the same number of slots: 5
// * 120 + 4 * 20 = 680 of a 1000 wide row.
constexpr int kCardSlots = 5;
// Three offers of 260 with gaps of 40 take 860 of the 1000 wide layout in selectCardWindow.
constexpr int kOffers = 3;
constexpr engine::Color kCellColor{0.22f, 0.26f, 0.36f, 1};
// Laid over a whole cell by the claimed and in-team markers. The alpha of 0.85 lets the picture
// below show through faintly, so the player can still tell which cell is marked.
constexpr engine::Color kMarkerColor{0.30f, 0.66f, 0.36f, 0.85f};

template <class T>
ComponentTemplate<T> templateAt(const char* path) {
    // The template is looked up when this runs, that is while a window is being built, so its path
    // has to be registered by then. The typed wrapper makes instantiate hand back the T component
    // directly; callers test that pointer for null before they use it.
    return ComponentTemplate<T>(engine::Resources::load<engine::Template>(path));
}

engine::Text* textOf(engine::GameObject* go) { return go->getComponent<engine::Text>(); }

engine::GameObject* row(const std::string& name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 position, float spacing) {
    // The horizontal group places the children, which is why the builders that fill a row pass {0,
    // 0} as the position of each child and give only its size. The order of creation is the order
    // from left to right.
    engine::GameObject* go = uiChild(name, parent, size, position);
    auto* layout = go->addComponent<engine::HorizontalLayoutGroup>();
    layout->setSpacing(spacing);
    layout->setChildAlignment(engine::TextAnchor::MiddleCenter);
    return go;
}

// The positive and negative looks of a switch, side by side in one holder.
ItemNode* itemNode(const std::string& name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 position,
                   engine::Color positive, engine::Color negative) {
    engine::GameObject* holder = uiChild(name, parent, size, position);
    engine::GameObject* on = panel("Positive", holder->transform(), positive);
    engine::GameObject* off = panel("Negative", holder->transform(), negative);
    // Both looks are pure decoration. With raycasts left on, a look lying over a button or a card
    // would take the clicks meant for the control below it.
    on->getComponent<engine::Image>()->setRaycastTarget(false);
    off->getComponent<engine::Image>()->setRaycastTarget(false);
    // The component sits on the positive look, not on the holder. So node->gameObject() is the
    // positive side, and callers hang content there for the positive state and under itemNegative
    // for the other. Both looks are left active here; which one shows is decided by whoever
    // switches the node.
    auto* node = on->addComponent<ItemNode>();
    node->itemPositive = on;
    node->itemNegative = off;
    return node;
}

template <class P>
engine::Button* button(P* popup, const std::string& name, engine::Transform* parent, const std::string& caption, engine::Vector2 position,
                       engine::Vector2 size, engine::Color color, void (P::*action)()) {
    // The listener keeps a Ref and resolves it at the moment of the click, so a click that arrives
    // after the popup is gone does nothing. P is deduced from both popup and action, so the two
    // must name the same class: a pointer to a method inherited from a base has the base's type
    // and would not compile here.
    engine::Ref<P> self(popup);
    engine::Button* b = textButton(name, parent, caption, position, size, color);
    b->onClick.addListener([self, action] {
        if (P* p = self.get()) (p->*action)();
    });
    return b;
}

// A ticket price on an enter or sweep button: its caption moves up, the ticket's picture and the count go under.
engine::Text* ticketPrice(engine::Button* button, DungeonType type) {
    // The caption is found by name, as the button's own name plus "Label": for "ButtonSweep" that
    // is "ButtonSweepLabel". If no such child exists the caption stays where it is and the price
    // is still added, so a change in how textButton names its label would show up as overlapping
    // text, not as a failure.
    engine::Transform* t = button->transform();
    if (engine::Transform* caption = t->find(button->gameObject()->name() + "Label"))
        caption->gameObject()->rectTransform()->setOffsetMin({0, 50});
    // The picture's path is put together from the enum's name: DungeonType::DarkMaze gives
    // "icons/currencies/DarkMazeDungeonTicket". A new dungeon type that gets a price therefore
    // needs a ticket picture named by the same pattern.
    pictureBox("IconTicket", t, {40, 40}, {-50, -32}, "icons/currencies/" + enumName(type) + "DungeonTicket");
    engine::GameObject* price = label("Price", t, "", {30, -32}, 30);
    price->rectTransform()->setSizeDelta({140, 44});
    return textOf(price);
}

engine::Button* closeButton(Popup* popup, engine::Transform* parent, engine::Vector2 position) {
    // Works on the base class, so one helper serves each window whatever its own type. It goes
    // through a Ref for the same reason as button above: the popup may be gone when the listener
    // runs.
    engine::Ref<Popup> self(popup);
    engine::Button* b = textButton("ButtonClose", parent, text("dungeon.close"), position, {260, 100}, kDeclineColor);
    b->onClick.addListener([self] {
        if (Popup* p = self.get()) p->Close();
    });
    return b;
}

// --- cells ---

engine::GameObject* rewardCell() {
    engine::GameObject* go = engine::GameObject::createUi("ILvPackageRewardWithMarker");
    go->rectTransform()->setSizeDelta({190, 230});
    addPanelImage(go, "ui/panels/slot", kCellColor)->setRaycastTarget(false);
    auto* cell = go->addComponent<ILvPackageRewardWithMarker>();
    cell->iconContainer = uiChild("IconContainer", go->transform(), {180, 180}, {0, 0})->transform();
    // Added after the icon container and as large as the cell, so that it covers the reward
    // instead of lying behind it.
    engine::GameObject* marker = uiChild("MarkerClaimed", go->transform(), {190, 230}, {0, 0});
    addFlatImage(marker, kMarkerColor)->setRaycastTarget(false);
    label("Text", marker->transform(), text("dungeon.claimed"), {0, 0}, 30)->rectTransform()->setSizeDelta({190, 80});
    // A new cell starts unclaimed. The marker is handed to the cell component, which has to switch
    // it on once the reward has been taken.
    marker->setActive(false);
    cell->markerClaimed = marker;
    return go;
}

engine::GameObject* heroCardShorten() {
    engine::GameObject* go = engine::GameObject::createUi("ILvHeroCardShorten");
    go->rectTransform()->setSizeDelta({180, 230});
    // The frame has two jobs: it is the image the card uses for the hero's grade, and further down
    // it becomes the button's target graphic, so it is kept as a raycast target, unlike the frame
    // of the reward cell.
    auto* frame = addPanelImage(go, "ui/panels/frame", kCellColor);
    auto* card = go->addComponent<ILvHeroCardShorten>();
    card->frameGrade = frame;
    card->heroPreview = pictureBox("Portrait", go->transform(), {150, 150}, {0, 25}, "");
    card->iconElemental = pictureBox("Elemental", go->transform(), {48, 48}, {-60, 85}, "");
    card->iconProfession = pictureBox("Profession", go->transform(), {48, 48}, {60, 85}, "");
    card->textPower = textOf(label("Power", go->transform(), "", {0, -85}, 30));
    card->textPower->gameObject()->rectTransform()->setSizeDelta({180, 50});
    engine::GameObject* marker = uiChild("MarkerSelected", go->transform(), {180, 230}, {0, 0});
    addFlatImage(marker, kMarkerColor)->setRaycastTarget(false);
    label("Check", marker->transform(), text("dungeon.team.inTeam"), {0, 0}, 30)->rectTransform()->setSizeDelta({180, 60});
    // Hidden until the hero is in the team. Its image takes no raycasts, so a card that is already
    // marked can still be tapped and the tap reaches onClickSelected again.
    marker->setActive(false);
    card->markerSelected = marker;
    auto* tap = go->addComponent<engine::Button>();
    tap->setTargetGraphic(frame);
    engine::Ref<ILvHeroCardShorten> self(card);
    tap->onClick.addListener([self] {
        if (ILvHeroCardShorten* c = self.get()) c->onClickSelected();
    });
    return go;
}

ILvHeroExpedition* expeditionSlot(engine::Transform* parent, int index) {
    engine::GameObject* go = uiChild("Slot" + std::to_string(index), parent, {150, 230}, {0, 0});
    auto* shadow = addPanelImage(go, "ui/panels/slot", kCellColor);
    auto* slot = go->addComponent<ILvHeroExpedition>();
    slot->shadow = shadow;
    // Positive means empty here: the dark square belongs to a slot without a hero. The negative,
    // filled look has an alpha of 0, so it draws nothing itself and only carries what a filled
    // slot needs, which is the remove button.
    slot->nodeHeroEmpty = itemNode("NodeHeroEmpty", go->transform(), {140, 140}, {0, 20}, {0.1f, 0.12f, 0.18f, 0.6f}, {0, 0, 0, 0});
    // The node's own object is the positive look, so this caption appears and disappears together
    // with the empty state.
    label("Empty", slot->nodeHeroEmpty->gameObject()->transform(), text("dungeon.team.emptySlot"), {0, 0}, 26)
        ->rectTransform()->setSizeDelta({140, 60});
    slot->previewContainer = uiChild("PreviewContainer", go->transform(), {130, 130}, {0, 20})->transform();
    slot->iconElemental = pictureBox("Elemental", go->transform(), {44, 44}, {-45, 95}, "");
    slot->iconProfession = pictureBox("Profession", go->transform(), {44, 44}, {45, 95}, "");
    engine::Ref<ILvHeroExpedition> self(slot);
    // Part of the filled look: an empty slot has no one to send out.
    engine::Transform* filled = slot->nodeHeroEmpty->itemNegative->transform();
    // Being a child of the filled look, the button needs no switching of its own: it is hidden
    // whenever the node shows the empty side.
    textButton("ButtonRemove", filled, text("dungeon.team.remove"), {0, -100}, {140, 56}, kDeclineColor)
        ->onClick.addListener([self] {
            if (ILvHeroExpedition* s = self.get()) s->onClickButtonRemove();
        });
    // Puts the new slot into its empty state. It comes last because the component can only work on
    // the node, the container and the icons once the fields above point at them.
    slot->setData(nullptr, 0);
    return slot;
}

ILvMagicCardInventory* cardSlot(engine::Transform* parent, int index) {
    engine::GameObject* go = uiChild("CardSlot" + std::to_string(index), parent, {120, 150}, {0, 0});
    auto* frame = addPanelImage(go, "ui/panels/slot", kCellColor);
    auto* slot = go->addComponent<ILvMagicCardInventory>();
    slot->frameBg = frame;
    // The icon and the stars hang under one object apart from the frame, so the content can be
    // switched as a whole while the frame of the slot stays visible.
    engine::GameObject* content = uiChild("Container", go->transform(), {120, 150}, {0, 0});
    slot->container = content;
    slot->icon = pictureBox("Icon", content->transform(), {92, 92}, {0, 12}, "");
    slot->icon->gameObject()->setActive(false);
    for (int k = 0; k < 5; ++k) {
        // Star k sits at x = -44 + 22 * k, so the five stand at -44, -22, 0, 22 and 44, centred
        // under the icon. Each is 20 wide, which leaves a gap of 2. They start hidden, like the
        // icon, and are stored from left to right, so showing the first n gives a rank of n.
        engine::Image* star = pictureBox("Star" + std::to_string(k), content->transform(), {20, 20}, {-44.0f + 22.0f * k, -52}, "village/star");
        star->gameObject()->setActive(false);
        slot->listStar.push_back(star);
    }
    return slot;
}

ILvSelectMagicCard* selectOffer(engine::Transform* parent, int index) {
    engine::GameObject* go = uiChild("Offer" + std::to_string(index), parent, {260, 420}, {0, 0});
    auto* offer = go->addComponent<ILvSelectMagicCard>();
    engine::GameObject* move = uiChild("Move", go->transform(), {260, 340}, {0, 40});
    // Jump is nested in Move, so whatever shifts Move carries Jump and the card along, while Jump
    // can be shifted on its own on top of that. The pick button is a child of the offer itself and
    // stays in place during both.
    engine::GameObject* jump = uiChild("Jump", move->transform(), {260, 340}, {0, 0});
    offer->move = move;
    offer->jump = jump;
    // The card view is made for the shops' wider cells: scaled down to the offer's width, it keeps clear of the
    // pick button under it.
    if (ILvMagicCard* card = templateAt<ILvMagicCard>(ResourcePaths::kMagicCardTemplate.data()).instantiate(jump->transform())) {
        card->transform()->setLocalScale({0.65f, 0.65f, 1});
        offer->magicCardItem = card;
    }
    engine::Ref<ILvSelectMagicCard> self(offer);
    // The offer is 420 high, from -210 to 210. Move covers -130 to 210 and this button, 80 high
    // and centred at -170, covers -210 to -130, so the two meet exactly without overlapping.
    // Changing one height means moving the other.
    engine::Button* pick = textButton("ButtonSelect", go->transform(), text("dungeon.cards.pick"), {0, -170}, {220, 80}, kAcceptColor);
    pick->onClick.addListener([self] {
        if (ILvSelectMagicCard* o = self.get()) o->onClickButtonSelect();
    });
    offer->buttonSelect = pick->gameObject();
    return offer;
}

engine::GameObject* selectorCell(engine::Transform* parent, DungeonType type, bool locked, engine::Vector2 position) {
    engine::GameObject* go = uiChild("ILvSelectDungeon" + enumName(type), parent, {900, 200}, position);
    auto* frame = addPanelImage(go, "ui/panels/frame", kNeutralColor);
    auto* cell = go->addComponent<ILvSelectDungeon>();
    // Type and lock state are plain fields the click handler can rely on, so they are set as soon
    // as the component exists, before the button that leads to it is wired.
    cell->dungeonType = type;
    cell->isLockedDungeon = locked;
    // The dungeon's own ticket beside its name and count, so that each entry shows what it takes.
    pictureBox("IconTicket", go->transform(), {110, 110}, {-365, 0}, "icons/currencies/" + enumName(type) + "DungeonTicket");
    // The box runs from -310 to 150. That starts where the ticket picture ends, at -365 + 55 =
    // -310, and stops short of the lock caption, which begins at 300 - 140 = 160. A longer name
    // has to fit these 460 units.
    label("Name", go->transform(), text("dungeon.name." + enumName(type)), {-80, 30}, 44)->rectTransform()->setSizeDelta({460, 80});
    cell->textValueDungeonTicket = textOf(label("Tickets", go->transform(), "", {-80, -45}, 34));
    cell->textValueDungeonTicket->gameObject()->rectTransform()->setSizeDelta({460, 60});
    engine::GameObject* lock = uiChild("MarkerLocked", go->transform(), {900, 200}, {0, 0});
    // The veil is built for each cell, whatever locked says; the flag itself only goes into
    // isLockedDungeon. As the veil takes no raycasts, a tap on a locked cell still reaches
    // onClickSelectDungeon, so the decision to refuse entry belongs to the cell and not to this
    // layout.
    addFlatImage(lock, {0, 0, 0, 0.55f})->setRaycastTarget(false);
    label("Lock", lock->transform(), text("dungeon.lockedMarker"), {300, 0}, 40)->rectTransform()->setSizeDelta({280, 80});
    cell->markerLocked = lock;
    auto* tap = go->addComponent<engine::Button>();
    tap->setTargetGraphic(frame);
    engine::Ref<ILvSelectDungeon> self(cell);
    tap->onClick.addListener([self] {
        if (ILvSelectDungeon* c = self.get()) c->onClickSelectDungeon();
    });
    return go;
}

// --- entry windows ---

engine::GameObject* darkMazeWindow() {
    // The frame gets the same kTemplateName that registerDungeonTemplates turns into the lookup
    // path, so the window's object and its template key cannot drift apart.
    engine::GameObject* go = windowFrame(std::string(PopupDarkMazeDungeon::kTemplateName), {1000, 1300});
    auto* popup = go->addComponent<PopupDarkMazeDungeon>();
    engine::Transform* t = go->transform();
    label("Title", t, text("dungeon.name.DarkMaze"), {0, 590}, 56);
    popup->textLevel = textOf(label("Level", t, "", {0, 440}, 64));
    popup->buttonPrevLevel = button(popup, "ButtonPrevLevel", t, text("dungeon.prev"), {-360, 440}, {160, 110}, kNeutralColor,
                                    &PopupDarkMazeDungeon::onClickButtonPrevLevel)->gameObject();
    popup->buttonNextLevel = button(popup, "ButtonNextLevel", t, text("dungeon.next"), {360, 440}, {160, 110}, kNeutralColor,
                                    &PopupDarkMazeDungeon::onClickButtonNextLevel)->gameObject();
    label("FirstRewardTitle", t, text("dungeon.firstReward"), {0, 300}, 40);
    // The one-time reward has a row of its own with a single cell. The row centres it, and
    // itemFirstReward stays unset if the cell's template gives nothing.
    engine::GameObject* first = row("LayoutFirstReward", t, {900, 240}, {0, 150}, 20);
    if (auto* cell = templateAt<ILvPackageRewardWithMarker>(kRewardCellPath).instantiate(first->transform())) popup->itemFirstReward = cell;
    label("RewardTitle", t, text("dungeon.levelReward"), {0, -20}, 40);
    engine::GameObject* rewards = row("LayoutAccquiredReward", t, {900, 240}, {0, -170}, 30);
    // The ladder's reward is shown in two cells made ahead of time. A cell that could not be made
    // is skipped, so the list can be shorter than two and code that walks it should go by its
    // size.
    for (int i = 0; i < 2; ++i)
        if (auto* cell = templateAt<ILvPackageRewardWithMarker>(kRewardCellPath).instantiate(rewards->transform()))
            popup->listItemAccquiredReward.emplace_back(cell);
    popup->textAmount = textOf(label("Tickets", t, "", {0, -340}, 38));
    engine::Button* sweep = button(popup, "ButtonSweep", t, text("dungeon.sweep"), {-230, -460}, {380, 130}, kNeutralColor,
                                   &PopupDarkMazeDungeon::onClickButtonSweep);
    engine::Button* enter = button(popup, "ButtonEnter", t, text("dungeon.enter"), {230, -460}, {380, 130}, kAcceptColor,
                                   &PopupDarkMazeDungeon::onClickButtonEnter);
    popup->buttonSweep = sweep;
    popup->buttonEnter = enter;
    // The order matters, since the list carries no names: index 0 is the price on the sweep button
    // and index 1 the price on the enter button. bossHuntWindow fills its list in the same order.
    popup->listTextPrice.emplace_back(ticketPrice(sweep, DungeonType::DarkMaze));
    popup->listTextPrice.emplace_back(ticketPrice(enter, DungeonType::DarkMaze));
    closeButton(popup, t, {0, -590});
    return go;
}

engine::GameObject* bossHuntWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupBossHuntDungeon::kTemplateName), {1000, 1100});
    auto* popup = go->addComponent<PopupBossHuntDungeon>();
    engine::Transform* t = go->transform();
    label("Title", t, text("dungeon.name.BossHunt"), {0, 490}, 56);
    popup->textLevel = textOf(label("Best", t, "", {0, 340}, 52));
    label("RewardTitle", t, text("dungeon.bossHunt.rewards"), {0, 200}, 40);
    // Unlike the dark maze with its two ready cells, this popup receives the empty row and the
    // cell template, so it can make as many reward cells as it has rewards to show.
    popup->layoutAccquiredReward = row("LayoutAccquiredReward", t, {900, 240}, {0, 20}, 30)->transform();
    popup->rewardTemplate = templateAt<ILvPackageRewardWithMarker>(kRewardCellPath);
    popup->textAmount = textOf(label("Tickets", t, "", {0, -170}, 38));
    popup->buttonSweep = button(popup, "ButtonSweep", t, text("dungeon.sweep"), {-230, -290}, {380, 130}, kNeutralColor,
                                &PopupBossHuntDungeon::onClickButtonSweep);
    popup->buttonEnter = button(popup, "ButtonEnter", t, text("dungeon.enter"), {230, -290}, {380, 130}, kAcceptColor,
                                &PopupBossHuntDungeon::onClickButtonEnter);
    // The prices are added to the buttons read back from the popup's own fields, so buttonSweep
    // and buttonEnter must already be set at this point. Index 0 is again the sweep, index 1 the
    // enter button.
    popup->listTextPrice.emplace_back(ticketPrice(popup->buttonSweep.get(), DungeonType::BossHunt));
    popup->listTextPrice.emplace_back(ticketPrice(popup->buttonEnter.get(), DungeonType::BossHunt));
    closeButton(popup, t, {0, -480});
    return go;
}

// --- the boss hunt's cards ---

engine::GameObject* selectCardWindow() {
    // No close button is placed in this window: the pick buttons of the offers are the only
    // controls built here, so the player goes on by choosing a card.
    engine::GameObject* go = windowFrame(std::string(PopupSelectMagicCard::kTemplateName), {1060, 1200});
    auto* popup = go->addComponent<PopupSelectMagicCard>();
    engine::Transform* t = go->transform();
    label("Title", t, text("dungeon.cards.title"), {0, 540}, 52);
    popup->textDesciption = textOf(label("Description", t, "", {0, 420}, 40));
    engine::GameObject* layout = row("Layout", t, {1000, 460}, {0, 100}, 40);
    popup->layout = layout->transform();
    // The offers are children of the layout and also entries of the list, in the same order, so
    // index 0 is the leftmost offer. The card slots below follow the same rule, which lets the
    // popup fill both by index.
    for (int i = 0; i < kOffers; ++i) popup->listSelectMagicCard.emplace_back(selectOffer(layout->transform(), i));
    engine::GameObject* slots = row("Slots", t, {1000, 170}, {0, -350}, 20);
    for (int i = 0; i < kCardSlots; ++i) popup->listMagicCardSlot.emplace_back(cardSlot(slots->transform(), i));
    return go;
}

// --- the team picker ---

constexpr int kSortCaptionSize = 22;

PanelListHeroCardShorten* heroList(PopupExpeditionTeam* popup, engine::Transform* parent) {
    engine::GameObject* go = uiChild("PanelListHeroCardShorten", parent, {1000, 760}, {0, -330});
    addFlatImage(go, {0.1f, 0.12f, 0.18f, 0.6f})->setRaycastTarget(false);
    auto* list = go->addComponent<PanelListHeroCardShorten>();
    // The list gets the card's template, not ready cards, because the number of owned heroes is
    // not known when the window is built.
    list->heroCardTemplate = templateAt<ILvHeroCardShorten>(kHeroCardPath);
    engine::GameObject* bar = row("SortBar", go->transform(), {1000, 90}, {0, 330}, 4);
    engine::Ref<PanelListHeroCardShorten> self(list);
    // Ten buttons share the bar's width: the captions are set small enough to fit theirs.
    auto sortButton = [&](const std::string& name, const std::string& caption, std::function<void()> action) {
        // An entry without a caption is an element tab, which shows only a 64 wide icon and gets a
        // width of 80; the text buttons get 140.
        engine::Button* b = textButton(name, bar->transform(), caption, {0, 0}, {caption.empty() ? 80.0f : 140.0f, 80}, kNeutralColor);
        buttonText(b)->setFontSize(kSortCaptionSize);
        b->onClick.addListener(std::move(action));
        return b;
    };
    // These lambdas copy the Ref, since they live as long as the button does. sortButton itself
    // may capture the local bar by reference only because it is used up before this function
    // returns.
    engine::Button* byGrade = sortButton("SortGrade", text("dungeon.sort.grade"), [self] { if (self) self->onClickSortingByGrade(); });
    engine::Button* byPower = sortButton("SortPower", text("dungeon.sort.power"), [self] { if (self) self->onClickSortingByPower(); });
    sortButton("ElementAll", text("dungeon.element.all"), [self] { if (self) self->onClickSortingByElemental(0); });
    // Element numbers start at 1 because 0 is what the "all" tab above passes to
    // onClickSortingByElemental. The loop relies on the elements being numbered without gaps and
    // on Shadow being the last: an element added behind it would get no tab until this bound is
    // changed.
    for (int e = 1; e <= static_cast<int>(Elemental::Shadow); ++e) {
        const Elemental element = static_cast<Elemental>(e);
        // Each pass captures its own copy of e, so every tab keeps the number it was made for. The
        // enum value is needed only while building, for the name and the icon.
        engine::Button* tab = sortButton("Element" + enumName(element), "", [self, e] { if (self) self->onClickSortingByElemental(e); });
        pictureBox("Icon", tab->transform(), {64, 64}, {0, 0}, IngameResourceHolder::elementIconPath(element));
    }
    // Each order's direction mark sits in its button's corner.
    list->nodeSortingGrade = itemNode("NodeSortingGrade", byGrade->transform(), {16, 16}, {34, 28}, kAcceptColor, kDeclineColor);
    list->nodeSortingPower = itemNode("NodeSortingPower", byPower->transform(), {16, 16}, {34, 28}, kAcceptColor, kDeclineColor);
    // The cards scroll inside the panel.
    engine::RectTransform* rect = verticalScroll(uiChild("Scroll", go->transform(), {980, 640}, {0, -50}));
    engine::GameObject* content = rect->gameObject();
    auto* grid = content->addComponent<engine::GridLayoutGroup>();
    grid->setCellSize({180, 230});
    grid->setSpacing({14, 14});
    grid->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    // Five cards of 180 with four gaps of 14 take 956 of the 980 wide scroll area. A sixth column
    // would need 1150.
    grid->setConstraintCount(5);
    grid->setChildAlignment(engine::TextAnchor::UpperCenter);
    // The content's height follows its rows, which gives the scroll its range. Ten heroes fill two
    // rows, 2 * 230 + 14 = 474, and fit into the 640 high view; twelve need three rows, 3 * 230 +
    // 2 * 14 = 718, and can be scrolled. Without the fitter the height would not grow with the
    // number of cards.
    content->addComponent<engine::ContentSizeFitter>()->setVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    list->layoutHeroOwnedContainer = content->transform();
    (void)popup;
    return list;
}

engine::GameObject* expeditionWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupExpeditionTeam::kTemplateName), {1060, 1880});
    auto* popup = go->addComponent<PopupExpeditionTeam>();
    engine::Transform* t = go->transform();
    label("Title", t, text("dungeon.team.title"), {0, 880}, 52);
    engine::GameObject* storages = row("Storages", t, {1000, 100}, {0, 770}, 20);
    // Storages are counted from 1, both in the caption and in the number passed to
    // onClickButtonSelectHeroStorage, while the list counts from 0: the button of storage 1 is
    // listButtonStorage[0]. The index is captured by value so that each button keeps its own
    // number.
    for (int i = 1; i <= kStorages; ++i) {
        engine::Ref<PopupExpeditionTeam> self(popup);
        engine::Button* b = textButton("ButtonStorage" + std::to_string(i), storages->transform(), text("dungeon.team.storage", i),
                                       {0, 0}, {220, 90}, kNeutralColor);
        b->onClick.addListener([self, i] {
            if (self) self->onClickButtonSelectHeroStorage(i);
        });
        popup->listButtonStorage.emplace_back(b);
    }
    engine::GameObject* slots = row("PanelListHeroicExplorer", t, {1040, 240}, {0, 580}, 14);
    // The component is put on the row object itself, so the slots are children of the component
    // that lists them, and their index in the list is their place from left to right. The card
    // strip below is built the same way.
    auto* slotRow = slots->addComponent<PanelListHeroicExplorer>();
    for (int i = 0; i < kTeamSlots; ++i) slotRow->listHeroicExplorer.emplace_back(expeditionSlot(slots->transform(), i));
    popup->uiListHeroicExplorer = slotRow;
    popup->textTotalPower = textOf(label("TotalPower", t, "", {0, 420}, 44));
    label("TotalPowerTitle", t, text("dungeon.team.power"), {-320, 420}, 36)->rectTransform()->setSizeDelta({300, 60});
    engine::GameObject* strip = row("PanelListMagicCardSelected", t, {1000, 170}, {0, 260}, 20);
    auto* cards = strip->addComponent<PanelListMagicCardSelected>();
    for (int i = 0; i < kCardSlots; ++i) cards->listMagicCardSlot.emplace_back(cardSlot(strip->transform(), i));
    popup->uiListMagicCardSelected = cards;
    // The list panel is 760 high around y = -330, so it covers 50 down to -710. It stays below the
    // card strip, which ends at 175, and above the two bottom buttons, which begin at -745.
    popup->uiListHeroCardShorten = heroList(popup, t);
    button(popup, "ButtonAuto", t, text("dungeon.team.auto"), {-260, -810}, {380, 130}, kNeutralColor, &PopupExpeditionTeam::onClickButtonAuto);
    button(popup, "ButtonStartBattle", t, text("dungeon.team.start"), {260, -810}, {380, 130}, kAcceptColor,
           &PopupExpeditionTeam::onClickButtonStartBattle);
    return go;
}

// --- the result ---

engine::GameObject* resultWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupResultDungeon::kTemplateName), {1000, 1400});
    auto* popup = go->addComponent<PopupResultDungeon>();
    // Its rows are built for one battle; each opening gets a fresh window.
    popup->preventCaching = true;
    engine::Transform* t = go->transform();
    // Positive is the won banner in green and negative the lost one in red. Each caption below is
    // attached to its own side, so switching the node changes colour and text together.
    popup->nodeBg = itemNode("NodeBg", t, {1000, 120}, {0, 640}, {0.30f, 0.55f, 0.33f, 1}, {0.55f, 0.25f, 0.25f, 1});
    label("Won", popup->nodeBg->gameObject()->transform(), text("dungeon.result.won"), {0, 0}, 56);
    engine::GameObject* lost = popup->nodeBg->itemNegative;
    label("Lost", lost->transform(), text("dungeon.result.lost"), {0, 0}, 56);
    popup->textReachedLevel = textOf(label("ReachedLevel", t, "", {0, 520}, 40));
    popup->textBestLevel = textOf(label("BestLevel", t, "", {0, 450}, 36));
    popup->heroPreviewTemplate = templateAt<ILvHeroPreview>(kHeroPreviewPath);
    // The row starts empty: the popup makes one preview per hero from heroPreviewTemplate, and the
    // row centres however many there are.
    popup->layoutHeroPreViewContainer = row("LayoutHeroPreview", t, {980, 240}, {0, 270}, 10)->transform();
    popup->textTotalPower = textOf(label("TotalPower", t, "", {0, 110}, 44));
    label("TotalPowerTitle", t, text("dungeon.team.power"), {-320, 110}, 36)->rectTransform()->setSizeDelta({300, 60});
    // Created before the reward panel at the same centre, so that it lies behind the rewards. At
    // 330 high it reaches 35 units beyond the 260 high panel above and below.
    popup->nodeBgReward = itemNode("NodeBgReward", t, {960, 330}, {0, -120}, {0.22f, 0.30f, 0.24f, 1}, {0.25f, 0.22f, 0.24f, 1});
    engine::GameObject* rewards = uiChild("PanelResultReward", t, {960, 260}, {0, -120});
    auto* panel = rewards->addComponent<PanelResultReward>();
    // The panel component stays on the outer object and the reward cells go into a separate inner
    // row, which means that the cells can be cleared or refilled without touching the component.
    panel->layoutItemReward = row("LayoutItemReward", rewards->transform(), {960, 260}, {0, 0}, 16)->transform();
    panel->itemRewardTemplate = templateAt<ILvPackageReward>(kRewardRowPath);
    popup->panelResultReward = panel;
    // Shares its centre with the reward row, so the two would overlap if rewards and this text
    // were shown together. It is built visible, and the popup gets a reference so that it can hide
    // it when there is something to claim.
    engine::GameObject* none = label("MarkerNoRewardObtained", t, text("dungeon.result.noReward"), {0, -120}, 40);
    popup->markerNoRewardObtained = none;
    popup->buttonClaim = button(popup, "ButtonClaimDungeon", t, text("dungeon.result.claim"), {0, -520}, {420, 140}, kAcceptColor,
                                &PopupResultDungeon::onClickButtonClaim);
    return go;
}

// --- the board's battle events ---

template <class P>
ButtonText* eventButton(P* popup, const std::string& name, engine::Transform* parent, const std::string& caption,
                        engine::Vector2 position, engine::Color color, void (P::*action)()) {
    engine::GameObject* go = uiChild(name, parent, {380, 130}, position);
    // The picture follows from the colour: exactly kAcceptColor takes the button picture, and any
    // other colour the plain frame. The comparison is for equality, so a slightly different green
    // would already get the frame.
    addPanelImage(go, color == kAcceptColor ? "ui/panels/button" : "ui/panels/frame", color);
    // This is why the helper does not go through textButton: the events' popups hold a ButtonText,
    // which knows its own caption through m_Text, so they can change the wording without searching
    // the children.
    auto* b = go->addComponent<ButtonText>();
    b->setTargetGraphic(go->getComponent<engine::Image>());
    engine::GameObject* caption_ = label("Text", go->transform(), caption, {0, 0}, 40);
    caption_->rectTransform()->setSizeDelta({360, 110});
    b->m_Text = caption_->getComponent<engine::Text>();
    engine::Ref<P> self(popup);
    b->onClick.addListener([self, action] {
        if (P* p = self.get()) (p->*action)();
    });
    return b;
}

engine::Slider* bar(engine::Transform* parent, const std::string& name, engine::Vector2 position, engine::Color color) {
    engine::GameObject* go = uiChild(name, parent, {360, 40}, position);
    engine::Slider* slider = addValueBar(go, {0.08f, 0.08f, 0.1f, 0.85f}, color);
    // Starts the bar full, before any health is known. Setting the value without notifying keeps
    // this first value from being reported to listeners as a change of health.
    slider->setValueWithoutNotify(1);
    return slider;
}

engine::GameObject* defensiveWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupDefensiveCombat::kTemplateName), {900, 900});
    auto* popup = go->addComponent<PopupDefensiveCombat>();
    engine::Transform* t = go->transform();
    label("Title", t, text("battleEvent.defense.title"), {0, 390}, 56);
    label("Description", t, text("battleEvent.defense.description"), {0, 150}, 38);
    popup->textTimeBattle = textOf(label("TimeBattle", t, "", {0, 0}, 72));
    // Attacking is the only control placed in this window; unlike bossWorldWindow, it is given no
    // close button.
    popup->buttonAttack = eventButton(popup, "ButtonAttack", t, text("battleEvent.attack"), {0, -300}, kAcceptColor, &PopupDefensiveCombat::onClick);
    return go;
}

engine::GameObject* survivalWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupFightForSurvival::kTemplateName), {1000, 1300});
    auto* popup = go->addComponent<PopupFightForSurvival>();
    engine::Transform* t = go->transform();
    label("Title", t, text("battleEvent.survival.title"), {0, 590}, 56);
    popup->textCurrentWave = textOf(label("Wave", t, "", {0, 470}, 44));
    // Both looks are fully transparent, so the node draws nothing and only groups two sets of
    // content: the fight on the positive side and the cleared wave on the negative. Switching it
    // swaps the whole middle of the window at once.
    popup->nodeFightOrClear = itemNode("NodeFightOrClear", t, {960, 700}, {0, 80}, {0, 0, 0, 0}, {0, 0, 0, 0});
    engine::Transform* fight = popup->nodeFightOrClear->gameObject()->transform();
    engine::Transform* cleared = popup->nodeFightOrClear->itemNegative->transform();
    popup->heroContainerFight = uiChild("HeroContainerFight", fight, {300, 300}, {-240, 60})->transform();
    popup->enemycontainer = uiChild("EnemyContainer", fight, {300, 300}, {240, 60})->transform();
    label("Versus", fight, text("battleEvent.survival.versus"), {0, 60}, 56)->rectTransform()->setSizeDelta({160, 100});
    // Both sides mirror each other around x = 0: the 360 wide bars run from -420 to -60 and from
    // 60 to 420. Moving one side means moving its bar, health text and container by the opposite
    // amount on the other.
    popup->hpBarHero = bar(fight, "HpBarHero", {-240, -150}, {0.3f, 0.85f, 0.35f, 1});
    popup->hpBarEnemy = bar(fight, "HpBarEnemy", {240, -150}, {0.9f, 0.25f, 0.2f, 1});
    popup->textHeroHp = textOf(label("HeroHp", fight, "", {-240, -220}, 34));
    popup->textHeroHp->gameObject()->rectTransform()->setSizeDelta({360, 60});
    popup->textEnemyHp = textOf(label("EnemyHp", fight, "", {240, -220}, 34));
    popup->textEnemyHp->gameObject()->rectTransform()->setSizeDelta({360, 60});
    // Each side's health under its bar, its caption on the outer side.
    label("CaptionHeroHp", fight, text("battle.hud.hp"), {-410, -220}, 30)->rectTransform()->setSizeDelta({100, 60});
    label("CaptionEnemyHp", fight, text("battle.hud.hp"), {410, -220}, 30)->rectTransform()->setSizeDelta({100, 60});
    popup->heroContainerHaveBeenClear = uiChild("HeroContainerHaveBeenClear", cleared, {360, 360}, {0, 80})->transform();
    popup->textDescription = textOf(label("Description", cleared, "", {0, -200}, 40));
    // This button and the attack button hang on the window itself and not on the node, so they
    // stay in place whichever side of nodeFightOrClear is shown.
    popup->buttonAd = eventButton(popup, "ButtonAd", t, text("battleEvent.survival.skip"), {-220, -480}, kNeutralColor,
                                  &PopupFightForSurvival::onClickButtonAd);
    popup->buttonAttack = eventButton(popup, "ButtonAttack", t, text("battleEvent.attack"), {220, -480}, kAcceptColor,
                                      &PopupFightForSurvival::onClickButtonAttack);
    return go;
}

ILvRandomCardBossWorld* bossRewardCard(engine::Transform* parent, int index) {
    engine::GameObject* go = uiChild("RandomCard" + std::to_string(index), parent, {220, 300}, {0, 0});
    auto* card = go->addComponent<ILvRandomCardBossWorld>();
    // The layers are created from back to front: the real card's container, the face-down card
    // that hides it, and the flash on top. Another order would show the card before it is picked
    // or hide the flash.
    card->cardContainer = uiChild("CardContainer", go->transform(), {220, 300}, {0, 0})->transform();
    engine::Image* back = addPanelImage(uiChild("FaceDown", go->transform(), {220, 300}, {0, 0}), "ui/panels/frame", kNeutralColor);
    card->faceDownCard = back;
    label("Mark", back->transform(), text("battleEvent.bossWorld.card"), {0, 0}, 80)->rectTransform()->setSizeDelta({200, 120});
    engine::Image* flash = addFlatImage(uiChild("FrameFade", go->transform(), {220, 300}, {0, 0}), {1, 1, 1, 1});
    // The flash covers the whole card all the time and is merely invisible at an alpha of 0. Were
    // it a raycast target, it would catch every tap before the face-down card could.
    flash->setRaycastTarget(false);
    flash->setAlpha(0);
    card->frame_fade = flash;
    auto* tap = go->addComponent<engine::Button>();
    // The face-down card is the button's target graphic, so the press feedback appears on the side
    // the player sees before picking.
    tap->setTargetGraphic(back);
    engine::Ref<ILvRandomCardBossWorld> self(card);
    tap->onClick.addListener([self] {
        if (ILvRandomCardBossWorld* c = self.get()) c->onClick();
    });
    return card;
}

engine::GameObject* bossWorldWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupBattleBossWorld::kTemplateName), {900, 1100});
    auto* popup = go->addComponent<PopupBattleBossWorld>();
    engine::Transform* t = go->transform();
    label("Title", t, text("battleEvent.bossWorld.title"), {0, 490}, 56);
    popup->enemyContainer = uiChild("EnemyContainer", t, {420, 420}, {0, 180})->transform();
    popup->hpBar = bar(t, "HpBar", {0, -90}, {0.9f, 0.25f, 0.2f, 1});
    popup->currentHp = textOf(label("CurrentHp", t, "", {0, -150}, 40));
    popup->currentHp->rectTransform()->setSizeDelta({400, 60});
    label("CaptionHp", t, text("battle.hud.hp"), {-260, -150}, 34)->rectTransform()->setSizeDelta({100, 60});
    // The button covers -445 to -315 and the close button below it -550 to -450, which is the
    // lower edge of the 1100 high window. There are only 5 units between them, so neither can grow
    // without moving the other.
    popup->buttonBattle = eventButton(popup, "ButtonBattle", t, text("battleEvent.attack"), {0, -380}, kAcceptColor, &PopupBattleBossWorld::onClick);
    closeButton(popup, t, {0, -500});
    return go;
}

engine::GameObject* bossRewardWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupRewardBattleBossWorld::kTemplateName), {1000, 1300});
    auto* popup = go->addComponent<PopupRewardBattleBossWorld>();
    engine::Transform* t = go->transform();
    label("Title", t, text("battleEvent.bossWorld.rewardTitle"), {0, 590}, 56);
    popup->textCountCardCanPick = textOf(label("CountCardCanPick", t, "", {0, 470}, 42));
    engine::GameObject* grid = uiChild("Cards", t, {900, 640}, {0, 80});
    auto* layout = grid->addComponent<engine::GridLayoutGroup>();
    // Three columns take 3 * 220 + 2 * 40 = 740 of the 900 width, and the six cards' two rows take
    // 2 * 300 + 30 = 630 of the 640 height. A third row would run out of the grid's area.
    layout->setCellSize({220, 300});
    layout->setSpacing({40, 30});
    layout->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->setConstraintCount(3);
    layout->setChildAlignment(engine::TextAnchor::MiddleCenter);
    for (int i = 0; i < 6; ++i) popup->listRandomCard.emplace_back(bossRewardCard(grid->transform(), i));
    popup->buttonYellow = eventButton(popup, "ButtonYellow", t, text("battleEvent.bossWorld.extra"), {-220, -450}, kNeutralColor,
                                      &PopupRewardBattleBossWorld::onClick);
    engine::Ref<Popup> self(popup);
    // Built by hand because closeButton has a fixed caption, colour and size, while this one has
    // to match the 380 by 130 button beside it.
    engine::GameObject* closeGo = uiChild("ButtonClose", t, {380, 130}, {220, -450});
    addPanelImage(closeGo, "ui/panels/button", kAcceptColor);
    auto* close = closeGo->addComponent<engine::Button>();
    close->setTargetGraphic(closeGo->getComponent<engine::Image>());
    label("Text", closeGo->transform(), text("battleEvent.bossWorld.claim"), {0, 0}, 40)->rectTransform()->setSizeDelta({360, 110});
    // The click does nothing but close the popup, despite the claim caption. Whatever has to
    // happen when the player claims must therefore be tied to the picks or to the closing, not to
    // this button.
    close->onClick.addListener([self] {
        if (Popup* p = self.get()) p->Close();
    });
    return go;
}

// --- raids ---

engine::GameObject* raidTicketWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupRaidTicket::kTemplateName), {800, 700});
    auto* popup = go->addComponent<PopupRaidTicket>();
    engine::Transform* t = go->transform();
    label("Title", t, text("raid.title"), {0, 290}, 52);
    popup->textTicketValue = textOf(label("TicketValue", t, "", {0, 120}, 72));
    // Positive is the running countdown and negative the text for a full stock of tickets. Both
    // looks are transparent, so only the texts attached to them are seen, and never both once the
    // node has been switched.
    popup->nodeCountdown_Full = itemNode("NodeCountdownFull", t, {760, 140}, {0, -60}, {0, 0, 0, 0}, {0, 0, 0, 0});
    popup->textCountdownTime = textOf(label("CountdownTime", popup->nodeCountdown_Full->gameObject()->transform(), "", {0, 0}, 36));
    label("Full", popup->nodeCountdown_Full->itemNegative->transform(), text("raid.full"), {0, 0}, 40);
    closeButton(popup, t, {0, -260});
    return go;
}

engine::GameObject* raidDungeonWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupRaidDungeon::kTemplateName), {900, 800});
    auto* popup = go->addComponent<PopupRaidDungeon>();
    engine::Transform* t = go->transform();
    label("Title", t, text("raid.dungeon.title"), {0, 340}, 52);
    popup->bestScore = textOf(label("BestScore", t, "", {0, 220}, 38));
    label("TicketAmountTitle", t, text("raid.dungeon.tickets"), {0, 130}, 30)->rectTransform()->setSizeDelta({400, 50});
    popup->textTicketAmount = textOf(label("TicketAmount", t, "", {0, 60}, 72));
    popup->textTicketAmount->rectTransform()->setSizeDelta({300, 100});
    engine::Ref<PopupRaidDungeon> self(popup);
    // The sign of the step drives the whole button: -1 gives the caption "-" at x = -250, and 1
    // gives "+" at x = 250, on either side of the 300 wide amount. The same number is what the
    // click adds.
    const std::pair<const char*, int> steps[] = {{"ButtonLess", -1}, {"ButtonMore", 1}};
    for (const auto& [name, amount] : steps) {
        // A plain copy of the structured binding, because a lambda could not capture such a name
        // before C++20. Capturing it by value also gives each of the two buttons its own step.
        const int step = amount;
        textButton(name, t, step < 0 ? "-" : "+", {step * 250.0f, 60}, {140, 120}, kNeutralColor)->onClick.addListener([self, step] {
            if (self) self->onClickButtonToUpdateTicket(step);
        });
    }
    popup->buttonRaid = eventButton(popup, "ButtonRaid", t, text("raid.dungeon.raid"), {0, -170}, kAcceptColor, &PopupRaidDungeon::onClickButtonRaid);
    closeButton(popup, t, {0, -320});
    return go;
}

}  // namespace

void buildDungeonSelectors(engine::Transform* parent, engine::Vector2 top) {
    // top is the place of the first cell, and each further one lies 230 lower. With cells 200 high
    // that leaves a gap of 30: for top.y = 400 they stand at 400, 170 and -60. ChallengeGorge is
    // passed as locked, the other two as open.
    selectorCell(parent, DungeonType::DarkMaze, false, top);
    selectorCell(parent, DungeonType::BossHunt, false, {top.x, top.y - 230});
    selectorCell(parent, DungeonType::ChallengeGorge, true, {top.x, top.y - 460});
}

PlayerMain* buildRunWithoutBoard(const std::string& name) {
    engine::GameObject* go = engine::GameObject::create(name);
    // The object is kept inactive while it is put together, so that the components wake up only at
    // setActive(true), when the run already knows its player and that the scene has no dice.
    // Activating it earlier would let them start with these fields not yet filled.
    go->setActive(false);
    auto* player = go->addComponent<PlayerMain>();
    auto* run = go->addComponent<GcQuorl>();
    run->hasSceneRollingDice = false;
    // The run refers to the player on the same object, so the two share one lifetime. The player
    // is added first, since the run needs it here.
    run->mainPlayer = player;
    go->setActive(true);
    return player;
}

void buildDungeonRun() {
    // A dungeon entered from the lobby has no board run around it: the scene brings its own clock and player.
    if (GcQuorl::instance()) return;
    // Reached only when no run exists yet, so a run that is already there keeps its clock and its
    // player. The returned player is not needed here; other callers of buildRunWithoutBoard can go
    // on setting it up.
    buildRunWithoutBoard("DungeonRun");
}

void registerRaidTicketTemplate() {
    // Kept apart from registerDungeonTemplates, which does not add this window. A scene that opens
    // the raid ticket popup has to make this call as well, or instead if it needs nothing else
    // from the dungeons.
    engine::Templates::add(CanvasGlobal::templatePath(PopupRaidTicket::kTemplateName), [] { return raidTicketWindow(); });
}

void registerDungeonTemplates() {
    // The two cells are keyed by their plain paths, while each window's key comes from
    // CanvasGlobal::templatePath and the popup's own kTemplateName. The cells are added ahead of
    // the windows whose builders load them. A new popup needs both a builder above and a line
    // here.
    engine::Templates::add(kRewardCellPath, [] { return rewardCell(); });
    engine::Templates::add(kHeroCardPath, [] { return heroCardShorten(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupDarkMazeDungeon::kTemplateName), [] { return darkMazeWindow(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupBossHuntDungeon::kTemplateName), [] { return bossHuntWindow(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupSelectMagicCard::kTemplateName), [] { return selectCardWindow(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupExpeditionTeam::kTemplateName), [] { return expeditionWindow(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupResultDungeon::kTemplateName), [] { return resultWindow(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupDefensiveCombat::kTemplateName), [] { return defensiveWindow(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupFightForSurvival::kTemplateName), [] { return survivalWindow(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupBattleBossWorld::kTemplateName), [] { return bossWorldWindow(); });
    // The raid's dungeon window is added here with the others; only its ticket window has a
    // registration of its own.
    engine::Templates::add(CanvasGlobal::templatePath(PopupRaidDungeon::kTemplateName), [] { return raidDungeonWindow(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupRewardBattleBossWorld::kTemplateName), [] { return bossRewardWindow(); });
}

}  // namespace game::scenekit
