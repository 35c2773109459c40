// The board's games of chance on screen: the golden roulette with its ask-more offer, the gold-spin wheel
// and the lucky spin, with their slice cells.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "src/board/run/IngameResourceHolder.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/events/wheels/GoldSpinRewardTable.h"
#include "src/events/wheels/ILvGoldenRoulette.h"
#include "src/events/wheels/ItemCoinDiamonSpin.h"
#include "src/events/wheels/ItemHero.h"
#include "src/events/wheels/ItemMagic.h"
#include "src/events/wheels/LvGoldenRoulette.h"
#include "src/events/wheels/PopupAskMoreRoulette.h"
#include "src/events/wheels/PopupGoldenRoulette.h"
#include "src/events/wheels/PopupLuckySpin.h"
#include "src/events/wheels/PopupWheelGoldSpin.h"
#include "src/scenes/SceneKit.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/widgets/ButtonText.h"
#include "src/ui/widgets/ItemRewardInGame.h"

namespace game::scenekit {
namespace {

// Builds the object trees of four popup windows and their cells in code, and registers each
// builder under a resource path. A window builder makes the frame, adds the popup component, then
// creates the children and stores those the popup works with in its fields, so reels, slots and
// texts are wired from the start. Presses travel from a button's listener to a popup method
// through an engine::Ref that is looked up again at each press. The roulette's reels load their
// cell by the path it is registered under, while both wheels get their slots from one shared
// helper. registerWheelTemplates is the way in, and has to run before those paths are asked for.
constexpr int kSymbolCount = 5;
constexpr int kReelCount = 3;
// One height ties a reel together: the cell is 140 square, the window is 3 * 140 = 420 tall, and
// the reel component receives the same number. Giving one of them another value would leave
// partial rows in the window.
constexpr float kCellHeight = 140;
constexpr int kWheelSlots = 8;
constexpr const char* kRouletteCellPath = "templates/wheels/ILvGoldenRoulette";
constexpr const char* kPointerPath = "wheels/Pointer";

std::shared_ptr<engine::Sprite> picture(const std::string& path) { return engine::Resources::load<engine::Sprite>(path); }

// P is deduced from both the popup and the method pointer, so the two must name the same class. A
// method inherited from a base has the base's pointer type and needs the popup cast to that base
// first, as the lucky spin's close button does.
template <class P>
engine::Button* popupButton(P* popup, const std::string& name, const std::string& caption, engine::Vector2 position,
                            engine::Vector2 size, engine::Color color, void (P::*action)()) {
    engine::Button* button = textButton(name, popup->transform(), caption, position, size, color);
    engine::Ref<P> self(popup);
    // The lambda holds a Ref, not the raw pointer: when get() gives null, the press does nothing
    // instead of calling into a popup that is gone.
    button->onClick.addListener([self, action] {
        if (P* p = self.get()) (p->*action)();
    });
    return button;
}

// --- golden roulette ---

engine::GameObject* rouletteCell() {
    engine::GameObject* go = engine::GameObject::createUi("ILvGoldenRoulette");
    go->rectTransform()->setSizeDelta({kCellHeight, kCellHeight});
    auto* cell = go->addComponent<ILvGoldenRoulette>();
    // The 120 symbol leaves 10 free on each side of the 140 cell, so symbols stacked in a reel
    // stand 20 apart.
    cell->image = pictureBox("Symbol", go->transform(), {120, 120}, {0, 0}, "");
    return go;
}

// Makes one reel: a clipped window, a content strip inside it and the component that gets both the
// strip and the timing. spinSeconds comes to 1.6, 2.0 and 2.4 for indices 0, 1 and 2.
LvGoldenRoulette* reel(engine::Transform* parent, int index) {
    // Centres the row of reels on x 0: with three reels the middle index is (3 - 1) / 2 = 1,
    // giving -200, 0 and 200. The windows are 180 wide, so 20 stays free between neighbours. The
    // division is done in float, so an even count would be centred too.
    const float x = (static_cast<float>(index) - static_cast<float>(kReelCount - 1) / 2) * 200;
    engine::GameObject* window = uiChild("Reel" + std::to_string(index), parent, {180, kCellHeight * 3}, {x, 120});
    addPanelImage(window, "ui/panels/slot", {0.1f, 0.1f, 0.14f, 1})->setRaycastTarget(false);
    // Clips the strip to the three-row window; without it, cells above and below would show over
    // the rest of the popup.
    window->addComponent<engine::RectMask2D>();
    auto* lv = window->addComponent<LvGoldenRoulette>();
    lv->content = uiChild("Content", window->transform(), {180, kCellHeight}, {0, 0})->rectTransform();
    lv->cellHeight = kCellHeight;
    // Later reels run a little longer, so they stop one after another.
    lv->spinSeconds = 1.6f + 0.4f * static_cast<float>(index);
    // The cell is loaded by path, so its template has to be registered before a roulette window is
    // built.
    lv->itemTemplate = ComponentTemplate<ILvGoldenRoulette>(engine::Resources::load<engine::Template>(kRouletteCellPath));
    return lv;
}

engine::GameObject* rouletteWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupGoldenRoulette::kTemplateName), {1000, 1100});
    auto* popup = go->addComponent<PopupGoldenRoulette>();
    popup->preventCaching = true;
    label("Title", go->transform(), text("wheels.roulette.title"), {0, 490}, 56);
    // The place in the list equals the number in the picture's path, 0 to 4, so the pictures must
    // be numbered without gaps.
    for (int i = 0; i < kSymbolCount; ++i) popup->goldenRouletteSprites.push_back(picture("wheels/roulette/symbols/" + std::to_string(i)));
    for (int i = 0; i < kReelCount; ++i) popup->listlvGoldenRoulette.emplace_back(reel(go->transform(), i));
    // y 120 is also the centre of the reel windows, so the line crosses the middle of their three
    // rows. The reels span -290 to 290, and the 640 width passes them by 30 on each side.
    pictureBox("PayLine", go->transform(), {640, 12}, {0, 120}, "wheels/roulette/PayLine");
    label("Rule", go->transform(), text("wheels.roulette.rule"), {0, -150}, 32);
    popup->textRemaining = label("Remaining", go->transform(), "", {0, -220}, 36)->getComponent<engine::Text>();
    engine::Ref<PopupGoldenRoulette> self(popup);
    // The bets are counted with kReelCount, so changing the number of reels changes the number of
    // bet buttons too. Their x comes to -300, 0 and 300; the fixed 1 centres the row for three
    // buttons only.
    for (int i = 0; i < kReelCount; ++i) {
        const float x = (static_cast<float>(i) - 1) * 300;
        engine::GameObject* holder = uiChild("ButtonBet" + std::to_string(i), go->transform(), {260, 120}, {x, -340});
        addPanelImage(holder, "ui/panels/button", kAcceptColor);
        auto* button = holder->addComponent<ButtonText>();
        // The bet is the run's coins: their picture beside the number, greyed with it.
        button->addToListExtraGraphic(pictureBox("Coin", holder->transform(), {56, 56}, {-70, 0}, "minigames/currency/coin"));
        button->m_Text = addText(uiChild("Text", holder->transform(), {180, 120}, {30, 0}), "", 44);
        // i is copied into the listener, so each button hands its own index to the popup. The same
        // index finds the button in listButtonText.
        button->onClick.addListener([self, i] {
            if (PopupGoldenRoulette* p = self.get()) p->onClick(i);
        });
        popup->listButtonText.emplace_back(button);
    }
    popup->buttonClose = popupButton(popup, "ButtonClose", text("wheels.close"), {0, -470}, {320, 100}, kDeclineColor,
                                     &PopupGoldenRoulette::OnClickButtonClose)
                             ->gameObject();
    return go;
}

