// The shop page and its offer windows, laid out on the 1080 x 1920 design canvas.
#include <functional>
#include <string>
#include <type_traits>

#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/core/utils/ComponentTemplate.h"
#include "src/core/utils/EnumNames.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/events/results/ILvPackageReward.h"
#include "src/scenes/SceneKit.h"
#include "src/scenes/templates/shop/ShopPage.h"
#include "src/shop/offers/ILvBattlePass.h"
#include "src/shop/offers/ILvDepositGift.h"
#include "src/shop/offers/ILvMembership.h"
#include "src/shop/offers/PopupBattlePass.h"
#include "src/shop/offers/PopupDepositGift.h"
#include "src/shop/offers/PopupMembership.h"
#include "src/shop/offers/MetaDepositGift.h"
#include "src/shop/offers/MetaMembership.h"
#include "src/shop/offers/MetaPopupEntranceIapOnce.h"
#include "src/shop/offers/MetaStopAd.h"
#include "src/shop/offers/PanelRemoveAd.h"
#include "src/shop/offers/PopupBuyIapPackage.h"
#include "src/shop/offers/DailyDealMeta.h"
#include "src/shop/offers/ILvShopAdFree.h"
#include "src/shop/offers/PanelDailyDeal.h"
#include "src/shop/offers/PopupDailyDeal.h"
#include "src/shop/offers/PopupPurchaseItem.h"
#include "src/shop/offers/PopupShop.h"
#include "src/shop/rows/ButtonPrice.h"
#include "src/ui/widgets/ItemResource.h"
#include "src/shop/rows/ItemPackageIap.h"
#include "src/shop/store/ProductPackageHelper.h"
#include "src/shop/offers/PopupStartnerPackVer2.h"
#include "src/shop/rows/ItemPackageIapAdFree.h"
#include "src/shop/rows/ItemPackageIapDiamondShop.h"
#include "src/shop/rows/ItemPackageNonIapDailyLimit.h"
#include "src/ui/resources/UiCountdownTimedReward.h"
#include "src/shop/rows/ItemPackagageNonIapFreeOnce.h"
#include "src/shop/rows/ItemPackageIapDailyLimit.h"
#include "src/shop/rows/ItemPackageNidlFreeOnce.h"
#include "src/shop/rows/ItemPackageNonIapArtifact.h"
#include "src/shop/rows/ItemPackageNonIapTimedInterval.h"
#include "src/lobby/shell/UiCountdownTimedArtifact.h"
#include "src/shop/rows/ItemShopChest.h"
#include "src/shop/store/IapPurchaseLimits.h"
#include "src/ui/widgets/ItemText.h"
#include "src/lobby/shop/PanelDailyShop.h"
#include "src/shop/store/IapHelper.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/widgets/ButtonText.h"

