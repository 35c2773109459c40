// The run's windows between rounds and at its end: the round intro, the power wheel with its ring of
// tiles, the battle victory and the run result with its reward row.
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/events/popups/ILvAttribute.h"
#include "src/events/popups/PanelAttributeDetails.h"
#include "src/events/popups/PanelTalentInGame.h"
#include "src/events/popups/PopupGameOver.h"
#include "src/events/popups/PopupHeroInfoInGame.h"
#include "src/events/popups/PopupIngameToast.h"
#include "src/events/popups/PopupLoadBattle.h"
#include "src/events/popups/PopupLoadRound.h"
#include "src/events/popups/PopupLoading.h"
#include "src/events/popups/PopupGamePaused.h"
#include "src/events/popups/PopupRoundWarning.h"
#include "src/events/results/ILvHeroPreview.h"
#include "src/events/results/PanelResultReward.h"
#include "src/events/results/PopupBattleVictory.h"
#include "src/events/results/PopupResult.h"
#include "src/events/results/VfxDiamond.h"
#include "src/battle/presentation/MetaShowVfxReward.h"
#include "src/events/wheels/ILvWheel.h"
#include "src/events/wheels/PopupPowerWheel.h"
#include "src/events/popups/IlvHeroTalent.h"
#include "src/events/results/ILvPackageReward.h"
#include "src/scenes/SceneKit.h"
#include "src/ui/widgets/ButtonText.h"
#include "src/ui/widgets/ItemNode.h"

namespace game::scenekit {
namespace {

// The hero cell and the reward row are only loaded in resultWindow, so their paths must have
// templates by the time it runs. The attribute row is different: registerRunWindowTemplates adds
// its builder.
constexpr const char* kHeroCellPath = "templates/run/ILvHeroPreview";
constexpr const char* kRewardRowPath = "templates/rows/ILvPackageReward";
constexpr const char* kAttributeRowPath = "templates/run/ILvAttribute";
constexpr int kRingTiles = 12;
// The radius is measured to the tile centres. With half a tile of 75 added, the ring reaches 405
// from its centre, which stays inside the 1000 wide spin panel.
constexpr float kRingRadius = 330;
constexpr engine::Vector2 kTileSize{150, 150};

// Returns the text component, where label returns the object, so the result can go straight into a
// popup's field. Hit testing is turned off so that a text lying over a button does not take its
// tap.
engine::Text* windowText(const std::string& name, engine::Transform* parent, const std::string& content, engine::Vector2 position,
                         int fontSize) {
    auto* text = label(name, parent, content, position, fontSize)->getComponent<engine::Text>();
    text->setRaycastTarget(false);
    return text;
}

// Builds a button that calls a member function of its popup. P is deduced from both the popup
// pointer and the action, so the two must name the same class. The listener keeps a Ref and the
// member pointer, resolves the Ref at each tap, and does nothing when it yields null.
template <class P>
ButtonText* windowButton(P* popup, engine::Transform* parent, const std::string& name, const std::string& caption,
                         engine::Vector2 position, engine::Vector2 size, engine::Color color, void (P::*action)()) {
    engine::GameObject* go = uiChild(name, parent, size, position);
    engine::Image* image = addPanelImage(go, "ui/panels/button", color);
    auto* button = go->addComponent<ButtonText>();
    button->setTargetGraphic(image);
    engine::GameObject* caption_ = engine::GameObject::createUi(name + "Label", go->transform());
    // The caption fills the whole button, so it follows the given size and needs no size of its
    // own.
    caption_->rectTransform()->stretchToParent();
    button->m_Text = addText(caption_, caption, 44);
    // The tap must reach the image below, which is the button's target graphic, and not stop at
    // the caption.
    button->m_Text->setRaycastTarget(false);
    engine::Ref<P> self(popup);
    button->onClick.addListener([self, action] {
        if (P* p = self.get()) (p->*action)();
    });
    return button;
}

// Sets spacing and alignment only; how children are sized stays at the layout group's defaults.
engine::HorizontalLayoutGroup* row(engine::GameObject* go, float spacing) {
    auto* layout = go->addComponent<engine::HorizontalLayoutGroup>();
    layout->setSpacing(spacing);
    layout->setChildAlignment(engine::TextAnchor::MiddleCenter);
    return layout;
}

// --- round intro ---

engine::GameObject* loadRoundWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupLoadRound::kTemplateName), {900, 700});
    auto* popup = go->addComponent<PopupLoadRound>();
    windowText("Title", go->transform(), text("loadRound.title"), {0, 290}, 64);
    // The holder is an empty box. The popup gets its transform, and whatever hero is shown goes
    // under it.
    popup->heroHolder = uiChild("HeroHolder", go->transform(), {220, 220}, {0, -30})->transform();
    windowText("Hint", go->transform(), text("loadRound.hint"), {0, -260}, 40);
    return go;
}