// Both answers reach the popup as method calls; unlike in the other windows here, no child is
// stored in its fields.
engine::GameObject* askMoreWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupAskMoreRoulette::kTemplateName), {860, 560});
    auto* popup = go->addComponent<PopupAskMoreRoulette>();
    popup->preventCaching = true;
    label("Title", go->transform(), text("wheels.roulette.askMore.title"), {0, 220}, 52);
    label("Content", go->transform(), text("wheels.roulette.askMore.content"), {0, 60}, 36);
    popupButton(popup, "ButtonSpinAd", text("wheels.roulette.askMore.watch"), {-190, -170}, {340, 120}, kAcceptColor,
                &PopupAskMoreRoulette::onClickSpinAD);
    popupButton(popup, "ButtonDecline", text("wheels.roulette.askMore.decline"), {190, -170}, {340, 120}, kDeclineColor,
                &PopupAskMoreRoulette::onClickDecline);
    return go;
}

// --- gold-spin wheel ---

engine::GameObject* coinDiamondCell(RewardTypeInGame kind) {
    // The enum's name is used for the object, for the icon's path and, at registration, for the
    // end of the template path. Renaming an enum value therefore needs an icon under the new name.
    engine::GameObject* go = engine::GameObject::createUi(std::string(enumName(kind)));
    go->rectTransform()->setSizeDelta({130, 130});
    auto* cell = go->addComponent<ItemCoinDiamonSpin>();
    pictureBox("Icon", go->transform(), {84, 84}, {0, 18}, "icons/currencies/" + std::string(enumName(kind)));
    cell->textValue = addText(uiChild("Value", go->transform(), {130, 44}, {0, -44}), "", 32);
    return go;
}

