// The lobby's daily screens: the quest window with its star bar, achievements, stage chests, the talent tree,
// the research grid, the nickname and rating windows, their entrances and the scenes that show each alone.
#include "src/scenes/templates/lobby/LobbyProgressTemplates.h"

#include "engine/ui/Text.h"

#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/ui/resources/UiProgessionMilestoneQuest.h"
#include "src/data/quests/QuestHelper.h"
#include "src/lobby/talents/ResearchHelper.h"
#include "src/lobby/entrances/MetaAchievement.h"
#include "src/lobby/entrances/MetaLuckySpin.h"
#include "src/lobby/entrances/MetaQuest.h"
#include "src/lobby/entrances/MetaStageAchievement.h"
#include "src/lobby/entrances/PickNameMeta.h"
#include "src/lobby/entrances/PopupNickName.h"
#include "src/lobby/entrances/PopupRating.h"
#include "src/lobby/entrances/ShowingRatingMeta.h"
#include "src/lobby/quests/MilestoneRewardCell.h"
#include "src/lobby/quests/PopupAchievement.h"
#include "src/lobby/quests/PopupQuest.h"
#include "src/lobby/quests/PopupStageAchievement.h"
#include "src/lobby/talents/UiListItemAbility.h"
#include "src/lobby/talents/UiListTalent.h"
#include "src/scenes/SceneKit.h"
#include "src/startup/InitScript.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/PopupQueueMeta.h"
#include "src/ui/scrolling/RatingStar.h"
#include "src/ui/widgets/PlayerWords.h"

