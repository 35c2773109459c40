// The skin picker, the new-hero presentation, the card progress bar and the slide bar.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/GameObject.h"
#include "engine/resources/ArtTable.h"
#include "src/core/utils/EnumNames.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/ui/widgets/LobbySprites.h"
#include "engine/ui/RectTransform.h"
#include "src/lobby/collections/UiHeroProgression.h"
#include "src/lobby/collections/UiSlideBar.h"
#include "src/lobby/progression/ILvHeroSkin.h"
#include "src/lobby/progression/PopupHeroInfo.h"
#include "src/lobby/progression/PopupInfoNewHero.h"
#include "src/lobby/progression/PopupSelectHeroSkin.h"
#include "tests/lobby/HeroScreensFixture.h"

namespace game {
namespace {

// Opens the skin picker and the new-hero window for real heroes of the design data, and builds the
// progress bar and the slide bar by hand from plain UI objects. Hero ownership, unlocked skins and
// the worn skin go through HeroHelper, so a test prepares them there, opens a window and reads its
// markers. The windows need frames or seconds to pass between an action and its visible result,
// which is why the steps stand between the checks.
class SkinsAndPresentation : public testing::HeroScreensFixture {
protected:
    static engine::GameObject* box(engine::GameObject* parent, const std::string& name) {
        return engine::GameObject::createUi(name, parent->transform());
    }
    PopupSelectHeroSkin* openSkins(int heroId) {
        PopupSelectHeroSkin* popup = PopupSelectHeroSkin::show(hero(heroId));
        step(2);
        return popup;
    }
    // Finds the cell by its skin id, so the tests don't depend on the order of the list. It gives
    // null when no cell has that id, and the callers use the result unchecked.
    static ILvHeroSkin* cell(PopupSelectHeroSkin* popup, int skinId) {
        for (ILvHeroSkin* item : popup->listItem)
            if (item->skinId() == skinId) return item;
        return nullptr;
    }
    // Reads the first child of the container, and gives an empty string when there is none. After
    // a change of skin a frame has to pass first, so that the first child is the new picture.
    static std::string previewPicture(PopupSelectHeroSkin* popup) {
        engine::Transform* shown = popup->animPreviewContainer->getChild(0);
        return shown ? shown->gameObject()->getComponent<engine::Image>()->sprite()->name : std::string();
    }
};

TEST_F(SkinsAndPresentation, AHeroNeverDressedWearsSkinOneAndOpensOnIt) {
    PopupSelectHeroSkin* popup = openSkins(2);
    // Nothing in this test chose a skin, so 1 is the answer for a hero without a choice of its
    // own.
    EXPECT_EQ(HeroHelper::getPickedUpSkin(2), 1);
    EXPECT_EQ(popup->currentItem, cell(popup, 1));
    EXPECT_TRUE(cell(popup, 1)->markerPickedUp->activeSelf());
    EXPECT_FALSE(cell(popup, 2)->markerPickedUp->activeSelf());
    EXPECT_EQ(popup->animPreviewContainer->childCount(), 1);
}

TEST_F(SkinsAndPresentation, WearingAnUnlockedSkinMovesTheMarkerReplacesThePreviewAndIsSaved) {
    HeroHelper::setSkinUnlocked(2, 2);
    PopupSelectHeroSkin* popup = openSkins(2);
    const std::string before = previewPicture(popup);
    ASSERT_TRUE(tap("Skin2"));
    EXPECT_EQ(HeroHelper::getPickedUpSkin(2), 2);
    EXPECT_TRUE(cell(popup, 2)->markerPickedUp->activeSelf());
    EXPECT_FALSE(cell(popup, 1)->markerPickedUp->activeSelf()) << "the previous cell refreshes at once";
    // The markers were checked without a frame in between, but the preview is counted only after
    // one, when the old picture has left the container and a single child remains.
    step();
    EXPECT_EQ(popup->animPreviewContainer->childCount(), 1);
    EXPECT_NE(previewPicture(popup), before);
    ILvHeroSkin* worn = popup->currentItem;
    // The same pointer afterwards shows that the second tap neither changed the selection nor
    // rebuilt the list around it.
    ASSERT_TRUE(tap("Skin2"));
    EXPECT_EQ(popup->currentItem, worn) << "the worn skin again changes nothing";
}

TEST_F(SkinsAndPresentation, ALockedSkinShowsItsPriceAndATapChangesNothing) {
    PopupSelectHeroSkin* popup = openSkins(2);
    ILvHeroSkin* locked = cell(popup, 2);
    EXPECT_TRUE(locked->groupPrice->activeSelf());
    // Price and lock say different things: the price belongs to a skin not yet unlocked, the lock
    // to a hero the player doesn't own. Hero 2 is owned and shows the price, hero 23 is not and
    // shows the lock.
    EXPECT_FALSE(locked->markerLocked->activeSelf()) << "the hero is owned";
    locked->onClick();
    EXPECT_EQ(HeroHelper::getPickedUpSkin(2), 1);

    PopupSelectHeroSkin* notOwned = openSkins(23);
    EXPECT_TRUE(cell(notOwned, 2)->markerLocked->activeSelf());
    // Even skin 1, which an owned hero wears by default, is refused here, and the toast gives the
    // reason.
    cell(notOwned, 1)->onClick();
    EXPECT_EQ(lastToast(), engine::Texts::get("lobbyHeroes.toast.heroNotOwned"));
}

TEST_F(SkinsAndPresentation, TheNewHeroTakesTapsOnlyOnceItHasGrownIn) {
    PopupInfoNewHero* popup = PopupInfoNewHero::show(hero(13));  // Legendary
    step();
    EXPECT_TRUE(popup->mapGlow.at(Grade::Legendary)->activeSelf());
    EXPECT_TRUE(popup->glowLegend->activeSelf());
    EXPECT_FALSE(popup->mapGlow.at(Grade::Rare)->activeSelf());
    stepSeconds(1.2);
    popup->onClickBackground();
    // The early tap is not kept for later either: forty frames on, the window is still not
    // closing.
    step(40);
    EXPECT_FALSE(popup->isClosing()) << "a tap in the first 1.4 s does nothing";
    stepSeconds(0.3);
    EXPECT_FLOAT_EQ(popup->heroPreviewContainer->localScale().x, PopupInfoNewHero::kPreviewScale);
    // A tap on the hero's words goes through them to the shade behind, which closes the window.
    ASSERT_TRUE(tap("TextSkillDescription"));
    EXPECT_TRUE(popup->isClosing());
    // The glows go out as soon as the closing starts, while the window itself is still there.
    EXPECT_FALSE(popup->glowLegend->activeSelf());
    EXPECT_FALSE(popup->mapGlow.at(Grade::Legendary)->activeSelf());
}

// The new hero's grade icon names its grade on its own: for every grade a filled picture of the art table,
// each grade its own colour, not the card's bare outline.
TEST_F(SkinsAndPresentation, TheNewHerosGradeIconIsAPictureOfItsGrade) {
    std::map<Grade, engine::Color> colours;
    for (const HeroAsset& asset : PersistenceAsset::instance().listHero) {
        // The first hero found of each grade stands for the whole grade, so one window is opened
        // per grade and not per hero.
        if (colours.contains(asset.grade)) continue;
        SCOPED_TRACE(enumName(asset.grade));
        const std::string path = LobbySprites::stoneGrade(asset.grade);
        const engine::ArtEntry* art = engine().system<engine::ArtTable>().find(path);
        ASSERT_NE(art, nullptr) << path;
        EXPECT_FALSE(art->picture.glyphs.empty()) << path << " draws nothing inside its outline";
        EXPECT_GT(art->picture.background.a, 0.5f) << path;
        // The colour is stored only after this loop, so a grade is compared with those before it
        // and never with itself, and each pair is compared once.
        for (const auto& [other, colour] : colours) EXPECT_NE(colour, art->picture.background) << "the same as " << enumName(other);
        colours[asset.grade] = art->picture.background;
        PopupInfoNewHero* popup = PopupInfoNewHero::show(asset);
        step();
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->iconGrade->sprite(), nullptr);
        // The sprite is named after the last part of its path, so "a/b" gives "b". A path without
        // a slash would be compared whole, because npos + 1 wraps round to 0.
        EXPECT_EQ(popup->iconGrade->sprite()->name, path.substr(path.rfind('/') + 1));
        EXPECT_NE(path, LobbySprites::heroCardGrade(asset.grade));
        popup->Close();
        // A second for the closing to finish, so the next grade's window doesn't open over this
        // one.
        stepSeconds(1);
    }
    // Without this the loop would also pass on a hero list of one grade, or an empty one, where no
    // colours are compared.
    EXPECT_GE(colours.size(), 3u);
}

// One reading of the bar: the cards held, the price, whether the full picture replaces the bar,
// and the filled share from 0 to 1.
struct ProgressCase {
    int cards;
    int price;
    bool full;
    float fill;
};

TEST_F(SkinsAndPresentation, TheProgressBarFillsToItsPriceAndStaysFull) {
    engine::GameObject* go = engine::GameObject::createUi("Progress", local->transform());
    auto* bar = go->addComponent<UiHeroProgression>();
    bar->cardProgressBar = box(go, "Bar")->addComponent<engine::Image>();
    bar->fullfilledProgressBar = box(go, "Full");
    bar->textCardProgress = box(go, "Text")->addComponent<engine::Text>();
    // 2 of 4 cards fill half. 9 of 4 stay at 1 and don't run past the end. A price of 0 counts as
    // full, so no share is worked out by dividing by it.
    const std::vector<ProgressCase> cases = {{0, 4, false, 0}, {2, 4, false, 0.5f}, {4, 4, true, 1}, {9, 4, true, 1}, {3, 0, true, 1}};
    for (const ProgressCase& c : cases) {
        bar->setData(3, c.cards, c.price);
        EXPECT_EQ(bar->fullfilledProgressBar->activeSelf(), c.full) << c.cards << "/" << c.price;
        // The bar and the full picture take turns: exactly one of them is active in each case.
        EXPECT_EQ(bar->cardProgressBar->gameObject()->activeSelf(), !c.full) << c.cards << "/" << c.price;
        EXPECT_FLOAT_EQ(bar->cardProgressBar->fillAmount(), c.fill) << c.cards << "/" << c.price;
    }
}

TEST_F(SkinsAndPresentation, TheSlideBarMovesByTheHeightMeasuredAtStart) {
    engine::GameObject* go = engine::GameObject::createUi("Bar", local->transform());
    engine::GameObject* row = engine::GameObject::createUi("Row", go->transform());
    row->rectTransform()->setSizeDelta({600, 150});
    auto* bar = go->addComponent<UiSlideBar>();
    bar->layoutButton = row->rectTransform();
    // The height is taken in this frame, so the row must have its size of 150 before it. The
    // resize to 300 further down comes too late to count.
    step();
    EXPECT_FLOAT_EQ(bar->collapsedOffset, 150);
    row->rectTransform()->setSizeDelta({600, 300});
    // The second pass collapses a bar that is already collapsed. Adding the offset to the current
    // position would end at 300; the position must be set to 150 instead.
    for (int i = 0; i < 2; ++i) {
        bar->onClickButtonCollapse();
        stepSeconds(0.4);
        EXPECT_TRUE(bar->isCollapsed);
        EXPECT_FLOAT_EQ(row->rectTransform()->anchoredPosition().y, 150) << "collapsing twice lands in the same place";
    }
    // From the collapsed state this click opens the bar again, and the row returns to 0 within the
    // 0.4 s.
    bar->onClickButtonSlideBar();
    stepSeconds(0.4);
    EXPECT_FALSE(bar->isCollapsed);
    EXPECT_NEAR(row->rectTransform()->anchoredPosition().y, 0, 1e-3);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class SkinFromHeroInformation : public testing::HeroScreensFixture {};

TEST_F(SkinFromHeroInformation, TheInformationFigureWearsTheSkinChosenOnceThePickerCloses) {
    HeroHelper::setSkinUnlocked(2, 2);
    PopupHeroInfo* info = PopupHeroInfo::show(hero(2));
    step(2);
    // Takes the last child as the newest picture, since the one it replaces may still be under the
    // holder for some frames. The holder must not be empty, or the index would be -1.
    auto picture = [&] { return info->previewHolder->getChild(info->previewHolder->childCount() - 1)->gameObject()->getComponent<engine::Image>()->sprite()->name; };
    const std::string before = picture();
    ASSERT_TRUE(tap("ButtonSkin"));
    ASSERT_TRUE(tap("Skin2"));
    // The information window stays open under the picker and changes its figure once the picker
    // has closed. The sixty frames cover the closing and the removal of the old figure, which
    // leaves one child.
    PopupSelectHeroSkin::instance()->Close();
    step(60);
    EXPECT_EQ(info->previewHolder->childCount(), 1);
    EXPECT_NE(picture(), before);
    EXPECT_EQ(HeroHelper::getPickedUpSkin(2), 2);
}

}  // namespace
}  // namespace game
