/*
 * Checks a heal row's price, its buy button and its amount label against the data handed to
 * setData. The fixture builds the row as a small UI tree, and each test calls setData again on
 * that same row, so every call must fully replace what the one before it showed. The price must
 * grow with the round, and the button works only while the coins exceed it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Text.h"
#include "src/battle/units/ILvHealth.h"

namespace {

using game::ILvHealth;

class ILvHealthTest : public engine::testing::EngineFixture {
protected:
    ILvHealth* row = nullptr;
    engine::Text* label = nullptr;
    engine::Text* price = nullptr;

    void SetUp() override {
        engine::Texts::load(engine::Texts::defaultFile());
        auto* go = engine::GameObject::createUi("HealRow");
        row = go->addComponent<ILvHealth>();
        label = engine::GameObject::createUi("Amount", go->transform())->addComponent<engine::Text>();
        auto* button = engine::GameObject::createUi("Buy", go->transform());
        row->buttonText = button->addComponent<game::ButtonText>();
        // The row gets no pointer to this text; it sits under the button, and setData must reach
        // it from there.
        price = engine::GameObject::createUi("Price", button->transform())->addComponent<engine::Text>();
        row->textHP = label;
    }
};

TEST_F(ILvHealthTest, PriceByRoundAndWhetherItCanBeBought) {
    struct Case {
        float percent;
        int round;
        int coins;
        int coin;
        bool buyable;
    };
    // The prices fit percent * 1000 * (round + 1): 0.5 in round 3 gives 500 * 4 = 2000.
    const Case cases[] = {
        {0.5f, 0, 10000, 500, true},
        {0.5f, 3, 10000, 2000, true},
        {0.5f, 3, 2001, 2000, true},
        {0.5f, 3, 2000, 2000, false},  // the exact price is not enough
        {0.5f, 3, 1999, 2000, false},
        {0.3f, 0, 0, 300, false},
    };
    for (const Case& c : cases) {
        row->setData(c.percent, c.round, c.coins);
        EXPECT_EQ(row->coin(), c.coin) << c.percent << " " << c.round;
        EXPECT_EQ(row->buttonText->interactable(), c.buyable) << c.coins;
        EXPECT_EQ(price->text(), std::to_string(c.coin));
        EXPECT_FLOAT_EQ(row->percent(), c.percent);
    }
}

TEST_F(ILvHealthTest, SmallAndLargeHealsUseTheirOwnFormats) {
    row->setData(0.2f, 0, 0);
    // Kept as a copy, because the next setData writes to the same label.
    const std::string small = label->text();
    row->setData(0.21f, 0, 0);
    const std::string large = label->text();
    EXPECT_NE(small.find("20"), std::string::npos) << small;
    EXPECT_NE(large.find("21"), std::string::npos) << large;
    // Both numbers start with 2, so a differing first character comes from the format and not from
    // the value.
    EXPECT_NE(small.substr(0, 1), large.substr(0, 1));
}

}  // namespace