namespace game::scenekit {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// The overlay colors are partly transparent on purpose: alpha 0.75 for done, 0.55 for locked and
// 0.35 for ready, so the content they cover still shows through. An opaque value would hide the
// row or cell under its marker.
constexpr engine::Color kRowColor{0.22f, 0.26f, 0.36f, 1};
constexpr engine::Color kDoneColor{0.18f, 0.45f, 0.25f, 0.75f};
constexpr engine::Color kLockedColor{0, 0, 0, 0.55f};
constexpr engine::Color kReadyColor{1, 0.8f, 0.2f, 0.35f};
// Counts the chained talents only. Each row also has a separate right-hand talent at x 360, and a
// fourth chain cell would land at -190 + 170 * 3 = 320 and overlap it.
constexpr int kTalentChainCells = 3;
// Tied to the 900 wide stage row: the cells sit at x -120, 80 and 280, and a fourth at 480 would
// run past the row's edge at 450.
constexpr int kChestCells = 3;
constexpr int kChestSlots = 2;
// Used both to place the nodes and to decide which of them are neighbours, so the drawn grid and
// the links stay in step when it changes.
constexpr int kResearchColumns = 3;

// Base of nearly every element here: a named UI object with a size and an anchored position. It
// carries no graphic, so it draws nothing until the caller adds an image or a text. Position comes
// before size in the arguments, and both are plain Vector2, so a swap compiles without a warning.
GameObject* box(Transform* parent, const std::string& name, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::createUi(name, parent);
    go->rectTransform()->setSizeDelta(size);
    go->rectTransform()->setAnchoredPosition(position);
    return go;
}

// Wraps the shared label helper for text that needs its own box. The size is set after the label
// is made, replacing whatever size the helper chose, and the Text component is returned so that a
// row or popup can keep it and fill it later.
engine::Text* words(const std::string& name, Transform* parent, const std::string& content, Vector2 position, Vector2 size,
                    int fontSize) {
    GameObject* go = label(name, parent, content, position, fontSize);
    go->rectTransform()->setSizeDelta(size);
    return go->getComponent<engine::Text>();
}

// Makes a centred tint over a cell or row. It takes no touches, so the buttons below it can still
// be pressed while it is visible. Callers that want it hidden at first must switch it off
// themselves.
GameObject* overlay(Transform* parent, const std::string& name, Vector2 size, engine::Color color) {
    GameObject* go = box(parent, name, {0, 0}, size);
    addFlatImage(go, color)->setRaycastTarget(false);
    return go;
}

// Shows a sprite without stretching it: the aspect is kept inside the given box. Raycasts are off
// so that an icon placed on a tappable cell doesn't swallow the tap meant for the cell's button.
engine::Image* picture(Transform* parent, const std::string& name, Vector2 position, Vector2 size, std::string_view path) {
    auto* image = box(parent, name, position, size)->addComponent<engine::Image>();
    image->setSprite(engine::Resources::load<engine::Sprite>(path));
    image->setPreserveAspect(true);
    image->setRaycastTarget(false);
    return image;
}

// A bar that shows a value and a text over it.
SliderText* bar(Transform* parent, const std::string& name, Vector2 position, Vector2 size) {
    // The result holds both the slider and its text. Rows keep the pair, while the star bar and
    // the talent level bar keep only its slider.
    return textBar(parent, name, position, size, kBarBack, kBarFill);
}

// Connects a button to a member function that takes no arguments, and hands the button back so
// that creation, binding and assignment fit in one expression. It adds a listener and replaces
// none, so binding the same button twice runs both actions on one press.
template <class T>
engine::Button* bind(engine::Button* button, T* owner, void (T::*action)()) {
    // The listener holds a Ref instead of a raw pointer and asks it for the object at each press.
    // If the owner is gone by then, the press does nothing.
    engine::Ref<T> self(owner);
    button->onClick.addListener([self, action] {
        if (T* target = self.get()) (target->*action)();
    });
    return button;
}

// A vertical scroll view over a column that sizes itself; returns the column.
Transform* scrollColumn(Transform* parent, Vector2 position, Vector2 size) {
    // verticalScroll returns the content rect, not the viewport. The layout goes on that content,
    // and rows must be parented to it to be stacked and scrolled.
    engine::RectTransform* rect = verticalScroll(box(parent, "Scroll", position, size));
    auto* column = rect->gameObject()->addComponent<engine::VerticalLayoutGroup>();
    column->setSpacing(14);
    column->setPadding({0, 0, 60, 20});
    // Rows keep the height they were built with, 170 for quests and achievements or 280 for
    // stages. With height control on, the layout group would size them itself.
    column->setChildControlHeight(false);
    column->setChildForceExpandHeight(false);
    column->setChildAlignment(engine::TextAnchor::UpperCenter);
    // Makes the column as tall as its rows, spacing and padding together, so the scroll range
    // follows the number of rows added at run time.
    rect->gameObject()->addComponent<engine::ContentSizeFitter>()->setVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    return rect;
}

// Gives every window here the same decline-colored close button. The popup is passed apart from
// the parent because the listener needs the popup itself to call Close on, again through a Ref
// that is checked at press time.
void closeButton(Popup* popup, Transform* parent, Vector2 position) {
    engine::Ref<Popup> self(popup);
    textButton("ButtonClose", parent, text("popup.close"), position, {300, 100}, kDeclineColor)->onClick.addListener([self] {
        if (Popup* p = self.get()) p->Close();
    });
}

// Turns a registered path into a typed row template, so that a list can make rows and reach their
// component T directly. The builder registered under that path must put a T on its root object, as
// the row builders here do.
template <class T>
ComponentTemplate<T> rowTemplate(std::string_view path) {
    return ComponentTemplate<T>(engine::Resources::load<engine::Template>(path));
}

// --- quests ---
// Claim buttons carry names of their own: the run's scripted hands press any plain "ButtonClaim".

GameObject* itemQuestRow() {
    // Rows are created without a parent: they are prototypes, and the list that copies them
    // decides where each copy goes. Texts start empty because the content belongs to the row
    // component.
    GameObject* go = GameObject::createUi("ItemQuest");
    go->rectTransform()->setSizeDelta({900, 170});
    addPanelImage(go, "ui/panels/slot", kRowColor)->setRaycastTarget(false);
    auto* row = go->addComponent<ItemQuest>();
    row->textTitle = words("Title", go->transform(), "", {-120, 45}, {620, 60}, 38);
    row->textDescription = words("Description", go->transform(), "", {-120, -5}, {620, 44}, 28);
    row->progressBar = bar(go->transform(), "Progress", {-120, -55}, {600, 40});
    picture(go->transform(), "Star", {250, 30}, {64, 64}, "lobby/quests/Star");
    row->textAmount = words("Stars", go->transform(), "", {320, 30}, {100, 60}, 40);
    row->buttonClaim = bind(textButton("ButtonClaimQuest", go->transform(), text("quest.claim"), {300, -45}, {220, 70}, kAcceptColor), row,
                            &ItemQuest::onClickButtonClaim);
    // Created last so that it lies over the whole row, including the claim button, whose place its
    // own text takes at {300, -45}. It starts inactive, so a fresh row doesn't look claimed.
    GameObject* done = overlay(go->transform(), "MarkerDone", {900, 170}, kDoneColor);
    words("Text", done->transform(), text("quest.claimed"), {300, -45}, {220, 60}, 34);
    done->setActive(false);
    row->markerDone = done;
    return go;
}

// Builds one reward on the star bar. The whole 150 by 210 cell and the claim button above its icon
// both call the same onClick, so the player may tap either one. The index serves only to give the
// object a distinct name.
MilestoneRewardCell* milestoneCell(Transform* parent, int index, float x) {
    GameObject* go = box(parent, "Milestone" + std::to_string(index), {x, 0}, {150, 210});
    auto* cell = go->addComponent<MilestoneRewardCell>();
    auto* tap = go->addComponent<engine::Button>();
    // A button needs a graphic to be hit. Alpha 0.01 makes this one practically invisible while it
    // still covers the full cell.
    tap->setTargetGraphic(addFlatImage(go, {0, 0, 0, 0.01f}));
    bind(tap, cell, &MilestoneRewardCell::onClick);
    cell->iconContainer = box(go->transform(), "IconContainer", {0, 30}, {120, 120})->transform();
    cell->textValueReward = words("RewardValue", go->transform(), "", {0, -40}, {150, 40}, 28);
    // The stars it takes, with the star beside the number: under the reward's own amount it read as a second
    // amount.
    picture(go->transform(), "MilestoneStar", {-40, -85}, {34, 34}, "lobby/quests/Star");
    cell->textMilestoneValue = words("MilestoneValue", go->transform(), "", {22, -85}, {100, 40}, 30);
    engine::Button* claim = bind(textButton("ButtonClaimMilestone", go->transform(), text("quest.claim"), {0, 120}, {150, 56}, kAcceptColor), cell,
                                 &MilestoneRewardCell::onClick);
    // The cell keeps the button's object, not the Button component, so it can show or hide the
    // button as a whole.
    cell->buttonClaim = claim->gameObject();
    GameObject* claimed = overlay(go->transform(), "MarkerClaimed", {150, 210}, kDoneColor);
    words("Text", claimed->transform(), text("quest.claimed"), {0, 0}, {150, 50}, 28);
    cell->markerClaimed = claimed;
    return cell;
}

// Assembles the quest popup from two linked parts: the star bar with its milestones, and the
// scrolling list of daily quests. The panel is given the progression, so it can reach the star bar
// when quests change.
GameObject* questWindow() {
    GameObject* go = windowFrame(std::string(PopupQuest::kTemplateName), {1000, 1760});
    auto* popup = go->addComponent<PopupQuest>();
    label("Title", go->transform(), text("quest.title"), {0, 820}, 56);
    GameObject* starBar = box(go->transform(), "StarBar", {0, 560}, {900, 330});
    auto* progression = starBar->addComponent<UiProgessionMilestoneQuest>();
    SliderText* stars = bar(starBar->transform(), "Bar", {0, 0}, {800, 36});
    progression->sliderProgession = stars->slider;
    progression->textDailyQuestStarValue = words("Stars", starBar->transform(), "", {-330, 130}, {240, 60}, 40);
    const std::vector<QuestMilestoneReward>& milestones = QuestHelper::listMilestone();
    // The last entry is taken as the full length of the bar, so the milestones must be listed in
    // rising star order. An empty list gives 1 and the loop below adds no cells.
    const float last = milestones.empty() ? 1.0f : static_cast<float>(milestones.back().star);
    for (std::size_t i = 0; i < milestones.size(); ++i) {
        // Maps stars onto the 800 wide bar, which runs from -400 to 400, then shifts the cell 60
        // to the left. With a last milestone of 50, one at 25 stars lands at -60 and the last at
        // 340, where its right edge of 415 still fits the 900 wide box.
        const float x = -400 + 800 * static_cast<float>(milestones[i].star) / last - 60;
        // Cells are pushed in the order of the milestone list, so cell i stands for milestone i.
        progression->listMilestone.push_back(milestoneCell(starBar->transform(), static_cast<int>(i), x));
    }
    GameObject* area = box(go->transform(), "PanelDaily", {0, -180}, {940, 1120});
    auto* panel = area->addComponent<PanelDailyQuest>();
    // The list area is itself a button behind the scroll content. Despite the method's name,
    // PanelDailyQuest::onPointerDown is bound to the click event, so it runs on a completed click.
    auto* touch = area->addComponent<engine::Button>();
    touch->setTargetGraphic(addFlatImage(area, {0, 0, 0, 0.01f}));
    bind(touch, panel, &PanelDailyQuest::onPointerDown);
    panel->progessMilestone = progression;
    // Only the template and the column are handed over here. No quest row is made by this builder;
    // the panel has both pieces it needs to create them.
    panel->itemTemplate = rowTemplate<ItemQuest>(kItemQuestRow);
    panel->layout = scrollColumn(area->transform(), {0, 0}, {940, 1120});
    popup->panelDaily = panel;
    closeButton(popup, go->transform(), {0, -820});
    return go;
}

// --- achievements ---

GameObject* achievementRow() {
    // Same shape as the quest row, but with a container for the reward on the left instead of a
    // star and an amount. The container is left empty for the row component to fill.
    GameObject* go = GameObject::createUi("ILvAchievement");
    go->rectTransform()->setSizeDelta({900, 170});
    addPanelImage(go, "ui/panels/slot", kRowColor)->setRaycastTarget(false);
    auto* row = go->addComponent<ILvAchievement>();
    row->rewardContainer = box(go->transform(), "RewardContainer", {-360, 0}, {150, 150})->transform();
    row->textDescription = words("Description", go->transform(), "", {20, 35}, {560, 60}, 32);
    row->progressBar = bar(go->transform(), "Progress", {20, -35}, {540, 40});
    row->buttonClaim = bind(textButton("ButtonClaimAchievement", go->transform(), text("quest.claim"), {360, 0}, {170, 80}, kAcceptColor), row,
                            &ILvAchievement::onClickButtonClaim);
    GameObject* done = overlay(go->transform(), "MarkerDone", {900, 170}, kDoneColor);
    words("Text", done->transform(), text("achievement.done"), {360, 0}, {170, 60}, 30);
    done->setActive(false);
    row->markerDone = done;
    return go;
}

// The popup gets a row template and a scroll column and starts with no rows. The 1480 high column
// leaves room for the title at 820 and the close button at -820.
GameObject* achievementWindow() {
    GameObject* go = windowFrame(std::string(PopupAchievement::kTemplateName), {1000, 1760});
    auto* popup = go->addComponent<PopupAchievement>();
    label("Title", go->transform(), text("achievement.title"), {0, 820}, 56);
    popup->itemTemplate = rowTemplate<ILvAchievement>(kAchievementRow);
    popup->content = scrollColumn(go->transform(), {0, 0}, {940, 1480});
    closeButton(popup, go->transform(), {0, -820});
    return go;
}

// Builds one of a stage's chests: a wave number, reward slots, and three alternative states at the
// bottom.
ILvStageAchievementReward* chestCell(Transform* parent, int index) {
    // Chests are 200 apart and shifted 80 to the right, which gives x -120, 80 and 280 for indexes
    // 0 to 2. With a width of 190 this leaves a gap of 10 between them.
    GameObject* go = box(parent, "Chest" + std::to_string(index), {-200 + 200.0f * static_cast<float>(index) + 80, -30}, {190, 200});
    addFlatImage(go, {0.16f, 0.19f, 0.27f, 1})->setRaycastTarget(false);
    auto* cell = go->addComponent<ILvStageAchievementReward>();
    cell->textWaveNumber = words("Wave", go->transform(), "", {0, 80}, {190, 40}, 28);
    for (int k = 0; k < kChestSlots; ++k) {
        GameObject* holder = box(go->transform(), "SlotHolder" + std::to_string(k), {-45 + 90.0f * static_cast<float>(k), 10}, {90, 90});
        GameObject* slot = box(holder->transform(), "Slot", {0, 0}, {90, 90});
        // The slot is scaled to half inside a holder of full size, so a reward item laid out for
        // 90 units draws at 45. The scale sits on the inner object to leave the holder's own size
        // and position untouched, and the cell is given the inner one.
        slot->rectTransform()->setLocalScale({0.5f, 0.5f, 1});
        cell->listSlot.emplace_back(slot->transform());
    }
    auto* node = go->addComponent<ItemNode3>();
    // The waiting text, the claim button and the claimed text all sit at {0, -65}. They are
    // alternatives sharing one place, grouped in a single node so that the cell can switch between
    // them.
    node->item1 = words("Ahead", go->transform(), text("stageAchievement.ahead"), {0, -65}, {190, 40}, 26)->gameObject();
    engine::Button* claim = bind(textButton("ButtonClaimChest", go->transform(), text("quest.claim"), {0, -65}, {170, 56}, kAcceptColor), cell,
                                 &ILvStageAchievementReward::onClickClaimReward);
    node->item2 = claim->gameObject();
    node->item3 = words("Claimed", go->transform(), text("quest.claimed"), {0, -65}, {190, 40}, 26)->gameObject();
    cell->nodeClaimReward = node;
    return cell;
}

GameObject* stageAchievementRow() {
    GameObject* go = GameObject::createUi("ILvStageAchievement");
    go->rectTransform()->setSizeDelta({900, 280});
    addPanelImage(go, "ui/panels/slot", kRowColor)->setRaycastTarget(false);
    auto* row = go->addComponent<ILvStageAchievement>();
    row->nameStage = words("Name", go->transform(), "", {0, 105}, {860, 50}, 34);
    // The order of listReward is the order of the chests from left to right.
    for (int k = 0; k < kChestCells; ++k) row->listReward.emplace_back(chestCell(go->transform(), k));
    return go;
}

GameObject* stageAchievementWindow() {
    GameObject* go = windowFrame(std::string(PopupStageAchievement::kTemplateName), {1000, 1760});
    auto* popup = go->addComponent<PopupStageAchievement>();
    label("Title", go->transform(), text("stageAchievement.title"), {0, 820}, 56);
    popup->stageAchievementTemplate = rowTemplate<ILvStageAchievement>(kStageAchievementRow);
    popup->content = scrollColumn(go->transform(), {0, 0}, {940, 1480});
    closeButton(popup, go->transform(), {0, -820});
    return go;
}

// --- nickname and rating ---

GameObject* nickNameWindow() {
    // The popup component goes on before the fields are built, because the input limit below is
    // read from it and the listener needs it.
    GameObject* go = windowFrame(std::string(PopupNickName::kTemplateName), {900, 800});
    auto* popup = go->addComponent<PopupNickName>();
    label("Title", go->transform(), text("nickname.title"), {0, 340}, 54);
    popup->textAsk = words("Ask", go->transform(), engine::Texts::get("nickname.ask"), {0, 200}, {820, 70}, 36);
    popup->textLimit = words("Limit", go->transform(), engine::Texts::get("nickname.limit"), {0, 130}, {820, 60}, 30);
    GameObject* field = box(go->transform(), "InputField", {0, 20}, {700, 110});
    auto* input = field->addComponent<engine::InputField>();
    input->setTargetGraphic(addFlatImage(field, {0.95f, 0.95f, 0.98f, 1}));
    // The typed text and the placeholder are separate children with the same box, so both start at
    // the same place in the field.
    engine::Text* typed = addText(box(field->transform(), "Text", {0, 0}, {660, 100}), "", 44, {0.1f, 0.1f, 0.15f, 1});
    typed->gameObject()->addComponent<PlayerWords>();  // what the player types
    input->setTextComponent(typed);
    engine::Text* placeholder = addText(box(field->transform(), "Placeholder", {0, 0}, {660, 100}), text("nickname.placeholder"), 40,
                                        {0.5f, 0.5f, 0.55f, 1});
    input->setPlaceholder(placeholder);
    // The field accepts twice the popup's maxLength: with a maxLength of 10 it would take 20
    // characters. The field alone therefore doesn't enforce the name length; the popup is called
    // on every change and can judge the text there.
    input->setCharacterLimit(popup->maxLength * 2);
    popup->inputField = input;
    engine::Ref<PopupNickName> self(popup);
    // The new string is ignored, since the popup already holds the input field and can read the
    // text from it.
    input->onValueChanged.addListener([self](const std::string&) {
        if (PopupNickName* p = self.get()) p->onInputValueChanged();
    });
    GameObject* invalid = words("MarkerInvalid", go->transform(), text("nickname.invalid"), {0, -90}, {820, 60}, 32)->gameObject();
    invalid->getComponent<engine::Text>()->setColor({1, 0.45f, 0.4f, 1});
    popup->markerInvalid = invalid;
    bind(textButton("ButtonSave", go->transform(), text("nickname.save"), {-170, -270}, {300, 110}, kAcceptColor), popup,
         &PopupNickName::onClickButtonSave);
    closeButton(popup, go->transform(), {170, -270});
    return go;
}

GameObject* ratingWindow() {
    GameObject* go = windowFrame(std::string(PopupRating::kTemplateName), {900, 700});
    auto* popup = go->addComponent<PopupRating>();
    label("Title", go->transform(), text("rating.title"), {0, 290}, 54);
    words("Content", go->transform(), text("rating.content"), {0, 160}, {820, 80}, 34);
    // Five stars, 160 apart, from x -320 to 320. The loop index is also the value sent to the
    // popup, so the stars count from 0 on the left to 4 on the right and match their places in
    // popup->stars.
    for (int i = 0; i < 5; ++i) {
        GameObject* cell = box(go->transform(), "Star" + std::to_string(i), {-320 + 160.0f * static_cast<float>(i), 10}, {140, 140});
        auto* tap = cell->addComponent<engine::Button>();
        tap->setTargetGraphic(addFlatImage(cell, {0, 0, 0, 0.01f}));
        auto* star = cell->addComponent<RatingStar>();
        // Both states use the same sprite at the same size. The empty one is turned grey, and the
        // lit one is created after it so that it covers the grey one when shown.
        star->negative = picture(cell->transform(), "Empty", {0, 0}, {120, 120}, "ui/inventory/Star")->gameObject();
        star->negative->getComponent<engine::Image>()->setGrey(true);
        star->positive = picture(cell->transform(), "Lit", {0, 0}, {120, 120}, "ui/inventory/Star")->gameObject();
        popup->stars.emplace_back(star);
        engine::Ref<PopupRating> self(popup);
        // The index is captured by value because each listener outlives its turn of the loop. The
        // shared bind helper can't be used here, as onTriggerStar takes an argument.
        tap->onClick.addListener([self, i] {
            if (PopupRating* p = self.get()) p->onTriggerStar(i);
        });
    }
    bind(textButton("ButtonSubmit", go->transform(), text("rating.submit"), {-170, -230}, {300, 110}, kAcceptColor), popup,
         &PopupRating::onClickButtonSubmit);
    closeButton(popup, go->transform(), {170, -230});
    return go;
}

// --- talents and research ---

ILvTalentSingle* talentCell(Transform* parent, const std::string& name, Vector2 position) {
    // Used for the chained talents and for the right-hand one alike, so both kinds behave the
    // same. The tap goes to the cell, and the two state overlays let touches through to it.
    GameObject* go = box(parent, name, position, {150, 150});
    addFlatImage(go, {0.16f, 0.19f, 0.27f, 1});
    auto* cell = go->addComponent<ILvTalentSingle>();
    auto* tap = go->addComponent<engine::Button>();
    // The background image made above doubles as the tap target, so it must exist before this line
    // and must keep its raycasts.
    tap->setTargetGraphic(go->getComponent<engine::Image>());
    bind(tap, cell, &ILvTalentSingle::onClick);
    cell->icon = pictureBox("Icon", go->transform(), {110, 110}, {0, 0}, "");
    GameObject* unlocked = overlay(go->transform(), "Unlocked", {150, 150}, kDoneColor);
    GameObject* locked = overlay(go->transform(), "Locked", {150, 150}, kLockedColor);
    // Pairs the two overlays as positive for unlocked and negative for locked, so the cell can set
    // its state through one node.
    auto* node = go->addComponent<ItemNode>();
    node->itemPositive = unlocked;
    node->itemNegative = locked;
    cell->nodeUnlock = node;
    // At {60, 60} with a size of 30, the notice reaches 75 on both axes and sits exactly in the
    // top right corner of the 150 wide cell.
    GameObject* notice = box(go->transform(), "RedNotice", {60, 60}, {30, 30});
    addFlatImage(notice, {0.9f, 0.2f, 0.2f, 1})->setRaycastTarget(false);
    notice->setActive(false);
    cell->redNotice = notice;
    return cell;
}

// Builds the talent page: an icon table, a level bar, one row per talent entry, and a detail panel
// that opens over a touch catcher. The list component ties them together, and its init must be
// called once the page has been instantiated, as the page button and the viewer scene do.
GameObject* talentTree() {
    GameObject* go = GameObject::createUi("TalentTree");
    go->rectTransform()->setSizeDelta({1080, 1500});
    addFlatImage(go, {0.10f, 0.13f, 0.2f, 1})->setRaycastTarget(false);
    auto* list = go->addComponent<UiListTalent>();
    // Icons are looked up by entity and stat together. The sprite path is made from the stat's
    // name alone, so two entities sharing a stat would share the picture too.
    const std::pair<EntityType, StatType> icons[] = {
        {EntityType::Hero, StatType::Atk}, {EntityType::Hero, StatType::Def}, {EntityType::Hero, StatType::Hp}, {EntityType::Coin, StatType::ResourceGain}};
    for (const auto& [entity, stat] : icons) {
        TalentDisplay display;
        display.buffTarget.entity = entity;
        display.buffTarget.stat = stat;
        display.icon = "lobby/talents/" + std::string(enumName(stat));
        list->mapTalentIcon.push_back(display);
    }
    label("Title", go->transform(), text("talent.title"), {0, 690}, 56);
    list->progessionLevel = bar(go->transform(), "ProgressLevel", {0, 630}, {900, 24})->slider;
    // The number of rows is fixed when the page is built, from the talent list as it stands at
    // that moment. An empty list still gives one row.
    const int rows = std::max<int>(1, static_cast<int>(PersistenceAsset::instance().listTalent.size()));
    for (int r = 0; r < rows; ++r) {
        // Rows go down in steps of 250 from 520: 520, 270, 20 and so on. At a height of 200 each,
        // that leaves 50 between them.
        const float y = 520 - 250.0f * static_cast<float>(r);
        GameObject* rowObject = box(go->transform(), "Row" + std::to_string(r), {40, y}, {960, 200});
        auto* row = rowObject->addComponent<ILvTalent>();
        row->textLevel = words("Level", rowObject->transform(), "", {-380, 0}, {180, 60}, 34);
        for (int k = 0; k < kTalentChainCells; ++k)
            row->listTalentSingle.emplace_back(talentCell(rowObject->transform(), "Talent" + std::to_string(k), {-190 + 170.0f * static_cast<float>(k), 0}));
        row->itemRight = talentCell(rowObject->transform(), "TalentRight", {360, 0});
        list->listILvTalent.emplace_back(row);
    }
    // Covers the whole page after the rows, so while active it dims them and takes their touches;
    // a tap on it hides the detail. The detail panel is created after it and so comes later among
    // the siblings, which keeps the panel's own button in reach.
    GameObject* catcher = box(go->transform(), "TouchDownRaycaster", {0, 0}, {1080, 1500});
    auto* catchTap = catcher->addComponent<engine::Button>();
    catchTap->setTargetGraphic(addFlatImage(catcher, {0, 0, 0, 0.3f}));
    bind(catchTap, list, &UiListTalent::hideDetail);
    catcher->setActive(false);
    list->touchDownRaycaster = catcher;
    GameObject* detailObject = box(go->transform(), "PanelDetail", {0, 0}, {520, 420});
    addPanelImage(detailObject, "ui/panels/popup", kWindowColor);
    auto* detail = detailObject->addComponent<PanelTalentDetail>();
    detail->textTitle = words("Title", detailObject->transform(), "", {0, 160}, {500, 60}, 38);
    detail->textDescription = words("Description", detailObject->transform(), "", {0, 80}, {500, 60}, 30);
    // Button, currency icons and price share one parent, so the panel can hide the whole payment
    // part by switching off a single object.
    GameObject* pay = box(detailObject->transform(), "GroupButtonPay", {0, -110}, {360, 110});
    bind(textButton("ButtonPay", pay->transform(), "", {0, 0}, {360, 110}, kAcceptColor), detail, &PanelTalentDetail::onClickButtonPay);
    auto* priceNode = pay->addComponent<ItemNode>();
    // Gold is the positive side and diamond the negative one, both in the same place. The node
    // chooses which currency is shown beside the price.
    priceNode->itemPositive = picture(pay->transform(), "Gold", {-130, 0}, {70, 70}, "templates/reward-items/Gold")->gameObject();
    priceNode->itemNegative = picture(pay->transform(), "Diamond", {-130, 0}, {70, 70}, "templates/reward-items/Diamond")->gameObject();
    detail->itemNodePrice = priceNode;
    detail->textPrice = words("Price", pay->transform(), "", {40, 0}, {240, 80}, 40);
    detail->groupButtonPay = pay;
    detailObject->setActive(false);
    list->panelDetail = detail;
    return go;
}

// The cell stacks its states over one common icon: a ready tint, a locked tint and a selection
// bar. Only the selection starts switched off here.
GameObject* researchCell() {
    GameObject* go = GameObject::createUi("ILvResearchAbility");
    go->rectTransform()->setSizeDelta({200, 200});
    auto* cell = go->addComponent<ILvResearchAbility>();
    auto* tap = go->addComponent<engine::Button>();
    tap->setTargetGraphic(addFlatImage(go, {0.16f, 0.19f, 0.27f, 1}));
    bind(tap, cell, &ILvResearchAbility::onClick);
    // The effect is long; the info panel shows it.
    picture(go->transform(), "Icon", {0, 0}, {130, 130}, "lobby/research/Node");
    cell->markerUpgradable = overlay(go->transform(), "MarkerUpgradable", {200, 200}, kReadyColor);
    cell->markerLocked = overlay(go->transform(), "MarkerLocked", {200, 200}, kLockedColor);
    // A strip 10 high at y 95 ends at 100, flush with the top edge of the 200 high cell, so it
    // marks the choice without covering the icon.
    GameObject* selected = box(go->transform(), "MarkerSelected", {0, 95}, {200, 10});
    addFlatImage(selected, {1, 1, 1, 1})->setRaycastTarget(false);
    selected->setActive(false);
    cell->markerSelected = selected;
    return go;
}

// Builds the research page in two passes over the ability ring: first a holder for each node, then
// the links between neighbours. The grid creates no cells itself; the list gets the cell template
// and the holders to put them in.
GameObject* researchGrid() {
    GameObject* go = GameObject::createUi("ResearchGrid");
    go->rectTransform()->setSizeDelta({1080, 1500});
    addFlatImage(go, {0.10f, 0.13f, 0.2f, 1})->setRaycastTarget(false);
    auto* list = go->addComponent<UiListItemAbility>();
    label("Title", go->transform(), text("research.title"), {0, 690}, 56);
    list->itemTemplate = rowTemplate<ILvResearchAbility>(kResearchCell);
    const std::vector<AbilityNode> ring = ResearchHelper::abilityRing();
    std::vector<AbilityHolder*> nodes;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        // Fills the grid row by row. Index 4 gives column 1 and row 1, which lands at {0, 210}.
        const int column = static_cast<int>(i) % kResearchColumns;
        const int row = static_cast<int>(i) / kResearchColumns;
        GameObject* at = box(go->transform(), "Node" + std::to_string(i), {-260 + 260.0f * static_cast<float>(column), 460 - 250.0f * static_cast<float>(row)},
                             {200, 200});
        auto* holder = at->addComponent<AbilityHolder>();
        // The ring index comes from the data, not from the loop counter, so a holder keeps its
        // identity wherever it is placed. The neighbour links below use grid positions instead.
        holder->ringIndex = ring[i].ringIndex;
        holder->buffFormation = ring[i].buffFormation;
        nodes.push_back(holder);
        list->listHolder.emplace_back(holder);
    }
    // Neighbours: left and right in a row, and the nodes above and below.
    const int count = static_cast<int>(nodes.size());
    // Needs all holders to exist, since a node links to later ones as well. The links come out in
    // both directions: if 4 lists 5, then 5 lists 4.
    for (int i = 0; i < count; ++i) {
        const int column = i % kResearchColumns;
        for (int j : {i - 1, i + 1, i - kResearchColumns, i + kResearchColumns}) {
            // Drops places outside the grid, such as the row above the first one, or the missing
            // end of a last row that isn't full.
            if (j < 0 || j >= count) continue;
            // Indexes that follow each other aren't always side by side. Node 3 opens the second
            // row, so 2, at the end of the first, isn't its neighbour; it gets 4, 0 and 6. Node 4
            // in the middle gets 3, 5, 1 and 7.
            if ((j == i - 1 && column == 0) || (j == i + 1 && column == kResearchColumns - 1)) continue;
            nodes[static_cast<std::size_t>(i)]->listAroundHolder.emplace_back(nodes[static_cast<std::size_t>(j)]);
        }
    }
    // One info panel serves all nodes. It is created after the holders, so it lies over any that
    // reach down to it, and it starts hidden.
    GameObject* info = box(go->transform(), "PanelAbilityInfo", {0, -560}, {900, 300});
    addPanelImage(info, "ui/panels/popup", kWindowColor);
    auto* panel = info->addComponent<PanelAbilityInfo>();
    panel->textEffect = words("Effect", info->transform(), "", {0, 100}, {860, 60}, 36);
    picture(info->transform(), "RedBean", {-300, 10}, {70, 70}, "templates/reward-items/RedBean");
    panel->textAbilityPointPrice = words("PointPrice", info->transform(), "", {-180, 10}, {160, 60}, 36);
    picture(info->transform(), "Gold", {40, 10}, {70, 70}, "templates/reward-items/Gold");
    panel->textGoldPrice = words("GoldPrice", info->transform(), "", {180, 10}, {220, 60}, 36);
    // bind returns the button, and the panel stores its object so that learning can be shown or
    // hidden apart from the rest of the panel.
    panel->buttonLearn = bind(textButton("ButtonLearn", info->transform(), text("research.learn"), {-150, -95}, {260, 90}, kAcceptColor), panel,
                              &PanelAbilityInfo::onClickButtonLearn)
                             ->gameObject();
    bind(textButton("ButtonHide", info->transform(), text("popup.close"), {150, -95}, {260, 90}, kDeclineColor), panel, &PanelAbilityInfo::hide);
    info->setActive(false);
    list->panelAbilityInfo = panel;
    return go;
}

