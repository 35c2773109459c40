// The run's party on screen: the hero cell, the start-of-run hero pick and the inventory bar (a row of
// hero cells above the die, a row of six card slots at the bottom of the screen).
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "src/battle/hud/ILvHeroCard.h"
#include "src/battle/hud/ILvMagicCard.h"
#include "src/battle/hud/UiInGameHole.h"
#include "src/board/map/HeroSpinePreview.h"
#include "src/board/player/Player.h"
#include "src/board/run/IngameResourceHolder.h"
#include "src/events/claims/PopupClaimHeroAtStart.h"
#include "src/events/claims/ILvMagicCardInventory.h"
#include "src/events/results/ILvHeroPreview.h"
#include "src/events/results/Inventory.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/scenes/SceneKit.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/events/popups/PopupBonusCard.h"
#include "src/events/popups/PopupOrganizeItems.h"
#include "src/ui/widgets/ItemNode.h"

namespace game::scenekit {
namespace {

// Builds the templates and hud parts through which a run shows its heroes and cards.
// registerRunTemplates and registerHeroFigures store builder functions under resource paths, and
// the windows and cells are made when a template is used, not at registration. buildInventoryBar
// and buildBonusCardBar work directly on the hud instead. The builders fill the public fields of
// popup and cell components, so the game code works through those fields and not through object
// names. The hero cell template has to be registered before the inventory bar loads it by path.
constexpr const char* kHeroCellPath = "templates/run/ILvHeroPreview";
constexpr engine::Vector2 kHeroCellSize{170, 230};
constexpr engine::Vector2 kCardSlotSize{124, 124};
constexpr int kStarCount = 3;
constexpr int kCardStarCount = 5;

std::shared_ptr<engine::Sprite> picture(const std::string& path) { return engine::Resources::load<engine::Sprite>(path); }

// One row of star pictures, centred at y, each hidden until a level shows it.
std::vector<engine::Ref<engine::Image>> starRow(engine::Transform* parent, int count, float size, float y) {
    std::vector<engine::Ref<engine::Image>> stars;
    for (int i = 0; i < count; ++i) {
        // Offsets are counted from the middle of the row, so it stays centred for odd and even
        // counts. Three stars of size 36 land at -36, 0 and 36; five stars of size 22 land at -44,
        // -22, 0, 22 and 44.
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * size;
        stars.emplace_back(pictureBox("Star" + std::to_string(i), parent, {size, size}, {x, y}, IngameResourceHolder::kStarPath));
    }
    return stars;
}

// Builds a display-only bar: a dark background, and a green fill that the slider resizes through
// its fill rect.
engine::Slider* hpBar(engine::Transform* parent, engine::Vector2 size, engine::Vector2 position) {
    engine::GameObject* go = uiChild("HpBar", parent, size, position);
    addFlatImage(go, {0.15f, 0.1f, 0.1f, 0.9f})->setRaycastTarget(false);
    engine::GameObject* fill = panel("Fill", go->transform(), {0.35f, 0.85f, 0.4f, 1});
    auto* slider = go->addComponent<engine::Slider>();
    slider->setFillRect(fill->rectTransform());
    // The player must not be able to drag the health value, so the slider only follows what code
    // sets.
    slider->setInteractable(false);
    // Starts full. Setting the value without notification keeps listeners from taking this initial
    // value for a change in health.
    slider->setValueWithoutNotify(1);
    return slider;
}

// Builds the cell that shows one hero: preview holder, class icons, stars, health bar and two
// markers. The visible parts hang under Container, so they can be hidden together while the root
// keeps its size, and with it its place in the grid.
engine::GameObject* heroCell() {
    engine::GameObject* go = engine::GameObject::createUi("ILvHeroPreview");
    go->rectTransform()->setSizeDelta(kHeroCellSize);
    auto* cell = go->addComponent<ILvHeroPreview>();
    engine::GameObject* content = uiChild("Container", go->transform(), kHeroCellSize, {0, 0});
    cell->container = content;
    engine::Transform* c = content->transform();
    auto* shadow = uiChild("Shadow", c, {150, 40}, {0, -55})->addComponent<engine::Image>();
    shadow->setSprite(picture("ui/panels/slot"));
    shadow->setRaycastTarget(false);
    cell->shadow = shadow;
    // Only an empty holder is made here. The hero's figure is added under it later, so the cell
    // itself does not depend on a particular hero.
    cell->previewContainer = uiChild("Preview", c, {140, 140}, {0, 5})->transform();
    engine::GameObject* classes = uiChild("GroupClass", c, {150, 44}, {0, 92});
    cell->groupClass = classes;
    // The empty picture path leaves the class icons without a hero-specific image until the cell
    // is bound to a hero.
    cell->elemental = pictureBox("Elemental", classes->transform(), {44, 44}, {-50, 0}, "");
    cell->profession = pictureBox("Profession", classes->transform(), {44, 44}, {50, 0}, "");
    engine::GameObject* stars = uiChild("GroupStar", c, {150, 36}, {0, -78});
    cell->groupStar = stars;
    cell->listStar = starRow(stars->transform(), kStarCount, 36, 0);
    cell->hpBar = hpBar(c, {140, 14}, {0, -104});
    cell->iconUp = pictureBox("IconUp", c, {36, 36}, {60, 40}, IngameResourceHolder::kStarPath);
    cell->auraEvolution = pictureBox("Aura", c, {150, 150}, {0, 5}, "");
    // Later siblings draw on top. The aura is created last, so it is moved to the front of the
    // list to lie behind the shadow, the preview and the stars.
    cell->auraEvolution->transform()->setSiblingIndex(0);
    // Both markers belong to particular moments of a run, so a fresh cell starts without them.
    cell->iconUp->gameObject()->setActive(false);
    cell->auraEvolution->gameObject()->setActive(false);
    // A tap on the cell shows the hero's in-run information.
    auto* tap = go->addComponent<engine::Button>();
    // The button needs a graphic to receive taps. This one covers the whole root and is almost
    // fully transparent, so taps between the pictures count too and nothing visible is added.
    tap->setTargetGraphic(addFlatImage(go, {0, 0, 0, 0.01f}));
    engine::Ref<ILvHeroPreview> self(cell);
    tap->onClick.addListener([self] {
        if (ILvHeroPreview* c = self.get()) c->onClick();
    });
    return go;
}

// Wraps the registered cell so that users get the ILvHeroPreview component with each copy. The
// lookup goes by path, so registerRunTemplates must have run first.
ComponentTemplate<ILvHeroPreview> heroCellTemplate() {
    return ComponentTemplate<ILvHeroPreview>(engine::Resources::load<engine::Template>(kHeroCellPath));
}

// Lays children out side by side around the middle. With size control and forced expansion off,
// children keep the size they were built with and only their positions are managed.
engine::HorizontalLayoutGroup* row(engine::GameObject* go, float spacing) {
    auto* layout = go->addComponent<engine::HorizontalLayoutGroup>();
    layout->setSpacing(spacing);
    layout->setChildAlignment(engine::TextAnchor::MiddleCenter);
    layout->setChildControlWidth(false);
    layout->setChildControlHeight(false);
    layout->setChildForceExpandWidth(false);
    layout->setChildForceExpandHeight(false);
    return layout;
}

// Three cards side by side: a row as wide as they are keeps them centred (a row narrower than its cards
// starts them at its left edge), and each try-out button stands under its card. The try-out row, shown
// from the second run on, is drawn smaller so that the texts, both rows and all buttons fit the window.
constexpr engine::Vector2 kClaimWindowSize{1000, 1500};
constexpr float kDealCardWidth = 300;
constexpr float kDealSpacing = 40;
// The width is all cards plus the gaps between them. For a deal of three that is 3 * 300 + 2 * 40
// = 980, which still fits the 1000-unit window.
constexpr float kDealRowWidth = PopupClaimHeroAtStart::kDealCount * kDealCardWidth + (PopupClaimHeroAtStart::kDealCount - 1) * kDealSpacing;
// Scales the try-out row as a whole. A 980-unit row is drawn 784 units wide, and the spacing of
// the buttons below has to be multiplied by the same factor.
constexpr float kTestScale = 0.8f;

// Builds the start-of-run pick in two blocks: the deal with its claim and swap buttons above, and
// the try-out group below. Texts that depend on the run are left empty for the popup to fill, and
// the buttons forward to the popup's click methods.
engine::GameObject* claimWindow() {
    // No title strip: on the first run the title moves down to the deal, and the strip would stand empty.
    engine::GameObject* go = messageFrame(std::string(PopupClaimHeroAtStart::kTemplateName), kClaimWindowSize);
    auto* popup = go->addComponent<PopupClaimHeroAtStart>();
    popup->textTitle = label("Title", go->transform(), "", {0, kClaimWindowSize.y / 2 - 60}, 56)->getComponent<engine::Text>();
    popup->textDescription = label("Description", go->transform(), "", {0, 560}, 38)->getComponent<engine::Text>();
    engine::GameObject* cards = uiChild("Layout", go->transform(), {kDealRowWidth, 260}, {0, 300});
    row(cards, kDealSpacing);
    popup->layout = cards->rectTransform();
    // The popup gets a card template rather than finished cards, so the layout row starts empty.
    // The template must already be registered under this path.
    popup->heroCardTemplate = ComponentTemplate<ILvHeroCard>(engine::Resources::load<engine::Template>(ResourcePaths::kHeroCardTemplate));
    engine::Ref<PopupClaimHeroAtStart> self(popup);
    engine::Button* claim = textButton("ButtonClaim", go->transform(), text("party.claimStart.claim"), {-220, -70},
                                       {380, 120}, kAcceptColor);
    claim->onClick.addListener([self] {
        if (PopupClaimHeroAtStart* p = self.get()) p->onClickClaim();
    });
    popup->buttonClaim = claim->gameObject();
    engine::Button* swap = textButton("ButtonSwap", go->transform(), text("party.claimStart.swap"), {220, -70},
                                      {380, 120}, kNeutralColor);
    swap->onClick.addListener([self] {
        if (PopupClaimHeroAtStart* p = self.get()) p->onClickSwap();
    });
    popup->buttonSwap = swap->gameObject();
    popup->textRemainingSwapFree = label("SwapsLeft", go->transform(), "", {220, 30}, 32)->getComponent<engine::Text>();
    // The paid swap's marker, and the Legendary try-out below the deal, shown from the second run on.
    engine::GameObject* free = label("SwapFree", swap->transform(), "", {150, 50}, 1);
    engine::GameObject* ad = label("SwapAd", swap->transform(), text("party.claimStart.adMark"), {150, 50}, 34);
    for (engine::GameObject* mark : {free, ad}) mark->rectTransform()->setSizeDelta({120, 50});
    auto* swapAds = free->addComponent<ItemNode>();
    swapAds->itemPositive = ad;
    swapAds->itemNegative = free;
    // Starts on the free side, so the ad mark does not appear before the popup decides that a swap
    // has to be paid for.
    swapAds->setPositive(false);
    popup->swapAds = swapAds;
    // The group is 560 high around -440, so it spans y from -720 to -160. That keeps it inside the
    // window's lower edge at -750 and below the claim and swap buttons, which end at -130.
    engine::GameObject* test = uiChild("GroupTestHero", go->transform(), {kClaimWindowSize.x, 560}, {0, -440});
    popup->groupTestHero = test;
    popup->textHeroTest = label("TextHeroTest", test->transform(), "", {0, 245}, 38)->getComponent<engine::Text>();
    engine::GameObject* testCards = uiChild("ContainerTestHero", test->transform(), {kDealRowWidth, 260}, {0, 40});
    testCards->transform()->setLocalScale({kTestScale, kTestScale, 1});
    row(testCards, kDealSpacing);
    popup->containerTestHero = testCards->rectTransform();
    for (int i = 0; i < PopupClaimHeroAtStart::kDealCount; ++i) {
        // Puts each button under its scaled card: the step is (300 + 40) * 0.8 = 272, which gives
        // -272, 0 and 272 for three cards. Subtracting 1 makes the second card the centre, so this
        // line and the deal count have to change together.
        const float x = (static_cast<float>(i) - 1) * (kDealCardWidth + kDealSpacing) * kTestScale;
        engine::Button* button = textButton("ButtonTest" + std::to_string(i), test->transform(), text("party.claimStart.tryOut"),
                                            {x, -220}, {240, 100}, kNeutralColor);
        // The index is captured by value, so each button keeps reporting its own card after the
        // loop has moved on.
        button->onClick.addListener([self, i] {
            if (PopupClaimHeroAtStart* p = self.get()) p->onClickTestHero(i);
        });
        // Buttons start hidden, so none stands under an empty place before the cards are dealt.
        button->gameObject()->setActive(false);
        // The list follows the card order: entry i is the button that calls onClickTestHero(i).
        popup->listButtonTest.emplace_back(button->gameObject());
    }
    return go;
}

// Lays children out in a fixed number of columns with equal gaps both ways. Rows fill from the top
// and grow downwards as children are added.
engine::GridLayoutGroup* grid(engine::GameObject* go, engine::Vector2 cell, int columns, float spacing) {
    auto* layout = go->addComponent<engine::GridLayoutGroup>();
    layout->setCellSize(cell);
    layout->setSpacing({spacing, spacing});
    layout->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->setConstraintCount(columns);
    layout->setChildAlignment(engine::TextAnchor::UpperCenter);
    return layout;
}

// The figure a hero's token carries on the board: its picture, standing on the tile.
engine::GameObject* heroFigure(int heroId) {
    // The same path names the hero's picture here and the figure template in registerHeroFigures;
    // the requested resource type tells the two apart.
    const std::string path = ResourcePaths::join(ResourcePaths::kHeroAnimatedPreviews, std::to_string(heroId));
    engine::GameObject* go = engine::GameObject::create("HeroFigure" + std::to_string(heroId));
    auto* preview = go->addComponent<HeroSpinePreview>();
    engine::GameObject* figure = engine::GameObject::create("Figure", go->transform());
    // The picture is raised on a child object, so the root can stand exactly at the tile's
    // position.
    figure->transform()->setLocalPosition({0, 0.45f, 0});
    auto* sprite = figure->addComponent<engine::SpriteRenderer>();
    sprite->setSprite(picture(path));
    sprite->setSortingOrder(11);
    // Scaling and flipping both act on the child, which leaves the root's transform free for
    // whatever places the figure.
    preview->scaler = figure->transform();
    preview->flipXTransform = figure->transform();
    return go;
}

// Builds one empty card slot. The frame is on the root and stays visible, while the icon and stars
// start hidden, so a slot without a card shows only its frame.
ILvMagicCardInventory* cardSlot(engine::Transform* parent, int index) {
    engine::GameObject* go = engine::GameObject::createUi("CardSlot" + std::to_string(index), parent);
    go->rectTransform()->setSizeDelta(kCardSlotSize);
    auto* slot = go->addComponent<ILvMagicCardInventory>();
    auto* frame = go->addComponent<engine::Image>();
    frame->setSprite(picture("ui/panels/slot"));
    slot->frameBg = frame;
    engine::GameObject* content = uiChild("Container", go->transform(), kCardSlotSize, {0, 0});
    slot->container = content;
    // Raised by 8 so that the icon ends at 8 - 46 = -38, just where the star row, centred at -48
    // and 22 high, begins.
    slot->icon = pictureBox("Icon", content->transform(), {92, 92}, {0, 8}, "");
    slot->icon->gameObject()->setActive(false);
    for (const auto& star : starRow(content->transform(), kCardStarCount, 22, -48)) {
        star->gameObject()->setActive(false);
        slot->listStar.push_back(star.get());
    }
    return slot;
}

constexpr int kHoleCount = 4;
constexpr engine::Vector2 kHoleSize{120, 120};

// Builds one place for a bonus card: a frame that is also the tap area, and a picture that stays
// hidden while no card is held.
IlvHoleItem* hole(engine::Transform* parent, int index) {
    engine::GameObject* go = engine::GameObject::createUi("Hole" + std::to_string(index), parent);
    go->rectTransform()->setSizeDelta(kHoleSize);
    auto* frame = go->addComponent<engine::Image>();
    frame->setSprite(picture("ui/panels/slot"));
    auto* item = go->addComponent<IlvHoleItem>();
    item->imageCard = pictureBox("Card", go->transform(), {96, 96}, {0, 0}, "");
    item->imageCard->gameObject()->setActive(false);
    engine::Ref<IlvHoleItem> self(item);
    go->addComponent<engine::Button>()->onClick.addListener([self] {
        if (IlvHoleItem* h = self.get()) h->onClick();
    });
    return item;
}

// Builds the window for a single bonus card. It can offer a use button or the note that the card
// is used by itself, and the popup chooses between them through nodeUse and textUseAuto.
engine::GameObject* bonusCardWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupBonusCard::kTemplateName), {900, 760});
    auto* popup = go->addComponent<PopupBonusCard>();
    popup->textName = label("Name", go->transform(), "", {0, 320}, 52)->getComponent<engine::Text>();
    popup->icon = pictureBox("Icon", go->transform(), {220, 220}, {0, 120}, "");
    popup->textDescription = label("Description", go->transform(), "", {0, -60}, 40)->getComponent<engine::Text>();
    popup->textUseAuto = label("UseAuto", go->transform(), text("party.bonusCard.useAuto"), {0, -150}, 34)->getComponent<engine::Text>();
    // Hidden at first, so the window opens in the form for cards that are used by hand unless the
    // popup changes it.
    popup->textUseAuto->gameObject()->setActive(false);
    engine::Ref<PopupBonusCard> self(popup);
    engine::Button* use = textButton("ButtonUse", go->transform(), text("party.bonusCard.use"), {-200, -290}, {340, 110}, kAcceptColor);
    use->onClick.addListener([self] {
        if (PopupBonusCard* p = self.get()) p->onClickUse();
    });
    // Only the positive side is set, so the node has the use button to switch and nothing to show
    // in its place.
    auto* node = go->addComponent<ItemNode>();
    node->itemPositive = use->gameObject();
    popup->nodeUse = node;
    textButton("ButtonClose", go->transform(), text("popup.close"), {200, -290}, {340, 110}, kNeutralColor)
        ->onClick.addListener([self] {
            if (PopupBonusCard* p = self.get()) p->onClickClose();
        });
    return go;
}