namespace game::scenekit {
namespace {

// The plain reward row is used as it stands in the one-product windows; the second path names the
// same row with a claimed marker on top, which rewardRowWithMarker() builds from the first.
constexpr std::string_view kPackageRewardRow = "templates/rows/ILvPackageReward";
constexpr std::string_view kRewardRowWithMarker = "templates/rows/ILvPackageRewardWithMarker";
constexpr engine::Color kCardColor{0.22f, 0.26f, 0.36f, 1};
constexpr engine::Color kBannerColor{0.85f, 0.35f, 0.25f, 1};
constexpr engine::Color kPremiumColor{0.62f, 0.42f, 0.78f, 1};
// The alpha of 0.85 lets what lies under a marker show through faintly, so a claimed row can still
// be recognised.
constexpr engine::Color kMarkerColor{0.18f, 0.45f, 0.25f, 0.85f};

engine::Text* textOf(engine::GameObject* go) { return go->getComponent<engine::Text>(); }
// Also while the row is laid out inactive.

engine::Text* smallLabel(const std::string& name, engine::Transform* parent, const std::string& content, engine::Vector2 position,
                         engine::Vector2 size, int fontSize) {
    // label() takes a font size but no box, so the box is set afterwards. Leave that out and the
    // text keeps whatever size label() gave it, and the spacing worked out around these labels no
    // longer holds.
    engine::GameObject* go = label(name, parent, content, position, fontSize);
    go->rectTransform()->setSizeDelta(size);
    return textOf(go);
}

// Base is deduced apart from T because the address of an inherited method has the type of the
// class that declares it, not of the class it was named through. With a single parameter, a row
// that inherits its click handler would fail to compile. The action must take no arguments and
// return nothing.
template <class T, class Base>
engine::Button* bind(engine::Button* button, T* owner, void (Base::*action)()) {
    // The listener keeps a Ref and looks the owner up at each click, so a click that comes after
    // the owner is gone does nothing instead of calling through a dangling pointer.
    engine::Ref<T> self(owner);
    button->onClick.addListener([self, action] {
        if (T* target = self.get()) (target->*action)();
    });
    // Handing the same button back lets a caller nest the call, as in
    // buttonText(bind(textButton(...), ...)), or store the result straight in a component's field.
    return button;
}

// Loads by path, so kRewardRowWithMarker must have been added by registerShopPageTemplates()
// before a window that uses it is built. The membership, deposit gift and starter pack windows
// come through here.
ComponentTemplate<ILvPackageReward> rewardRowTemplate() {
    return ComponentTemplate<ILvPackageReward>(engine::Resources::load<engine::Template>(kRewardRowWithMarker));
}

// The reward row with a claimed marker over it, off until the owner shows it.
engine::GameObject* rewardRowWithMarker() {
    // Each call builds a fresh plain row and adds the marker to that one instance, so the plain
    // template stays without a marker for the windows that load it directly.
    engine::GameObject* go = engine::Resources::load<engine::Template>(kPackageRewardRow)->build();
    // The child's name is taken from ILvMembership so that the marker built here and the name that
    // class publishes can't drift apart. The marker has the same 190 x 230 as a grid cell and
    // therefore covers the whole cell.
    engine::GameObject* marker = uiChild(ILvMembership::kMarkerName, go->transform(), {190, 230}, {0, 0});
    addFlatImage(marker, kMarkerColor)->setRaycastTarget(false);
    smallLabel("Text", marker->transform(), text("battlePass.claimed"), {0, 0}, {190, 60}, 34);
    marker->setActive(false);
    return go;
}

// The size is the area wanted in the parent's units. The rect is divided by the scale and then
// shrunk by it, so both cancel out while the cells come out smaller. For {400, 180} at 0.75 the
// rect is 533 x 240: two cells of 190 with a gap of 10 take 390, a third would need 590, and one
// row of 230 fits. On screen a cell is then 142.5 x 172.5. The scale must not be zero.
engine::Transform* rewardGrid(engine::Transform* parent, const std::string& name, engine::Vector2 position, engine::Vector2 size,
                              float scale) {
    engine::GameObject* go = uiChild(name, parent, {size.x / scale, size.y / scale}, position);
    go->transform()->setLocalScale({scale, scale, 1});
    auto* grid = go->addComponent<engine::GridLayoutGroup>();
    grid->setCellSize({190, 230});
    grid->setSpacing({10, 10});
    grid->setChildAlignment(engine::TextAnchor::MiddleCenter);
    return go->transform();
}

// --- the page

void heading(engine::Transform* root, const std::string& key, float y) {
    // Headings are centred and 400 wide, from -200 to 200. That leaves the outer columns free at
    // the same height, which the small entrances beside the diamonds and daily headings rely on.
    smallLabel("Heading", root, text(key), {0, y}, {400, 60}, 40)->setColor({1, 0.85f, 0.4f, 1});
}

// Cards of 250 stand 265 apart, leaving gaps of 15. Columns 0 to 3 are centred at -397.5, -132.5,
// 132.5 and 397.5, so the outer edges lie at -522.5 and 522.5, inside the canvas half-width of
// 540. A fifth column would fall off the canvas, which is why the loops wrap at four.
constexpr engine::Vector2 kCardSize{250, 250};
float column(int i) { return -397.5f + 265.0f * static_cast<float>(i); }

// A card: the package's icon and amount over a price button; the row component is added by the caller.
template <class Row>
Row* card(engine::Transform* root, PackageType type, engine::Vector2 position, engine::Color buttonColor,
          const std::string& caption = "", const std::string& suffix = "") {
    // The suffix keeps object names apart where one package type appears twice under the same
    // parent, as with the two enhancement stone rows, which become "...DailyA" and "...DailyB".
    const std::string name = "Row" + enumName(type) + suffix;
    engine::GameObject* go = uiChild(name, root, kCardSize, position);
    addPanelImage(go, "ui/panels/slot", kCardColor)->setRaycastTarget(false);
    auto* row = go->addComponent<Row>();
    row->packageType = type;
    // The container is 180 square and scaled to 0.7, so it appears 126 wide. Icon and amount go
    // into two separate lists at the same index; code that adds another reward has to add to both.
    row->listIconContainer.emplace_back(uiChild("Icon", go->transform(), {180, 180}, {0, 40})->transform());
    row->listIconContainer.back()->setLocalScale({0.7f, 0.7f, 1});
    row->listTextAmount.emplace_back(smallLabel("Amount", go->transform(), "", {0, -30}, {240, 50}, 36));
    // The button reaches from -121 to -55 in a card whose lower edge is at -125, and the amount's
    // box begins exactly at -55. A taller button would run into the amount. The name "ButtonBuy"
    // is what buyButton() looks for.
    engine::Button* buy = textButton("ButtonBuy", go->transform(), caption, {0, -88}, {220, 66}, buttonColor);
    // An empty caption means that the label belongs to the row, which gets it as textPrice. With a
    // fixed caption textPrice is not set here, so the row has no handle through which to replace
    // the words with a price.
    if (caption.empty()) row->textPrice = buttonText(buy);
    // A fixed caption (the ad's) is words, not a price: smaller, so that it keeps clear of the button's edges.
    else buttonText(buy)->setFontSize(36);
    // The block is compiled just for ItemPackageNonIap and the rows derived from it, so other row
    // types need no iconCurrency member. A plain run-time if would not build for them.
    if constexpr (std::is_base_of_v<ItemPackageNonIap, Row>) {
        if (caption.empty()) {
            // The currency's picture at the button's left, the price moved over beside it.
            row->iconCurrency = pictureBox("IconCurrency", buy->transform(), {44, 44}, {-80, 0}, "");
            // The picture starts without a path, so it is kept off until there is a currency to
            // show; otherwise an empty box could appear beside the price.
            row->iconCurrency->gameObject()->setActive(false);
            // This local hides the function label() for the rest of the block. Moving just the
            // left edge of the text leaves its right edge where it was, so the price gives way to
            // the picture without leaving the button.
            engine::RectTransform* label = row->textPrice->rectTransform();
            label->setOffsetMin({44, 0});
        }
    }
    return row;
}

template <class Row>
engine::Button* buyButton(Row* row) {
    // The result of find() is used unchecked, so the row must have been made by card(), which
    // always adds a child of this name. The extra "template" is required by the language because
    // the type of row depends on the template parameter.
    return row->gameObject()->transform()->find("ButtonBuy")->gameObject()->template getComponent<engine::Button>();
}

// An empty function means that no listener is added here. The membership and deposit gift
// entrances pass {} and bind their own component afterwards; giving both would make one click act
// twice.
engine::Button* entrance(engine::Transform* root, const std::string& name, const std::string& key, float x, std::function<void()> open) {
    engine::Button* button = textButton(name, root, text(key), {x, 790}, {250, 110}, kPremiumColor);
    // Small enough that the longest entrance's words keep clear of its edges.
    buttonText(button)->setFontSize(28);
    if (open) button->onClick.addListener(std::move(open));
    return button;
}

}  // namespace

// Lays the sections out top to bottom at fixed offsets from the page's centre, so y runs from 960
// at the top to -960 at the bottom. Nothing flows: inserting a row means moving the numbers below
// it by hand. The cards are made by card() and then wired to their handler one by one, as card()
// attaches no listener.
engine::GameObject* buildShopPage(engine::Transform* parent) {
    engine::GameObject* page = uiChild("ShopPage", parent, kDesignResolution, {0, 0});
    engine::Transform* root = page->transform();
    label("Title", root, text("shop.title"), {0, 900}, 64);

    entrance(root, "EntranceBattlePass", "shop.entrance.battlePass", column(0), [] {
        // The canvas is looked up at the click, not while the page is being built, so the page can
        // be laid out before a CanvasGlobal exists. With none there, the click does nothing.
        if (CanvasGlobal* c = CanvasGlobal::instance()) c->showPopup<PopupBattlePass>();
    });
    // The two entrances with a red-dot source of their own for the lobby's notification tree.
    engine::Button* membership = entrance(root, "EntranceMembership", "shop.entrance.membership", column(1), {});
    // The component sits on the button's own object and takes the click itself, so what opens the
    // window and what the notification tree watches are one and the same.
    bind(membership, membership->gameObject()->addComponent<MetaMembership>(), &MetaMembership::onClick);
    engine::Button* deposit = entrance(root, "EntranceDepositGift", "shop.entrance.depositGift", column(2), {});
    bind(deposit, deposit->gameObject()->addComponent<MetaDepositGift>(), &MetaDepositGift::onClick);
    entrance(root, "EntranceStarterPack", "shop.entrance.starterPack", column(3), [] {
        if (CanvasGlobal* c = CanvasGlobal::instance()) c->showPopup<PopupStartnerPackVer2>();
    });

    // The component sits on a holder and its root is the button below it. Switching root off thus
    // hides the entrance while the component stays active and can bring it back. Putting both on
    // one object would lose that.
    engine::GameObject* once = uiChild("MetaStarterPackOnce", root, {250, 70}, {column(0), 690});
    auto* starter = once->addComponent<MetaPopupEntranceIapOnce>();
    starter->packageType = PackageType::StarterPack;
    // This is the id under which registerShopPageTemplates() adds the single starter pack window;
    // the two have to stay the same for the entrance to find it.
    starter->popupId = std::string(CanvasGlobal::kBuyStarterPackId);
    engine::Button* starterButton = textButton("EntranceStarterOnce", once->transform(), text("starterPack.single"), {0, 0}, {250, 70},
                                               kBannerColor);
    buttonText(starterButton)->setFontSize(32);
    starter->root = starterButton->gameObject();
    bind(starterButton, starter, &MetaPopupEntranceIapOnce::onClick);
    // Stands in the last column at the same height as the single starter pack entrance in the
    // first. Their inner edges are at -272.5 and 272.5, clear of the diamonds heading that lies
    // between them.
    engine::GameObject* stopAd = uiChild("MetaStopAd", root, {250, 70}, {column(3), 690});
    auto* meta = stopAd->addComponent<MetaStopAd>();
    bind(textButton("EntranceRemoveAd", stopAd->transform(), text("removeAd.entrance"), {0, 0}, {250, 70}, kBannerColor), meta,
         &MetaStopAd::onClick);


    heading(root, "shop.section.diamonds", 680);
    const PackageType diamonds[] = {PackageType::Diamond1, PackageType::Diamond2, PackageType::Diamond3, PackageType::Diamond4,
                                    PackageType::Diamond5};
    for (int i = 0; i < 5; ++i) {
        // Four cards fill the first row and the fifth wraps: i = 4 gives column 0 and y = 520 -
        // 265 = 255. The ad-free card and the two cards after it take columns 1 to 3 at that same
        // height, so a sixth diamond pack would land on the ad-free card.
        auto* row = card<ItemPackageIapDiamondShop>(root, diamonds[i], {column(i % 4), 520.0f - 265.0f * static_cast<float>(i / 4)},
                                                    kAcceptColor);
        engine::GameObject* banner = uiChild("BannerDouble", row->transform(), {110, 46}, {-62, 100});
        addFlatImage(banner, kBannerColor)->setRaycastTarget(false);
        smallLabel("Text", banner->transform(), text("shop.firstDouble"), {0, 0}, {110, 46}, 30);
        // The negative side is an empty 1 x 1 object that draws nothing. It gives the node
        // something to switch on when the banner goes off, so that both of its sides are set.
        engine::GameObject* none = uiChild("BannerNone", row->transform(), {1, 1}, {-62, 100});
        auto* node = banner->addComponent<ItemNode>();
        node->itemPositive = banner;
        node->itemNegative = none;
        row->nodeBannerDouble = node;
        bind(buyButton(row), row, &ItemPackageIapDiamondShop::onClickButtonPurchase);
    }
    // A neutral button and two things in one place: the buy button while the package can be
    // bought, the owned text afterwards.
    auto* adFree = card<ItemPackageIapAdFree>(root, PackageType::AdFree, {column(1), 255}, kNeutralColor);
    engine::GameObject* buy = buyButton(adFree)->gameObject();
    // Same position and size as the buy button that card() makes, {0, -88} and 220 x 66, so that
    // swapping one for the other leaves the card's layout unchanged. If the button is moved in
    // card(), this has to follow.
    engine::GameObject* owned = label("Owned", adFree->transform(), text("shop.adFreeOwned"), {0, -88}, 34);
    owned->rectTransform()->setSizeDelta({220, 66});
    auto* adFreeNode = buy->addComponent<ItemNode>();
    // The positive side is the object the node itself sits on. Switching the node to negative
    // therefore deactivates its own object, which is fine for direct calls through the row's field
    // but rules out work in the node that needs it active.
    adFreeNode->itemPositive = buy;
    adFreeNode->itemNegative = owned;
    adFree->nodeButtonBuy_Activated = adFreeNode;
    smallLabel("Caption", adFree->transform(), text("shop.adFree"), {0, 100}, {240, 46}, 30);
    bind(buyButton(adFree), adFree, &ItemPackageIapAdFree::onClickButtonPurchase);
    const PackageType chests[] = {PackageType::SpecialChest, PackageType::Gold3};
    for (int i = 0; i < 2; ++i) {
        // The index is shifted by two because columns 0 and 1 of this row are already taken by the
        // fifth diamond pack and the ad-free card.
        auto* row = card<ItemPackageNonIap>(root, chests[i], {column(i + 2), 255}, kAcceptColor);
        bind(buyButton(row), row, &ItemPackageNonIap::onClick);
    }

    heading(root, "shop.section.gold", 85);
    struct Limited {
        PackageType type;
        TimedRewardId counter;
    };
    // Each package is paired with the counter that limits it. The pairing exists just in this
    // table, so a new limited gold pack needs both entries, and two packs sharing a counter would
    // use up each other's purchases.
    const Limited gold[] = {{PackageType::GoldAd, TimedRewardId::GoldShopAd}, {PackageType::Gold1, TimedRewardId::Gold1},
                            {PackageType::Gold2, TimedRewardId::Gold2}};
    for (int i = 0; i < 3; ++i) {
        const bool byAd = gold[i].type == PackageType::GoldAd;
        // The ad's card gets the neutral colour and a fixed caption, which also means that card()
        // gives it no price label and no currency picture. The other two get both.
        auto* row = card<ItemPackageNonIapDailyLimit>(root, gold[i].type, {column(i), -75}, byAd ? kNeutralColor : kAcceptColor,
                                                      byAd ? text("shop.watchAd") : "");
        row->timedRewardId = gold[i].counter;
        // Spans -5 to 125 across the card's upper right corner. The badges and banners placed at x
        // = -62 end at -7, so the two can share the top edge of a card.
        row->textLimit = smallLabel("Limit", row->transform(), "", {60, 100}, {130, 40}, 26);
        bind(buyButton(row), row, &ItemPackageNonIapDailyLimit::onClick);
    }
    auto* normalChest = card<ItemPackageNonIap>(root, PackageType::NormalChest, {column(3), -75}, kAcceptColor);
    bind(buyButton(normalChest), normalChest, &ItemPackageNonIap::onClick);

    heading(root, "shop.section.daily", -250);
    // Beside the daily heading: the entrance row above leaves no room clear of the diamonds heading.
    engine::GameObject* dealGo = uiChild("DailyDealMeta", root, {250, 60}, {column(3), -250});
    auto* deal = dealGo->addComponent<DailyDealMeta>();
    buttonText(bind(textButton("EntranceDailyDeal", dealGo->transform(), text("dailyDeal.entrance"), {0, 0}, {250, 60}, kBannerColor),
                    deal, &DailyDealMeta::onClick))
        ->setFontSize(32);
    // The panel is centred at -560 and 560 tall, so its upper edge is at -280, exactly where the
    // daily heading's box ends. Positions of the rows below are relative to this panel, not to the
    // page.
    engine::GameObject* dailyGo = uiChild("PanelDailyShop", root, {1080, 560}, {0, -560});
    auto* daily = dailyGo->addComponent<PanelDailyShop>();
    struct Daily {
        PackageType type;
        const char* suffix;
    };
    // The order here is the order of listItemPackageDailyShop, since the loop appends one row per
    // entry. Reordering the table therefore moves the cards and changes which index each has in
    // the panel.
    const Daily rows[] = {{PackageType::GoldAd, ""},
                          {PackageType::DiamondAd, ""},
                          {PackageType::EquipmentEnhancementStone20, "A"},
                          {PackageType::EquipmentEnhancementStone20, "B"},
                          {PackageType::NormalChest, ""},
                          {PackageType::EquipmentAdvancementStoneAdFree, ""}};
    for (int i = 0; i < 6; ++i) {
        // The packages paid with an ad are listed by hand. Another ad package added to the table
        // has to be added here too, or its button gets a price label and the accepting colour
        // instead of the watch-ad caption.
        const bool byAd = rows[i].type == PackageType::GoldAd || rows[i].type == PackageType::DiamondAd ||
                          rows[i].type == PackageType::EquipmentAdvancementStoneAdFree;
        // The first four rows go at 140 and the last two at -125, columns 0 and 1. On the page
        // that is -420 and -685, with the lowest card edge at -810.
        const engine::Vector2 at{column(i % 4), i < 4 ? 140.0f : -125.0f};
        auto* row = card<ItemPackageDailyShop>(dailyGo->transform(), rows[i].type, at, byAd ? kNeutralColor : kAcceptColor,
                                               byAd ? text("shop.watchAd") : "", std::string("Daily") + rows[i].suffix);
        // Small enough for the longest name a row can take ("Vanguard Enhancement stone") on one line.
        row->listTextName.emplace_back(smallLabel("Name", row->transform(), "", {0, 102}, {240, 36}, 16));
        // Added after the button and as large as the card, so it lies over everything in it.
        // Unlike the decorations, its raycast target is not switched off here, so it isn't set to
        // let clicks through to the button it covers.
        engine::GameObject* sold = uiChild("FrameSoldOut", row->transform(), kCardSize, {0, 0});
        addFlatImage(sold, {0, 0, 0, 0.6f});
        smallLabel("Text", sold->transform(), text("dailyShop.soldOut"), {0, 0}, {240, 60}, 36);
        sold->setActive(false);
        row->frameSoldOut = sold;
        bind(buyButton(row), row, &ItemPackageDailyShop::onClick);
        daily->listItemPackageDailyShop.emplace_back(row);
    }
    return page;
}

namespace {

// A two-state node on a row: the badge while positive, nothing otherwise.
ItemNode* badge(engine::Transform* row, const std::string& key) {
    // Built like the first-purchase banner of the diamond packs: the node sits on the badge, and
    // its other side is an empty object. It takes the upper left corner, from -117 to -7, which
    // leaves the right for a limit label.
    engine::GameObject* on = uiChild("BadgeFree", row, {110, 46}, {-62, 100});
    addFlatImage(on, kBannerColor)->setRaycastTarget(false);
    smallLabel("Text", on->transform(), text(key), {0, 0}, {110, 46}, 30);
    engine::GameObject* off = uiChild("BadgeNone", row, {1, 1}, {-62, 100});
    auto* node = on->addComponent<ItemNode>();
    node->itemPositive = on;
    node->itemNegative = off;
    return node;
}

// A second icon and amount beside the card's first, for packages of several rewards.
void secondReward(ItemPackage* row) {
    // Works on the last entry of both lists, so it needs a row fresh from card() and must run once
    // per row. A second call would move the second reward onto the first and add a third in its
    // place. At 0.45 an icon is 81 wide, so centres at -55 and 55 leave 29 between them.
    row->listIconContainer.back()->gameObject()->rectTransform()->setAnchoredPosition({-55, 40});
    row->listIconContainer.back()->setLocalScale({0.45f, 0.45f, 1});
    row->listTextAmount.back()->gameObject()->rectTransform()->setAnchoredPosition({-55, -30});
    row->listTextAmount.back()->gameObject()->rectTransform()->setSizeDelta({130, 50});
    row->listTextAmount.back()->setFontSize(28);
    engine::Transform* icon = uiChild("Icon2", row->transform(), {180, 180}, {55, 40})->transform();
    icon->setLocalScale({0.45f, 0.45f, 1});
    // Icon and amount are appended together so that index 1 means the second reward in both lists,
    // as index 0 means the first.
    row->listIconContainer.emplace_back(icon);
    row->listTextAmount.emplace_back(smallLabel("Amount2", row->transform(), "", {65, -30}, {130, 50}, 28));
}

// Same corner and size as the limit on the page's gold cards; change both together if they are to
// keep looking alike.
engine::Text* limitLabel(engine::Transform* row) { return smallLabel("Limit", row, "", {60, 100}, {130, 40}, 26); }

// A chest given once per step of its counter for an ad; while no step is there its countdown shows in its place.
void adChest(engine::Transform* root, PackageType type, TimedRewardId counter, engine::Vector2 at) {
    // Card and countdown are siblings under one holder, and ItemShopChest sits on the holder.
    // Either can thus be switched off without taking the other, or the component that refers to
    // both, with it.
    engine::GameObject* holder = uiChild("Chest" + enumName(type), root, kCardSize, at);
    auto* row = card<ItemPackageNonIapTimedInterval>(holder->transform(), type, {0, 0}, kNeutralColor, text("shop.watchAd"), "Ad");
    row->timedRewardId = counter;
    // The package keeps its type, and so its content, while this row is priced as an ad. The
    // normal chest, for example, also stands on the page with a price of its own; that card is not
    // affected, as the override is set on this row alone.
    row->overridePricing = true;
    row->newPricing = PackagePricing(CurrencyType::Ad, 0, "");
    // As large as the card and with the same panel, and added after it, so while active it covers
    // the card and its button completely.
    engine::GameObject* wait = uiChild("Countdown", holder->transform(), kCardSize, {0, 0});
    addPanelImage(wait, "ui/panels/slot", kCardColor)->setRaycastTarget(false);
    smallLabel("Caption", wait->transform(), text("shop.chestNext"), {0, 40}, {240, 46}, 30);
    engine::GameObject* timeGo = uiChild("Time", wait->transform(), {240, 50}, {0, -30});
    auto* time = timeGo->addComponent<ItemText>();
    time->textContent = addText(timeGo, "", 36);
    auto* countdown = wait->addComponent<UiCountdownTimedReward>();
    countdown->groupUi = time;
    auto* chest = holder->addComponent<ItemShopChest>();
    chest->itemPackageNonIapTimedInterval = row;
    chest->uiCountdownTimedReward = countdown;
    // bind() fits methods without arguments, and this handler takes the row, so the listener is
    // written out with a Ref for each. The chest is checked before the call; the row is passed on
    // as whatever its Ref yields.
    engine::Ref<ItemShopChest> self(chest);
    engine::Ref<ItemPackageNonIapTimedInterval> item(row);
    buyButton(row)->onClick.addListener([self, item] {
        if (ItemShopChest* c = self.get()) c->onClickButtonPurchase(item.get());
    });
}

// A relic card for an ad once every few hours; while the next one is not there its countdown shows above it.
void relicAdOffer(engine::Transform* root, engine::Vector2 at) {
    // Here the countdown is a child of the card, not a cover over it, so the card stays visible
    // while the player waits. The click goes straight to the row, with no ItemShopChest in
    // between.
    auto* row = card<ItemPackageNonIapTimedInterval>(root, PackageType::Artifact, at, kNeutralColor, text("shop.watchAd"), "Ad");
    row->timedRewardId = TimedRewardId::ArtifactAd;
    engine::GameObject* holder = uiChild("Countdown", row->transform(), {240, 40}, {0, 100});
    engine::GameObject* timeGo = uiChild("Time", holder->transform(), {240, 40}, {0, 0});
    auto* time = timeGo->addComponent<ItemText>();
    time->textContent = addText(timeGo, "", 28);
    // On the holder, which stays active, so that it still wakes while the offer is there and its time hidden.
    auto* countdown = holder->addComponent<UiCountdownTimedArtifact>();
    countdown->groupUi = time;
    countdown->autoHide = true;
    row->uiCountdown = countdown;
    bind(buyButton(row), row, &ItemPackageNonIapTimedInterval::onClick);
}

}  // namespace

// Rows are placed downwards from the section's upper edge at 800, not from its centre, so a
// greater height adds room at the bottom and leaves the spacing as it is. The last row is centred
// at 800 - 1450 = -650 and ends at -775, 25 above the lower edge at -800. Another row of cards
// needs kShopChestsHeight raised by about 265.
engine::GameObject* buildShopChests(engine::Transform* parent) {
    engine::GameObject* section = uiChild("ShopChests", parent, {kDesignResolution.x, kShopChestsHeight}, {0, 0});
    // The rows are laid out before they wake: their enable hooks read the package and counter set here.
    section->setActive(false);
    engine::Transform* root = section->transform();
    const float top = kShopChestsHeight / 2;
    heading(root, "shop.section.chests", top - 50);
    struct Free {
        PackageType type;
        TimedRewardId counter;
    };
    // Each chest has a counter of its own, so taking one does not start the wait of another. The
    // array order is the column order.
    const Free chests[] = {{PackageType::NormalChest, TimedRewardId::NormalChestAdFree},
                           {PackageType::SpecialChest, TimedRewardId::SpecialChestAdFree},
                           {PackageType::NormalRelicChest, TimedRewardId::NormalRelicChestAdFree},
                           {PackageType::SpecialRelicChest, TimedRewardId::SpecialRelicChestAdFree}};
    for (int i = 0; i < 4; ++i) adChest(root, chests[i].type, chests[i].counter, {column(i), top - 225});

    // Relic chests for their keys; a key short opens where to get one.
    for (int i = 0; i < 2; ++i) {
        const PackageType type = i == 0 ? PackageType::NormalRelicChest : PackageType::SpecialRelicChest;
        // The suffix "Keys" tells these rows from the ad versions of the same two chests in the
        // row above, whose cards end in "Ad".
        auto* row = card<ItemPackageNonIapArtifact>(root, type, {column(i), top - 500}, kAcceptColor, "", "Keys");
        bind(buyButton(row), row, &ItemPackageNonIapArtifact::onClick);
    }
    // The first of the day free: stamina then at its price as often as wanted, gold then twice more.
    auto* stamina = card<ItemPackagageNonIapFreeOnce>(root, PackageType::Stamina, {column(2), top - 500}, kAcceptColor);
    stamina->timedRewardId = TimedRewardId::HeartPack1;
    stamina->nodeFreeOnce = badge(stamina->transform(), "shop.free");
    bind(buyButton(stamina), stamina, &ItemPackagageNonIapFreeOnce::onClick);
    // Carries both a limit label and a free badge, which share the top edge: the badge in the left
    // corner and the limit in the right. The stamina card beside it has just the badge.
    auto* gold = card<ItemPackageNidlFreeOnce>(root, PackageType::Gold4, {column(3), top - 500}, kAcceptColor);
    gold->timedRewardId = TimedRewardId::GoldPack1;
    gold->textLimit = limitLabel(gold->transform());
    gold->nodeFreeOnce = badge(gold->transform(), "shop.free");
    bind(buyButton(gold), gold, &ItemPackageNidlFreeOnce::onClick);

    heading(root, "shop.section.limited", top - 680);
    relicAdOffer(root, {column(0), top - 855});
    const PackageType limited[] = {PackageType::HeartBundle, PackageType::LegendaryRelic1};
    for (int i = 0; i < 2; ++i) {
        // Column 0 of this row is taken by the relic ad offer, hence i + 1.
        auto* row = card<ItemPackageIapDailyLimit>(root, limited[i], {column(i + 1), top - 855}, kAcceptColor);
        // The counter is asked from IapPurchaseLimits instead of being written here, so the limit
        // shown on the card refers to the same counter that class assigns to the package.
        row->timedRewardId = IapPurchaseLimits::counterOf(limited[i]);
        // Centred and 240 wide, unlike the corner label elsewhere, because these cards have no
        // badge and the text may use the full width.
        row->textLimit = smallLabel("Limit", row->transform(), "", {0, 100}, {240, 40}, 24);
        bind(buyButton(row), row, &ItemPackageIapDailyLimit::onClickButtonPurchase);
    }

    // The store's bundles, each with its first two rewards shown; the last card is gold for diamonds.
    heading(root, "shop.section.bundles", top - 1010);
    const PackageType bundles[] = {PackageType::SuperDeal,     PackageType::BoosterPack1,          PackageType::BoosterPack2,
                                   PackageType::BoosterPack3,  PackageType::ExclusiveGrowthBundle, PackageType::HeroMiner,
                                   PackageType::HeroTinker};
    for (int i = 0; i < 7; ++i) {
        // Seven bundles fill four columns and then three: i = 4 to 6 fall at top - 1185 - 265 =
        // top - 1450. That leaves column 3 of the second row for the gold card, which is placed at
        // the same height by hand; an eighth bundle would land on it.
        auto* row = card<ItemPackageIap>(root, bundles[i], {column(i % 4), top - 1185 - 265.0f * static_cast<float>(i / 4)}, kAcceptColor);
        const ProductPackageAsset* package = ProductPackageHelper::getPackageAsset(bundles[i]);
        // Decided once, while the card is built. A package that isn't found, or that holds a
        // single reward, keeps the one large icon from card().
        if (package && package->listPackage.size() > 1) secondReward(row);
        bind(buyButton(row), row, &ItemPackageIap::onClickButtonPurchase);
    }
    auto* gold5 = card<ItemPackageNonIap>(root, PackageType::Gold5, {column(3), top - 1450}, kAcceptColor);
    bind(buyButton(gold5), gold5, &ItemPackageNonIap::onClick);
    // Has to stay the last step. Activating wakes the rows with their package, counter, labels and
    // listeners in place; a field set after this line would come too late for their enable hooks.
    section->setActive(true);
    return section;
}

namespace {

// --- battle pass

ItemBattlePass* passCell(engine::Transform* row, BattlePassTrack track, float x) {
    // The icon, 180 scaled to 0.5, covers -115 to -25, and the state area covers -20 to 130, so
    // the two just clear each other in a cell 260 wide.
    engine::GameObject* go = uiChild("Cell" + enumName(track), row, {260, 96}, {x, 0});
    addPanelImage(go, "ui/panels/slot", kCardColor)->setRaycastTarget(false);
    auto* cell = go->addComponent<ItemBattlePass>();
    engine::GameObject* container = uiChild("Icon", go->transform(), {180, 180}, {-70, 0});
    container->transform()->setLocalScale({0.5f, 0.5f, 1});
    cell->itemResourceContainer = container->transform();
    // Three objects share one place, and the node shows the state by its number: 1 locked, 2 ready
    // to claim, 3 claimed. Swapping two of the assignments would show the wrong button for a
    // state.
    auto* node = go->addComponent<ItemNode3>();
    node->item1 = uiChild("StateLocked", go->transform(), {150, 90}, {55, 0});
    // The paid tracks can be unlocked by a purchase, so their locked state is a button. The free
    // track has nothing to buy, so it shows plain text there.
    if (track != BattlePassTrack::Free)
        buttonText(bind(textButton("ButtonUnlock", node->item1->transform(), text("battlePass.unlock"), {0, 0}, {150, 70}, kPremiumColor),
                        cell, &ItemBattlePass::onClickUnlockMembership))
            ->setFontSize(30);
    else
        smallLabel("Text", node->item1->transform(), text("battlePass.locked"), {0, 0}, {150, 70}, 28);
    node->item2 = uiChild("StateReady", go->transform(), {150, 90}, {55, 0});
    buttonText(bind(textButton("ButtonClaim", node->item2->transform(), text("battlePass.claim"), {0, 0}, {150, 70}, kAcceptColor), cell,
                    &ItemBattlePass::onClickClaimReward))
        ->setFontSize(30);
    node->item3 = uiChild("StateClaimed", go->transform(), {150, 90}, {55, 0});
    addFlatImage(node->item3, kMarkerColor)->setRaycastTarget(false);
    smallLabel("Text", node->item3->transform(), text("battlePass.claimed"), {0, 0}, {150, 70}, 28);
    cell->nodeClaim = node;
    return cell;
}

ILvBattlePass* passRow(engine::Transform* parent) {
    // Read before the new row is added, so it is the row's own index: the first gets 0, the name
    // "Level1" and y = 650. Rows are 96 tall and 97 apart. The parent must hold nothing but these
    // rows, as another child would shift the numbering. The fifteenth ends at -816 in the window,
    // just above the close button at -847; a sixteenth would run into it.
    const int index = parent->childCount();
    engine::GameObject* go = uiChild("Level" + std::to_string(index + 1), parent, {960, 96}, {0, 650.0f - 97.0f * static_cast<float>(index)});
    auto* row = go->addComponent<ILvBattlePass>();
    row->textLevelRequired = smallLabel("Level", go->transform(), "", {-410, 0}, {100, 80}, 40);
    row->itemRewardFree = passCell(go->transform(), BattlePassTrack::Free, -220);
    row->itemRewardStandard = passCell(go->transform(), BattlePassTrack::Standard, 60);
    row->itemRewardPremium = passCell(go->transform(), BattlePassTrack::Premium, 340);
    return row;
}

// Returns the fill, not the background, because that is what the owner changes to show progress.
engine::Transform* bar(engine::Transform* parent, const std::string& name, engine::Vector2 position, float width, engine::Color color) {
    engine::GameObject* back = uiChild(name, parent, {width, 26}, position);
    addFlatImage(back, {0.08f, 0.09f, 0.14f, 1})->setRaycastTarget(false);
    engine::GameObject* fill = uiChild("Fill", back->transform(), {width, 26}, {0, 0});
    // With the pivot on its left edge and the fill moved left by half the width, a horizontal
    // scale grows it rightwards from a fixed end. For a width of 640 the pivot is at -320, and a
    // scale of 0.5 covers -320 to 0. With the pivot in the middle it would grow to both sides.
    fill->rectTransform()->setPivot({0, 0.5f});
    fill->rectTransform()->setAnchoredPosition({-width / 2, 0});
    addFlatImage(fill, color)->setRaycastTarget(false);
    return fill->transform();
}

engine::GameObject* battlePassWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupBattlePass::kTemplateName), {1020, 1860});
    auto* popup = go->addComponent<PopupBattlePass>();
    engine::Transform* root = go->transform();
    label("Title", root, text("battlePass.title"), {0, 860}, 56);
    popup->textLevel = smallLabel("LevelValue", root, "", {-400, 770}, {140, 90}, 64);
    smallLabel("LevelCaption", root, text("battlePass.level"), {-400, 710}, {160, 40}, 28);
    popup->textLevelProgressTop = smallLabel("Progress", root, "", {120, 790}, {600, 50}, 32);
    popup->levelProgressTop = bar(root, "BarLevel", {120, 750}, 640, kAcceptColor);
    popup->levelProgress = bar(root, "BarLadder", {120, 710}, 640, kPremiumColor);
    const char* tracks[] = {"battlePass.track.free", "battlePass.track.standard", "battlePass.track.premium"};
    // The captions stand at -220, 60 and 340, the same x values that passRow() gives its three
    // cells. Both places have to change together, or the captions no longer stand over their
    // columns.
    for (int i = 0; i < 3; ++i) smallLabel("Track" + std::to_string(i), root, text(tracks[i]), {-220.0f + 280.0f * static_cast<float>(i), 665}, {260, 40}, 30);
    engine::GameObject* rows = uiChild("Rows", root, {960, 1500}, {0, -60});
    popup->layout = rows->transform();
    // The popup gets a function instead of a finished list, so it decides how many rows to make.
    // Each call adds one row under the given parent, at the next free position.
    popup->prefabILvBattlePass = [](engine::Transform* parent) { return passRow(parent); };
    engine::Ref<Popup> self(popup);
    textButton("ButtonClose", root, text("popup.close"), {0, -882}, {380, 70}, kNeutralColor)->onClick.addListener([self] {
        if (Popup* p = self.get()) p->Close();
    });
    return go;
}

