// The windows of the board's mini-games, one builder each, laid out on the design canvas.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "src/events/minigames/PopupDig.h"
#include "src/events/claims/PopupClaimCardReward.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "src/events/minigames/MiniGameCanvas.h"
#include "src/events/minigames/PopupBlackMarketRacingDice.h"
#include "src/events/minigames/PopupMine.h"
#include "src/events/minigames/PopupRacingDice.h"
#include "src/events/minigames/PopupRescue.h"
#include "src/events/minigames/PopupTowerClimbing.h"
#include "src/events/minigames/PopupRps.h"
#include "src/events/minigames/PopupStatueOfFortune.h"
#include "src/events/minigames/PopupTreasure1.h"
#include "src/events/minigames/PopupTreasure2.h"
#include "src/scenes/SceneKit.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game::scenekit {
namespace {

// Creates a UI child under parent with its own Image, placed and sized in design canvas units
// relative to that parent. The caller gets the Image back, and from it can reach the object or its
// RectTransform, as the builders below do when filling popup fields of different types.
engine::Image* picture(const std::string& name, engine::Transform* parent, std::string_view path,
                       engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::createUi(name, parent);
    go->rectTransform()->setSizeDelta(size);
    go->rectTransform()->setAnchoredPosition(position);
    auto* image = go->addComponent<engine::Image>();
    std::shared_ptr<engine::Sprite> sprite = engine::Resources::load<engine::Sprite>(path);
    // A path that loads nothing still yields a visible window: the placeholder carries the path
    // and takes the requested size, so the layout is the same with or without the art.
    image->setSprite(sprite ? sprite : engine::Sprite::placeholder(std::string(path), size));
    // Pictures laid over buttons, such as the hands in rps() and the trampoline pictures, must not
    // catch the tap meant for the button under them.
    image->setRaycastTarget(false);
    return image;
}

// A button whose tap reaches the window while it is alive.
template <class P, class F>
engine::Button* bind(engine::Button* button, P* popup, F onTap) {
    // The listener keeps a Ref instead of the raw pointer and asks it again on each tap, so a tap
    // after the component is destroyed does nothing. onTap is copied in, which lets builders pass
    // lambdas that capture a loop index. P need not be a window: marketRow() binds its row
    // component.
    engine::Ref<P> self(popup);
    button->onClick.addListener([self, onTap] {
        if (P* p = self.get()) onTap(*p);
    });
    return button;
}

template <class T>
void addTemplate(std::function<engine::GameObject*()> build) {
    // The key comes from the popup type, so a window's builder and its path cannot drift apart.
    // The market row has no popup type of its own and is added under an explicit key instead.
    engine::Templates::add(ResourcePaths::getPathPopup<T>(), std::move(build));
}

// Shared by both treasure windows, which differ in type and box picture. T has to offer
// kTemplateName and the box and vfx fields. The template name also forms the title's text key,
// "minigame." + name + ".title", so renaming a template needs a matching text entry.
template <class T>
engine::GameObject* treasure(std::string_view boxPath) {
    engine::GameObject* go = windowFrame(std::string(T::kTemplateName), {800, 800});
    auto* popup = go->addComponent<T>();
    label("Title", go->transform(), text(std::string("minigame.") + std::string(T::kTemplateName) + ".title"),
          {0, 340}, 52);
    popup->box = picture("Box", go->transform(), boxPath, {0, -40}, {360, 360})->gameObject();
    engine::Image* glow = picture("Vfx", go->transform(), "minigames/chest/open", {0, -40}, {520, 520});
    // The open effect lies on the same centre as the box, 520 units against 360, so it would
    // surround the closed box if it started active.
    glow->gameObject()->setActive(false);
    popup->vfx = glow->gameObject();
    return go;
}

// The hole, the hidden reward picture and the description share the window's middle, with the two
// choices below. Fields that want a Text take it from the label's object, the others keep the
// object itself.
engine::GameObject* dig() {
    engine::GameObject* go = windowFrame("PopupDig", {900, 1100});
    auto* popup = go->addComponent<PopupDig>();
    engine::Transform* root = go->transform();
    label("Title", root, text("minigame.dig.title"), {0, 490}, 52);
    engine::GameObject* hole = picture("GroupHole", root, "minigames/dig/hole", {0, 0}, {420, 300})->gameObject();
    popup->GroupHole = hole;
    popup->talk = label("Talk", root, text("minigame.dig.talk"), {0, 300}, 40);
    const std::pair<TypeReward, const char*> contents[] = {
        {TypeReward::Skeleton, "Skeleton"}, {TypeReward::Coin, "Coin"},   {TypeReward::Diamond, "Diamond"},
        {TypeReward::TicketBossWorld, "TicketBossWorld"}, {TypeReward::Chest, "Chest"}, {TypeReward::Trap, "Trap"}};
    // Builds one picture path for each reward, for example Coin gives "minigames/dig/Coin". The
    // second value of each pair is therefore a file name, not a caption, and a reward type left
    // out of the table gets no entry in the map.
    for (const auto& [type, name] : contents) popup->mapRewardImage[type] = std::string("minigames/dig/") + name;
    popup->trapClose = "minigames/dig/trapClose";
    engine::Image* content = picture("Reward", root, "minigames/dig/Skeleton", {0, 0}, {220, 220});
    // Scale zero makes the picture invisible while its object stays active, so it appears by being
    // scaled up, without an activation. The Skeleton sprite is only what it holds until another is
    // set.
    content->transform()->setLocalScale({0, 0, 0});
    popup->reward = content;
    popup->textDescription = label("Description", root, "", {0, -230}, 40)->getComponent<engine::Text>();
    popup->buttonInvistigate = bind(textButton("ButtonDig", root, text("minigame.dig.dig"), {-200, -420}, {340, 130},
                                               kAcceptColor),
                                    popup, [](PopupDig& p) { p.onClick(); });
    popup->buttonRelease = bind(textButton("ButtonLeave", root, text("minigame.dig.leave"), {200, -420}, {340, 130},
                                           kDeclineColor),
                                popup, [](PopupDig& p) { p.Close(); });
    return go;
}

// Three cells stand side by side, each with its own claim button below. The component sits on the
// cell object and the picture is a child of it, reached through container.
engine::GameObject* statue() {
    engine::GameObject* go = windowFrame("PopupStatueOfFortune", {1000, 900});
    auto* popup = go->addComponent<PopupStatueOfFortune>();
    engine::Transform* root = go->transform();
    label("Title", root, text("minigame.statue.title"), {0, 390}, 52);
    label("Hint", root, text("minigame.statue.hint"), {0, 250}, 40);
    for (int i = 0; i < 3; ++i) {
        // Centres the three columns: i = 0, 1, 2 gives x = -310, 0, 310. With pictures 220 wide
        // that leaves 90 units between neighbours. The same x places the claim button under its
        // cell.
        const float x = static_cast<float>(i - 1) * 310;
        engine::GameObject* cellObject = engine::GameObject::createUi("Item" + std::to_string(i), root);
        cellObject->rectTransform()->setAnchoredPosition({x, 20});
        auto* cell = cellObject->addComponent<ILvItemStateOfFortune>();
        cell->container = picture("Picture", cellObject->transform(), "board/events/Coin", {0, 0}, {220, 220});
        popup->listIlvItemStateOfFortune.emplace_back(cell);
        // The cell and its button are appended in the same pass, so index i means the same place
        // in both lists and in onClickClaim(i). The lambda copies i, because the loop variable is
        // gone when the tap comes.
        popup->listButtonClaim.emplace_back(bind(
            textButton("ButtonClaim" + std::to_string(i), root, text("minigame.statue.claim"), {x, -250}, {260, 120},
                       kAcceptColor),
            popup, [i](PopupStatueOfFortune& p) { p.onClickClaim(i); }));
    }
    return go;
}

// A panel scaled from 0 to 1 by its window, hidden at first.
engine::GameObject* rulePanel(engine::Transform* root, const std::string& rule, engine::Vector2 size) {
    // Both anchors go to the parent's middle, so the size delta is the panel's full size and does
    // not add to the parent's. The rule text and the close button added later by the caller are
    // children, so the zero scale hides them too.
    engine::GameObject* rules = panel("PanelRule", root, {0.1f, 0.12f, 0.18f, 0.96f});
    rules->rectTransform()->setAnchorMin({0.5f, 0.5f});
    rules->rectTransform()->setAnchorMax({0.5f, 0.5f});
    rules->rectTransform()->setSizeDelta(size);
    label("Rule", rules->transform(), rule, {0, 0}, 36);
    rules->transform()->setLocalScale({0, 0, 0});
    return rules;
}

// The play and result panels share the same centre at (0, -100), and only the play panel starts
// active. Everything used to choose a stake or a hand is a child of the play panel, so switching
// that one object off clears it all.
engine::GameObject* rps() {
    engine::GameObject* go = windowFrame("PopupRps", {1000, 1400});
    auto* popup = go->addComponent<PopupRps>();
    engine::Transform* root = go->transform();
    label("Title", root, text("minigame.rps.title"), {0, 640}, 52);
    engine::GameObject* hero = engine::GameObject::createUi("HeroContainer", root);
    hero->rectTransform()->setAnchoredPosition({0, 400});
    popup->heroContainer = hero;
    engine::GameObject* play = engine::GameObject::createUi("PanelPlay", root);
    play->rectTransform()->setSizeDelta({1000, 800});
    play->rectTransform()->setAnchoredPosition({0, -100});
    popup->panelPlay = play;
    label("ChooseStake", play->transform(), text("minigame.rps.chooseStake"), {0, 280}, 40);
    for (int i = 0; i < 4; ++i) {
        // Lays the four stakes out two by two, using integer division for the row: i = 0 gives
        // (-220, 160), i = 1 gives (220, 160), i = 2 gives (-220, 10) and i = 3 gives (220, 10).
        const engine::Vector2 at{static_cast<float>(i % 2) * 440 - 220, 160 - static_cast<float>(i / 2) * 150};
        // The selection frame is 420 by 140 behind a button of 400 by 120 at the same point, so it
        // shows as a rim of 10 units on each side. It is created before the button so that the
        // button covers its middle.
        engine::GameObject* frame = engine::GameObject::createUi("FrameSelect" + std::to_string(i), play->transform());
        frame->rectTransform()->setSizeDelta({420, 140});
        frame->rectTransform()->setAnchoredPosition(at);
        addFlatImage(frame, {1, 0.85f, 0.3f, 1})->setRaycastTarget(false);
        frame->setActive(false);
        popup->listFrameSelect.emplace_back(frame->getComponent<engine::Image>());
        // Frame i and button i belong to the same stake, so both lists must grow together. The
        // captions are left empty here, and the first two stakes differ from the last two in
        // colour.
        popup->listButtonBet.emplace_back(bind(textButton("ButtonBet" + std::to_string(i), play->transform(), "", at,
                                                          {400, 120}, i < 2 ? kNeutralColor : kAcceptColor),
                                               popup, [i](PopupRps& p) { p.onClickButtonBet(i); }));
    }
    label("ChooseHand", play->transform(), text("minigame.rps.chooseHand"), {0, -120}, 40);
    // The order is a contract with the window: onClickButtonRps gets 0 for Rock, 1 for Paper and 2
    // for Scissors. The same word names the button and its picture file, so a rename here also
    // needs the file renamed.
    const char* hands[] = {"Rock", "Paper", "Scissors"};
    for (int i = 0; i < 3; ++i) {
        const engine::Vector2 at{static_cast<float>(i - 1) * 300, -280};
        engine::Button* button = bind(textButton(std::string("Button") + hands[i], play->transform(), "", at, {260, 200},
                                                 kWindowColor),
                                      popup, [i](PopupRps& p) { p.onClickButtonRps(i); });
        picture("Hand", button->transform(), std::string("minigames/rps/") + hands[i], {0, 0}, {160, 160});
        popup->listButtonRps.emplace_back(button);
    }
    engine::GameObject* result = engine::GameObject::createUi("PanelResult", root);
    result->rectTransform()->setAnchoredPosition({0, -100});
    popup->textResult = label("TextResult", result->transform(), "", {0, 0}, 72)->getComponent<engine::Text>();
    // Switched off after its label is made; the text field stays reachable through textResult
    // while the panel is hidden.
    result->setActive(false);
    popup->panelResult = result;
    popup->panelRule = rulePanel(root, text("minigame.rps.rule"), {900, 600});
    popup->buttonRule = bind(textButton("ButtonRule", root, text("minigame.rule"), {380, 640}, {180, 90}, kNeutralColor),
                             popup, [](PopupRps& p) { p.showRule(); });
    // This button hangs on the rule panel, so panelRule has to be assigned first. As a child it
    // appears and disappears with the panel's scale and needs no field of its own.
    bind(textButton("ButtonHideRule", popup->panelRule->transform(), text("popup.close"), {0, -230}, {300, 100},
                    kNeutralColor),
         popup, [](PopupRps& p) { p.hideRule(); });
    return go;
}

// A bare transform without an Image. It serves as a container that moves its children together, or
// as an invisible marker whose position the window can read.
engine::RectTransform* rect(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::createUi(name, parent);
    go->rectTransform()->setSizeDelta(size);
    go->rectTransform()->setAnchoredPosition(at);
    return go->rectTransform();
}

// A flash with four sparks around it.
engine::RectTransform* cutFlash(engine::Transform* parent) {
    engine::GameObject* go = uiChild("FxCut", parent, {70, 70}, {0, 0});
    addFlatImage(go, {1, 0.97f, 0.8f, 1})->setRaycastTarget(false);
    const engine::Vector2 sparks[] = {{-70, 0}, {70, 0}, {0, 70}, {0, -70}};
    for (const engine::Vector2& at : sparks)
        addFlatImage(uiChild("Spark", go->transform(), {18, 18}, at), {1, 0.85f, 0.3f, 1})->setRaycastTarget(false);
    // The sparks are children, so switching this one object shows or hides the whole flash. It is
    // built at the centre of its parent, and the caller gets the RectTransform with which to move
    // it.
    go->setActive(false);
    return go->rectTransform();
}

// The links a cut chain sheds.
engine::RectTransform* fallingLinks(engine::Transform* parent) {
    engine::GameObject* go = uiChild("FxDropChain", parent, {60, 200}, {0, 0});
    for (int i = 0; i < 5; ++i) {
        // Five links zigzag downwards: i = 0 sits at (-8, 80), i = 1 at (8, 40), and so on to (-8,
        // -80). At 44 units high and 40 apart they overlap by 4, which makes them read as one
        // chain.
        engine::Image* link = pictureBox("Link", go->transform(), {44, 44}, {i % 2 == 0 ? -8.0f : 8.0f, 80.0f - 40.0f * i},
                                         "minigames/rescue/chain");
        link->setRaycastTarget(false);
    }
    go->setActive(false);
    return go->rectTransform();
}

// The left side holds the chain, axe and cage in one area with its own coordinates; the right side
// holds the talk, the hero and the outcome. What belongs to the ending is built now but starts
// invisible, through zero scale, zero alpha or an inactive object.
engine::GameObject* rescue() {
    engine::GameObject* go = windowFrame("PopupRescue", {1000, 1500});
    auto* popup = go->addComponent<PopupRescue>();
    engine::Transform* root = go->transform();
    // A lost cage flies up out of the window, not over the board's buttons above it.
    go->addComponent<engine::RectMask2D>();
    engine::GameObject* losing = panel("BgLosing", root, {0.05f, 0.02f, 0.02f, 1});
    // Zero alpha keeps the backdrop ready to be faded in through the Image stored below. It covers
    // the window even while invisible, so it must also ignore taps.
    losing->getComponent<engine::Image>()->setAlpha(0);
    losing->getComponent<engine::Image>()->setRaycastTarget(false);
    popup->bgLosing = losing->getComponent<engine::Image>();
    label("Title", root, text("minigame.rescue.title"), {0, 690}, 52);
    // Positions of the chain, axe, limits, cage and effects are relative to this area, whose
    // centre is at (-150, 80) in the window. They can be compared with each other directly because
    // they share this parent; moving the area moves the whole scene.
    engine::RectTransform* area = rect("ChainArea", root, {-150, 80}, {300, 1000});
    engine::Transform* a = area;
    popup->whiteChain = picture("WhiteChain", a, "minigames/rescue/chain", {0, 0}, {60, 800})->rectTransform();
    popup->redChain = rect("RedChain", a, {0, 0}, {60, 800});
    engine::GameObject* red = uiBox(a, "Mask", {0, 0}, {70, 120});
    red->rectTransform()->setAnchorMin({0.5f, 0.5f});
    red->rectTransform()->setAnchorMax({0.5f, 0.5f});
    addFlatImage(red, {0.9f, 0.15f, 0.15f, 1})->setRaycastTarget(false);
    popup->mask = red->rectTransform();
    // The chain is 800 units high, so its ends are at 400 and -400; these two markers stand 20
    // units inside them. The axe below starts at y = 380, level with the upper marker.
    popup->moveTop = rect("MoveTop", a, {0, 380}, {10, 10});
    popup->moveBottom = rect("MoveBottom", a, {0, -380}, {10, 10});
    // Both limits are built on the area's centre, so the template by itself describes no stretch
    // of chain between them.
    popup->limitTopCanCut = rect("LimitTopCanCut", a, {0, 0}, {10, 10});
    popup->limitBottomCanCut = rect("LimitBottomCanCut", a, {0, 0}, {10, 10});
    popup->axe = picture("Axe", a, "minigames/rescue/axe", {110, 380}, {140, 140})->rectTransform();
    // The cut is judged at the axe's middle: a line from there across the chain shows where it falls.
    engine::GameObject* edge = uiChild("CutLine", popup->axe.get(), {150, 8}, {-75, 0});
    addFlatImage(edge, engine::Color{1, 1, 1, 0.9f})->setRaycastTarget(false);
    // The cage hangs on this transform, so moving the transform carries the cage along. Its 260
    // units reach from -600 to -340 and so overlap the chain's lower end at -400. The shadow is a
    // child of the area instead and stays in place when the cage moves.
    engine::RectTransform* hanging = rect("CageChain", a, {0, -470}, {260, 260});
    popup->cageChain = hanging;
    popup->cage = picture("Cage", hanging, "minigames/rescue/cage", {0, 0}, {240, 240})->rectTransform();
    popup->shadow = picture("Shadow", a, "minigames/rescue/cage", {0, -600}, {200, 40})->rectTransform();
    popup->fxDropChain = fallingLinks(a);
    popup->fxCut = cutFlash(a);
    popup->cut = soundOf("chain_cut");
    popup->cutfail = soundOf("cut_miss");
    popup->reward = soundOf("reward");
    popup->rewardFail = soundOf("result_negative");
    popup->talk = label("Talk", root, text("minigame.rescue.talk"), {280, 420}, 36);
    engine::GameObject* card = engine::GameObject::createUi("HeroPreviewContainer", root);
    card->rectTransform()->setAnchoredPosition({250, -60});
    popup->heroPreviewContainer = card;
    // No hero card is made here: the window gets the card's template and the empty container
    // above, which marks where the card belongs.
    popup->heroReward = ComponentTemplate<ILvHeroPreview>(engine::Resources::load<engine::Template>("templates/run/ILvHeroPreview"));
    popup->textWinning = label("TextWinning", root, text("minigame.rescue.win"), {250, 180}, 48);
    popup->textLosing = label("TextLosing", root, text("minigame.rescue.loss"), {250, 180}, 48);
    // The win and loss texts occupy the same spot, so both start at scale zero and only one should
    // be scaled up for an outcome.
    popup->textWinning->transform()->setLocalScale({0, 0, 0});
    popup->textLosing->transform()->setLocalScale({0, 0, 0});
    popup->buttonCut = bind(textButton("ButtonCut", root, text("minigame.rescue.cut"), {0, -640}, {360, 130}, kAcceptColor),
                            popup, [](PopupRescue& p) { p.onClickButtonCut(); });
    popup->buttonClose = bind(textButton("ButtonClose", root, text("popup.close"), {-250, -640}, {340, 130}, kNeutralColor),
                              popup, [](PopupRescue& p) { p.Close(); });
    // The close and ad buttons start at scale zero while the cut button starts visible. The two
    // stand side by side, at x = -250 and 250, and use the row where the cut button is centred.
    popup->buttonClose->transform()->setLocalScale({0, 0, 0});
    engine::Button* ad = bind(textButton("ButtonAdd", root, "", {250, -640}, {340, 130}, kDeclineColor), popup,
                              [](PopupRescue& p) { p.onClickAdd(); });
    ad->transform()->setLocalScale({0, 0, 0});
    popup->buttonAdd = ad;
    engine::GameObject* again = label("AdAgain", ad->transform(), text("minigame.rescue.adAnother"), {0, 0}, 34);
    label("AdRetry", ad->transform(), text("minigame.rescue.adRetry"), {0, 0}, 34);
    // The two ad captions lie on the same point of the button, so they are alternatives. The node
    // goes on the first one, and both captions exist before reset() is called; marketRow() keeps
    // the same order for its currency pictures.
    auto* node = again->addComponent<ItemNode>();
    node->reset();
    popup->nodeTextAds = node;
    // The ad's caption rides on its button, so it goes when the button goes.
    popup->suggest = label("Suggest", ad->transform(), text("minigame.rescue.suggest"), {0, 110}, 30);
    popup->suggest->rectTransform()->setSizeDelta({340, 60});
    // The caption has a zero scale of its own besides the button's, so scaling the button up does
    // not reveal it; it has to be scaled separately.
    popup->suggest->transform()->setLocalScale({0, 0, 0});
    return go;
}

// The tower's trampolines, three a stage from the ground up; every jump stays inside the five stages.
const TrampolineData kTowerTrampolines[] = {
    {TrampolineType::NormalJump, 0.9f, 1}, {TrampolineType::NormalJump, 0.6f, 2}, {TrampolineType::JumpNBonus, 0.7f, 1},
    {TrampolineType::NormalJump, 0.85f, 1}, {TrampolineType::Sacrifice, 0.8f, 1}, {TrampolineType::JumpToCamp, 0.35f, 3},
    {TrampolineType::NormalJump, 0.8f, 1}, {TrampolineType::JumpNBonus, 0.6f, 1}, {TrampolineType::NormalJump, 0.5f, 2},
    {TrampolineType::NormalJump, 0.75f, 1}, {TrampolineType::JumpToCamp, 0.7f, 1}, {TrampolineType::Sacrifice, 0.9f, 1}};
// Twelve trampolines, three to a stage, fill four stages, and the fifth place is the top with
// nothing to jump from. Entry 5 shows the bound: it stands on stage 1 and its last number is 3, so
// it leads to place 4, the top. Adding a stage means changing both this number and the table.
constexpr int kTowerPlaces = 5;

// Two loops build the tower: first the floors with a standing area each, then the trampolines
// above them. The info panel, the currency texts and the bottom row of buttons follow, and the
// rule panel comes near the end because its close button needs it as parent.
engine::GameObject* tower() {
    engine::GameObject* go = windowFrame("PopupTowerClimbing", {1040, 1800});
    auto* popup = go->addComponent<PopupTowerClimbing>();
    engine::Transform* root = go->transform();
    label("Title", root, text("minigame.tower.title"), {0, 840}, 52);
    popup->textAmountCharArrivedCamp = label("TextArrived", root, "", {0, 740}, 40)->getComponent<engine::Text>();
    for (int place = 0; place < kTowerPlaces; ++place) {
        // Floors are 300 units apart: y = -560, -260, 40, 340 and 640. The standing area is
        // centred on y and 120 high, so its lower edge at y - 60 meets the floor strip placed
        // there.
        const float y = -560 + static_cast<float>(place) * 300;
        engine::GameObject* floor = uiBox(root, "Floor" + std::to_string(place), {0, 0}, {960, 16});
        floor->rectTransform()->setAnchorMin({0.5f, 0.5f});
        floor->rectTransform()->setAnchorMax({0.5f, 0.5f});
        floor->rectTransform()->setAnchoredPosition({0, y - 60});
        addFlatImage(floor, {0.45f, 0.36f, 0.25f, 1})->setRaycastTarget(false);
        if (place == kTowerPlaces - 1) picture("Camp", root, "minigames/tower/camp", {380, y + 20}, {150, 150});
        // Appended from the ground up, so the list index is the place number, 0 for the ground and
        // 4 for the camp's floor.
        popup->listContainerCharStanding.emplace_back(rect("Standing" + std::to_string(place), root, {0, y}, {600, 120}));
    }
    for (int i = 0; i < static_cast<int>(std::size(kTowerTrampolines)); ++i) {
        // Column and row come from integer remainder and division, taken before the cast to float.
        // For i = 5 that is column 2 and row 1, giving (300, -130), which is 130 above that
        // floor's y.
        const engine::Vector2 at{static_cast<float>(i % 3 - 1) * 300, -560 + static_cast<float>(i / 3) * 300 + 130};
        engine::Button* button = bind(textButton("Trampoline" + std::to_string(i), root, "", at, {150, 70}, kNeutralColor),
                                      popup, [i](PopupTowerClimbing& p) { p.onClickTrampoline(i); });
        picture("Picture", button->transform(), "minigames/tower/trampoline", {0, 0}, {70, 70});
        engine::GameObject* glow = uiBox(button->transform(), "MarkerGlow", {0, 0}, {150, 12});
        glow->rectTransform()->setAnchoredPosition({75, -6});
        addFlatImage(glow, {1, 0.9f, 0.3f, 1})->setRaycastTarget(false);
        auto* trampoline = button->gameObject()->addComponent<ILvTrampoline>();
        // The same i selects the table entry, the list slot and the argument of onClickTrampoline,
        // so the table's order decides both where a trampoline stands and what it does.
        trampoline->actionData = kTowerTrampolines[i];
        trampoline->markerGlow = glow;
        popup->listTrampoline.emplace_back(trampoline);
    }
    engine::GameObject* info = windowFrame("PanelInfo", {620, 360});
    // windowFrame() takes no parent, so the frame is attached afterwards. Passing false keeps its
    // local values instead of recomputing them to hold its old world placement; the position is
    // then set relative to the tower window.
    info->transform()->setParent(root, false);
    info->rectTransform()->setAnchoredPosition({0, 120});
    popup->textRate = label("TextRate", info->transform(), "", {0, 110}, 40)->getComponent<engine::Text>();
    popup->textStage = label("TextStage", info->transform(), "", {0, 20}, 34)->getComponent<engine::Text>();
    bind(textButton("ButtonJump", info->transform(), text("minigame.tower.jump"), {-140, -110}, {240, 100}, kAcceptColor),
         popup, [](PopupTowerClimbing& p) { p.onClickButtonJump(); });
    bind(textButton("ButtonInfoClose", info->transform(), text("popup.close"), {140, -110}, {240, 100}, kNeutralColor),
         popup, [](PopupTowerClimbing& p) {
             // Closing needs no method of the popup: the handler switches the panel off itself,
             // once the field proves to be set.
             if (p.panelInfo) p.panelInfo->setActive(false);
         });
    popup->panelInfo = info;
    popup->textPrice = label("TextPrice", root, "", {-300, -700}, 40)->getComponent<engine::Text>();
    popup->textCurrency = label("TextCurrency", root, "", {-400, 740}, 40)->getComponent<engine::Text>();
    popup->buttonSummon = bind(textButton("ButtonSummon", root, text("minigame.tower.summon"), {-330, -810}, {300, 110},
                                          kAcceptColor),
                               popup, [](PopupTowerClimbing& p) { p.onClickButtonSummon(); });
    popup->buttonAds = bind(textButton("ButtonAds", root, text("minigame.tower.ad"), {0, -810}, {300, 110}, kDeclineColor),
                            popup, [](PopupTowerClimbing& p) { p.onClickButtonAds(); });
    popup->buttonClose = bind(textButton("ButtonClose", root, text("popup.close"), {330, -810}, {300, 110}, kNeutralColor),
                              popup, [](PopupTowerClimbing& p) { p.Close(); });
    popup->panelRule = rulePanel(root, text("minigame.tower.rule"), {900, 600});
    bind(textButton("ButtonRule", root, text("minigame.rule"), {400, 840}, {180, 90}, kNeutralColor), popup,
         [](PopupTowerClimbing& p) { p.showRule(); });
    bind(textButton("ButtonHideRule", popup->panelRule->transform(), text("popup.close"), {0, -230}, {300, 100},
                    kNeutralColor),
         popup, [](PopupTowerClimbing& p) { p.hideRule(); });
    return go;
}

// Builds one offer as a template root, without a parent. Positions are relative to the row's
// middle, and the texts start empty. It is registered separately from the market window, which
// builds no rows itself.
engine::GameObject* marketRow() {
    engine::GameObject* go = engine::GameObject::createUi("OfferRow");
    go->rectTransform()->setSizeDelta({860, 230});
    addFlatImage(go, {0.22f, 0.25f, 0.34f, 1})->setRaycastTarget(false);
    auto* row = go->addComponent<ILvBlackMarketRacingDice>();
    engine::Transform* root = go->transform();
    row->rewardContainer = picture("Reward", root, "minigames/market/SummonTicket", {-330, 0}, {160, 160});
    row->textName = label("TextName", root, "", {-20, 50}, 36)->getComponent<engine::Text>();
    // The widths divide the row: the picture covers x from -410 to -250, this text from -230 to
    // 190, and the buy button from 190 to 410. A wider text would run under the button.
    row->textName->gameObject()->rectTransform()->setSizeDelta({420, 80});
    row->textPrice = label("TextPrice", root, "", {40, -50}, 40)->getComponent<engine::Text>();
    row->textPrice->gameObject()->rectTransform()->setSizeDelta({200, 80});
    engine::GameObject* coin = picture("Coin", root, "minigames/currency/coin", {-100, -50}, {60, 60})->gameObject();
    picture("Gem", root, "minigames/currency/gem", {-100, -50}, {60, 60});
    // Coin and gem share one spot because a price is in one currency or the other. The node sits
    // on the coin, and the gem is already in the row when reset() runs.
    auto* node = coin->addComponent<ItemNode>();
    node->reset();
    row->nodeCurrency = node;
    engine::GameObject* sale = uiBox(root, "FrameSaleOff", {0, 0}, {150, 70});
    sale->rectTransform()->setAnchorMin({0.5f, 0.5f});
    sale->rectTransform()->setAnchorMax({0.5f, 0.5f});
    // Sets the badge over the upper edge of the reward picture: the picture ends at y = 80 and the
    // badge spans 50 to 120. The anchors are centred first, since this position is measured from
    // them.
    sale->rectTransform()->setAnchoredPosition({-330, 85});
    addFlatImage(sale, kDeclineColor)->setRaycastTarget(false);
    row->textSaleOff = label("TextSaleOff", sale->transform(), "", {0, 0}, 30)->getComponent<engine::Text>();
    row->textSaleOff->gameObject()->rectTransform()->setSizeDelta({150, 70});
    row->frameSaleOff = sale;
    // The tap goes to the row component, not to the market window, so each row handles its own
    // purchase and the listener lasts only as long as that row.
    row->buttonBuy = bind(textButton("ButtonBuy", root, text("minigame.market.buy"), {300, 0}, {220, 110}, kAcceptColor),
                          row, [](ILvBlackMarketRacingDice& r) { r.onClickBuy(); });
    engine::GameObject* sold = picture("SoldOut", root, "minigames/market/soldOut", {300, 0}, {140, 140})->gameObject();
    // The mark has the same centre as the buy button, so it starts inactive to leave the button
    // visible.
    sold->setActive(false);
    row->markerSoldOut = sold;
    return go;
}

engine::GameObject* market() {
    engine::GameObject* go = windowFrame("PopupBlackMarketRacingDice", {960, 1100});
    auto* popup = go->addComponent<PopupBlackMarketRacingDice>();
    label("Title", go->transform(), text("minigame.market.title"), {0, 490}, 52);
    engine::GameObject* container = engine::GameObject::createUi("ItemContainer", go->transform());
    container->rectTransform()->setAnchoredPosition({0, 40});
    // An empty holder for the offers. The "no item" text has the same position, so it stands where
    // the rows would be and only one of the two should be seen.
    popup->itemContainer = container;
    popup->textHasNoItem = label("TextHasNoItem", go->transform(), text("minigame.market.empty"), {0, 40}, 40);
    bind(textButton("ButtonClose", go->transform(), text("popup.close"), {0, -460}, {340, 120}, kNeutralColor), popup,
         [](PopupBlackMarketRacingDice& p) { p.Close(); });
    return go;
}

// Track positions: a bottom row of 6 going right, then rows of 9 going left and right again.
engine::Vector2 trackPosition(int index) {
    // Tiles are 104 wide, so a step of 112 leaves 8 units between them. Worked through: index 0 is
    // (-448, -250), 5 is (112, -250), 6 is (448, -20), 14 is (-448, -20), 15 is (-448, 210) and 23
    // is (448, 210).
    constexpr float kStep = 112, kRow = 230, kBottom = -250;
    if (index < 6) return {-448 + static_cast<float>(index) * kStep, kBottom};
    if (index < 15) return {448 - static_cast<float>(index - 6) * kStep, kBottom + kRow};
    return {-448 + static_cast<float>(index - 15) * kStep, kBottom + 2 * kRow};
}
// The sum of the rows in trackPosition(), 6 + 9 + 9. That function has no upper check: index 24
// would give x = 560, past the track's half width of 520, so both must change together.
constexpr int kTrackTiles = 24;
// One size for the holder, the die and the faces made by diceFace(), so swapping the face during a
// roll does not change how large the die looks.
constexpr engine::Vector2 kRacingDieSize{160, 160};

engine::GameObject* racingDice() {
    engine::GameObject* go = windowFrame("PopupRacingDice", {1060, 1500});
    auto* popup = go->addComponent<PopupRacingDice>();
    engine::Transform* root = go->transform();
    label("Title", root, text("minigame.racing.title"), {0, 690}, 52);
    // Tiles and hero are placed relative to this track, so the track can be moved in the window
    // without touching trackPosition().
    engine::RectTransform* track = rect("Track", root, {0, 80}, {1040, 800});
    for (int i = 0; i < kTrackTiles; ++i) {
        engine::GameObject* tileObject = uiBox(track, "Tile" + std::to_string(i), {0, 0}, {104, 104});
        tileObject->rectTransform()->setAnchorMin({0.5f, 0.5f});
        tileObject->rectTransform()->setAnchorMax({0.5f, 0.5f});
        tileObject->rectTransform()->setAnchoredPosition(trackPosition(i));
        addFlatImage(tileObject, i == kTrackTiles - 1 ? engine::Color{0.75f, 0.6f, 0.2f, 1} : engine::Color{0.3f, 0.36f, 0.48f, 1})
            ->setRaycastTarget(false);
        auto* tile = tileObject->addComponent<ILvTileRacingDice>();
        // The kind picture starts as None, and the tile keeps the Image itself, so its sprite can
        // be replaced. Tiles are appended in track order, which makes the list index the position
        // along the track.
        tile->animationContainer = picture("Kind", tileObject->transform(), "templates/racing-dice-tiles/None", {0, 0}, {90, 90});
        popup->listTile.emplace_back(tile);
    }
    // A child of the track, like the tiles, so a tile's anchored position can be used for the hero
    // unchanged. The starting (0, 0) is the track's middle and not the place of a tile.
    popup->heroContainer = rect("HeroContainer", track, {0, 0}, {130, 130});
    // The die is thrown up from its holder's middle and lands back there.
    engine::RectTransform* holder = rect("DiceHolder", root, {0, -450}, kRacingDieSize);
    popup->dice = picture("Dice", holder, ResourcePaths::join(ResourcePaths::kDiceFacePictures, "3"), {0, 0}, kRacingDieSize);
    // Filled in ascending order, so a roll of n has its picture at index n - 1; a 4 is at index 3.
    for (int face = 1; face <= 6; ++face) popup->listImageDiceAmount.push_back(diceFace(face, kRacingDieSize));
    // Frames for the rolling die, not results: eight entries in mixed order, with 2 and 5
    // appearing twice. No neighbours are equal, not even the last and the first, so the face
    // changes at each step even if the list is repeated.
    for (int face : {2, 5, 1, 6, 3, 4, 2, 5}) popup->listImageRollingDice.push_back(diceFace(face, kRacingDieSize));
    popup->textAmountRollLeft = label("TextRollsLeft", root, "", {0, -320}, 40)->getComponent<engine::Text>();
    popup->buttonRollDice = bind(textButton("ButtonRollDice", root, text("minigame.racing.roll"), {0, -620}, {300, 120},
                                            kAcceptColor),
                                 popup, [](PopupRacingDice& p) { p.onClickButtonRollDice(); });
    popup->buttonBlue = bind(textButton("ButtonBlue", root, text("minigame.racing.buy"), {-340, -620}, {300, 120},
                                        kNeutralColor),
                             popup, [](PopupRacingDice& p) { p.onClickButtonBlue(); });
    // The extra roll's price in diamonds, their picture beside it.
    popup->textPrice = label("TextPrice", popup->buttonBlue->transform(), "", {20, -90}, 32)->getComponent<engine::Text>();
    picture("IconDiamond", popup->buttonBlue->transform(), "icons/currencies/Diamond", {-40, -90}, {44, 44});
    bind(textButton("ButtonBlackMarket", root, text("minigame.racing.market"), {340, -620}, {300, 120}, kDeclineColor),
         popup, [](PopupRacingDice& p) { p.onClickButtonBlackMarket(); });
    bind(textButton("ButtonClose", root, text("popup.close"), {340, -450}, {240, 100}, kNeutralColor), popup,
         [](PopupRacingDice& p) { p.Close(); });
    popup->panelRule = rulePanel(root, text("minigame.racing.rule"), {900, 600});
    popup->buttonRule = bind(textButton("ButtonRule", root, text("minigame.rule"), {420, 690}, {180, 90}, kNeutralColor),
                             popup, [](PopupRacingDice& p) { p.showRule(); });
    bind(textButton("ButtonHideRule", popup->panelRule->transform(), text("popup.close"), {0, -230}, {300, 100},
                    kNeutralColor),
         popup, [](PopupRacingDice& p) { p.hideRule(); });
    return go;
}

// The grid prototype: cells only, no rules.
engine::GameObject* mine() {
    // The cell positions below use a fixed 2 as the middle index, which fits a side of 5 only;
    // another side needs (kSide - 1) / 2 there to stay centred.
    constexpr int kSide = 5;
    engine::GameObject* go = engine::GameObject::createUi("PopupMine");
    // Woken by the factory's activation, once its grid is in place.
    go->setActive(false);
    go->rectTransform()->setSizeDelta({900, 1000});
    addPanelImage(go, "ui/panels/panel", kWindowColor);
    label("Title", go->transform(), text("minigame.mine.title"), {0, 440}, 52);
    // All rows exist before the loops start, so a cell can be appended to its row by index; within
    // a row, cells arrive from left to right.
    std::vector<CellMatrixRow> rows(kSide);
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c) {
            // Row 0 is at the top: y falls as r grows, while x rises with c. Cell 0_0 is at (-300,
            // 300) and cell 4_4 at (300, -300); a step of 150 and a size of 140 leave gaps of 10.
            engine::Image* cellImage = picture("Cell" + std::to_string(r) + "_" + std::to_string(c), go->transform(),
                                               "minigames/mine/cell", {(static_cast<float>(c) - 2) * 150, (2 - static_cast<float>(r)) * 150},
                                               {140, 140});
            rows[static_cast<std::size_t>(r)].listCol.emplace_back(cellImage->gameObject()->addComponent<CellMine>());
        }
    // The component is added last, while the object is still inactive, and gets its rows right
    // after. Activating the object any earlier would let the popup start with an empty grid.
    auto* popup = go->addComponent<PopupMine>();
    popup->listRow = std::move(rows);
    bind(textButton("ButtonClose", go->transform(), text("popup.close"), {0, -420}, {300, 110}, kNeutralColor), popup,
         [](PopupMine& p) { p.Close(); });
    return go;
}

}  // namespace