// Registers a window under the path derived from its popup type, so whoever opens popup T finds it
// through the same type and no path is written twice. It takes the builder function, not a
// finished window.
template <class T>
void addWindow(GameObject* (*build)()) {
    engine::Templates::add(ResourcePaths::getPathPopup<T>(), build);
}

// A lobby button with a red dot lit by its source.
template <class Entrance>
Entrance* entranceButton(Transform* parent, const std::string& name, std::string_view caption, Vector2 position,
                         Vector2 size = {300, 110}) {
    // The caption is a text key, not the words to show; text() resolves it when the button is
    // made.
    engine::Button* button = textButton(name, parent, text(caption), position, size, kNeutralColor);
    // Narrow buttons take a smaller caption, so that it stays inside them.
    if (size.x < 300)
        if (Transform* label = button->transform()->find(name + "Label"))
            if (auto* t = label->gameObject()->getComponent<engine::Text>()) t->setFontSize(30);
    // The entrance component lives on the button's own object, so the two are destroyed together.
    // Entrance must offer an onClick without arguments.
    auto* entrance = button->gameObject()->addComponent<Entrance>();
    engine::Ref<Entrance> self(entrance);
    button->onClick.addListener([self] {
        if (Entrance* e = self.get()) e->onClick();
    });
    return entrance;
}