// --- memberships

ILvMembership* membershipRow(engine::Transform* root, MembershipType type, float y) {
    engine::GameObject* go = uiChild("Row" + enumName(type), root, {900, 560}, {0, y});
    addPanelImage(go, "ui/panels/slot", kCardColor)->setRaycastTarget(false);
    auto* row = go->addComponent<ILvMembership>();
    // Type and reward template are set while the window is being built, before the popup works
    // with its rows. The type is also what the bonus text below is looked up by.
    row->membershipType = type;
    row->prefabPackageReward = rewardRowTemplate();
    row->textStatus = smallLabel("Status", go->transform(), "", {0, 230}, {860, 60}, 38);
    smallLabel("OnceCaption", go->transform(), text("membership.once"), {-220, 170}, {400, 40}, 30);
    smallLabel("DailyCaption", go->transform(), text("membership.daily"), {220, 170}, {400, 40}, 30);
    row->layoutRewardOnce = rewardGrid(go->transform(), "RewardOnce", {-220, 50}, {400, 180}, 0.75f);
    row->layoutRewardDaily = rewardGrid(go->transform(), "RewardDaily", {220, 50}, {400, 180}, 0.75f);
    // The stamina bonus is read and formatted when the row is built and isn't kept in a field, so
    // unlike the status and the price it has no handle for a later change.
    smallLabel("Bonus", go->transform(), text("membership.bonus", MembershipHelper::getMembershipReward(type).staminaLimitBonus),
               {0, -90}, {860, 50}, 32);
    engine::GameObject* purchase = uiChild("NodePurchasePositive", go->transform(), {860, 120}, {0, -190});
    engine::GameObject* claimSide = uiChild("NodePurchaseNegative", go->transform(), {860, 120}, {0, -190});
    // Purchase and claim occupy the same area, and the node shows one of them: the price while the
    // membership can be bought, the claim button otherwise. It sits on the purchase side, the
    // object it switches as positive.
    auto* node = purchase->addComponent<ItemNode>();
    node->itemPositive = purchase;
    node->itemNegative = claimSide;
    row->nodePurchase = node;
    engine::Button* buy = bind(textButton("ButtonPurchase", purchase->transform(), "", {0, 0}, {420, 110}, kAcceptColor), row,
                               &ILvMembership::onClickPurchase);
    row->textPrice = buttonText(buy);
    row->buttonClaim = bind(textButton("ButtonClaim", claimSide->transform(), text("membership.claim"), {0, 0}, {420, 110}, kAcceptColor),
                            row, &ILvMembership::onClickClaimReward);
    return row;
}