// Builds the window for making room when a further bonus card arrives. It shows the held cards and
// the new one in a row, each with its own discard button.
engine::GameObject* organizeWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupOrganizeItems::kTemplateName), {1000, 700});
    auto* popup = go->addComponent<PopupOrganizeItems>();
    label("Title", go->transform(), text("party.organize.title"), {0, 290}, 52);
    engine::Ref<PopupOrganizeItems> self(popup);
    // One cell for each hole plus one for the incoming card, so the window follows kHoleCount:
    // four holes give five cells.
    const int cells = kHoleCount + 1;
    for (int i = 0; i < cells; ++i) {
        // Centres the row around 0 with a step of 180. Five cells land at -360, -180, 0, 180 and
        // 360, and the 140-unit pictures leave gaps of 40.
        const float x = (static_cast<float>(i) - static_cast<float>(cells - 1) / 2) * 180;
        // The last cell stands for the card that is not in a hole yet. Its button has another
        // colour and calls onClickDiscardReplace, so onClickDiscard only receives indices 0 to
        // kHoleCount - 1, which match the holes.
        const bool incoming = i == cells - 1;
        popup->listIlvBonusCard.emplace_back(pictureBox("Cell" + std::to_string(i), go->transform(), {140, 140}, {x, 60}, ""));
        textButton("Discard" + std::to_string(i), go->transform(), text("party.organize.discard"), {x, -120}, {160, 90},
                   incoming ? kDeclineColor : kNeutralColor)
            ->onClick.addListener([self, i, incoming] {
                PopupOrganizeItems* p = self.get();
                if (!p) return;
                if (incoming) p->onClickDiscardReplace();
                else p->onClickDiscard(i);
            });
    }
    return go;
}

