// The reward windows and their rows: reward icons, the reward list, the claim window, the chest opening,
// the daily login calendar, the patrol, the stamina purchase and the source popup.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/lobby/blackmarket/ILvBlackMarket.h"
#include "src/lobby/blackmarket/PopupBlackMarket.h"
#include "src/shop/popups/ILvDailyReward.h"
#include "src/shop/popups/ILvSource.h"
#include "src/events/results/ILvPackageReward.h"
#include "src/events/results/PopupOpenChest.h"
#include "src/scenes/SceneKit.h"
#include "src/shop/rows/ItemResourceEquipmentEnhancementStone.h"
#include "src/shop/rows/ItemResourceHeroFragment.h"
#include "src/shop/rows/ItemResourceHeroSkin.h"
#include "src/shop/rows/ItemResourceRelicFragment.h"
#include "src/shop/popups/PopupFreeDiamond.h"
#include "src/shop/ads/PopupGameSpeedBoost.h"
#include "src/shop/popups/PopupGetDiamond.h"
#include "src/shop/popups/PopupBuyEnergy.h"
#include "src/shop/popups/PopupBuyStamina.h"
#include "src/shop/popups/PopupDailyReward.h"
#include "src/shop/popups/PopupPatrolReward.h"
#include "src/shop/popups/PopupSource.h"
#include "src/shop/rows/BlackMarketHelper.h"
#include "src/shop/rewards/PopupClaimReward.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/widgets/ItemResource.h"
#include "src/ui/widgets/ItemText.h"
#include "src/ui/widgets/ItemNode.h"
#include "src/ui/widgets/ItemNode3.h"