// --- the small windows of the run ---

engine::GameObject* roundWarningWindow() {
    engine::GameObject* go = messageFrame(std::string(PopupRoundWarning::kTemplateName), {860, 360});
    auto* popup = go->addComponent<PopupRoundWarning>();
    // The label starts with the plain text of the key, and the popup keeps the component so that
    // it can rewrite it.
    popup->textRound = windowText("TextRound", go->transform(), text("roundWarning.text"), {0, 0}, 60);
    return go;
}

engine::GameObject* loadBattleWindow() {
    engine::GameObject* go = messageFrame(std::string(PopupLoadBattle::kTemplateName), {860, 360});
    // The popup has nothing to fill in, so the component is added without keeping a pointer to it.
    // It is still needed, because it is what makes the frame a popup.
    go->addComponent<PopupLoadBattle>();
    windowText("Title", go->transform(), text("loadBattle.title"), {0, 0}, 60);
    return go;
}

engine::GameObject* loadingWindow() {
    engine::GameObject* go = messageFrame(std::string(PopupLoading::kTemplateName), {860, 300});
    auto* popup = go->addComponent<PopupLoading>();
    popup->textContent = windowText("TextContent", go->transform(), "", {0, 0}, 48);
    return go;
}

engine::GameObject* ingameToastWindow() {
    engine::GameObject* go = messageFrame(std::string(PopupIngameToast::kTemplateName), {900, 200});
    auto* popup = go->addComponent<PopupIngameToast>();
    // A toast leaves the board in view.
    popup->backgroundColor = {0, 0, 0, 0};
    // The root itself is moved up by 500, so the toast stands above the middle of the screen and
    // its text moves with it.
    go->rectTransform()->setAnchoredPosition({0, 500});
    popup->textContent = windowText("TextContent", go->transform(), "", {0, 0}, 48);
    return go;
}

engine::GameObject* gameOverWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupGameOver::kTemplateName), {900, 600});
    auto* popup = go->addComponent<PopupGameOver>();
    windowText("Title", go->transform(), text("gameOver.title"), {0, 240}, 64);
    // The two buttons mirror each other around the centre: restart spans x from -380 to -20 and
    // home from 20 to 380. Neither is stored in the popup.
    windowButton(popup, go->transform(), "ButtonRestart", text("gameOver.restart"), {-200, -150}, {360, 110}, kAcceptColor,
                 &PopupGameOver::onClickButtonRestart);
    windowButton(popup, go->transform(), "ButtonHome", text("gameOver.home"), {200, -150}, {360, 110}, kNeutralColor,
                 &PopupGameOver::onClickButtonHome);
    return go;
}

engine::GameObject* gamePausedWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupGamePaused::kTemplateName), {860, 460});
    auto* popup = go->addComponent<PopupGamePaused>();
    windowText("Title", go->transform(), text("gamePaused.title"), {0, 170}, 64);
    // Resuming is the only action this window wires.
    windowButton(popup, go->transform(), "ButtonResume", text("gamePaused.resume"), {0, -110}, {360, 110}, kAcceptColor,
                 &PopupGamePaused::onClickButtonResume);
    return go;
}

// --- power wheel ---