// A card: a face (an item node's positive side) over a back, and a flash over both.
template <class Card>
Card* cardFrame(const char* name, engine::GameObject*& face) {
    engine::GameObject* go = engine::GameObject::createUi(name);
    go->rectTransform()->setSizeDelta({260, 360});
    auto* card = go->addComponent<Card>();
    engine::GameObject* node = uiChild("NodeOpen", go->transform(), {260, 360}, {0, 0});
    face = uiChild("Face", node->transform(), {260, 360}, {0, 0});
    addPanelImage(face, "ui/panels/frame", kWindowColor);
    engine::GameObject* back = uiChild("Back", node->transform(), {260, 360}, {0, 0});
    addPanelImage(back, "ui/panels/buttonBlue", kNeutralColor);
    auto* item = node->addComponent<ItemNode>();
    item->itemPositive = face;
    item->itemNegative = back;
    card->nodeOpen = item;
    auto* flash = uiChild("FrameFade", go->transform(), {260, 360}, {0, 0})->addComponent<engine::Image>();
    flash->setRaycastTarget(false);
    flash->setAlpha(0);
    card->frame_fade = flash;
    engine::GameObject* marker = label("New", face->transform(), text("party.card.new"), {0, 150}, 30);
    card->groupNew = marker;
    return card;
}

}  // namespace