namespace game::scenekit {
namespace {

// Builds the object trees of the reward and shop windows in code, with one builder function for
// each window or row. A builder creates the root, adds the popup or row component, then hangs
// pictures, labels and buttons under it and stores in the component's fields those it has to
// change later. Labels created with empty text are such fields. registerRewardTemplates at the end
// ties the builders to resource paths, and windows that repeat a row load that row's template
// through the same path. Apart from those registrations the builders share no state; clicks reach
// the component through weakly checked references.
constexpr std::string_view kPackageRewardRow = "templates/rows/ILvPackageReward";
constexpr std::string_view kSourceRow = "templates/rows/ILvSource";
constexpr engine::Color kCellColor{0.22f, 0.26f, 0.36f, 1};
// Translucent, so the cell under the cover still shows through. It darkens both the locked days of
// the login calendar and the sold-out offers of the black market.
constexpr engine::Color kLockedColor{0, 0, 0, 0.55f};
constexpr engine::Color kClaimedColor{0.18f, 0.45f, 0.25f, 0.7f};
constexpr engine::Color kReadyColor{1, 0.8f, 0.2f, 0.3f};

// The base of nearly every layout here: an empty child with a size and a place, to which the
// caller adds images or components. Positions count from the middle of the parent with y growing
// upwards, so a title at 440 in a window 1000 high sits 60 under its upper edge.
engine::GameObject* box(engine::Transform* parent, const std::string& name, engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::createUi(name, parent);
    go->rectTransform()->setSizeDelta(size);
    go->rectTransform()->setAnchoredPosition(position);
    return go;
}

// Adds the image to the given object itself, not to a child. Raycasts are turned off so that a
// picture lying on a button or a row never takes the tap meant for it; the aspect is kept so a
// picture that isn't square doesn't stretch to its box.
engine::Image* picture(engine::GameObject* go, std::string_view path) {
    auto* image = go->addComponent<engine::Image>();
    image->setSprite(engine::Resources::load<engine::Sprite>(path));
    image->setPreserveAspect(true);
    image->setRaycastTarget(false);
    return image;
}

engine::Text* textOf(engine::GameObject* go) { return go->getComponent<engine::Text>(); }

// Makes a label through the kit and then replaces its size, as the kit's label takes only a
// position and a font size. It returns the text component instead of the object, so the result can
// go straight into a popup's field.
engine::Text* smallLabel(const std::string& name, engine::Transform* parent, const std::string& content, engine::Vector2 position,
                         engine::Vector2 size, int fontSize) {
    engine::GameObject* go = label(name, parent, content, position, fontSize);
    go->rectTransform()->setSizeDelta(size);
    return textOf(go);
}

// T is deduced from both the owner and the method, so the two must name exactly the same class. A
// method that T merely inherits has the base class in its pointer type and won't compile here. The
// button is handed back so a caller can store it or look up its caption.
template <class T>
engine::Button* bind(engine::Button* button, T* owner, void (T::*action)()) {
    // The listener keeps a checked reference and not the raw pointer, because the button's
    // listener list may outlive the owner. When the reference yields null, the click does nothing.
    engine::Ref<T> self(owner);
    button->onClick.addListener([self, action] {
        if (T* target = self.get()) (target->*action)();
    });
    return button;
}

// A reward icon: the reward's picture, its amount under it, and a description shown on a tap.
engine::GameObject* rewardItem(RewardType type) {
    // The enum name drives everything about the item: for HeroSkin the object becomes
    // ItemHeroSkin, the picture is HeroSkin under the reward items path and the description key is
    // reward.description.HeroSkin. A new or renamed reward type therefore needs a picture and a
    // text under the same name.
    const std::string name(enumName(type));
    engine::GameObject* go = engine::GameObject::createUi("Item" + name);
    go->rectTransform()->setSizeDelta({180, 180});
    ItemResource* item = nullptr;
    // Fragments, stones and skins show the hero, relic or profession their item names.
    engine::Image* frame = nullptr;
    // The frame is created before the icon so that it comes earlier among the children and the
    // icon is drawn over it. Its box is 160 against the icon's 150, which leaves a rim of 5 on
    // each side. For other types it stays null, so a further type that reads a frame has to be
    // added to this condition too.
    if (type == RewardType::HeroFragment || type == RewardType::RelicFragment)
        frame = picture(box(go->transform(), "Frame", {0, 10}, {160, 160}), "ui/frames/Common");
    engine::Image* icon = picture(box(go->transform(), "Icon", {0, 10}, {150, 150}), ResourcePaths::join(ResourcePaths::kRewardItems, name));
    // Exactly one component is added, whichever branch is taken, and item refers to it through the
    // common base. The special classes also get the icon in a field of their own, so for them two
    // fields point to the same image.
    if (type == RewardType::HeroFragment) {
        auto* hero = go->addComponent<ItemResourceHeroFragment>();
        hero->icon = icon;
        hero->frame = frame;
        item = hero;
    } else if (type == RewardType::RelicFragment) {
        auto* relic = go->addComponent<ItemResourceRelicFragment>();
        relic->icon = icon;
        relic->frame = frame;
        item = relic;
    } else if (type == RewardType::EquipmentEnhancementStone) {
        auto* stone = go->addComponent<ItemResourceEquipmentEnhancementStone>();
        stone->icon = icon;
        item = stone;
    } else if (type == RewardType::HeroSkin) {
        item = go->addComponent<ItemResourceHeroSkin>();
    } else {
        item = go->addComponent<ItemResource>();
    }
    // From here on the setup is the same for every type and goes through the base class, which is
    // why it must follow the branches that set item.
    item->primaryIcon = icon;
    item->textAmount = smallLabel("Amount", go->transform(), "", {0, -80}, {180, 50}, 34);
    // The item is 180 high, so its upper edge is at 90; a box of 110 centred at 140 spans 85 to
    // 195 and thus stands above the icon without hiding it. It is far wider than the item, and its
    // raycasts are off so it doesn't block the neighbours it covers.
    engine::GameObject* description = box(go->transform(), "Description", {0, 140}, {420, 110});
    addFlatImage(description, {0.05f, 0.06f, 0.1f, 0.9f})->setRaycastTarget(false);
    auto* group = description->addComponent<ItemText>();
    group->textContent = smallLabel("Text", description->transform(), text("reward.description." + name), {0, 0}, {400, 100}, 28);
    // Hidden at first, after its text is in place. The item holds the ItemText component, through
    // which the description can still be reached while its object is inactive.
    description->setActive(false);
    item->groupDescription = group;
    return go;
}

// The container is as large as a reward item, 180 by 180, while the row is 230 high. The extra
// height is for the amount: that label is centred at -80 and 50 high, so it reaches down to -105,
// below the container's edge at -90 but inside the row's at -115.
engine::GameObject* packageRewardRow() {
    engine::GameObject* go = engine::GameObject::createUi("ILvPackageReward");
    go->rectTransform()->setSizeDelta({190, 230});
    engine::Image* frame = addPanelImage(go, "ui/panels/slot", kCellColor);
    frame->setRaycastTarget(false);
    auto* row = go->addComponent<ILvPackageReward>();
    row->frame = frame;
    row->iconContainer = box(go->transform(), "IconContainer", {0, 0}, {180, 180})->transform();
    return go;
}

// The path must already be registered when a window asks for the row. registerRewardTemplates adds
// the rows before the windows for that reason, and the same constant serves both sides so the
// paths can't drift apart.
ComponentTemplate<ILvPackageReward> rowTemplate() {
    return ComponentTemplate<ILvPackageReward>(engine::Resources::load<engine::Template>(kPackageRewardRow));
}

// Takes the base Popup, so one function serves all windows, with the caption chosen by the text
// key. The object is returned because several windows shrink the button afterwards. The popup is
// held by a checked reference, as in bind.
engine::GameObject* closeButtonFor(Popup* popup, engine::Transform* parent, engine::Vector2 position, std::string_view key) {
    engine::Ref<Popup> self(popup);
    engine::Button* button = textButton("ButtonClose", parent, text(key), position, {380, 120}, kNeutralColor);
    button->onClick.addListener([self] {
        if (Popup* p = self.get()) p->Close();
    });
    return button->gameObject();
}

engine::GameObject* listPackageRewardWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupListPackageReward::kTemplateName), {960, 1000});
    auto* popup = go->addComponent<PopupListPackageReward>();
    label("Title", go->transform(), text("reward.list.title"), {0, 440}, 56);
    popup->textDescription = smallLabel("Description", go->transform(), "", {0, 330}, {900, 80}, 38);
    // More than two rows of rewards scroll inside the window, clear of its button.
    engine::RectTransform* content = verticalScroll(box(go->transform(), "Grid", {0, 0}, {880, 520}));
    // The fitter makes the content as high as its rows, which is what gives the scroll something
    // to move. The view is 520 high: two rows need 2 * 230 + 20 = 480 and fit, three need 730 and
    // scroll.
    content->gameObject()->addComponent<engine::ContentSizeFitter>()->setVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    engine::GameObject* grid = content->gameObject();
    auto* layout = grid->addComponent<engine::GridLayoutGroup>();
    // The same size as packageRewardRow gives its root, so change the two together. Four columns
    // take 4 * 190 + 3 * 20 = 820 of the 880 in width; a fifth would not fit.
    layout->setCellSize({190, 230});
    layout->setSpacing({20, 20});
    layout->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->setConstraintCount(4);
    layout->setChildAlignment(engine::TextAnchor::UpperCenter);
    // The rows are to be put under the scrolled content, not under the outer box, or neither the
    // grid nor the fitter would arrange them.
    popup->gridLayout = grid->transform();
    popup->itemPrefab = rowTemplate();
    closeButtonFor(popup, go->transform(), {0, -400}, "reward.ok");
    return go;
}