engine::GameObject* wheelTile(engine::Transform* parent, int index) {
    // The angle starts at the top and falls with the index, so the tiles run clockwise in steps of
    // 30 degrees. The ring's centre is raised by 60: tile 0 lands at (0, 390), tile 3 at (330,
    // 60), tile 6 at (0, -270) and tile 9 at (-330, 60). Changing kRingTiles changes the step by
    // itself.
    const float theta = 3.14159265f / 2 - 2 * 3.14159265f * static_cast<float>(index) / kRingTiles;
    engine::GameObject* go = uiChild("Tile" + std::to_string(index), parent, kTileSize,
                                     {std::cos(theta) * kRingRadius, std::sin(theta) * kRingRadius + 60});
    addPanelImage(go, "ui/panels/slot", {0.1f, 0.12f, 0.18f, 1})->setRaycastTarget(false);
    auto* tile = go->addComponent<ILvWheel>();
    tile->frameGrade = pictureBox("Frame", go->transform(), kTileSize, {0, 0}, "ui/frames/Common");
    tile->icon = pictureBox("Icon", go->transform(), {100, 100}, {0, 0}, "");
    // The gold and gem pictures share one spot and one size and are both created active, over the
    // icon. The tile holds all three, so it can show the one that fits its reward.
    tile->gold = pictureBox("Gold", go->transform(), {90, 90}, {0, 10}, "icons/currencies/Gold");
    tile->gem = pictureBox("Gem", go->transform(), {90, 90}, {0, 10}, "icons/currencies/Diamond");
    tile->textAmount = windowText("Amount", go->transform(), "", {0, -50}, 32);
    tile->textAmount->rectTransform()->setSizeDelta({150, 50});
    // The profession and element pictures hang under one container, so a single switch on it hides
    // both.
    engine::GameObject* group = uiChild("ProfessionContainer", go->transform(), {150, 40}, {0, 60});
    tile->professionContainer = group;
    tile->iconProfession = pictureBox("Profession", group->transform(), {40, 40}, {-30, 0}, "");
    tile->iconElemental = pictureBox("Elemental", group->transform(), {40, 40}, {30, 0}, "");
    tile->markerEnergy = pictureBox("MarkerEnergy", go->transform(), {50, 50}, {55, -55}, "wheels/power/Energy")->gameObject();
    engine::Image* claimed = pictureBox("MarkerClaimed", go->transform(), {90, 90}, {0, 0}, "wheels/power/Claimed");
    // The claimed mark is switched off as an object, so a new tile starts unclaimed.
    claimed->gameObject()->setActive(false);
    tile->markerClaimed = claimed->gameObject();
    engine::Image* highlight = pictureBox("MarkerHighlight", go->transform(), kTileSize, {0, 0}, "wheels/power/Highlight");
    // The highlight stays active and is hidden by its alpha alone, so it can be faded in and out.
    // The tile keeps the image itself for that reason, while the claimed mark is kept as an
    // object. Being created last, the highlight lies over everything else in the tile.
    highlight->setAlpha(0);
    tile->markerHighlight = highlight;
    return go;
}

engine::GameObject* powerWheelWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupPowerWheel::kTemplateName), {1000, 1400});
    auto* popup = go->addComponent<PopupPowerWheel>();
    popup->preventCaching = true;
    windowText("Title", go->transform(), text("powerWheel.title"), {0, 620}, 60);
    // Everything used while spinning hangs under this panel: the tiles, the hero holder, the
    // energy text and the spin button. Switching it off clears the wheel at once and leaves the
    // title, the ad button and the rewards, which are children of the window.
    engine::GameObject* spin = uiChild("PanelSpin", go->transform(), {1000, 1000}, {0, 40});
    popup->panelSpin = spin->transform();
    // The tiles enter the list in ring order, so an index into listTile is also a clockwise
    // position counted from the top.
    for (int i = 0; i < kRingTiles; ++i) popup->listTile.emplace_back(wheelTile(spin->transform(), i)->getComponent<ILvWheel>());
    popup->layoutHeroPreview = uiChild("LayoutHeroPreview", spin->transform(), {150, 150}, {0, 0})->transform();
    popup->textEnergy = windowText("Energy", spin->transform(), "", {0, 60}, 52);
    // The button sits inside the ring. It spans y from -150 to -30, and the bottom tile's upper
    // edge is at -195, which leaves 45 between them.
    popup->buttonSpin = windowButton(popup, spin->transform(), "ButtonSpin", text("powerWheel.spin"), {0, -90}, {300, 120},
                                     kAcceptColor, &PopupPowerWheel::onClickButtonSpin);
    popup->buttonAd = windowButton(popup, go->transform(), "ButtonAd", text("powerWheel.ad"), {0, -560}, {460, 120},
                                   kNeutralColor, &PopupPowerWheel::onClickButtonAd);
    // An empty row that overlaps the area of the wheel. The popup receives its transform, and the
    // rewards placed under it are lined up by the layout group.
    engine::GameObject* rewards = uiChild("PanelReward", go->transform(), {940, 260}, {0, 100});
    row(rewards, 12);
    popup->panelReward = rewards->transform();
    // A wide button with a nearly invisible panel, so only its caption is seen while the whole 900
    // by 160 area takes the tap.
    popup->touchToContinue = windowButton(popup, go->transform(), "TouchToContinue", "", {0, -300}, {900, 160},
                                          {0, 0, 0, 0.01f}, &PopupPowerWheel::onClickTouchToContinue);
    // Both fields refer to the same text component, so text set through one is seen through the
    // other. The caption passed in above is replaced right after.
    popup->textTouchToContinue = popup->touchToContinue->m_Text;
    popup->textTouchToContinue->setText(text("powerWheel.touch"));
    return go;
}

