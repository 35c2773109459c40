// The run's status around the board: the round label, the coin reward and wheel-winnings effects, the
// wave-bonus history with its button, and the end-of-run hooks over the board and the run's menu.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/battle/hud/UiIngamePause.h"
#include "src/battle/hud/UiStageWave.h"
#include "src/battle/presentation/FxAutoReturn.h"
#include "src/battle/presentation/ILvWaveBonusHistory.h"
#include "src/battle/presentation/MetaShowVfxReward.h"
#include "src/battle/presentation/MetaVfxIngameCurrency.h"
#include "src/battle/presentation/MetaWaveBonus.h"
#include "src/battle/presentation/MetaWinEffect.h"
#include "src/battle/presentation/VfxCoin.h"
#include "src/core/registries/ObjectPoolerInactive.h"
#include "src/core/utils/ComponentTemplate.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/scenes/SceneKit.h"

namespace game::scenekit {
namespace {

// Builds the hud objects that report the state of a run and hands their references to the
// components that drive them. buildRunStatus is the entry: it registers the wave-bonus row
// template under the path below, then adds the round label, coin effect, amount pools, history
// panel and pause button, and finally hooks the end-of-run effect to the board and the menu
// button. The coin effect and the history panel start inactive. Click listeners hold a Ref and
// check it on each click, so a click does nothing once the Ref yields no component.
constexpr const char* kWaveBonusRow = "templates/rows/ILvWaveBonusHistory";
// The panel sits between the speed buttons and the bonus-card bar with the button that opens it, and covers
// neither: the run stays in reach while the list is open.
constexpr engine::Vector2 kPanelSize{860, 860};
// With its centre at -12 and a height of 860, the panel spans y from -442 to 418. The button that
// opens it is centred at -500 and 80 high, so its top edge at -460 stays 18 units below the panel.
constexpr engine::Vector2 kPanelPosition{0, -12};
constexpr engine::Vector2 kRowSize{780, 120};
constexpr float kAmountSeconds = 0.8f;

// Builds one history row with empty texts. The two labels sit 26 units above and below the centre
// of the 120-unit row, and are exposed through textName and textEffect for the code that fills the
// list.
engine::GameObject* waveBonusRow() {
    engine::GameObject* go = engine::GameObject::createUi("ILvWaveBonusHistory");
    go->rectTransform()->setSizeDelta(kRowSize);
    addFlatImage(go, {0.22f, 0.26f, 0.36f, 1})->setRaycastTarget(false);
    go->addComponent<engine::LayoutElement>()->setPreferredHeight(kRowSize.y);
    auto* row = go->addComponent<ILvWaveBonusHistory>();
    engine::GameObject* name = label("Name", go->transform(), "", {0, 26}, 34);
    name->rectTransform()->setSizeDelta({kRowSize.x - 30, 50});
    row->textName = name->getComponent<engine::Text>();
    engine::GameObject* effect = label("Effect", go->transform(), "", {0, -26}, 26);
    effect->rectTransform()->setSizeDelta({kRowSize.x - 30, 50});
    row->textEffect = effect->getComponent<engine::Text>();
    return go;
}

void buildWaveBonusHistory(engine::Transform* hud) {
    engine::GameObject* go = engine::GameObject::createUi("MetaWaveBonus", hud);
    go->rectTransform()->stretchToParent();
    // The object stays inactive while its component's references are filled in, so the component
    // is not live with half of them unset. It is activated once everything under the panel exists.
    go->setActive(false);
    auto* history = go->addComponent<MetaWaveBonus>();
    engine::GameObject* panelObject = uiChild("PanelHistory", go->transform(), kPanelSize, kPanelPosition);
    addFlatImage(panelObject, kWindowColor);
    history->panelHistory = panelObject->addComponent<engine::CanvasGroup>();
    history->panelHistory->setAlpha(0);
    label("Title", panelObject->transform(), text("waveBonus.title"), {0, kPanelSize.y / 2 - 60}, 48);
    // The list is 860 - 300 = 560 units high around y = 10, which leaves the space above it to the
    // title and the space below it to the close button. Four rows take 4 * 120 + 3 * 12 = 516
    // units.
    engine::GameObject* rows = uiChild("LayoutItemHistory", panelObject->transform(), {kRowSize.x, kPanelSize.y - 300}, {0, 10});
    auto* column = rows->addComponent<engine::VerticalLayoutGroup>();
    column->setSpacing(12);
    // Rows keep the height set in waveBonusRow instead of being stretched to share the column.
    column->setChildControlHeight(false);
    column->setChildForceExpandHeight(false);
    column->setChildAlignment(engine::TextAnchor::UpperCenter);
    history->layoutItemHistory = rows->transform();
    // The row is looked up by path, so registerRunStatusTemplates has to run before this function.
    history->prefabItemHistory = ComponentTemplate<ILvWaveBonusHistory>(engine::Resources::load<engine::Template>(kWaveBonusRow));
    history->markerNoHistory = label("MarkerNoHistory", panelObject->transform(), text("waveBonus.none"), {0, 0}, 36);
    engine::Ref<MetaWaveBonus> self(history);
    textButton("ButtonClose", panelObject->transform(), text("waveBonus.close"), {0, -kPanelSize.y / 2 + 75}, {300, 100}, kDeclineColor)
        ->onClick.addListener([self] {
            if (MetaWaveBonus* h = self.get()) h->hidePanelHistory();
        });
    // The panel is switched off before its parent is switched on, so activating the history object
    // does not show the list.
    panelObject->setActive(false);
    go->setActive(true);
    // The opening button is a child of the hud, not of the history object, so it stays on screen
    // while the panel is off.
    textButton("ButtonWaveBonus", hud, text("waveBonus.button"), {-370, -500}, {220, 80}, kNeutralColor)
        ->onClick.addListener([self] {
            if (MetaWaveBonus* h = self.get()) h->onClickButtonWaveBonus();
        });
    // The panel draws over the button that opens it.
    go->transform()->setAsLastSibling();
}

void buildCoinEffect(MetaShowVfxReward& rewards, engine::Transform* hud) {
    engine::GameObject* go = uiChild("VfxCoin", hud, {300, 100}, {0, 0});
    auto* effect = go->addComponent<VfxCoin>();
    engine::GameObject* rising = uiChild("Move", go->transform(), {300, 100}, {0, 0});
    effect->move = rising->transform();
    // Both motions drive the same transform, so the value label follows the two together while the
    // root keeps its place.
    effect->jump = rising->transform();
    effect->textCoinValue = label("TextCoinValue", rising->transform(), "", {0, 0}, 56)->getComponent<engine::Text>();
    go->setActive(false);
    rewards.vfxCoin = effect;
}

// Builds a pool of small popups, each a picture with an amount beside it. The caller keeps the
// returned pooler and has to fill in the amount text when it uses a popup, because the template
// leaves it empty.
ObjectPooler* amountPool(engine::Transform* parent, const std::string& name, const std::string& picture) {
    engine::GameObject* go = uiChild(name, parent, {10, 10}, {0, 0});
    // Inactive until the template and the initial size are set, so the pooler is never active
    // without a way to create its objects.
    go->setActive(false);
    auto* pooler = go->addComponent<ObjectPoolerInactive>();
    // The picture path is captured by value because the template can be called long after this
    // function's reference parameters are gone.
    pooler->objectTemplate = [picture] {
        engine::GameObject* popup = engine::GameObject::createUi("Amount");
        popup->rectTransform()->setSizeDelta({300, 90});
        pictureBox("Icon", popup->transform(), {70, 70}, {-100, 0}, picture);
        engine::GameObject* amount = label("Text", popup->transform(), "", {40, 0}, 52);
        amount->rectTransform()->setSizeDelta({200, 90});
        auto* fx = popup->addComponent<FxAutoReturn>();
        fx->lifetime = kAmountSeconds;
        fx->startScale = 1;
        fx->endScale = 1.2f;
        return popup;
    };
    pooler->initSize = 1;
    go->setActive(true);
    return pooler;
}

void buildWheelWinnings(engine::GameObject* run, engine::Transform* hud) {
    auto* currency = run->addComponent<MetaVfxIngameCurrency>();
    currency->poolerFxCoin = amountPool(hud, "PoolerFxCoin", "icons/currencies/Gold");
    currency->poolerFxDiamond = amountPool(hud, "PoolerFxDiamond", "icons/currencies/Diamond");
}

}  // namespace

void registerRunStatusTemplates() { engine::Templates::add(kWaveBonusRow, waveBonusRow); }

// Needs a hud that already holds the menu button, because that button is searched for here and not
// created.
void buildRunStatus(engine::GameObject* run, engine::Transform* hud, MetaShowVfxReward& rewards) {
    registerRunStatusTemplates();
    engine::GameObject* wave = label("UiStageWave", hud, "", {-380, 738}, 32);
    wave->rectTransform()->setSizeDelta({260, 44});
    wave->addComponent<UiStageWave>()->textWave = wave->getComponent<engine::Text>();
    buildCoinEffect(rewards, hud);
    buildWheelWinnings(run, hud);
    buildWaveBonusHistory(hud);
    // Added after the history object moved itself to the end of the hud, so this button comes
    // later in the draw order than the panel.
    engine::Button* pause = textButton("ButtonPause", hud, text("gamePaused.button"), {-115, 880}, {170, 88}, kNeutralColor);
    engine::Ref<UiIngamePause> pauser(pause->gameObject()->addComponent<UiIngamePause>());
    pause->onClick.addListener([pauser] {
        if (UiIngamePause* p = pauser.get()) p->onClick();
    });
    auto* win = run->addComponent<MetaWinEffect>();
    // Without an object named Board the effect's field is left as it was. The board therefore has
    // to be created before this call for the effect to get it.
    if (engine::GameObject* board = engine::GameObject::find("Board")) win->backgroudGame = board;
    for (engine::Transform* child : hud->children())
        if (child->gameObject()->name() == "ButtonMenu") win->menu = child->gameObject();
}

}  // namespace game::scenekit