engine::GameObject* claimRewardWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupClaimReward::kTemplateName), {800, 700});
    auto* popup = go->addComponent<PopupClaimReward>();
    label("Title", go->transform(), text("reward.claim.title"), {0, 290}, 56);
    // The three icons lie on the same spot, and each has its own field so that the popup can show
    // the one that matches the reward. None is hidden here. The energy icon uses the Stamina
    // picture.
    popup->iconDiamond = box(go->transform(), "IconDiamond", {0, 60}, {220, 220});
    picture(popup->iconDiamond.get(), ResourcePaths::join(ResourcePaths::kRewardItems, "Diamond"));
    popup->iconEnergy = box(go->transform(), "IconEnergy", {0, 60}, {220, 220});
    picture(popup->iconEnergy.get(), ResourcePaths::join(ResourcePaths::kRewardItems, "Stamina"));
    popup->iconFreeAdTicket = box(go->transform(), "IconFreeAdTicket", {0, 60}, {220, 220});
    picture(popup->iconFreeAdTicket.get(), ResourcePaths::join(ResourcePaths::kRewardItems, "FreeAdTicket"));
    popup->textAmount = smallLabel("Amount", go->transform(), "", {0, -110}, {700, 90}, 56);
    bind(textButton("ButtonClaim", go->transform(), text("reward.ok"), {0, -250}, {380, 120}, kAcceptColor), popup,
         &PopupClaimReward::onClick);
    return go;
}

// The chest is picked by two levels of switches: the outer one chooses hero or relic chests, and
// inside each family another chooses the normal or the special model. The builder adds no button,
// so closing is left to PopupOpenChest.
engine::GameObject* openChestWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupOpenChest::kTemplateName), {800, 700});
    auto* popup = go->addComponent<PopupOpenChest>();
    label("Title", go->transform(), text("chest.opening"), {0, 290}, 56);
    popup->chest = box(go->transform(), "Chest", {0, 0}, {320, 320});
    // The chest's models: hero chests or relic chests, each normal or special.
    engine::GameObject* heroModels = box(popup->chest->transform(), "HeroChests", {0, 0}, {320, 320});
    engine::GameObject* relicModels = box(popup->chest->transform(), "RelicChests", {0, 0}, {320, 320});
    // The switch component sits on the hero side, the very object it names as positive. The popup
    // therefore keeps a direct pointer to it, since the object carrying it may be inactive.
    auto* models = heroModels->addComponent<ItemNode>();
    models->itemPositive = heroModels;
    models->itemNegative = relicModels;
    popup->nodeChestModel = models;
    // Adds the inner switch to a family's own object, with the normal model as the first item and
    // the special one as the second. The names passed in serve as both object names and picture
    // names, so they must match pictures under the reward items path.
    auto modelNode = [](engine::GameObject* parent, const char* normal, const char* special) {
        auto* node = parent->addComponent<ItemNode3>();
        node->item1 = box(parent->transform(), normal, {0, 0}, {320, 320});
        picture(node->item1, ResourcePaths::join(ResourcePaths::kRewardItems, normal));
        node->item2 = box(parent->transform(), special, {0, 0}, {320, 320});
        picture(node->item2, ResourcePaths::join(ResourcePaths::kRewardItems, special));
        // Has to come after both items are assigned, so that the switch starts in a definite state
        // with its models already known.
        node->setState(TriState::State1);
        return node;
    };
    popup->nodeTreasureChestModel = modelNode(heroModels, "NormalChest", "SpecialChest");
    popup->nodeRelicChestModel = modelNode(relicModels, "NormalRelicChest", "SpecialRelicChest");
    // The window starts on the hero side. The relic models are hidden only after they have been
    // built, and the object is switched off directly without going through the outer switch.
    relicModels->setActive(false);
    popup->fxExplosion = label("Burst", go->transform(), text("chest.burst"), {0, 0}, 90);
    return go;
}