// --- battle victory ---

engine::GameObject* victoryWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupBattleVictory::kTemplateName), {860, 760});
    auto* popup = go->addComponent<PopupBattleVictory>();
    windowText("Title", go->transform(), text("victory.title"), {0, 320}, 68);
    // The coin and diamond pictures are fixed, so the popup gets no pointer to them. Only the two
    // amounts beside them are stored for it to fill.
    pictureBox("CoinIcon", go->transform(), {110, 110}, {-200, 80}, "icons/currencies/Gold");
    popup->textCoin = windowText("TextCoin", go->transform(), "", {80, 80}, 56);
    pictureBox("DiamondIcon", go->transform(), {110, 110}, {-200, -80}, "icons/currencies/Diamond");
    popup->textDiamond = windowText("TextDiamond", go->transform(), "", {80, -80}, 56);
    windowButton(popup, go->transform(), "ButtonCollect", text("victory.claim"), {0, -270}, {360, 130}, kAcceptColor,
                 &PopupBattleVictory::onClick);
    return go;
}

// --- run result ---

ItemNode* outcomeNode(engine::Transform* parent, const std::string& name, engine::GameObject* positive, engine::GameObject* negative) {
    // The node sits on a small object of its own and not on either of the two it switches, so
    // turning one of them off never turns off the node. The objects must exist already, and the
    // order of the arguments decides which one stands for the positive outcome.
    auto* node = uiChild(name, parent, {10, 10}, {0, 0})->addComponent<ItemNode>();
    node->itemPositive = positive;
    node->itemNegative = negative;
    return node;
}