// Cell can't be deduced from the arguments, so the caller names it; it must have frame, preview
// and listStar. kind supplies just the object's name, so pairing the right Cell with the right
// kind is up to the caller.
template <class Cell>
engine::GameObject* offerCell(RewardTypeInGame kind) {
    engine::GameObject* go = engine::GameObject::createUi(std::string(enumName(kind)));
    go->rectTransform()->setSizeDelta({130, 130});
    auto* cell = go->addComponent<Cell>();
    cell->frame = pictureBox("Frame", go->transform(), {120, 120}, {0, 0}, "");
    cell->preview = pictureBox("Preview", go->transform(), {96, 96}, {0, 8}, "");
    // The stars stand at x -30, 0 and 30, edge to edge as each is 30 wide, and the list runs from
    // left to right.
    for (int i = 0; i < 3; ++i)
        cell->listStar.emplace_back(pictureBox("Star" + std::to_string(i), go->transform(), {30, 30},
                                               {(static_cast<float>(i) - 1) * 30, -48}, IngameResourceHolder::kStarPath));
    return go;
}

// A wheel with its back, its turning content and eight slots; the pointer stands above slot 0.
struct WheelParts {
    engine::Transform* back = nullptr;
    engine::Transform* content = nullptr;
    engine::Transform* pointer = nullptr;
    std::vector<engine::Ref<engine::Transform>> slots;
};

// Back, content and pointer are siblings under parent, so turning the content carries the slots
// along while the pointer stays put. The returned parts only refer to objects that live in
// parent's tree.
WheelParts wheel(engine::Transform* parent, const std::string& backPath, float size, float slotRadius, engine::Vector2 centre) {
    WheelParts parts;
    parts.back = pictureBox("SpinBack", parent, {size, size}, centre, backPath)->transform();
    parts.content = uiChild("SpinContent", parent, {size, size}, centre)->transform();
    const float step = 360.0f / kWheelSlots;
    for (int i = 0; i < kWheelSlots; ++i) {
        engine::GameObject* slot = uiChild("Slot" + std::to_string(i), parts.content, {130, 130}, {0, 0});
        // Slots run clockwise from the top. Slot 0 gets -90 degrees, where cos is 0 and -sin is 1,
        // so it sits at (0, slotRadius); slot 1 at -45 lies to the upper right and slot 2 at
        // (slotRadius, 0). Without the minus before sin, slot 0 would land at the bottom, away
        // from the pointer.
        const float theta = (step * static_cast<float>(i) - 90.0f) * 3.14159265f / 180.0f;
        slot->transform()->setLocalPosition({std::cos(theta) * slotRadius, -std::sin(theta) * slotRadius, 0});
        // Each slot is turned by its own angle, so its top faces outward. Turning the content by
        // +45 * i degrees cancels this and brings slot i upright under the pointer: for slot 3
        // that is 135.
        slot->transform()->setLocalEulerAngles({0, 0, -step * static_cast<float>(i)});
        parts.slots.emplace_back(slot->transform());
    }
    // The pointer's centre lies 20 above the rim and it is 110 tall, so its lower 35 overlap the
    // wheel. With size 640 and centre y 110 the rim is at 430 and the pointer spans 395 to 505.
    parts.pointer = pictureBox("Pointer", parent, {90, 110}, {centre.x, centre.y + size / 2 + 20}, kPointerPath)->transform();
    return parts;
}