// The day counts from 1, while the reward list counts from 0, so day must lie between 1 and the
// length of that list. A day of 0 would turn into a huge unsigned index. Everything inside is
// placed from size, so the same code makes the small cells and the wide last one.
engine::GameObject* dayCell(engine::Transform* parent, int day, engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* go = box(parent, "Day" + std::to_string(day), position, size);
    addPanelImage(go, "ui/panels/slot", kCellColor)->setRaycastTarget(false);
    auto* cell = go->addComponent<ILvDailyReward>();
    cell->textDay = smallLabel("TextDay", go->transform(), "", {0, size.y / 2 - 30}, {size.x, 50}, 32);
    const int icons = static_cast<int>(PopupDailyReward::listReward()[static_cast<std::size_t>(day - 1)].size());
    for (int i = 0; i < icons; ++i) {
        // Spreads the icons evenly around the middle, 200 apart: one stands at 0, two at -100 and
        // 100, three at -200, 0 and 200. Three span 580 and fit the 720 wide cell; a cell 220 wide
        // has room for just one.
        const float x = (static_cast<float>(i) - static_cast<float>(icons - 1) / 2) * 200;
        engine::GameObject* holder = box(go->transform(), "Reward" + std::to_string(i), {x, -10}, {180, 180});
        // The holder is the row and its own icon container at once, without the frame that
        // packageRewardRow makes, since the cell already has a panel behind it.
        auto* row = holder->addComponent<ILvPackageReward>();
        row->iconContainer = holder->transform();
        cell->listRewardHolder.emplace_back(row);
    }
    // The three covers that follow fill the whole cell and are added after the icons, so they lie
    // over them. All are left active here; the cell has a field for each to show or hide it.
    // Raycasts stay off so that a cover doesn't swallow taps on a reward.
    engine::GameObject* locked = box(go->transform(), "MarkerLocked", {0, 0}, size);
    addFlatImage(locked, kLockedColor)->setRaycastTarget(false);
    cell->markerLocked = locked;
    engine::GameObject* claimed = box(go->transform(), "MarkerClaimed", {0, 0}, size);
    addFlatImage(claimed, kClaimedColor)->setRaycastTarget(false);
    smallLabel("Text", claimed->transform(), text("dailyReward.claimed"), {0, -size.y / 2 + 18}, {size.x, 40}, 28);
    cell->markerClaimed = claimed;
    engine::GameObject* ready = box(go->transform(), "DecorReadyClaim", {0, 0}, size);
    addFlatImage(ready, kReadyColor)->setRaycastTarget(false);
    smallLabel("Text", ready->transform(), text("dailyReward.ready"), {0, -size.y / 2 + 18}, {size.x, 40}, 28);
    cell->decorReadyClaim = ready;
    return go;
}

engine::GameObject* dailyRewardWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupDailyReward::kTemplateName), {1000, 1400});
    auto* popup = go->addComponent<PopupDailyReward>();
    label("Title", go->transform(), text("dailyReward.title"), {0, 640}, 56);
    constexpr engine::Vector2 cellSize{220, 300};
    for (int day = 1; day <= 6; ++day) {
        // Days 1 to 6 fill two rows of three, with columns 250 apart and rows 330 apart. Day 1
        // gives column 0 and row 0, at (-250, 380); day 5 gives column 1 and row 1, at (0, 50).
        const int column = (day - 1) % 3;
        const int rowIndex = (day - 1) / 3;
        const engine::Vector2 at{static_cast<float>(column - 1) * 250, 380 - static_cast<float>(rowIndex) * 330};
        popup->listItemDailyReward.emplace_back(dayCell(go->transform(), day, at, cellSize)->getComponent<ILvDailyReward>());
    }
    // Must be added after the loop, because a cell's index in the list is its day less one. Its
    // width of 720 equals the three columns above, 2 * 250 + 220, so the edges line up.
    popup->listItemDailyReward.emplace_back(dayCell(go->transform(), 7, {0, -300}, {720, 300})->getComponent<ILvDailyReward>());
    popup->buttonGet = bind(textButton("ButtonGet", go->transform(), text("dailyReward.get"), {-210, -510}, {380, 120}, kAcceptColor),
                            popup, &PopupDailyReward::onClickButtonGet);
    popup->buttonAdx2 = bind(textButton("ButtonGetX2", go->transform(), text("dailyReward.getX2"), {210, -510}, {380, 120},
                                        kNeutralColor),
                             popup, &PopupDailyReward::onClickButtonGetX2);
    // At the usual height of 120 the button would reach down to -700, exactly the window's lower
    // edge. At 70 it ends at -675 and also keeps further from the buttons above it.
    closeButtonFor(popup, go->transform(), {0, -640}, "popup.close")->rectTransform()->setSizeDelta({300, 70});
    return go;
}

// A two-sided switch: the positive side is the node's own object, the negative its next sibling.
ItemNode* itemNode(engine::Transform* parent, const std::string& name, engine::GameObject*& positive, engine::GameObject*& negative,
                   engine::Vector2 position, engine::Vector2 size) {
    // Both sides get the same place and size, so one can replace the other. The negative is a
    // sibling and not a child of the positive, because hiding a parent would hide it as well. The
    // caller gets both sides through the reference parameters and puts its content under them;
    // neither side is hidden here.
    positive = box(parent, name + "Positive", position, size);
    negative = box(parent, name + "Negative", position, size);
    auto* node = positive->addComponent<ItemNode>();
    node->itemPositive = positive;
    node->itemNegative = negative;
    return node;
}