engine::GameObject* resultWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupResult::kTemplateName), {1000, 1500});
    auto* popup = go->addComponent<PopupResult>();
    popup->preventCaching = true;
    engine::Transform* window = go->transform();
    engine::Image* glow = pictureBox("Glow", window, {400, 400}, {0, 420}, "results/Glow");
    popup->glow = glow->gameObject();
    // The win and defeat titles share one position and are both created active; the node made from
    // them is there to leave one showing. The node takes objects, so label is used directly
    // instead of windowText.
    engine::GameObject* win = label("Win", window, text("result.win"), {0, 690}, 84);
    engine::GameObject* lose = label("Defeat", window, text("result.lose"), {0, 690}, 84);
    popup->nodeWin_Defeat = outcomeNode(window, "NodeWinDefeat", win, lose);
    // The trophy and the skull form a second pair at one spot, with a node of their own. The popup
    // therefore has two nodes to set to the same outcome. Both pictures are created after the glow
    // and lie in front of it.
    engine::Image* trophy = pictureBox("Trophy", window, {200, 200}, {0, 400}, "results/Win");
    engine::Image* skull = pictureBox("Skull", window, {200, 200}, {0, 400}, "results/Lose");
    popup->panel_Win = outcomeNode(window, "PanelWin", trophy->gameObject(), skull->gameObject());

    engine::GameObject* heroes = uiChild("LayoutHeroes", window, {940, 240}, {0, 170});
    row(heroes, 8);
    popup->layoutContainerHeroesPreview = heroes->transform();
    // The template is loaded while the window is built, but no hero cell is created. The popup
    // gets the template and the row to put the cells in.
    popup->heroPreviewTemplate = ComponentTemplate<ILvHeroPreview>(engine::Resources::load<engine::Template>(kHeroCellPath));
    windowText("PowerLabel", window, text("result.power"), {-200, 10}, 44);
    popup->textDmgAttackAllHero = windowText("TextPower", window, "", {220, 10}, 52);
    popup->textReachRound = windowText("TextReachRound", window, "", {0, -80}, 48);
    popup->textBestRecord = windowText("TextBestRecord", window, "", {0, -150}, 44);

    engine::GameObject* rewards = uiChild("PanelResultReward", window, {940, 220}, {0, -320});
    // The reward items go under this inner object, which carries the layout group, while the panel
    // component sits on the outer one. Clearing the items therefore does not touch the panel.
    engine::GameObject* layout = uiChild("LayoutItemReward", rewards->transform(), {940, 220}, {0, 0});
    row(layout, 16);
    auto* panel = rewards->addComponent<PanelResultReward>();
    panel->layoutItemReward = layout->transform();
    panel->itemRewardTemplate = ComponentTemplate<ILvPackageReward>(engine::Resources::load<engine::Template>(kRewardRowPath));
    popup->panelResultReward = panel;

    // The doubling button is kept in the popup so that it can be changed or hidden later. The
    // lobby button is only wired. They span x from -430 to -30 and from 30 to 430.
    popup->buttonX2 = windowButton(popup, window, "ButtonX2", text("result.double"), {-230, -580}, {400, 140}, kNeutralColor,
                                   &PopupResult::onClickButtonDoubleReward);
    windowButton(popup, window, "ButtonLobby", text("result.lobby"), {230, -580}, {400, 140}, kAcceptColor,
                 &PopupResult::onClickButtonLobby);
    return go;
}

// --- in-run hero information ---

engine::GameObject* attributeRow() {
    // A row without a parent, because it is a template root: the vertical layout in heroInfoWindow
    // stacks its copies.
    engine::GameObject* go = engine::GameObject::createUi("ILvAttribute");
    go->rectTransform()->setSizeDelta({860, 70});
    auto* row = go->addComponent<ILvAttribute>();
    engine::GameObject* light = panel("Light", go->transform(), {0.24f, 0.28f, 0.38f, 1});
    engine::GameObject* dark = panel("Dark", go->transform(), {0.18f, 0.21f, 0.29f, 1});
    // The node sits on the light panel itself and takes the dark one as its negative. The two
    // panels are alternative backgrounds, and they are created before the texts so that they lie
    // behind them.
    auto* node = light->addComponent<ItemNode>();
    node->itemPositive = light;
    node->itemNegative = dark;
    row->itemNodeFrame = node;
    row->textDescription = windowText("Description", go->transform(), "", {-200, 0}, 36);
    // The texts divide the 860 wide row between them: the description spans x from -410 to 10 and
    // the value from 100 to 420, so a long description has room before it meets the number.
    row->textDescription->rectTransform()->setSizeDelta({420, 70});
    row->textValue = windowText("Value", go->transform(), "", {260, 0}, 36);
    row->textValue->rectTransform()->setSizeDelta({320, 70});
    return go;
}

