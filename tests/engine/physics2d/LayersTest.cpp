/*
 * Checks the table that ties layer names to numbers, and the bit masks built from it. Names go in
 * through Layers and come back through LayerMask; unknown lookups answer -1 or an empty string,
 * while refused definitions throw. The table lives with the running engine, so the last test
 * replaces the engine to see names and collision rules start afresh.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/Layers.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

class LayerNames : public engine::testing::EngineFixture {
protected:
    // Reset before and after a test, so names added by one test cannot shift the numbers that add
    // hands out in another.
    LayerNames() { Layers::reset(); }
    ~LayerNames() override { Layers::reset(); }
};

TEST_F(LayerNames, BuiltInsAndUnknownNames) {
    EXPECT_EQ(LayerMask::nameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::nameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::layerToName(5), "UI");
    EXPECT_EQ(LayerMask::nameToLayer("Nothing here"), -1);
    EXPECT_EQ(LayerMask::nameToLayer(""), -1);
    EXPECT_EQ(LayerMask::layerToName(3), "");
    EXPECT_EQ(LayerMask::layerToName(-1), "");
    EXPECT_EQ(LayerMask::layerToName(32), "");
}

TEST_F(LayerNames, GameLayersAreAddedFromLayerEightAndKeepTheirPlace) {
    EXPECT_EQ(Layers::add("Hero"), 8);
    EXPECT_EQ(Layers::add("Enemy"), 9);
    EXPECT_EQ(Layers::add("Hero"), 8);
    Layers::define(12, "Range");
    Layers::define(12, "Range");  // the same again is fine
    EXPECT_EQ(LayerMask::nameToLayer("Range"), 12);
    // A name sets the bit of its layer number, here 256 + 4096; a name with no layer, as in the
    // next check, adds no bit and raises no error.
    EXPECT_EQ(LayerMask::getMask("Hero", "Range"), (1 << 8) | (1 << 12));
    EXPECT_EQ(LayerMask::getMask({"Enemy", "no such layer"}), 1 << 9);
    EXPECT_EQ(LayerMask::getMask(std::string("Default")), 1);
    EXPECT_TRUE(LayerMask::contains(LayerMask::kAllLayers, 31));
    EXPECT_FALSE(LayerMask::contains(LayerMask::kAllLayers, -1));
    Layers::reset();
    EXPECT_EQ(LayerMask::nameToLayer("Hero"), -1);
}

TEST_F(LayerNames, ConflictingDefinitionsAreRefused) {
    Layers::add("Hero");
    EXPECT_THROW(Layers::define(8, "Enemy"), std::invalid_argument);  // taken by another name
    EXPECT_THROW(Layers::define(9, "Hero"), std::invalid_argument);   // name already used
    EXPECT_THROW(Layers::define(32, "Far"), std::invalid_argument);
    EXPECT_THROW(Layers::define(-1, "Neg"), std::invalid_argument);
    EXPECT_THROW(Layers::define(10, ""), std::invalid_argument);
    // Fills layers 9 to kCount - 1 after Hero took 8, so add finds no free place and throws.
    for (int layer = 9; layer < Layers::kCount; ++layer) Layers::define(layer, "L" + std::to_string(layer));
    EXPECT_THROW(Layers::add("One too many"), std::invalid_argument);
    EXPECT_EQ(LayerMask::layerToName(8), "Hero");
}

TEST_F(LayerNames, AFreshEngineHasOnlyTheBuiltInNamesAndEveryLayerMeetingEveryOther) {
    int hero = Layers::add("Hero");
    Layers::define(20, "Far");
    // A user pair and the built-in pair 0 and 5 are both kept apart, so the full masks expected
    // below can only come from the new engine.
    Physics2D::ignoreLayerCollision(hero, 20);
    Physics2D::ignoreLayerCollision(0, 5);
    engine_.reset();
    EXPECT_THROW(Layers::find("Hero"), std::logic_error);  // no engine, no table

    // Stored in the fixture's own pointer, so that later calls, the reset in the destructor
    // included, have an engine again.
    engine_ = std::make_unique<Engine>(std::make_unique<HeadlessBackend>(kFrame));
    EXPECT_EQ(LayerMask::nameToLayer("Hero"), -1);
    EXPECT_EQ(LayerMask::nameToLayer("Far"), -1);
    EXPECT_EQ(LayerMask::layerToName(0), "Default");
    EXPECT_EQ(LayerMask::layerToName(5), "UI");
    for (int layer = 0; layer < Layers::kCount; ++layer)
        EXPECT_EQ(Physics2D::getLayerCollisionMask(layer), LayerMask::kAllLayers) << "layer " << layer;
    EXPECT_EQ(Layers::add("Enemy"), Layers::kFirstUserLayer);  // the first user layer is free again
}

}  // namespace