engine::GameObject* patrolRewardWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupPatrolReward::kTemplateName), {1000, 1400});
    auto* popup = go->addComponent<PopupPatrolReward>();
    engine::Transform* root = go->transform();
    label("Title", root, text("patrol.title"), {0, 640}, 56);
    smallLabel("CollectedCaption", root, text("patrol.collected"), {0, 540}, {900, 60}, 36);
    popup->textCollectedTime = smallLabel("CollectedTime", root, "", {0, 470}, {900, 80}, 60);
    // Up to thirteen kinds and ids: three rows of six, drawn smaller.
    engine::GameObject* grid = box(root, "Preview", {0, 100}, {1250, 720});
    grid->transform()->setLocalScale({0.72f, 0.72f, 1});
    auto* layout = grid->addComponent<engine::GridLayoutGroup>();
    layout->setCellSize({190, 230});
    layout->setSpacing({15, 15});
    layout->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->setConstraintCount(6);
    layout->setChildAlignment(engine::TextAnchor::UpperCenter);
    popup->layout = grid->transform();
    popup->iconPrefab = rowTemplate();

    engine::GameObject* freePositive = nullptr;
    engine::GameObject* freeNegative = nullptr;
    // The positive side holds the claim button, the negative one the caption with the countdown to
    // the next free claim. As they share one place, only one of them should be showing.
    popup->nodeClaimedFree = itemNode(root, "NodeClaimedFree", freePositive, freeNegative, {0, -230}, {900, 130});
    bind(textButton("ButtonClaim", freePositive->transform(), text("patrol.claim"), {0, 0}, {500, 120}, kAcceptColor), popup,
         &PopupPatrolReward::OnClickButtonClaim);
    smallLabel("NextFree", freeNegative->transform(), text("patrol.nextFree"), {-160, 0}, {500, 80}, 36);
    popup->textCountdownClaimFreeTime = smallLabel("Countdown", freeNegative->transform(), "", {220, 0}, {300, 80}, 44);

    smallLabel("QuickCaption", root, text("patrol.quick"), {0, -350}, {900, 60}, 36);
    engine::GameObject* twoLeft = nullptr;
    engine::GameObject* notTwo = nullptr;
    // Two nested switches make three states out of two-way ones. The outer positive reads two
    // quick patrols left; the outer negative holds a second switch whose sides read one left and
    // none left. The inner switch matters only while the outer one is negative.
    popup->nodeClaimedAd = itemNode(root, "NodeClaimedAd", twoLeft, notTwo, {0, -410}, {900, 60});
    smallLabel("Text", twoLeft->transform(), text("patrol.quickLeft", 2, 2), {0, 0}, {900, 60}, 32);
    engine::GameObject* oneLeft = nullptr;
    engine::GameObject* none = nullptr;
    // Parented to the outer negative side, so both inner texts vanish together with it when two
    // are left. Despite its name, this switch only swaps captions; the ad button below is a
    // separate child of the window.
    popup->nodeButtonAds = itemNode(notTwo->transform(), "NodeButtonAds", oneLeft, none, {0, 0}, {900, 60});
    smallLabel("Text", oneLeft->transform(), text("patrol.quickLeft", 1, 2), {0, 0}, {900, 60}, 32);
    smallLabel("Text", none->transform(), text("patrol.quickLeft", 0, 2), {0, 0}, {900, 60}, 32);
    bind(textButton("ButtonClaimAds", root, text("patrol.byAd"), {-210, -520}, {380, 120}, kNeutralColor), popup,
         &PopupPatrolReward::OnClickButtonClaimAds);
    engine::Button* buy = bind(textButton("ButtonBuy", root, "", {210, -520}, {380, 120}, kAcceptColor), popup,
                               &PopupPatrolReward::onClickBuyPatrolReward);
    // textButton returns only the button, so its caption is looked up among the children. It was
    // created empty and is kept for the price.
    popup->textDiamon = buy->gameObject()->getComponentInChildren<engine::Text>();
    picture(box(buy->transform(), "Diamond", {-120, 0}, {70, 70}), ResourcePaths::join(ResourcePaths::kRewardItems, "Diamond"));
    closeButtonFor(popup, root, {0, -640}, "popup.close")->rectTransform()->setSizeDelta({300, 70});

    // The memberships' bonus, a panel over the window.
    bind(textButton("ButtonBonusReward", root, text("patrol.bonus.button"), {370, 640}, {200, 70}, kNeutralColor), popup,
         &PopupPatrolReward::OnClickButtonBonusReward);
    // Added last among the window's children so that it covers the preview and the buttons. Its
    // image keeps the raycast setting it was made with, whereas the covers of the calendar cells
    // turn it off to let taps through.
    engine::GameObject* bonus = box(root, "PanelBonusReward", {0, 150}, {900, 520});
    addFlatImage(bonus, {0.1f, 0.12f, 0.2f, 0.97f});
    auto* panel = bonus->addComponent<PanelBonusReward>();
    panel->hasPrivateBackground = true;
    smallLabel("Title", bonus->transform(), text("patrol.bonus.title"), {0, 200}, {860, 70}, 44);
    // Two lines, at y 90 and y 0, each 80 high with a gap of 10. Their order in the list is their
    // order on the panel from top to bottom.
    for (int i = 0; i < 2; ++i)
        panel->listTextMembership.emplace_back(
            smallLabel("Membership" + std::to_string(i), bonus->transform(), "", {0, 90.0f - 90.0f * static_cast<float>(i)}, {860, 80}, 32));
    // These two buttons are bound to the panel and not to the popup, so the second one closes just
    // the panel while the window stays open.
    bind(textButton("ButtonMemberships", bonus->transform(), text("patrol.bonus.open"), {-190, -180}, {340, 90}, kAcceptColor), panel,
         &PanelBonusReward::onClickButtonBonusReward);
    bind(textButton("ButtonCloseBonus", bonus->transform(), text("popup.close"), {190, -180}, {340, 90}, kNeutralColor), panel,
         &PanelBonusReward::Close);
    popup->panelBonusReward = panel;
    // Switched off only once it is complete. The popup holds the panel component, so it can still
    // reach the hidden panel when the bonus button is tapped.
    bonus->setActive(false);
    return go;
}