// Pairs each popup type with its builder and hands over the functions without building a window
// here. A new mini-game window needs a line in this list to be found under its popup path.
void registerMiniGameTemplates() {
    addTemplate<PopupMine>(mine);
    engine::Templates::add(PopupBlackMarketRacingDice::kRowTemplate, marketRow);
    addTemplate<PopupBlackMarketRacingDice>(market);
    addTemplate<PopupRacingDice>(racingDice);
    addTemplate<PopupTowerClimbing>(tower);
    addTemplate<PopupRescue>(rescue);
    addTemplate<PopupRps>(rps);
    addTemplate<PopupStatueOfFortune>(statue);
    addTemplate<PopupDig>(dig);
    // The two treasure windows need these small lambdas because treasure() takes the box picture,
    // while a registered builder takes no arguments.
    addTemplate<PopupTreasure1>([] { return treasure<PopupTreasure1>("minigames/chest/normal"); });
    addTemplate<PopupTreasure2>([] { return treasure<PopupTreasure2>("minigames/chest/special"); });
}

// Scenes that show one mini-game over the board, for looking at them: "MiniGame.<name>".
void registerMiniGameScenes() {
    // The first value becomes the end of the scene's name, so "Dig" is opened as "MiniGame.Dig".
    // The second wraps the window's own show() with sample arguments, since the signatures differ.
    const std::pair<const char*, std::function<void()>> games[] = {
        {"RacingDice", [] { PopupRacingDice::show({}); }},
        {"Rps", [] { PopupRps::show({}); }},
        {"Rescue", [] { PopupRescue::show({}); }},
        {"Tower", [] { PopupTowerClimbing::show(); }},
        {"Dig", [] { PopupDig::show(); }},
        {"Statue", [] { PopupStatueOfFortune::show({}); }},
        {"Market", [] { PopupBlackMarketRacingDice::show({}, 3); }},
    };
    for (const auto& [name, opener] : games) {
        const auto open = opener;  // a variable of its own: clang 14 cannot capture a structured binding
        // The table is local and gone by the time a scene is opened, so the scene's callback
        // carries its own copy of the opener.
        engine::SceneManager::registerScene(std::string("MiniGame.") + name, [open](engine::Scene& scene) {
            buildBoardViewer(scene);
            // Once the run has started and its first heroes have joined.
            engine::Tweens::delayedCall(1.5f, [open] {
                claimStartPick();
                open();
            });
        });
    }
}

}  // namespace game::scenekit