// A page opened over the lobby, with its own close button.
void pageButton(Transform* parent, const std::string& name, std::string_view caption, Vector2 position, std::string_view page) {
    // Copied into a string because the listener runs long after this call, when the characters
    // behind the view might no longer be there.
    const std::string path(page);
    engine::Ref<engine::Transform> root(parent);
    textButton(name, parent, text(caption), position, {300, 110}, kNeutralColor)->onClick.addListener([root, path] {
        Transform* at = root.get();
        // The template is looked up at press time, so the page only has to be registered before
        // the first tap, not before the button is made. An unknown path or a destroyed parent
        // makes the tap do nothing.
        const engine::Template* found = engine::Templates::find(path);
        if (!at || !found) return;
        GameObject* opened = engine::Object::instantiate(*found, at);
        engine::Ref<GameObject> self(opened);
        // The close button is added to the opened copy and isn't part of the template, so the same
        // page shown alone in a viewer scene has none. It destroys only that copy.
        textButton("ButtonClosePage", opened->transform(), text("popup.close"), {380, -690}, {260, 100}, kDeclineColor)
            ->onClick.addListener([self] {
                if (GameObject* g = self.get()) engine::Object::destroy(g);
            });
        // The talent page needs init after it is instantiated. The research page has no
        // UiListTalent, so this step passes it by.
        if (auto* talents = opened->getComponent<UiListTalent>()) talents->init();
    });
}