// Two offers of equal size stand side by side, one paid with diamonds and one by watching an ad.
// Each has its own amount label, so the two amounts can differ.
engine::GameObject* buyStaminaWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupBuyStamina::kTemplateName), {900, 900});
    auto* popup = go->addComponent<PopupBuyStamina>();
    engine::Transform* root = go->transform();
    label("Title", root, text("stamina.title"), {0, 390}, 56);
    engine::GameObject* diamondOffer = box(root, "OfferDiamond", {-210, 80}, {360, 400});
    addPanelImage(diamondOffer, "ui/panels/slot", kCellColor)->setRaycastTarget(false);
    picture(box(diamondOffer->transform(), "Icon", {0, 80}, {180, 180}), ResourcePaths::join(ResourcePaths::kRewardItems, "Stamina"));
    popup->textAmountDiamond = smallLabel("Amount", diamondOffer->transform(), "", {0, -40}, {340, 70}, 44);
    engine::Button* buy = bind(textButton("ButtonBuyWithDiamond", diamondOffer->transform(), "", {0, -140}, {300, 100}, kAcceptColor),
                               popup, &PopupBuyStamina::onClickButtonBuyWithDiamond);
    popup->textDiamondPrice = buy->gameObject()->getComponentInChildren<engine::Text>();
    picture(box(buy->transform(), "Diamond", {-110, 0}, {60, 60}), ResourcePaths::join(ResourcePaths::kRewardItems, "Diamond"));

    engine::GameObject* adOffer = box(root, "OfferAd", {210, 80}, {360, 400});
    addPanelImage(adOffer, "ui/panels/slot", kCellColor)->setRaycastTarget(false);
    picture(box(adOffer->transform(), "Icon", {0, 80}, {180, 180}), ResourcePaths::join(ResourcePaths::kRewardItems, "Stamina"));
    popup->textAmountFree = smallLabel("Amount", adOffer->transform(), "", {0, -40}, {340, 70}, 44);
    bind(textButton("ButtonGetAd", adOffer->transform(), text("stamina.byAd"), {0, -140}, {300, 100}, kNeutralColor), popup,
         &PopupBuyStamina::onClickButtonGetAd);

    engine::GameObject* countdown = nullptr;
    engine::GameObject* full = nullptr;
    // The positive side shows the countdown and the negative one the text for full stamina. Only
    // the countdown label is kept by the popup, since the other text is fixed.
    popup->nodeCountdown_Full = itemNode(root, "NodeCountdownFull", countdown, full, {0, -230}, {860, 80});
    popup->textCountdownTime = smallLabel("Countdown", countdown->transform(), "", {0, 0}, {860, 80}, 36);
    smallLabel("Full", full->transform(), text("stamina.full"), {0, 0}, {860, 80}, 36);
    closeButtonFor(popup, root, {0, -360}, "popup.close");
    return go;
}

// The click is bound to the row itself, not to the window, so each row handles its own
// destination. The caption starts empty and is kept in the row to be filled with that
// destination's text.
engine::GameObject* sourceRow() {
    engine::GameObject* go = engine::GameObject::createUi("ILvSource");
    go->rectTransform()->setSizeDelta({760, 120});
    auto* row = go->addComponent<ILvSource>();
    engine::Button* button = bind(textButton("ButtonGoto", go->transform(), "", {0, 0}, {760, 110}, kNeutralColor), row, &ILvSource::onClick);
    row->textGoto = button->gameObject()->getComponentInChildren<engine::Text>();
    return go;
}

engine::GameObject* sourceWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupSource::kTemplateName), {900, 1100});
    auto* popup = go->addComponent<PopupSource>();
    engine::Transform* root = go->transform();
    label("Title", root, text("source.title"), {0, 490}, 56);
    // The container has the size of a reward item, 180 by 180, so an item put inside fits it
    // without scaling.
    popup->itemContainer = box(root, "ItemContainer", {0, 300}, {180, 180})->transform();
    popup->textItemInfo = smallLabel("ItemInfo", root, "", {0, 150}, {820, 110}, 30);
    engine::GameObject* list = box(root, "Content", {0, -150}, {780, 440});
    // The list stacks its rows from the top but does not scroll. Three rows of 120 with gaps of 20
    // take 400 of its 440 in height.
    auto* layout = list->addComponent<engine::VerticalLayoutGroup>();
    layout->setSpacing(20);
    layout->setChildAlignment(engine::TextAnchor::UpperCenter);
    popup->content = list->transform();
    // Loads the row while the window is being built, so the row's template must be registered by
    // then, as with rowTemplate.
    popup->iLvSourcePrefab = ComponentTemplate<ILvSource>(engine::Resources::load<engine::Template>(kSourceRow));
    closeButtonFor(popup, root, {0, -460}, "popup.close");
    return go;
}

