/*
 * Builds one selectable magic card by hand and drives it through its life: closed, opened,
 * clicked, then either chosen or passed over. The set-up nests the objects that the animations
 * move and fills in the item's references before giving it data. The tests then start an
 * animation, step past its end and check both the callback and the final state of the objects.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"
#include "src/battle/hud/ILvSelectMagicCard.h"
#include "src/data/design/PersistenceAsset.h"

namespace game {
namespace {

class SelectMagicCardTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        engine::GameObject* root = engine::GameObject::create("Item");
        item = root->addComponent<ILvSelectMagicCard>();
        engine::GameObject* moveGo = engine::GameObject::create("Move", root->transform());
        engine::GameObject* jumpGo = engine::GameObject::create("Jump", moveGo->transform());
        engine::GameObject* cardGo = engine::GameObject::create("Card", jumpGo->transform());
        auto* card = cardGo->addComponent<ILvMagicCard>();
        engine::GameObject* face = engine::GameObject::create("Face", cardGo->transform());
        auto* node = face->addComponent<ItemNode>();
        node->itemPositive = face;
        card->nodeOpen = node;
        item->magicCardItem = card;
        item->move = moveGo;
        item->jump = jumpGo;
        item->buttonSelect = engine::GameObject::create("Select", root->transform());
        // The data is set last, once the references are in place. It needs at least one magic card
        // in the design data, and the callback counts the clicks that get through.
        item->setData(MagicCardBuffEntry(&PersistenceAsset::instance().listMagicCard[0], 3), [this] { ++selected; });
    }
    ILvSelectMagicCard* item = nullptr;
    int selected = 0;
};

TEST_F(SelectMagicCardTest, TheButtonReactsOnceAndOnlyAfterTheCardHasOpened) {
    EXPECT_FALSE(item->magicCardItem->nodeOpen->isPositive());
    EXPECT_EQ(item->buttonSelect->transform()->localScale().x, 0);
    // This click comes while the card is still closed, so it must be dropped and not kept for
    // later.
    item->onClickButtonSelect();
    EXPECT_EQ(selected, 0);
    bool opened = false;
    item->openMagicCardItem([&] { opened = true; });
    stepSeconds(0.6);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(item->canSelect());
    EXPECT_FLOAT_EQ(item->buttonSelect->transform()->localScale().x, 1);
    // Only the first of the two clicks may reach the callback; a quick double click must not
    // choose twice.
    item->onClickButtonSelect();
    item->onClickButtonSelect();
    EXPECT_EQ(selected, 1);
}

TEST_F(SelectMagicCardTest, AChosenCardFliesAndHidesAndTheOthersShrink) {
    bool landed = false;
    item->onSelected({3, 4, 0}, [&] { landed = true; }, 0.2f);
    stepSeconds(0.7);
    EXPECT_TRUE(landed);
    // It is the inner move object that flies and is hidden, not the item itself.
    EXPECT_FALSE(item->move->activeSelf());
    EXPECT_NEAR(item->move->transform()->position().x, 3, 1e-3f);

    bool gone = false;
    // Puts the item back after the flight so that the same one can play the other ending.
    item->resetView();
    item->onNotSelected([&] { gone = true; }, 0.2f);
    stepSeconds(0.3);
    EXPECT_TRUE(gone);
    // Here the whole item shrinks, so the scale is read on its own transform.
    EXPECT_FLOAT_EQ(item->transform()->localScale().x, 0);
}

}  // namespace
}  // namespace game