// Sets up just enough of the lobby to show one screen alone: the init script, the global canvas, a
// local canvas with a background, and the popup queue. Pages are then placed on the local canvas,
// while windows are opened through CanvasGlobal.
void buildViewer(const std::string& which) {
    InitScript* init = engine::GameObject::create("InitScript")->addComponent<InitScript>();
    buildCanvasGlobal();
    GameObject* canvas = localCanvas("LobbyCanvas", 0);
    panel("Background", canvas->transform(), {0.12f, 0.2f, 0.3f, 1});
    engine::GameObject::create("LobbyPopupQueue")->addComponent<PopupQueueMeta>();
    if (which == "TalentTree" || which == "Research") {
        // The result of find is dereferenced without a check, so the two page templates must be
        // registered before this scene is built.
        GameObject* page = engine::Object::instantiate(*engine::Templates::find(which == "TalentTree" ? kTalentTreeTemplate : kResearchGridTemplate),
                                                       canvas->transform());
        engine::Ref<GameObject> pageRef(page);
        // The page is on screen at once, but its talent data is filled only when initialization
        // has finished. The Ref covers the case where the page is destroyed before that.
        init->waitForInitializationComplete([pageRef] {
            if (GameObject* g = pageRef.get())
                if (auto* talents = g->getComponent<UiListTalent>()) talents->init();
        });
        return;
    }
    // Windows open only after initialization. At most one of the names matches, and a name that
    // matches none leaves the bare background.
    init->waitForInitializationComplete([which] {
        CanvasGlobal* global = CanvasGlobal::instance();
        if (!global) return;
        if (which == "Quests") global->showPopupQuest();
        if (which == "Achievements") global->showPopupAchievement();
        if (which == "StageAchievements") global->showPopupStageAchievement();
        if (which == "NickName") global->showPopupNickName();
        if (which == "Rating") global->showPopupRating();
    });
}

}  // namespace