// The index goes only into the object names, which makes the offers and their buy buttons distinct
// within the window. What is on sale is filled in later through the row's fields.
engine::GameObject* blackMarketRow(engine::Transform* parent, int index, engine::Vector2 position) {
    engine::GameObject* go = box(parent, "Offer" + std::to_string(index), position, {280, 400});
    addPanelImage(go, "ui/panels/slot", kCellColor)->setRaycastTarget(false);
    auto* row = go->addComponent<ILvBlackMarket>();
    row->itemResourceContainer = box(go->transform(), "Item", {0, 70}, {180, 180})->transform();
    engine::Button* buy = bind(textButton("ButtonBuy" + std::to_string(index), go->transform(), "", {20, -120}, {220, 90}, kAcceptColor),
                               row, &ILvBlackMarket::onClick);
    row->buttonPrice = buy;
    row->textPrice = buy->gameObject()->getComponentInChildren<engine::Text>();
    engine::GameObject* diamond = nullptr;
    engine::GameObject* gold = nullptr;
    // The currency icon is a sibling of the buy button and comes after it, so it is drawn over the
    // button's left edge: the button spans -90 to 130 and the icon -130 to -70. The pictures go on
    // the two sides of the switch themselves, and being raycast-free they leave the tap to the
    // button.
    row->nodeIconDiamond_Gold = itemNode(go->transform(), "Currency", diamond, gold, {-100, -120}, {60, 60});
    picture(diamond, ResourcePaths::join(ResourcePaths::kRewardItems, "Diamond"));
    picture(gold, ResourcePaths::join(ResourcePaths::kRewardItems, "Gold"));
    // Added last so that it darkens the whole offer. It doesn't take taps, so hiding or showing it
    // has no effect on whether the buy button can be pressed.
    engine::GameObject* soldOut = box(go->transform(), "MarkerSoldOut", {0, 0}, {280, 400});
    addFlatImage(soldOut, kLockedColor)->setRaycastTarget(false);
    smallLabel("Text", soldOut->transform(), text("blackMarket.soldOut"), {0, 0}, {280, 80}, 40);
    row->markerSoldOut = soldOut;
    return go;
}

engine::GameObject* blackMarketWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupBlackMarket::kTemplateName), {1000, 1300});
    auto* popup = go->addComponent<PopupBlackMarket>();
    engine::Transform* root = go->transform();
    label("Title", root, text("blackMarket.title"), {0, 590}, 56);
    smallLabel("ClosesIn", root, text("blackMarket.closesIn"), {-150, 480}, {500, 70}, 36);
    popup->textTimeLeft = smallLabel("TimeLeft", root, "", {220, 480}, {300, 70}, 44);
    for (int i = 0; i < BlackMarketHelper::PACKAGE_COUNT; ++i) {
        // The remainder gives the column and the whole division the row: index 4 lands at (0,
        // -220), index 5 at (300, -220). Rows are 430 apart for cells of 400. The layout has room
        // for two rows, thus six offers; a third would be centred at -650, on the window's lower
        // edge.
        const engine::Vector2 at{static_cast<float>(i % 3 - 1) * 300, 210 - static_cast<float>(i / 3) * 430};
        popup->listItem.emplace_back(blackMarketRow(root, i, at)->getComponent<ILvBlackMarket>());
    }
    popup->buttonRefresh = bind(textButton("ButtonRefresh", root, text("blackMarket.refresh"), {-210, -540}, {380, 120}, kNeutralColor),
                                popup, &PopupBlackMarket::onClickButtonRefresh);
    // Smaller than the kit's caption: the longest words of the window keep clear of the button's edges.
    buttonText(popup->buttonRefresh.get())->setFontSize(38);
    popup->textRefreshCount = smallLabel("RefreshCount", root, "", {-210, -440}, {380, 60}, 30);
    closeButtonFor(popup, root, {210, -540}, "popup.close");
    return go;
}

// Has one amount label for both ways to pay, unlike buyStaminaWindow with its two offers. The ad
// caption and the full text come from the stamina keys, so a change to those texts shows here too.
engine::GameObject* buyEnergyWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupBuyEnergy::kTemplateName), {800, 800});
    auto* popup = go->addComponent<PopupBuyEnergy>();
    engine::Transform* root = go->transform();
    label("Title", root, text("energy.title"), {0, 340}, 56);
    picture(box(root, "Icon", {0, 150}, {200, 200}), ResourcePaths::join(ResourcePaths::kRewardItems, "Stamina"));
    popup->textAmount = smallLabel("Amount", root, "", {0, 10}, {700, 70}, 48);
    engine::Button* buy = bind(textButton("ButtonBuyWithDiamond", root, "", {-190, -130}, {340, 110}, kAcceptColor), popup,
                               &PopupBuyEnergy::onClickButtonBuyWithDiamond);
    popup->textDiamondPrice = buy->gameObject()->getComponentInChildren<engine::Text>();
    picture(box(buy->transform(), "Diamond", {-110, 0}, {60, 60}), ResourcePaths::join(ResourcePaths::kRewardItems, "Diamond"));
    bind(textButton("ButtonGetAd", root, text("stamina.byAd"), {190, -130}, {340, 110}, kNeutralColor), popup,
         &PopupBuyEnergy::onClickButtonGetAd);
    engine::GameObject* countdown = nullptr;
    engine::GameObject* full = nullptr;
    popup->nodeCountdown_Full = itemNode(root, "NodeCountdownFull", countdown, full, {0, -240}, {760, 70});
    popup->textCountdownTime = smallLabel("Countdown", countdown->transform(), "", {0, 0}, {760, 70}, 36);
    smallLabel("Full", full->transform(), text("stamina.full"), {0, 0}, {760, 70}, 36);
    closeButtonFor(popup, root, {0, -330}, "popup.close")->rectTransform()->setSizeDelta({300, 70});
    return go;
}