engine::GameObject* membershipWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupMembership::kTemplateName), {980, 1500});
    auto* popup = go->addComponent<PopupMembership>();
    engine::Transform* root = go->transform();
    label("Title", root, text("membership.title"), {0, 680}, 56);
    // The rows are 560 tall and centred at 330 and -250, so the first ends at 50 and the second
    // begins at 30. The lower one ends at -530, above the close button at -590.
    popup->rows.emplace_back(membershipRow(root, MembershipType::Standard, 330));
    popup->rows.emplace_back(membershipRow(root, MembershipType::Premium, -250));
    engine::Ref<Popup> self(popup);
    textButton("ButtonClose", root, text("popup.close"), {0, -640}, {380, 100}, kNeutralColor)->onClick.addListener([self] {
        if (Popup* p = self.get()) p->Close();
    });
    return go;
}

// --- deposit gift

engine::GameObject* depositGiftWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupDepositGift::kTemplateName), {1000, 1700});
    auto* popup = go->addComponent<PopupDepositGift>();
    engine::Transform* root = go->transform();
    label("Title", root, text("depositGift.title"), {0, 780}, 56);
    popup->textTotal = smallLabel("Total", root, "", {0, 700}, {900, 60}, 38);
    for (int i = 0; i < 6; ++i) {
        // Six tiers of 210, 225 apart, run from 540 down to -585. The last ends at -690 and the
        // close button begins at -745, so a seventh does not fit without a new spacing.
        engine::GameObject* rowGo = uiChild("Tier" + std::to_string(i), root, {940, 210}, {0, 540.0f - 225.0f * static_cast<float>(i)});
        addPanelImage(rowGo, "ui/panels/slot", kCardColor)->setRaycastTarget(false);
        auto* row = rowGo->addComponent<ILvDepositGift>();
        row->prefabPackageReward = rewardRowTemplate();
        row->content = rewardGrid(rowGo->transform(), "Content", {-130, 0}, {640, 190}, 0.6f);
        auto* button = uiChild("ButtonClaim", rowGo->transform(), {240, 100}, {330, 0});
        addFlatImage(button, kAcceptColor);
        // A ButtonText is needed because the row's field takes one; textButton() returns a plain
        // Button. The component is therefore put together by hand, its label has to be assigned to
        // m_Text, and the object needs its own image.
        auto* claim = button->addComponent<ButtonText>();
        claim->m_Text = smallLabel("Text", button->transform(), "", {0, 0}, {230, 90}, 34);
        bind(static_cast<engine::Button*>(claim), row, &ILvDepositGift::onClickClaimReward);
        row->buttonClaim = claim;
        engine::GameObject* sold = uiChild("MarkerSoldOut", rowGo->transform(), {940, 210}, {0, 0});
        // Added last and as large as the row, so it covers the rewards and the claim button alike.
        // Its raycast target is left as addFlatImage() sets it, unlike the markers that are purely
        // for show.
        addFlatImage(sold, kMarkerColor);
        smallLabel("Text", sold->transform(), text("depositGift.claimed"), {0, 0}, {600, 80}, 44);
        row->markerSoldOut = sold;
        // Appended from the top down, so the index in the list is the tier's position in the
        // window.
        popup->listILvDepositGift.emplace_back(row);
    }
    engine::Ref<Popup> self(popup);
    textButton("ButtonClose", root, text("popup.close"), {0, -790}, {380, 90}, kNeutralColor)->onClick.addListener([self] {
        if (Popup* p = self.get()) p->Close();
    });
    return go;
}