// Must run before any of these paths is used: the windows load their row templates by path, and
// the lobby buttons and viewer scenes find the pages the same way. Rows and pages are registered
// under fixed names, windows under the path of their popup type.
void registerLobbyProgressTemplates() {
    engine::Templates::add(std::string(kItemQuestRow), itemQuestRow);
    engine::Templates::add(std::string(kAchievementRow), achievementRow);
    engine::Templates::add(std::string(kStageAchievementRow), stageAchievementRow);
    engine::Templates::add(std::string(kResearchCell), researchCell);
    engine::Templates::add(std::string(kTalentTreeTemplate), talentTree);
    engine::Templates::add(std::string(kResearchGridTemplate), researchGrid);
    addWindow<PopupQuest>(questWindow);
    addWindow<PopupAchievement>(achievementWindow);
    addWindow<PopupStageAchievement>(stageAchievementWindow);
    addWindow<PopupNickName>(nickNameWindow);
    addWindow<PopupRating>(ratingWindow);
}

void lobbyProgressEntrances(engine::Transform* parent) {
    // One row under the play button, clear of the stage card and of the reward entrances.
    GameObject* bar = box(parent, "ProgressEntrances", {0, -165}, {1040, 110});
    Transform* at = bar->transform();
    // Four buttons 250 wide at steps of 260 leave gaps of 10 and span -515 to 515 inside the 1040
    // wide bar. Being narrower than 300, they also get the smaller caption.
    const Vector2 size{250, 100};
    entranceButton<MetaQuest>(at, "EntranceQuest", "quest.title", {-390, 0}, size);
    entranceButton<MetaAchievement>(at, "EntranceAchievement", "achievement.title", {-130, 0}, size);
    entranceButton<MetaStageAchievement>(at, "EntranceStageAchievement", "stageAchievement.title", {130, 0}, size);
    entranceButton<MetaLuckySpin>(at, "EntranceLuckySpin", "luckySpin.entrance", {390, 0}, size);
    // The two helpers go on an object of their own, outside the button bar, because they have no
    // button here and don't depend on the bar.
    GameObject* helpers = GameObject::create("LobbyProgressHelpers");
    helpers->addComponent<PickNameMeta>();
    helpers->addComponent<ShowingRatingMeta>();
}

void lobbyTalentPages(engine::Transform* parent) {
    pageButton(parent, "EntranceTalentTree", "talent.title", {-180, 0}, kTalentTreeTemplate);
    pageButton(parent, "EntranceResearch", "research.title", {180, 0}, kResearchGridTemplate);
}

// Offers the research page alone at a place the caller chooses. It uses the same object name as
// the research button of lobbyTalentPages, so putting both under one parent would make a search by
// name ambiguous.
void lobbyResearchEntrance(engine::Transform* parent, engine::Vector2 position) {
    pageButton(parent, "EntranceResearch", "research.title", position, kResearchGridTemplate);
}

void registerLobbyProgressScenes() {
    // These names are both the scene names and the values buildViewer compares against, so a new
    // screen needs an entry here and a branch there. Each listener keeps its own string copy,
    // since the scene is built later.
    for (const char* which : {"Quests", "Achievements", "StageAchievements", "TalentTree", "Research", "NickName", "Rating"})
        engine::SceneManager::registerScene(which, [name = std::string(which)](engine::Scene&) { buildViewer(name); });
}

}  // namespace game::scenekit
