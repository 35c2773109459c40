// Coin flights and wheel winnings: coins count when the flight starts and the caller hears once when the
// icons land; the wheel's pop-up shows the amount and its icons leave a moment of run clock later; the
// history panel, the end-of-run hooks and the mirror line keep their timings and shapes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/resources/TextTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "src/battle/hud/UiInGameDiamond.h"
#include "src/battle/hud/UiIngameCoin.h"
#include "src/battle/presentation/FxAutoReturn.h"
#include "src/battle/presentation/MetaVfxIngameCurrency.h"
#include "src/battle/presentation/MetaWaveBonus.h"
#include "src/battle/presentation/MetaWinEffect.h"
#include "src/battle/presentation/MirrorLine.h"
#include "src/battle/presentation/VfxCoin.h"
#include "src/core/events/EventManager.h"
#include "src/core/registries/ObjectPoolerInactive.h"
#include "src/data/format/NumberFormat.h"
#include "src/ui/widgets/ItemCurveTransition.h"
#include "tests/board/BoardFixture.h"

namespace game {
namespace {

// Makes one icon as a chain of Icon, Jump and Picture. reset() is called last, when both child
// levels are in place.
engine::GameObject* flyingIcon() {
    engine::GameObject* icon = engine::GameObject::createUi("Icon");
    engine::GameObject* jump = engine::GameObject::createUi("Jump", icon->transform());
    engine::GameObject::createUi("Picture", jump->transform());
    icon->addComponent<ItemCurveTransition>()->reset();
    return icon;
}

// Builds a counter with its own text, landing point and icon pool. The object is off until all
// three are set, because an enabled counter soon writes to its text and a flight needs the other
// two.
template <class Counter>
Counter* counter(const std::string& name) {
    engine::GameObject* go = engine::GameObject::createUi(name);
    go->setActive(false);
    auto* c = go->addComponent<Counter>();
    c->textValue = engine::GameObject::createUi("Text", go->transform())->addComponent<engine::Text>();
    c->iconPoint = engine::GameObject::createUi("Point", go->transform())->transform();
    auto* pool = engine::GameObject::createUi("Pool", go->transform())->addComponent<ObjectPooler>();
    pool->objectTemplate = flyingIcon;
    c->poolerIct = pool;
    go->setActive(true);
    return c;
}

// Makes a pool of amount pop-ups. The text sits on a child of the pop-up, which is why tests look
// for it with getComponentInChildren.
ObjectPoolerInactive* amountPool(const std::string& name) {
    engine::GameObject* go = engine::GameObject::createUi(name);
    go->setActive(false);
    auto* pooler = go->addComponent<ObjectPoolerInactive>();
    pooler->objectTemplate = [] {
        engine::GameObject* popup = engine::GameObject::createUi("Amount");
        popup->addComponent<FxAutoReturn>()->lifetime = 1;
        engine::GameObject::createUi("Text", popup->transform())->addComponent<engine::Text>();
        return popup;
    };
    pooler->initSize = 1;
    go->setActive(true);
    return pooler;
}

// Fixture with one counter of each currency already running. The wait at the end of SetUp lets
// both make their first write before a test changes a balance.
class RewardFlights : public testing::BoardFixture {
protected:
    void SetUp() override {
        engine::Texts::load(engine::Texts::defaultFile());
        startAndSettle(false);
        coins = counter<UiIngameCoin>("Coins");
        diamonds = counter<UiInGameDiamond>("Diamonds");
        stepSeconds(0.2);
    }
    VfxCoin* coinEffect() {
        engine::GameObject* go = engine::GameObject::createUi("VfxCoin");
        auto* effect = go->addComponent<VfxCoin>();
        engine::GameObject* rising = engine::GameObject::createUi("Move", go->transform());
        // Moving, jumping and the label all share one transform, so a test can follow the label's
        // height through `move`.
        effect->move = rising->transform();
        effect->jump = rising->transform();
        effect->textCoinValue = rising->addComponent<engine::Text>();
        // Left switched off, so finding it active later proves that showing the reward turned it
        // on. A test that calls showVfx itself must activate it first.
        go->setActive(false);
        return effect;
    }
    UiIngameCoin* coins = nullptr;
    UiInGameDiamond* diamonds = nullptr;
};

TEST_F(RewardFlights, ACoinRewardCountsAtOnceCallsBackOnceOnLandingAndItsLabelRisesThenGoes) {
    VfxCoin* effect = coinEffect();
    MetaShowVfxReward::instance()->vfxCoin = effect;
    const int before = player->currencyCoinInt();
    int landed = 0;
    MetaShowVfxReward::instance()->showReward(TypeReward::Coin, 100, {0, 0, 0}, {}, [&] { ++landed; });
    const int credited = player->currencyCoinInt() - before;
    EXPECT_GT(credited, 0) << "counted as the flight starts";
    // The label keeps the amount asked for, 100, even though the sum credited to the player is
    // only checked to be above zero.
    EXPECT_EQ(effect->amount(), 100);
    EXPECT_NE(effect->textCoinValue->text().find("100"), std::string::npos) << effect->textCoinValue->text();
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    EXPECT_EQ(landed, 0);
    stepSeconds(0.6);
    const float midway = effect->move->localPosition().y;
    EXPECT_GT(midway, 0);
    // After 0.6 s the label must be strictly between its start and kRiseHeight; at either end, the
    // pause check below would hold even for a rise that ignored the pause.
    EXPECT_LT(midway, VfxCoin::kRiseHeight);
    run->pause();
    stepSeconds(1);
    EXPECT_FLOAT_EQ(effect->move->localPosition().y, midway) << "the rise holds with the run";
    run->resume();
    stepSeconds(3);
    EXPECT_EQ(landed, 1);
    // Once the flight is over the effect switches itself off, and the balance is still the one
    // reached at the start.
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    EXPECT_EQ(player->currencyCoinInt(), before + credited) << "credited once";
    EXPECT_EQ(coins->textValue->text(), std::to_string(player->currencyCoinInt()));
}

TEST_F(RewardFlights, ACoinFlightWithoutACounterStillCallsBack) {
    engine::Object::destroy(coins->gameObject());
    // The step lets the counter's destruction take effect before the effect looks for a place to
    // fly to.
    step();
    VfxCoin* effect = coinEffect();
    int landed = 0;
    effect->gameObject()->setActive(true);
    effect->setData(5);
    effect->showVfx({0, 0, 0}, {}, [&] { ++landed; });
    // Checked with no step in between: with no counter to fly to, the callback runs inside
    // showVfx. Code waiting for the landing is therefore not left hanging.
    EXPECT_EQ(landed, 1);
}

TEST_F(RewardFlights, WheelWinningsShowTheirAmountThenFlyAMomentLaterCreditingOnlyWhenAsked) {
    engine::GameObject* go = engine::GameObject::create("MetaVfxIngameCurrency");
    go->setActive(false);
    auto* currency = go->addComponent<MetaVfxIngameCurrency>();
    currency->poolerFxCoin = amountPool("CoinPool");
    currency->poolerFxDiamond = amountPool("DiamondPool");
    go->setActive(true);
    struct Case {
        bool diamond;
        bool credit;
    } const cases[] = {{false, true}, {true, true}, {false, false}, {true, false}};
    for (const Case& c : cases) {
        const int coinsBefore = player->currencyCoinInt();
        const int diamondsBefore = player->currencyDiamondInt();
        // The callback holds a reference to this loop variable, so each flight has to land within
        // its own round. The four seconds further down leave room for that.
        int landed = 0;
        auto action = [&landed] { ++landed; };
        const engine::Vector3 at{1, 2, 0};
        if (c.diamond) c.credit ? currency->updateDiamondUi(at, 7, action, "+") : currency->showFxDiamond(at, 7, action, "+");
        else c.credit ? currency->updateCoinUi(at, 40, action, "+") : currency->showFxCoin(at, 40, action, "+");
        // Taken before any step, so a credit must be made by the call itself. These gains are
        // compared again after the landing.
        const int coinGain = player->currencyCoinInt() - coinsBefore;
        const int diamondGain = player->currencyDiamondInt() - diamondsBefore;
        EXPECT_EQ(coinGain > 0, c.credit && !c.diamond) << c.diamond << c.credit;
        // Diamonds must rise by exactly 7 or not at all, while coins above are only checked for a
        // gain because the credited sum may differ from 40.
        EXPECT_EQ(diamondGain, c.credit && c.diamond ? 7 : 0) << c.diamond << c.credit;
        ObjectPooler* pool = c.diamond ? currency->poolerFxDiamond.get() : currency->poolerFxCoin.get();
        // The pool does not say which copy it handed out, so the pop-up is found as the one that
        // is active.
        engine::GameObject* popup = nullptr;
        for (engine::GameObject* copy : pool->pooled())
            if (copy->activeSelf()) popup = copy;
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getComponentInChildren<engine::Text>()->text(),
                  display::NumberFormat::formatNumber(c.diamond ? 7 : 40, "+", engine::Texts::get("number.defaultAffix")));
        // Paused before the first step, so the short delay before the icons leave cannot run down.
        // A callback during this second would mean the delay ignores the run clock.
        run->pause();
        stepSeconds(1);
        EXPECT_EQ(landed, 0) << "the icons wait for the run clock";
        run->resume();
        stepSeconds(4);
        EXPECT_EQ(landed, 1) << c.diamond << c.credit;
        EXPECT_EQ(player->currencyCoinInt() - coinsBefore, coinGain) << "nothing more on landing";
        EXPECT_EQ(player->currencyDiamondInt() - diamondsBefore, diamondGain);
    }
}

// Fixture for the bonus history. The component's object is on so that it hears events, while the
// panel under it starts switched off and transparent.
class WaveBonusHistory : public testing::BoardFixture {
protected:
    void SetUp() override {
        engine::Texts::load(engine::Texts::defaultFile());
        startAndSettle(false);
        // Registers the row template in memory under a test path. This has to come before the
        // Resources load of the same path below.
        engine::Templates::add("tests/wave-bonus-row", [] {
            engine::GameObject* go = engine::GameObject::createUi("Row");
            auto* row = go->addComponent<ILvWaveBonusHistory>();
            row->textName = engine::GameObject::createUi("Name", go->transform())->addComponent<engine::Text>();
            row->textEffect = engine::GameObject::createUi("Effect", go->transform())->addComponent<engine::Text>();
            return go;
        });
        engine::GameObject* go = engine::GameObject::createUi("MetaWaveBonus");
        go->setActive(false);
        history = go->addComponent<MetaWaveBonus>();
        engine::GameObject* panel = engine::GameObject::createUi("Panel", go->transform());
        history->panelHistory = panel->addComponent<engine::CanvasGroup>();
        history->panelHistory->setAlpha(0);  // faded out at rest, as it is left after closing
        history->layoutItemHistory = engine::GameObject::createUi("Rows", panel->transform())->transform();
        history->prefabItemHistory =
            ComponentTemplate<ILvWaveBonusHistory>(engine::Resources::load<engine::Template>("tests/wave-bonus-row"));
        history->markerNoHistory = engine::GameObject::createUi("NoHistory", panel->transform());
        panel->setActive(false);
        go->setActive(true);
    }
    engine::GameObject* panel() { return history->panelHistory->gameObject(); }
    MetaWaveBonus* history = nullptr;
};

TEST_F(WaveBonusHistory, ThePanelOpensAndClosesFasterAtAHigherGameSpeed) {
    // At speed 2 opening and closing take half of kPanelSeconds each. The second round starts from
    // the panel as the first one left it, so closing must restore it fully.
    for (float speed : {1.0f, 2.0f}) {
        GameHelper::setTimeScale(speed);
        const double open = MetaWaveBonus::kPanelSeconds / speed;
        history->onClickButtonWaveBonus();
        EXPECT_TRUE(panel()->activeSelf());
        // Read before any step: the panel is switched on at its closed scale and grows from there.
        EXPECT_FLOAT_EQ(panel()->transform()->localScale().x, MetaWaveBonus::kClosedScale);
        stepSeconds(open * 0.5);
        EXPECT_LT(history->panelHistory->alpha(), 1) << speed;
        // The second half plus 0.02 s, so that rounding to whole steps cannot leave the animation
        // just short of its end.
        stepSeconds(open * 0.5 + 0.02);
        EXPECT_FLOAT_EQ(history->panelHistory->alpha(), 1) << speed;
        EXPECT_FLOAT_EQ(panel()->transform()->localScale().x, 1) << speed;
        history->hidePanelHistory();
        stepSeconds(open * 0.5);
        // The panel has to stay active while it fades and is switched off only at the end, or the
        // closing could not be seen.
        EXPECT_TRUE(panel()->activeSelf()) << "still closing";
        stepSeconds(open * 0.5 + 0.02);
        EXPECT_FALSE(panel()->activeSelf()) << speed;
        EXPECT_FLOAT_EQ(history->panelHistory->alpha(), 0);
    }
    // Dividing by a speed of 0 would give no usable duration, so panelSeconds falls back to the
    // full kPanelSeconds.
    GameHelper::setTimeScale(0);
    EXPECT_FLOAT_EQ(MetaWaveBonus::panelSeconds(), MetaWaveBonus::kPanelSeconds) << "a stopped game opens it at the normal pace";
    // The time scale is set through a static call and does not belong to this fixture, so it is
    // put back for whatever runs next.
    GameHelper::setTimeScale(1);
}

TEST_F(WaveBonusHistory, EachAddedBonusAppendsItsRowAndTheFirstHidesTheEmptyMarker) {
    const auto& bonuses = PersistenceAsset::instance().listWaveBonus;
    // The test uses the first two bonuses by index, so it stops here if the list is shorter.
    ASSERT_GE(bonuses.size(), 2u);
    EXPECT_TRUE(history->markerNoHistory->activeSelf());
    // An event without a bonus must be ignored: it adds no row and leaves the marker for an empty
    // history showing.
    OnBonusAssetAddedEvent::trigger(nullptr);
    EXPECT_TRUE(history->markerNoHistory->activeSelf()) << "no bonus, no row";
    OnBonusAssetAddedEvent::trigger(&bonuses[0]);
    EXPECT_FALSE(history->markerNoHistory->activeSelf());
    OnBonusAssetAddedEvent::trigger(&bonuses[1]);
    engine::Transform* rows = history->layoutItemHistory.get();
    ASSERT_EQ(rows->childCount(), 2);
    // Rows stand in the order the bonuses arrived, and each name is the text looked up from the
    // bonus's displayName, not the key itself.
    EXPECT_EQ(rows->getChild(0)->gameObject()->getComponent<ILvWaveBonusHistory>()->textName->text(), engine::Texts::get(bonuses[0].displayName));
    EXPECT_EQ(rows->getChild(1)->gameObject()->getComponent<ILvWaveBonusHistory>()->textName->text(), engine::Texts::get(bonuses[1].displayName));
    EXPECT_FALSE(history->markerNoHistory->activeSelf());
    history->gameObject()->setActive(false);
    OnBonusAssetAddedEvent::trigger(&bonuses[0]);
    // A third row would appear if the component stayed subscribed after being disabled.
    EXPECT_EQ(rows->childCount(), 2) << "a disabled history hears nothing";
}

class EndOfRun : public testing::BoardFixture {
protected:
    void SetUp() override { startAndSettle(false); }
};

TEST_F(EndOfRun, TheMenuStaysAfterALossAndGoesAfterAWinAndTheRunsWindowsClose) {
    engine::GameObject* go = engine::GameObject::create("MetaWinEffect");
    go->setActive(false);
    auto* win = go->addComponent<MetaWinEffect>();
    win->menu = engine::GameObject::createUi("Menu");
    win->backgroudGame = engine::GameObject::create("Background");
    go->setActive(true);
    // tubeFullEffectPooler is not set yet, so showEffect returns null and callers must allow for
    // it.
    EXPECT_EQ(win->showEffect({1, 1, 0}), nullptr) << "no pool, no effect";
    struct Case {
        GameResult result;
        bool menuShown;
    } const cases[] = {{GameResult::Lose, true}, {GameResult::Win, false}, {GameResult::None, true}, {GameResult::Win, false}};
    for (const Case& c : cases) {
        int opened = 0;
        // Something must be waiting in each round, or the check for an empty queue would pass
        // without any clearing. The factory returns null, so no real window is needed.
        queue->addPopupToQueue([&opened]() -> Popup* {
            ++opened;
            return nullptr;
        }, false);
        win->showEffectPopupWin(c.result);
        EXPECT_EQ(win->menu->activeSelf(), c.menuShown) << static_cast<int>(c.result);
        EXPECT_EQ(queue->queuedCount(), 0) << "the queue is cleared";
    }
    stepSeconds(1.1);
    // The background reaches its scale over time, hence the wait of 1.1 s before it is checked.
    EXPECT_NEAR(win->backgroudGame->transform()->localScale().x, MetaWinEffect::kBackgroundScale, 1e-4);
    // Any inactive pool will do here; the test only needs showEffect to return an active copy at
    // the given position.
    win->tubeFullEffectPooler = amountPool("Tube");
    engine::GameObject* effect = win->showEffect({1, 1, 0});
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_FLOAT_EQ(effect->transform()->position().x, 1);
}

// Fixture with a line that reaches 0.5 past each end. The offset and the renderer are set while
// the object is off.
class Mirror : public testing::BoardFixture {
protected:
    void SetUp() override {
        startAndSettle(false);
        engine::GameObject* go = engine::GameObject::create("MirrorLine");
        go->setActive(false);
        mirror = go->addComponent<MirrorLine>();
        mirror->line = go->addComponent<engine::LineRenderer>();
        mirror->offset = 0.5f;
        go->setActive(true);
    }
    MirrorLine* mirror = nullptr;
};

TEST_F(Mirror, TheLineReachesPastBothEndsAndRepeatsItsTexturePerLengthScale) {
    struct Case {
        engine::Vector3 start, end, first, second;
        float scaleX;
    } const cases[] = {
        {{0, 0, 0}, {3, 4, 0}, {-0.3f, -0.4f, 0}, {3.3f, 4.4f, 0}, 6.0f / 3},
        {{0, 0, 0}, {0, 3, 4}, {0, -0.3f, 0}, {0, 3.3f, 0}, 3.6f / 3},
        {{1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, 0},
        {{2, 0, 0}, {-1, 0, 0}, {2.5f, 0, 0}, {-1.5f, 0, 0}, 4.0f / 3},
    };
    for (const Case& c : cases) {
        // Stands for a line that has already scrolled; show() must set this back to 0, or a new
        // line would begin partway through the texture.
        mirror->line->material()->setMainTextureOffset({5, 0});
        mirror->show(c.start, c.end);
        ASSERT_EQ(mirror->line->positionCount(), 2);
        const engine::Vector3 p0 = mirror->line->getPosition(0), p1 = mirror->line->getPosition(1);
        EXPECT_NEAR(p0.x, c.first.x, 1e-5);
        EXPECT_NEAR(p0.y, c.first.y, 1e-5);
        EXPECT_EQ(p0.z, 0);
        EXPECT_NEAR(p1.x, c.second.x, 1e-5);
        EXPECT_NEAR(p1.y, c.second.y, 1e-5);
        EXPECT_EQ(p1.z, 0);
        EXPECT_NEAR(mirror->line->material()->mainTextureScale().x, c.scaleX, 1e-5);
        EXPECT_FLOAT_EQ(mirror->line->material()->mainTextureScale().y, 1);
        EXPECT_NEAR(mirror->line->material()->mainTextureOffset().x, 0, 1e-6) << "the scroll starts over";
    }
}

TEST_F(Mirror, AZeroLengthScaleStretchesTheTextureOnce) {
    mirror->textureLengthScale = 0;
    mirror->show({0, 0, 0}, {4, 0, 0});
    // A length scale of 0 cannot be divided by, so the texture is laid once over the whole line
    // whatever its length.
    EXPECT_FLOAT_EQ(mirror->line->material()->mainTextureScale().x, 1);
}

TEST_F(Mirror, TheTextureScrollsLeftOnFrameTimeWhateverThePauseAndTheGameSpeed) {
    mirror->show({0, 0, 0}, {1, 0, 0});
    stepSeconds(0.5);
    const float moved = mirror->line->material()->mainTextureOffset().x;
    // Half a second moves the offset by half the scroll speed, and the negative sign is what makes
    // it run left.
    EXPECT_NEAR(moved, -0.5f * mirror->textureScrollSpeed, 0.2f);
    run->pause();
    stepSeconds(0.5);
    run->resume();
    GameHelper::setTimeScale(2);
    stepSeconds(0.5);
    GameHelper::setTimeScale(1);
    EXPECT_NEAR(mirror->line->material()->mainTextureOffset().x, 3 * moved, 1e-2f) << "the same pace all along";
}

}  // namespace
}  // namespace game