// --- starter pack

engine::GameObject* starterPackWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupStartnerPackVer2::kTemplateName), {980, 1100});
    auto* popup = go->addComponent<PopupStartnerPackVer2>();
    engine::Transform* root = go->transform();
    label("Title", root, text("starterPack.title"), {0, 480}, 56);
    auto* tabs = go->addComponent<UiButtonTab>();
    engine::Ref<UiButtonTab> tabRef(tabs);
    const char* names[] = {"starterPack.tab.basic", "starterPack.tab.advanced", "starterPack.tab.premium"};
    for (int i = 0; i < 3; ++i) {
        const engine::Vector2 at{-300.0f + 300.0f * static_cast<float>(i), 360};
        engine::Button* tab = textButton("Tab" + std::to_string(i), root, text(names[i]), at, {280, 100}, kNeutralColor);
        // Each listener captures its own copy of i, which must match the node's index in
        // listButtonTab. Both come from the same pass of the loop, so keep the push at its end
        // unconditional.
        tab->onClick.addListener([tabRef, i] {
            if (UiButtonTab* t = tabRef.get()) t->onClickTab(i);
        });
        // A bar 12 tall centred at -56 reaches from -50 to -62, so it hangs directly below the
        // tab, whose lower edge is at -50.
        engine::GameObject* selected = uiChild("Selected", tab->transform(), {280, 12}, {0, -56});
        addFlatImage(selected, {1, 0.85f, 0.4f, 1})->setRaycastTarget(false);
        engine::GameObject* idle = uiChild("Idle", tab->transform(), {1, 1}, {0, -56});
        auto* node = selected->addComponent<ItemNode>();
        node->itemPositive = selected;
        node->itemNegative = idle;
        tabs->listButtonTab.push_back(node);
    }
    popup->uiTab = tabs;
    popup->prefabPackageReward = rewardRowTemplate();
    // At 0.9 the rect is 1000 x 533, which gives five cells across (990) and two rows (470), room
    // for ten rewards. A larger pack would spill out of the grid.
    popup->frameRewardContainer = rewardGrid(root, "Rewards", {0, 50}, {900, 480}, 0.9f);
    engine::GameObject* buy = uiChild("ButtonPurchase", root, {420, 110}, {0, -300});
    addFlatImage(buy, kAcceptColor);
    auto* purchase = buy->addComponent<ButtonText>();
    purchase->m_Text = smallLabel("Text", buy->transform(), "", {0, 0}, {400, 100}, 44);
    bind(static_cast<engine::Button*>(purchase), popup, &PopupStartnerPackVer2::onClickPurchase);
    popup->buttonPurchase = purchase;
    engine::Ref<Popup> self(popup);
    textButton("ButtonClose", root, text("popup.close"), {0, -460}, {380, 90}, kNeutralColor)->onClick.addListener([self] {
        if (Popup* p = self.get()) p->Close();
    });
    return go;
}