engine::GameObject* heroInfoWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupHeroInfoInGame::kTemplateName), {1000, 1500});
    auto* popup = go->addComponent<PopupHeroInfoInGame>();
    popup->preventCaching = true;
    engine::Transform* window = go->transform();
    // The element's picture, faint, behind the title; the grade's ribbon at its side.
    popup->UITop = pictureBox("UITop", window, {1000, 120}, {0, 690}, "");
    // The picture may be stretched here, so that it fills the whole 1000 by 120 strip whatever its
    // own proportions are.
    popup->UITop->setPreserveAspect(false);
    popup->UITop->setColor({1, 1, 1, 0.25f});
    popup->textName = windowText("TextName", window, "", {0, 680}, 60);
    popup->ribbon = pictureBox("Ribbon", window, {70, 70}, {-430, 690}, "");
    popup->previewHolder = uiChild("PreviewHolder", window, {280, 280}, {-250, 450})->transform();
    // The stars stand at x = -310, -250 and -190, which centres them under the preview holder at
    // -250.
    for (int i = 0; i < 3; ++i)
        popup->listStar.emplace_back(pictureBox("Star" + std::to_string(i), window, {50, 50}, {-310.0f + 60 * i, 280}, "ui/inventory/Star"));
    popup->iconElemental = pictureBox("IconElemental", window, {60, 60}, {60, 560}, "");
    popup->textElemental = windowText("TextElemental", window, "", {260, 560}, 36);
    popup->iconProfession = pictureBox("IconProfession", window, {60, 60}, {60, 480}, "");
    popup->textProfession = windowText("TextProfession", window, "", {260, 480}, 36);
    popup->iconStoneGrade = pictureBox("IconStoneGrade", window, {60, 60}, {60, 400}, "");
    popup->textGrade = windowText("TextGrade", window, "", {260, 400}, 36);
    // The two arrays are read in parallel: entry i names the object and the text key, and the same
    // entry below is the popup field that gets the value text. Reordering only one of them would
    // put values beside the wrong labels.
    const char* stats[] = {"atk", "def", "hp", "power"};
    engine::Ref<engine::Text>* fields[] = {&popup->textAtk, &popup->textDef, &popup->textHp, &popup->textPower};
    for (int i = 0; i < 4; ++i) {
        // The four lines stand at y = 200, 130, 60 and -10, above the tabs, whose top edge is at
        // -70.
        const float y = 200 - 70.0f * static_cast<float>(i);
        windowText(std::string("Label") + stats[i], window, text(std::string("heroInfoInGame.") + stats[i]), {-200, y}, 40);
        *fields[i] = windowText(std::string("Text") + stats[i], window, "", {220, y}, 44);
    }
    windowButton(popup, window, "TabSkill", text("heroInfoInGame.tabSkill"), {-220, -120}, {400, 100}, kNeutralColor,
                 &PopupHeroInfoInGame::onTabSkill);
    windowButton(popup, window, "TabStats", text("heroInfoInGame.tabStats"), {220, -120}, {400, 100}, kNeutralColor,
                 &PopupHeroInfoInGame::onTabStats);
    // The talent and attribute panels share one rect and are both left active here, so the popup
    // has to show one and hide the other when a tab is chosen.
    engine::GameObject* skill = uiChild("PanelTalents", window, {900, 420}, {0, -400});
    auto* talents = skill->addComponent<PanelTalentInGame>();
    talents->panelRoot = skill;
    popup->panelTalents = talents;
    talents->textSkillName = windowText("SkillName", skill->transform(), "", {0, 150}, 46);
    talents->textSkillCooldown = windowText("SkillCooldown", skill->transform(), "", {0, 80}, 36);
    talents->textSkillDescription = windowText("SkillDescription", skill->transform(), "", {0, 10}, 34);
    for (int i = 0; i < 5; ++i) {
        // The five rows stand at y = -60, -92, -124, -156 and -188. Each is 30 high with 2 between
        // them, and the last ends at -203, just inside the panel's lower edge at -210, so a sixth
        // would not fit.
        engine::GameObject* row = uiChild("Talent" + std::to_string(i), skill->transform(), {860, 30}, {0, -60.0f - 32.0f * static_cast<float>(i)});
        auto* talent = row->addComponent<IlvHeroTalent>();
        talent->textLevel = windowText("TextLevel", row->transform(), "", {-340, 0}, 26);
        talent->textLevel->rectTransform()->setSizeDelta({140, 30});
        talent->TextInforTalent = windowText("TextInforTalent", row->transform(), "", {80, 0}, 24);
        talent->TextInforTalent->rectTransform()->setSizeDelta({660, 30});
        talent->makerLocked = pictureBox("MarkerLocked", row->transform(), {28, 28}, {-410, 0}, "ui/buttons/Lock")->gameObject();
        // The order in the list is the order on screen, from top to bottom.
        talents->listItemTalent.emplace_back(talent);
    }
    engine::GameObject* attributes = uiChild("PanelAttribute", window, {900, 420}, {0, -400});
    auto* details = attributes->addComponent<PanelAttributeDetails>();
    // This one object serves as the panel's root, the parent of the rows and the carrier of the
    // layout group. Anything else added under it would be laid out as one more row.
    details->panelRoot = attributes->transform();
    popup->panelAttribute = details;
    auto* layout = attributes->addComponent<engine::VerticalLayoutGroup>();
    // With rows of 70 and this spacing, five attributes take 366 of the panel's 420, and a sixth
    // would need 440.
    layout->setSpacing(4);
    layout->setChildAlignment(engine::TextAnchor::UpperCenter);
    details->layoutAttribute = attributes->transform();
    // Needs the template that registerRunWindowTemplates adds for this path, so registration has
    // to come before the window is built.
    details->iLvAttribute = ComponentTemplate<ILvAttribute>(engine::Resources::load<engine::Template>(kAttributeRowPath));
    popup->buttonBlue = windowButton(popup, window, "ButtonEvolve", text("heroInfoInGame.evolve"), {0, -660}, {420, 110},
                                     kAcceptColor, &PopupHeroInfoInGame::onClickButtonBlue);
    // The card is only read: a visible close and a tap beside it leave it, as the back key does.
    popup->hideOnTouchOut = true;
    // The cast is needed because Close is a member of Popup: without it P would be deduced as
    // PopupHeroInfoInGame from the pointer and as Popup from the action, and the call would not
    // compile.
    windowButton(static_cast<Popup*>(popup), window, "ButtonClose", text("popup.close"), {370, -660}, {200, 110}, kDeclineColor,
                 &Popup::Close);
    return go;
}

}  // namespace