engine::GameObject* goldSpinWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupWheelGoldSpin::kTemplateName), {1000, 1300});
    auto* popup = go->addComponent<PopupWheelGoldSpin>();
    popup->preventCaching = true;
    label("Title", go->transform(), text("wheels.goldSpin.title"), {0, 590}, 56);
    // The slot distance is read from the component's own radius, so the component has to be added
    // before the wheel is built, and changing that radius moves the slots too.
    WheelParts parts = wheel(go->transform(), "wheels/gold-spin/Back", 640, static_cast<float>(popup->radius) + 40, {0, 110});
    popup->spinBack = parts.back;
    popup->spinContent = parts.content;
    popup->spinCenter = parts.pointer;
    // The list index is the slot number, so it also tells the slice's place: 45 * i degrees
    // clockwise from the pointer while the content is unturned.
    popup->listItem = parts.slots;
    popup->buttonSpin = popupButton(popup, "ButtonSpin", text("wheels.spin"), {0, -370}, {360, 120}, kAcceptColor,
                                    &PopupWheelGoldSpin::onClickButttonSpin)
                            ->gameObject();
    popup->buttonAds = popupButton(popup, "ButtonAds", text("wheels.goldSpin.again"), {-200, -500}, {360, 110}, kNeutralColor,
                                   &PopupWheelGoldSpin::onClickAds)
                           ->gameObject();
    popup->buttonClose = popupButton(popup, "ButtonClose", text("wheels.close"), {200, -500}, {300, 110}, kDeclineColor,
                                     &PopupWheelGoldSpin::OnClickButtonClose)
                             ->gameObject();
    return go;
}

// --- lucky spin ---

engine::GameObject* luckyCell(RewardTypeInGame kind) {
    engine::GameObject* go = engine::GameObject::createUi(std::string(enumName(kind)));
    go->rectTransform()->setSizeDelta({130, 130});
    auto* cell = go->addComponent<ItemRewardInGame>();
    pictureBox("Icon", go->transform(), {80, 80}, {0, 20}, "icons/currencies/" + std::string(enumName(kind)));
    cell->text_Amount = addText(uiChild("Amount", go->transform(), {130, 44}, {0, -42}), "", 32);
    return go;
}

ItemNode3* threeStates(engine::Transform* parent, const std::string& name, engine::Vector2 position, const std::string& stem) {
    engine::GameObject* go = uiChild(name, parent, {200, 60}, position);
    auto* node = go->addComponent<ItemNode3>();
    engine::GameObject* states[3];
    // Index 0 to 2 becomes 1 to 3 in the object's name, the picture's path and the node's fields.
    // The three pictures share one spot and none is hidden here.
    for (int i = 0; i < 3; ++i)
        states[i] = pictureBox(name + std::to_string(i + 1), go->transform(), {200, 60}, {0, 0},
                               stem + std::to_string(i + 1))->gameObject();
    node->item1 = states[0];
    node->item2 = states[1];
    node->item3 = states[2];
    return node;
}