// --- one-product windows

PopupBuyIapPackage* buyIapWindowFrame(engine::GameObject* go, PackageType type, const std::string& titleKey) {
    // Shared by the two one-product windows: title, reward list and close button. The purchase
    // button is left to the caller, since the two windows buy through different components.
    auto* popup = go->addComponent<PopupBuyIapPackage>();
    popup->packageType = type;
    label("Title", go->transform(), text(titleKey), {0, 380}, 56);
    engine::GameObject* contents = uiChild("Contents", go->transform(), {860, 300}, {0, 130});
    engine::Transform* grid = rewardGrid(contents->transform(), "Rewards", {0, 0}, {860, 300}, 0.9f);
    // The rewards are filled in while the window is built. If the package isn't found the grid
    // stays empty and the rest of the window still appears, with its close button working.
    if (const ProductPackageAsset* asset = IapHelper::findPackage(type)) {
        // Loads the plain row, as nothing in these windows is claimed in parts and no marker is
        // needed.
        const auto rows = ComponentTemplate<ILvPackageReward>(engine::Resources::load<engine::Template>(kPackageRewardRow));
        for (const PackageItem& item : asset->listPackage)
            if (ILvPackageReward* row = rows.instantiate(grid)) row->setData(item, false, true);
    }
    engine::Ref<Popup> self(popup);
    textButton("ButtonClose", go->transform(), text("popup.close"), {0, -380}, {380, 90}, kNeutralColor)->onClick.addListener([self] {
        if (Popup* p = self.get()) p->Close();
    });
    return popup;
}