// Pairs each path with the function that builds its object. The functions take no arguments, so
// they are passed directly. Window paths come from the popup's type through getPathPopup, so a
// window must be requested through the same path to be found. The attribute row is not a popup and
// goes under its own constant. A new window of this file needs a line here.
void registerRunWindowTemplates() {
    engine::Templates::add(ResourcePaths::getPathPopup<PopupLoadRound>(), loadRoundWindow);
    engine::Templates::add(ResourcePaths::getPathPopup<PopupRoundWarning>(), roundWarningWindow);
    engine::Templates::add(ResourcePaths::getPathPopup<PopupLoadBattle>(), loadBattleWindow);
    engine::Templates::add(ResourcePaths::getPathPopup<PopupLoading>(), loadingWindow);
    engine::Templates::add(ResourcePaths::getPathPopup<PopupIngameToast>(), ingameToastWindow);
    engine::Templates::add(ResourcePaths::getPathPopup<PopupGameOver>(), gameOverWindow);
    engine::Templates::add(ResourcePaths::getPathPopup<PopupGamePaused>(), gamePausedWindow);
    engine::Templates::add(ResourcePaths::getPathPopup<PopupPowerWheel>(), powerWheelWindow);
    engine::Templates::add(ResourcePaths::getPathPopup<PopupBattleVictory>(), victoryWindow);
    engine::Templates::add(ResourcePaths::getPathPopup<PopupResult>(), resultWindow);
    engine::Templates::add(kAttributeRowPath, attributeRow);
    engine::Templates::add(ResourcePaths::getPathPopup<PopupHeroInfoInGame>(), heroInfoWindow);
}

// Unlike the windows, the effect is not a registered template: it is built at once under the given
// parent, and the rewards object keeps this one instance. Each call builds another and replaces
// the stored one.
void buildDiamondEffect(MetaShowVfxReward& rewards, engine::Transform* parent) {
    engine::GameObject* go = uiChild("VfxDiamond", parent, {300, 100}, {0, 0});
    auto* effect = go->addComponent<VfxDiamond>();
    engine::GameObject* rising = uiChild("Move", go->transform(), {300, 100}, {0, 0});
    effect->move = rising->transform();
    // Both motions act on the same transform, the child that holds the text. The root stays where
    // the parent puts it, so moving the child does not shift the effect's own place.
    effect->jump = rising->transform();
    effect->textCoinValue = windowText("TextCoinValue", rising->transform(), "", {0, 0}, 56);
    // Hidden until it is needed; whoever plays the effect has to activate the root first.
    go->setActive(false);
    rewards.vfxDiamond = effect;
}

}  // namespace game::scenekit
