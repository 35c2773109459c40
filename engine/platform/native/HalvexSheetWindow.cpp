/*
 * Builds the ad and payment sheets and turns a tap on one of their two buttons into a single bool
 * for the caller. present picks the sheet by kind; showAd and showPayment lay out the captions,
 * pass finish to coverGame, and give both buttons the closure it returns. That closure holds the
 * state of an open sheet: the unreported finish, a reference to the sheet and the time scale to
 * restore.
 */
#include "engine/platform/native/HalvexSheetWindow.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/native/NativeWidgets.h"
#include "engine/resources/TextTable.h"
#include "engine/time/Time.h"

namespace engine::native {
namespace {

using Kind = HalvexNativeSdk::Sheet::Kind;
using namespace widgets;

GameObject* sheetRoot(const char* name, Color shade) {
    GameObject* root = widgets::sheet(name, HalvexSheetWindow::kSortingOrder, shade);
    // A scene switch under the sheet must not take it, and the player's choice, away.
    Object::dontDestroyOnLoad(root);
    return root;
}

// The game below stands still and hears it is paused until the choice; then the choice is reported.
std::function<void(bool)> coverGame(GameObject* sheet, std::function<void(bool)> finish) {
    // Read before the scale is set to 0, so the game gets back what it had: a game running at 0.5
    // returns to 0.5, not to 1.
    const float scale = Time::timeScale();
    Time::setTimeScale(0);
    Engine::current().sendApplicationPause(true);
    // Shared because the closure is copied into both buttons: emptying it through one copy disarms
    // the other.
    auto pending = std::make_shared<std::function<void(bool)>>(std::move(finish));
    // A Ref and not a raw pointer, since the sheet may already be gone when the choice comes; the
    // destroy is then skipped, but the choice is still reported.
    Ref<GameObject> self(sheet);
    return [pending, self, scale](bool choice) {
        if (!*pending) return;
        // Taken out before anything else runs, so a second tap finds nothing pending and returns
        // at the check above. The explicit null is needed because a moved-from std::function need
        // not be empty.
        auto settle = std::move(*pending);
        *pending = nullptr;
        if (GameObject* go = self.get()) Object::destroy(go);
        if (Engine::exists()) {
            Engine::current().sendApplicationPause(false);
            Time::setTimeScale(scale);
        }
        // Last, because finish may open another sheet, whose coverGame must read the restored time
        // scale and not this sheet's 0.
        settle(choice);
    };
}

}  // namespace

void HalvexSheetWindow::present(const HalvexNativeSdk::Sheet& sheet, std::function<void(bool)> finish) {
    switch (sheet.kind) {
        case Kind::Rewarded:
        case Kind::Interstitial:
        case Kind::AppOpen: showAd(sheet.kind, std::move(finish)); return;
        case Kind::Payment: showPayment(sheet, std::move(finish)); return;
        // A banner brings no choice, so finish is dropped without being called.
        case Kind::Banner: return;
    }
}

GameObject* HalvexSheetWindow::showAd(Kind kind, std::function<void(bool)> finish) {
    GameObject* sheet = sheetRoot(kAdObjectName, Color{0.05f, 0.06f, 0.1f, 0.97f});
    const Color light{0.95f, 0.95f, 0.97f, 1};
    caption(box("Title", sheet->transform(), {0, 420}, {980, 140}), Texts::get("nativeAd.title"), 72, light);
    // Only a rewarded ad has its own body text; interstitial and app-open ads share the other one.
    const char* body = kind == Kind::Rewarded ? "nativeAd.rewardedBody" : "nativeAd.body";
    caption(box("Body", sheet->transform(), {0, 180}, {940, 260}), Texts::get(body), 42, light);

    auto choose = coverGame(sheet, std::move(finish));
    button(kAdCloseButton, sheet->transform(), Texts::get("nativeAd.close"), {380, 820}, {240, 110}, Color{0.75f, 0.75f, 0.8f, 1})
        ->onClick.addListener([choose] { choose(false); });
    button(kAdCompleteButton, sheet->transform(), Texts::get("nativeAd.complete"), {0, -300}, {640, 150}, Color{0.36f, 0.8f, 0.45f, 1})
        ->onClick.addListener([choose] { choose(true); });
    return sheet;
}

GameObject* HalvexSheetWindow::showPayment(const HalvexNativeSdk::Sheet& sheet, std::function<void(bool)> finish) {
    GameObject* root = sheetRoot(kPaymentObjectName, Color{0, 0, 0, 0.6f});
    GameObject* card = box("Card", root->transform(), {0, -420}, {1000, 820});
    flat(card, Color{0.97f, 0.97f, 0.98f, 1});
    const Color dark{0.1f, 0.1f, 0.12f, 1};
    caption(box("Title", card->transform(), {0, 300}, {900, 110}), Texts::get("nativeStore.title"), 56, dark);
    // The item id and the price are drawn as the caller passes them; the other captions are looked
    // up in the text table.
    caption(box("Item", card->transform(), {0, 160}, {900, 90}), sheet.itemId, 40, Color{0.3f, 0.3f, 0.35f, 1});
    caption(box("Price", card->transform(), {0, 40}, {900, 120}), sheet.formattedPrice, 72, dark);

    auto choose = coverGame(root, std::move(finish));
    button(kCancelButton, card->transform(), Texts::get("nativeStore.cancel"), {-230, -240}, {400, 140}, Color{0.8f, 0.8f, 0.84f, 1})
        ->onClick.addListener([choose] { choose(false); });
    button(kPayButton, card->transform(), Texts::get("nativeStore.pay"), {230, -240}, {400, 140}, Color{0.26f, 0.52f, 0.96f, 1})
        ->onClick.addListener([choose] { choose(true); });
    return root;
}

}  // namespace engine::native