engine::GameObject* starterPackOfferWindow() {
    engine::GameObject* go = windowFrame(std::string(CanvasGlobal::kBuyStarterPackId), {940, 900});
    PopupBuyIapPackage* popup = buyIapWindowFrame(go, PackageType::StarterPack, "starterPack.single");
    // The price goes into the label as it is at build time and the popup gets no reference to it,
    // so it isn't updated if the store delivers another price while the window exists.
    engine::Button* buy = bind(textButton("ButtonPurchase", go->transform(), IapHelper::getFormattedLocalizedPrice(PackageType::StarterPack),
                                          {0, -200}, {420, 110}, kAcceptColor),
                               popup, &PopupBuyIapPackage::onClickPurchase);
    (void)buy;
    return go;
}

engine::GameObject* removeAdWindow() {
    engine::GameObject* go = windowFrame(std::string(CanvasGlobal::kBuyRemoveAdPackId), {940, 900});
    // The returned popup is not needed here: the purchase is handled by PanelRemoveAd, which is
    // added to the same object and gets the button and the amount labels.
    buyIapWindowFrame(go, PackageType::AdFree, "removeAd.title");
    auto* panel = go->addComponent<PanelRemoveAd>();
    // The reward area of the shared frame ends at -20 and this caption begins at -15, so the bonus
    // lines follow directly below it.
    smallLabel("BonusCaption", go->transform(), text("removeAd.bonus"), {0, -40}, {860, 50}, 34);
    panel->textDiamondAmount = smallLabel("Diamonds", go->transform(), "", {-200, -100}, {300, 60}, 40);
    panel->textFreeAdTicketAmount = smallLabel("Tickets", go->transform(), "", {200, -100}, {300, 60}, 40);
    engine::GameObject* button = uiChild("ButtonPurchase", go->transform(), {420, 110}, {0, -230});
    addFlatImage(button, kAcceptColor);
    auto* purchase = button->addComponent<ButtonText>();
    purchase->m_Text = smallLabel("Text", button->transform(), "", {0, 0}, {400, 100}, 44);
    bind(static_cast<engine::Button*>(purchase), panel, &PanelRemoveAd::onClickButtonPurchase);
    panel->buttonPurchase = purchase;
    return go;
}


// --- the shop as a window, with its ad-free offers under the page

