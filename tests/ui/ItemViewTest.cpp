// Item views and the price button: amounts, the growing description, and the price with its currency icon.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/resources/Template.h"
#include "engine/testing/EngineFixture.h"
#include "src/shop/rows/ButtonPrice.h"
#include "src/ui/widgets/ItemResource.h"
#include "tests/engine/ui/UiTestKit.h"

namespace {
using namespace game;
using engine::GameObject;

class ItemViewTest : public engine::testing::EngineFixture {
protected:
    // Builds the smallest item the view needs: an amount label, a canvas group and a description
    // that starts hidden. Each part is wired by hand because no template is used here.
    ItemResource* item(GameObject* parent) {
        GameObject* go = GameObject::createUi("Item", parent->transform());
        auto* r = go->addComponent<ItemResource>();
        r->textAmount = GameObject::createUi("Amount", go->transform())->addComponent<engine::Text>();
        // The marker text shows whether a later call wrote the label or left it alone.
        r->textAmount->setText("scene");
        r->canvasGroup = go->addComponent<engine::CanvasGroup>();
        GameObject* description = GameObject::createUi("Description", go->transform());
        r->groupDescription = description->addComponent<ItemText>();
        description->setActive(false);
        return r;
    }
};

TEST_F(ItemViewTest, AmountsFromTwoUpAreWritten) {
    GameObject* canvas = uikit::canvas();
    ItemResource* r = item(canvas);
    // An amount of 1 must leave the marker in place, while 2 is written with its prefix as "x2".
    r->setAmount(1, "x");
    EXPECT_EQ(r->textAmount->text(), "scene");
    r->setAmount(2, "x");
    EXPECT_EQ(r->textAmount->text(), "x2");
    // The data path writes the bare number with a thousands separator, so 1500 becomes "1,500"
    // with no "x".
    r->setData(PackageItem(RewardType::Gold, 1500, 0));
    EXPECT_EQ(r->textAmount->text(), "1,500");
    r->hideTextAmount();
    EXPECT_FALSE(r->textAmount->gameObject()->activeSelf());
    r->setInteractable(false);
    EXPECT_FALSE(r->interactable());
}

TEST_F(ItemViewTest, ATapGrowsTheDescriptionFromNothing) {
    GameObject* canvas = uikit::canvas();
    GameObject* row = GameObject::createUi("Row", canvas->transform());
    // The half-size parent makes the compensation visible: the description ends at local scale 2,
    // and 0.5 * 2 gives a net size of 1.
    row->transform()->setLocalScale({0.5f, 0.5f, 0.5f});
    ItemResource* r = item(row);
    r->alwaysAlignCenter = false;
    r->onClick();
    engine::Transform* description = r->groupDescription->gameObject()->transform();
    EXPECT_TRUE(r->groupDescription->activeSelf());
    EXPECT_FLOAT_EQ(description->localScale().x, 0);
    // This stops partway through the growth, so the next tap interrupts a running animation rather
    // than a finished one.
    stepSeconds(0.1);
    r->onClick();  // restarts from nothing
    EXPECT_FLOAT_EQ(description->localScale().x, 0);
    // The restarted growth has to finish within 0.35 s, counted from the second tap.
    stepSeconds(0.35);
    EXPECT_FLOAT_EQ(description->localScale().x, 2);
    // The description is still active from the earlier taps, so it is hidden by hand first;
    // otherwise the final check could not tell whether this tap showed it.
    r->willShowDescription = false;
    r->groupDescription->setActive(false);
    r->onClick();
    EXPECT_FALSE(r->groupDescription->activeSelf());
}

TEST_F(ItemViewTest, APriceGoesToItsLabelWithOneQuietIcon) {
    // The button gets its currency icon from this template. The icon needs its own label and
    // canvas group, because the checks below read both the hidden amount and the interactable
    // state.
    engine::Templates::add("templates/reward-items/Diamond", [] {
        GameObject* go = GameObject::createUi("DiamondIcon");
        auto* r = go->addComponent<ItemResource>();
        r->textAmount = GameObject::createUi("Amount", go->transform())->addComponent<engine::Text>();
        r->canvasGroup = go->addComponent<engine::CanvasGroup>();
        return go;
    });
    GameObject* canvas = uikit::canvas();
    GameObject* go = GameObject::createUi("Buy", canvas->transform());
    auto* button = go->addComponent<ButtonPrice>();
    button->m_Text = GameObject::createUi("Title", go->transform())->addComponent<engine::Text>();
    // This label is not assigned to any field of the button, yet a price with secondary order must
    // reach it.
    auto* second = GameObject::createUi("Price", go->transform())->addComponent<engine::Text>();
    button->iconCurrencyContainer = GameObject::createUi("Icons", go->transform())->transform();
    button->textOrder = TextOrder::Secondary;
    button->setupPrice(PackagePricing(CurrencyType::Diamond, 300, ""));
    EXPECT_EQ(second->text(), "300");
    ASSERT_EQ(button->iconCurrencyContainer->childCount(), 1);
    auto* icon = button->iconCurrencyContainer->getChild(0)->gameObject()->getComponent<ItemResource>();
    EXPECT_FALSE(icon->interactable());
    EXPECT_FALSE(icon->textAmount->gameObject()->activeSelf());
    button->textOrder = TextOrder::Primary;
    // With primary order the same button writes to its main label instead. The container's child
    // count goes from one to two, with no frame stepped between the two prices.
    button->setupPrice(PackagePricing(CurrencyType::Free, 1200, ""));
    EXPECT_EQ(button->uiText()->text(), "1,200");
    EXPECT_EQ(button->iconCurrencyContainer->childCount(), 2);
}

}  // namespace
