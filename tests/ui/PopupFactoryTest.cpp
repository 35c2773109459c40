/*
 * Opens popups by id through the global canvas and checks when an instance is reused, rebuilt or
 * refused. Cached popups live in GOCache under their id, and the scene's touch blocker follows
 * that cache rather than the set of open windows. Closing takes effect over later frames, so tests
 * step before they look at the result. The last tests cover missing or mismatched templates and
 * the templates the game registers itself.
 */
#include <gtest/gtest.h>

#include "engine/resources/Template.h"
#include "src/scenes/demos/PopupDemoScene.h"
#include "src/ui/popups/Dialog.h"
#include "tests/ui/RecordingPopup.h"

namespace game {
namespace {
using testing::RecordingPopup;

// Adds two cacheable templates and one that refuses the cache, so a test can compare the two
// policies or stack two cached popups.
class PopupFactory : public testing::PopupFixture {
protected:
    PopupFactory() {
        addTemplate("CachedA", false);
        addTemplate("CachedB", false);
        addTemplate("Fresh", true);
    }
    void addTemplate(const std::string& id, bool preventCaching) {
        // The flag is captured by value because the template runs at each later creation, long
        // after this call has returned.
        addPopupTemplate<RecordingPopup>(CanvasGlobal::templatePath(id), id, [preventCaching](RecordingPopup* p) {
            // A closed popup has to survive as an inactive object, or there would be nothing for
            // the cache to hand back.
            p->destroyOnHide = false;
            p->preventCaching = preventCaching;
        });
    }
    RecordingPopup* open(const std::string& id) { return global->showPopup<RecordingPopup>(id); }
    // Destroyed children are skipped, since an object marked for destruction can still be listed
    // under its parent.
    int copiesNamed(const std::string& name) {
        int n = 0;
        for (engine::Transform* child : global->transform()->children())
            if (!child->gameObject()->isDestroyed() && child->gameObject()->name() == name) ++n;
        return n;
    }
};

TEST_F(PopupFactory, ACachedPopupOpenedTwiceIsOneObjectWhoseOpeningRestarts) {
    RecordingPopup* first = open("CachedA");
    step(20);
    int preOpens = 0;
    // The listener is attached 20 frames after the first opening, past its PreOpen, so the one
    // PreOpen counted belongs to the second opening.
    first->setPopupListener([&](PopupAction a) { preOpens += a == PopupAction::PreOpen; });
    EXPECT_EQ(open("CachedA"), first);
    EXPECT_EQ(copiesNamed("CachedA"), 1);
    step(1);
    EXPECT_EQ(preOpens, 1);
    EXPECT_EQ(global->GOCache.count("CachedA"), 1u);
}

TEST_F(PopupFactory, APopupRefusingTheCacheIsMadeAnewAndNeverHoldsTheBlocker) {
    // Both copies are open at once. Neither is entered in the cache, so closing the first releases
    // the blocker even though the second is still visible.
    RecordingPopup* a = open("Fresh");
    RecordingPopup* b = open("Fresh");
    EXPECT_NE(a, b);
    EXPECT_EQ(global->GOCache.count("Fresh"), 0u);
    EXPECT_TRUE(blockerOn());
    a->Close();
    step(2);
    EXPECT_FALSE(blockerOn()) << "b is open but not cached";
}

TEST_F(PopupFactory, TheBlockerStaysOnUntilTheLastCachedPopupCloses) {
    EXPECT_FALSE(blockerOn());
    RecordingPopup* a = open("CachedA");
    RecordingPopup* b = open("CachedB");
    EXPECT_TRUE(blockerOn());
    EXPECT_GT(b->transform()->siblingIndex(), a->transform()->siblingIndex()) << "the newer one is drawn above";
    // Closing one of two cached popups must leave the blocker on; only when the second has closed
    // as well does it go off.
    a->Close();
    step(2);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_TRUE(blockerOn());
    b->Close();
    step(2);
    EXPECT_FALSE(blockerOn());
    // Reopened from the cache, with a fresh dim background.
    EXPECT_EQ(open("CachedA"), a);
    // The dim background does not outlive a close, so reopening has to create another one for the
    // same popup object.
    EXPECT_TRUE(a->backgroundObject);
    EXPECT_TRUE(blockerOn());
}

TEST_F(PopupFactory, AReopenedCachedPopupDoesNotRunAnOldCloseCallback) {
    int used = 0;
    RecordingPopup* popup = open("CachedA");
    // The callback belongs to this close alone. The second close passes none, so the counter has
    // to stay at 1 after the popup is reused.
    popup->Close([&] { ++used; });
    step(2);
    EXPECT_EQ(used, 1);
    open("CachedA")->Close();
    step(2);
    EXPECT_EQ(used, 1);
}

TEST_F(PopupFactory, HideAndShownAskTheCache) {
    EXPECT_FALSE(global->isAlreadyShown<RecordingPopup>("CachedA"));
    global->hidePopup<RecordingPopup>("CachedA");  // not cached: nothing
    RecordingPopup* popup = open("CachedA");
    EXPECT_TRUE(global->isAlreadyShown<RecordingPopup>("CachedA"));
    // Hiding by id closes the popup but keeps the object, so it ends up inactive and no longer
    // counts as shown.
    global->hidePopup<RecordingPopup>("CachedA");
    step(2);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(global->isAlreadyShown<RecordingPopup>("CachedA"));
}

TEST_F(PopupFactory, ClearingTheCacheDropsOnlyANamedEntry) {
    RecordingPopup* popup = open("CachedA");
    // An empty id is not a request to clear everything, and an unknown id is ignored; the entry
    // stays in both cases.
    global->clearPopupCache("");
    global->clearPopupCache("NotCached");
    EXPECT_EQ(global->GOCache.size(), 1u);
    global->clearPopupCache("CachedA");
    EXPECT_TRUE(global->GOCache.empty());
    EXPECT_TRUE(popup->gameObject()->activeSelf()) << "the object is left alone";
    // With its entry gone, the id builds a second object although the first is still on screen.
    EXPECT_NE(open("CachedA"), popup);
}

TEST_F(PopupFactory, AWindowWithoutATemplateIsAClearErrorNotACrash) {
    // Named and typed openers of windows whose templates are missing.
    engine::Templates::clear();
    for (const char* name : {"PopupStory", "PopupResult", "PopupNeverBuilt"})
        EXPECT_EQ(global->showPopupNamed(name), nullptr) << name;
    EXPECT_EQ(global->showPopupDailyDeal(), nullptr);
    global->showPopupRaidTicket();
    EXPECT_EQ(global->showPopupExclusiveHeroPack(), nullptr);
    EXPECT_EQ(global->showPopup<RecordingPopup>("NoSuchWindow"), nullptr);
    EXPECT_TRUE(global->GOCache.empty());
    EXPECT_FALSE(blockerOn());
    // An opener whose window is missing still hands back a listener to configure.
    engine::Templates::clear();
    // The listener is non-null even without a window, so callers can chain their button actions
    // without a null check.
    auto listener = global->showDialogTwoButton("t", "c", "l", "r");
    ASSERT_NE(listener, nullptr);
    listener->setActionOnLeftButtonClick([] {});
}

TEST_F(PopupFactory, ATemplateOfAnotherClassIsRefused) {
    // The template exists but builds a RecordingPopup, so asking for a Dialog yields null, and the
    // id must not count as shown afterwards.
    EXPECT_EQ(global->showPopup<Dialog>("CachedA"), nullptr);
    EXPECT_FALSE(global->isAlreadyShown<RecordingPopup>("CachedA"));
}

// Relies on the fixture having registered the scenes' templates; a path that is declared but not
// registered is printed by the failing check.
TEST_F(PopupFactory, EveryDeclaredTemplatePathIsRegistered) {
    const std::string declared[] = {
        ResourcePaths::getPathPopup<Dialog>(),
        CanvasGlobal::templatePath(CanvasGlobal::kDialogOneButtonId),
        CanvasGlobal::templatePath(CanvasGlobal::kDialogTwoButtonId),
        CanvasGlobal::templatePath(CanvasGlobal::kDialogConfirmAdBoosterId),
        CanvasGlobal::templatePath(CanvasGlobal::kTutorialSummonHeroId),
        CanvasGlobal::templatePath(CanvasGlobal::kGetDungeonTicketId),
        CanvasGlobal::templatePath(CanvasGlobal::kLoadingBlockerId),
        CanvasGlobal::templatePath(PopupDemo::kFirstWindowId),
        CanvasGlobal::templatePath(PopupDemo::kSecondWindowId),
    };
    for (const std::string& path : declared) EXPECT_NE(engine::Templates::find(path), nullptr) << path;
}

TEST_F(PopupFactory, TheFrameworksOwnWindowsOpen) {
    global->showTutorialSummonHero();
    global->showPopupGetDungeonTicket();
    EXPECT_NE(global->showPopupLoadingBlocker(), nullptr);
    EXPECT_NE(global->showDialogConfirmAdBooster("watch?"), nullptr);
    // Four openers ran, so four entries show that each window is cached under a key of its own.
    EXPECT_EQ(global->GOCache.size(), 4u);
    for (const auto& [key, go] : global->GOCache) EXPECT_TRUE(go && go->activeInHierarchy()) << key;
}

}  // namespace
}  // namespace game