// Builds the bar of bonus-card places. The holes are listed in their order on screen, so a list
// index is also the position from the left.
void buildBonusCardBar(engine::Transform* hud) {
    engine::GameObject* bar = uiBox(hud, "BonusCardBar", {540, 1455}, {1060, 130});
    // Four holes with three gaps take 4 * 120 + 3 * 24 = 552 of the bar's 1060 units, and the row
    // centres them.
    row(bar, 24);
    auto* holes = bar->addComponent<UiInGameHole>();
    for (int i = 0; i < kHoleCount; ++i) holes->listHoleItem.emplace_back(hole(bar->transform(), i));
}

// Makes the hero cell and three popups available by path. Call it before anything loads one of
// these paths. The popup paths come from the popups' own template names, so renaming a template
// there carries over to its registration.
void registerRunTemplates() {
    engine::Templates::add(CanvasGlobal::templatePath(PopupBonusCard::kTemplateName), [] { return bonusCardWindow(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupOrganizeItems::kTemplateName), [] { return organizeWindow(); });
    engine::Templates::add(kHeroCellPath, [] { return heroCell(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupClaimHeroAtStart::kTemplateName), [] { return claimWindow(); });
}

// Registers one figure template for each hero in the design data, which therefore has to be loaded
// first. The figures are built when requested, so registering many heroes loads no pictures here.
void registerHeroFigures() {
    for (const HeroAsset& hero : PersistenceAsset::instance().listHero) {
        // The id is copied out because the lambda outlives the loop's reference to the hero.
        const int id = hero.id;
        const std::string path = ResourcePaths::join(ResourcePaths::kHeroAnimatedPreviews, std::to_string(id));
        // A path that already has a template is left alone. This makes repeated calls harmless and
        // lets a figure registered earlier take precedence over the plain picture.
        if (!engine::Templates::find(path)) engine::Templates::add(path, [id] { return heroFigure(id); });
    }
}

// Puts the inventory on the run object and its two grids on the hud. The holder may be null, in
// which case the inventory is still built and only the shared curve, frames and colours are
// skipped.
void buildInventoryBar(engine::GameObject* run, engine::Transform* hud, IngameResourceHolder* holder) {
    auto* inventory = run->addComponent<Inventory>();
    inventory->prefabILvHeroPreview = heroCellTemplate();
    // Beside the die: the heroes on its left, three to a row, the cards on its right.
    engine::GameObject* heroes = uiBox(hud, "InventoryHeroes", {205, 205}, {518, 470});
    // The cells keep their full-size layout and the whole box is shrunk, so 518 units are drawn
    // about 373 wide.
    heroes->transform()->setLocalScale({0.72f, 0.72f, 1});
    // Three cells fill the box's width exactly: 3 * 170 + 2 * 4 = 518. Two rows take 2 * 230 + 4 =
    // 464 of its 470 units.
    grid(heroes, kHeroCellSize, 3, 4);
    inventory->layoutContainerHeroesPreview = heroes->transform();
    engine::GameObject* cards = uiBox(hud, "InventoryCards", {875, 200}, {400, 270});
    // Three slots take 3 * 124 + 2 * 10 = 392 of 400 units, and two rows take 258 of 270. A change
    // to the slot size has to respect both limits.
    grid(cards, kCardSlotSize, 3, 10);
    // Every slot the player can fill is created up front, and a slot's place in the list is its
    // card index.
    for (int i = 0; i < Player::kMaxMagicCard; ++i) inventory->listMagicCardInventory.emplace_back(cardSlot(cards->transform(), i));
    if (holder) {
        // Up at the start, level at the top halfway, down at the end.
        holder->bulletJumpingCurve = engine::AnimationCurve({{0, 0, 0, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, 0}});
        // The frame's path is built from the grade's name, so the pictures in ui/frames have to be
        // named exactly as enumName spells the grades.
        for (Grade grade : {Grade::Common, Grade::Rare, Grade::Epic, Grade::Legendary})
            holder->mapGradeMagicCardInventory[grade] = "ui/frames/" + enumName(grade);
        // Assigning the whole map drops earlier entries, whereas the loop above only sets the four
        // grades it names.
        holder->mapGradeColor = {{Grade::Common, {0.75f, 0.75f, 0.75f, 0.8f}},
                                 {Grade::Rare, {0.35f, 0.6f, 1, 0.8f}},
                                 {Grade::Epic, {0.7f, 0.4f, 1, 0.8f}},
                                 {Grade::Legendary, {1, 0.78f, 0.25f, 0.8f}}};
    }
}

}  // namespace game::scenekit