engine::GameObject* luckySpinWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupLuckySpin::kTemplateName), {1000, 1300});
    auto* popup = go->addComponent<PopupLuckySpin>();
    popup->preventCaching = true;
    label("Title", go->transform(), text("wheels.lucky.title"), {0, 590}, 56);
    popup->RibbonDecor = threeStates(go->transform(), "RibbonDecor", {0, 500}, "wheels/lucky-spin/Ribbon");
    engine::GameObject* target = uiChild("TargetPos", go->transform(), {10, 10}, {0, 90});
    popup->targetPos = target->transform();
    // Spin starts 990 below TargetPos. Both are direct children of the window, so their local
    // positions can be compared without conversion.
    engine::GameObject* spin = uiChild("Spin", go->transform(), {700, 700}, {0, -900});
    popup->spin = spin->transform();
    // The shadow belongs to the window and not to Spin, so it stays in place when Spin moves. With
    // Spin at TargetPos the wheel's lower rim is at 90 - 310 = -220, just above the shadow's top
    // at -250.
    popup->shadow = pictureBox("Shadow", go->transform(), {620, 80}, {0, -290}, "wheels/lucky-spin/Shadow")->gameObject();
    // Built under Spin, so back, content and pointer move with it as one. A slot reaches out to
    // 220 + 65 = 285, inside the rim at 310.
    WheelParts parts = wheel(spin->transform(), "wheels/lucky-spin/Back", 620, 220, {0, 0});
    popup->spinBack = parts.back;
    popup->spinContent = parts.content;
    popup->arrow = parts.pointer;
    popup->listItem = parts.slots;
    popup->SpinDecor = threeStates(spin->transform(), "SpinDecor", {0, 0}, "wheels/lucky-spin/Hub");
    engine::Button* spinButton = popupButton(popup, "ButtonSpin", text("wheels.spin"), {0, -430}, {360, 120}, kAcceptColor,
                                             &PopupLuckySpin::onClickButtonSpin);
    popup->buttonSpin = spinButton->gameObject();
    // Leaving before the spin wins nothing, as the back key does; once the wheel turns it goes.
    engine::Button* close = popupButton(static_cast<Popup*>(popup), "ButtonClose", text("wheels.close"), {0, -570}, {320, 100},
                                        kDeclineColor, &Popup::Close);
    engine::Ref<engine::GameObject> closeObject(close->gameObject());
    // This is a second listener beside the one popupButton added. The close button is not stored
    // in a popup field here, so the captured Ref is how it is reached.
    spinButton->onClick.addListener([closeObject] {
        if (engine::GameObject* c = closeObject.get()) c->setActive(false);
    });
    return go;
}

}  // namespace

void registerWheelTemplates() {
    engine::Templates::add(kRouletteCellPath, [] { return rouletteCell(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupGoldenRoulette::kTemplateName), [] { return rouletteWindow(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupAskMoreRoulette::kTemplateName), [] { return askMoreWindow(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupWheelGoldSpin::kTemplateName), [] { return goldSpinWindow(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupLuckySpin::kTemplateName), [] { return luckySpinWindow(); });
    // A gold-spin cell is found by folder plus enum name, so a further kind on that wheel needs
    // its own entry below.
    const auto goldSpinPath = [](RewardTypeInGame kind) {
        return ResourcePaths::join(ResourcePaths::kGoldSpinItems, enumName(kind));
    };
    engine::Templates::add(goldSpinPath(RewardTypeInGame::Gold), [] { return coinDiamondCell(RewardTypeInGame::Gold); });
    engine::Templates::add(goldSpinPath(RewardTypeInGame::Diamond), [] { return coinDiamondCell(RewardTypeInGame::Diamond); });
    engine::Templates::add(goldSpinPath(RewardTypeInGame::Hero), [] { return offerCell<ItemHero>(RewardTypeInGame::Hero); });
    engine::Templates::add(goldSpinPath(RewardTypeInGame::MagicCard),
                           [] { return offerCell<ItemMagic>(RewardTypeInGame::MagicCard); });
    // kind is captured by value, because the loop variable no longer exists when the builder runs
    // later.
    for (RewardTypeInGame kind : {RewardTypeInGame::Gold, RewardTypeInGame::Diamond})
        engine::Templates::add(ResourcePaths::join(ResourcePaths::kLuckySpinItems, enumName(kind)), [kind] { return luckyCell(kind); });
}

}  // namespace game::scenekit