engine::GameObject* freeDiamondWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupFreeDiamond::kTemplateName), {800, 700});
    auto* popup = go->addComponent<PopupFreeDiamond>();
    label("Title", go->transform(), text("freeDiamond.title"), {0, 290}, 56);
    picture(box(go->transform(), "Icon", {0, 90}, {220, 220}), ResourcePaths::join(ResourcePaths::kRewardItems, "Diamond"));
    popup->textAmount = smallLabel("Amount", go->transform(), "", {0, -70}, {700, 80}, 52);
    bind(textButton("ButtonGet", go->transform(), text("stamina.byAd"), {-180, -230}, {320, 110}, kNeutralColor), popup,
         &PopupFreeDiamond::onClickButtonGet);
    closeButtonFor(popup, go->transform(), {180, -230}, "popup.close");
    return go;
}

engine::GameObject* speedBoostWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupGameSpeedBoost::kTemplateName), {800, 600});
    auto* popup = go->addComponent<PopupGameSpeedBoost>();
    label("Title", go->transform(), text("speedBoost.title"), {0, 240}, 56);
    // The guide has its text from the start and is still kept by the popup, which can therefore
    // replace it.
    popup->textGuide = smallLabel("Guide", go->transform(), engine::Texts::get("speedBoost.guide"), {0, 40}, {720, 160}, 36);
    bind(textButton("ButtonWatch", go->transform(), text("stamina.byAd"), {-180, -180}, {320, 110}, kNeutralColor), popup,
         &PopupGameSpeedBoost::onClickButtonWatch);
    closeButtonFor(popup, go->transform(), {180, -180}, "popup.close");
    return go;
}

// Everything in this window is fixed: no field of the popup is filled, and the one button added
// here just closes it.
engine::GameObject* getDiamondWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupGetDiamond::kTemplateName), {800, 600});
    auto* popup = go->addComponent<PopupGetDiamond>();
    label("Title", go->transform(), text("getDiamond.title"), {0, 240}, 56);
    picture(box(go->transform(), "Icon", {0, 60}, {200, 200}), ResourcePaths::join(ResourcePaths::kRewardItems, "Diamond"));
    smallLabel("Content", go->transform(), text("getDiamond.content"), {0, -100}, {720, 100}, 34);
    closeButtonFor(popup, go->transform(), {0, -210}, "popup.close");
    return go;
}

// Derives the path from the popup class, so the class that opens a window and the builder that
// makes it meet under one key. The builder is a plain function pointer, so nothing checks that it
// really adds a T; the pairs below must be kept right by hand.
template <class T>
void addWindow(engine::GameObject* (*build)()) {
    engine::Templates::add(ResourcePaths::getPathPopup<T>(), build);
}

}  // namespace

// Must run before any of these rows, icons or windows is loaded by path. A new window needs its
// builder above and a line here.
void registerRewardTemplates() {
    for (std::size_t i = 0; i < EnumNameList<RewardType>::names.size(); ++i) {
        // Turning the index into the enum is right only while the values of RewardType run from 0
        // without gaps, in the order of the name list.
        const auto type = static_cast<RewardType>(i);
        // The type is captured by value, because the builder may run long after this loop
        // iteration has ended. Each path thus gets a builder that remembers its own type.
        engine::Templates::add(ResourcePaths::join(ResourcePaths::kRewardItems, enumName(type)), [type] { return rewardItem(type); });
    }
    engine::Templates::add(std::string(kPackageRewardRow), packageRewardRow);
    engine::Templates::add(std::string(kSourceRow), sourceRow);
    addWindow<PopupListPackageReward>(listPackageRewardWindow);
    addWindow<PopupClaimReward>(claimRewardWindow);
    addWindow<PopupOpenChest>(openChestWindow);
    addWindow<PopupDailyReward>(dailyRewardWindow);
    addWindow<PopupPatrolReward>(patrolRewardWindow);
    addWindow<PopupBuyStamina>(buyStaminaWindow);
    addWindow<PopupSource>(sourceWindow);
    addWindow<PopupBlackMarket>(blackMarketWindow);
    addWindow<PopupBuyEnergy>(buyEnergyWindow);
    addWindow<PopupFreeDiamond>(freeDiamondWindow);
    addWindow<PopupGameSpeedBoost>(speedBoostWindow);
    addWindow<PopupGetDiamond>(getDiamondWindow);
}

}  // namespace game::scenekit