engine::GameObject* shopWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupShop::kTemplateName), {1080, 1920});
    auto* popup = go->addComponent<PopupShop>();
    engine::Transform* root = go->transform();
    engine::GameObject* pageHolder = uiChild("Page", root, kDesignResolution, {0, 130});
    // The scale sits on a holder, so buildShopPage() keeps its full-size coordinates. At 0.84 the
    // page is 907 x 1613 and, centred at 130, ends at about -676. The two ad-free boxes begin at
    // -685, so a larger scale would push the page into them.
    pageHolder->transform()->setLocalScale({0.84f, 0.84f, 1});
    buildShopPage(pageHolder->transform());

    engine::GameObject* adFreeGo = uiChild("ILvShopAdFree", root, {500, 150}, {-270, -760});
    addPanelImage(adFreeGo, "ui/panels/slot", kCardColor)->setRaycastTarget(false);
    auto* adFree = adFreeGo->addComponent<ILvShopAdFree>();
    smallLabel("Caption", adFreeGo->transform(), text("shop.adFree"), {-120, 0}, {240, 60}, 36);
    engine::Button* buyAdFree = bind(textButton("ButtonBuy", adFreeGo->transform(), "", {110, 0}, {240, 90}, kAcceptColor), adFree,
                                     &ILvShopAdFree::onClickButtonBuyAdFreePack);
    adFree->textAdFreePackPrice = buttonText(buyAdFree);
    // The popup gets the whole box, not just its button, so caption, background and button are
    // shown or hidden together. The same holds for the bundle's box beside it.
    popup->itemAdFree = adFreeGo;

    engine::GameObject* bundleGo = uiChild("RowAdFreeBundle", root, {500, 150}, {270, -760});
    addPanelImage(bundleGo, "ui/panels/slot", kCardColor)->setRaycastTarget(false);
    // Used without card(): just the type and the price label are set, and no icon or amount is
    // added to the row's lists. What the bundle holds is told by the caption alone.
    auto* bundle = bundleGo->addComponent<ItemPackageIap>();
    bundle->packageType = PackageType::AdFreeBundle;
    smallLabel("Caption", bundleGo->transform(), text("adFree.bundle"), {-120, 0}, {240, 60}, 30);
    engine::Button* buyBundle = bind(textButton("ButtonBuy", bundleGo->transform(), "", {110, 0}, {240, 90}, kAcceptColor), bundle,
                                     &ItemPackageIap::onClickButtonPurchase);
    bundle->textPrice = buttonText(buyBundle);
    popup->itemAdFreeBundle = bundleGo;

    engine::Ref<Popup> self(popup);
    textButton("ButtonClose", root, text("popup.close"), {0, -890}, {380, 80}, kNeutralColor)->onClick.addListener([self] {
        if (Popup* p = self.get()) p->Close();
    });
    return go;
}

// --- one item for a game currency or an ad

engine::GameObject* purchaseItemWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupPurchaseItem::kTemplateName), {760, 760});
    auto* popup = go->addComponent<PopupPurchaseItem>();
    engine::Transform* root = go->transform();
    label("Title", root, text("purchaseItem.title"), {0, 300}, 52);
    popup->itemResourceContainer = uiChild("ItemResourceContainer", root, {180, 180}, {0, 90})->transform();
    engine::GameObject* button = uiChild("ButtonPrice", root, {360, 110}, {0, -120});
    addFlatImage(button, kAcceptColor);
    auto* price = button->addComponent<ButtonPrice>();
    // Shifted right by 30 to leave room for the currency: the text's box begins at -100, while the
    // icon, 80 scaled to 0.45, is 36 wide and ends at -102.
    price->m_Text = smallLabel("Text", button->transform(), "", {30, 0}, {260, 100}, 44);
    engine::GameObject* currency = uiChild("IconCurrencyContainer", button->transform(), {80, 80}, {-120, 0});
    currency->transform()->setLocalScale({0.45f, 0.45f, 1});
    price->iconCurrencyContainer = currency->transform();
    // Button and popup get the same container, so an icon put there by either one is a child of
    // the same object. Whichever fills it has to reckon with what the other has left in it.
    popup->iconCurrencyContainer = currency->transform();
    bind(static_cast<engine::Button*>(price), popup, &PopupPurchaseItem::onClickButtonPurchase);
    popup->buttonPrice = price;
    engine::Ref<Popup> self(popup);
    textButton("ButtonClose", root, text("popup.close"), {0, -300}, {340, 90}, kNeutralColor)->onClick.addListener([self] {
        if (Popup* p = self.get()) p->Close();
    });
    return go;
}

// --- the day's deal

engine::GameObject* dailyDealWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupDailyDeal::kTemplateName), {900, 900});
    auto* popup = go->addComponent<PopupDailyDeal>();
    engine::Transform* root = go->transform();
    label("Title", root, text("dailyDeal.title"), {0, 380}, 56);
    engine::GameObject* panelGo = uiChild("PanelDailyDeal", root, {860, 640}, {0, 0});
    auto* panel = panelGo->addComponent<PanelDailyDeal>();
    const RewardType rewards[] = {RewardType::Diamond, RewardType::Stamina, RewardType::FreeAdTicket};
    // Runs parallel to the rewards above: entry i is the panel field that receives the label for
    // reward i, with stamina going to the heart amount. They are pointers to the fields, so the
    // assignment in the loop writes into the panel itself. Keep both arrays in the same order, or
    // amounts appear under the wrong icons.
    engine::Ref<engine::Text>* amounts[] = {&panel->textDiamondAmount, &panel->textHeartAmount, &panel->textFreeAdTicketAmount};
    for (int i = 0; i < 3; ++i) {
        const float x = -270.0f + 270.0f * static_cast<float>(i);
        engine::GameObject* icon = uiChild("Icon" + enumName(rewards[i]), panelGo->transform(), {180, 180}, {x, 150});
        icon->transform()->setLocalScale({0.8f, 0.8f, 1});
        // The item's own amount is hidden because the label below it shows the number; otherwise
        // it would appear twice. If no item is created, the place stays empty and the amount label
        // is still made.
        if (ItemResource* item = ResourcePaths::getTemplateItemResource(rewards[i]).instantiate(icon->transform())) item->hideTextAmount();
        *amounts[i] = smallLabel("Amount" + enumName(rewards[i]), panelGo->transform(), "", {x, 20}, {240, 60}, 40);
    }
    panel->textBuyCount = smallLabel("BuyCount", panelGo->transform(), "", {0, -80}, {600, 50}, 32);
    engine::Button* buy = bind(textButton("ButtonBuy", panelGo->transform(), text("dailyDeal.buy"), {0, -200}, {360, 110}, kAcceptColor),
                               panel, &PanelDailyDeal::onClickButtonPurchase);
    // The panel gets the button and its label separately, so it can switch the one and write the
    // price into the other. The caption set above stands until then.
    panel->buttonBuy = buy;
    panel->textPrice = buttonText(buy);
    popup->panelDailyDeal = panel;
    engine::Ref<Popup> self(popup);
    textButton("ButtonClose", root, text("popup.close"), {0, -380}, {340, 90}, kNeutralColor)->onClick.addListener([self] {
        if (Popup* p = self.get()) p->Close();
    });
    return go;
}

}  // namespace

// Hands over the builders without running them here. The order of the calls is therefore free, but
// they must come before the first of these windows is opened. Each path is made from the same
// constant that the builder gives to windowFrame(), so a renamed window stays findable.
void registerShopPageTemplates() {
    engine::Templates::add(CanvasGlobal::templatePath(CanvasGlobal::kBuyStarterPackId), [] { return starterPackOfferWindow(); });
    engine::Templates::add(CanvasGlobal::templatePath(CanvasGlobal::kBuyRemoveAdPackId), [] { return removeAdWindow(); });
    engine::Templates::add(kRewardRowWithMarker, rewardRowWithMarker);
    engine::Templates::add(CanvasGlobal::templatePath(PopupStartnerPackVer2::kTemplateName), [] { return starterPackWindow(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupBattlePass::kTemplateName), [] { return battlePassWindow(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupMembership::kTemplateName), [] { return membershipWindow(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupDepositGift::kTemplateName), [] { return depositGiftWindow(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupShop::kTemplateName), [] { return shopWindow(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupPurchaseItem::kTemplateName), [] { return purchaseItemWindow(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupDailyDeal::kTemplateName), [] { return dailyDealWindow(); });
}

}  // namespace game::scenekit
