/*
 * Shows the popup system at work: a toast, a two-button dialog and a pair of overlapping windows.
 * Registration adds a template for each window under its path as well as the scene itself. The
 * scene's buttons look up the PopupDemo object and call its methods, which ask CanvasGlobal for
 * the popup, and the dialog's answers come back to the status label. Those methods do nothing when
 * the global canvas isn't there.
 */
#include "src/scenes/demos/PopupDemoScene.h"

#include "engine/anim/Animator.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "src/scenes/SceneKit.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/Popup.h"

namespace game {
namespace {
using namespace scenekit;

// A light dim, so that the windows below the top one stay readable.
constexpr engine::Color kDemoDim{0, 0, 0, 0.3f};

// The object is looked up by name at each click, so the listeners keep no pointer to it; the name
// must match the one given in buildPopupDemo. Returns null when it is gone.
PopupDemo* demo() {
    engine::GameObject* go = engine::GameObject::find("PopupDemo");
    return go ? go->getComponent<PopupDemo>() : nullptr;
}

// Cached, so that reopening shows the same object; the second plays open and close states.
engine::GameObject* demoWindow(std::string_view id, engine::Vector2 position, bool animated) {
    engine::GameObject* go = windowFrame(std::string(id), {720, 420});
    go->rectTransform()->setAnchoredPosition(position);
    auto* popup = go->addComponent<Popup>();
    popup->destroyOnHide = false;
    popup->hideOnTouchOut = true;
    popup->backgroundColor = kDemoDim;
    const std::string stem = animated ? "popupDemo.second" : "popupDemo.first";
    label("Title", go->transform(), text(stem + ".title"), {0, 150}, 50);
    label("Content", go->transform(), text(stem + ".content"), {0, 30}, 36);
    engine::Ref<Popup> self(popup);
    // The first window has two buttons, 300 wide and centred at -180 and 180, which leaves 60
    // between them. The second has only this one, so it goes in the middle.
    const float closeX = animated ? 0.0f : 180.0f;
    textButton(std::string(id) + "Close", go->transform(), text("popup.close"), {closeX, -130}, {300, 100},
               kNeutralColor)
        ->onClick.addListener([self] {
            if (Popup* p = self.get()) p->Close();
        });
    if (!animated) {
        textButton("OpenSecond", go->transform(), text("popupDemo.openSecond"), {-180, -130}, {300, 100}, kAcceptColor)
            ->onClick.addListener([] {
                if (PopupDemo* d = demo()) d->openSecond();
            });
    } else {
        // The state names come from Popup's own constants, so that the controller offers the
        // states under the names the popup class defines. Both clips last 0.3 seconds and neither
        // is tied to the stem or the window's id.
        engine::AnimatorController states;
        states.states.push_back({std::string(Popup::kOpenState), engine::AnimationClip("open", 0.3f), false, 1});
        states.states.push_back({std::string(Popup::kCloseState), engine::AnimationClip("close", 0.3f), false, 1});
        go->addComponent<engine::Animator>()->setController(states);
    }
    return go;
}

void buildPopupDemo(engine::Scene&) {
    // The global canvas has to exist before any button is pressed, as toast, dialog and windows
    // are all requested from it.
    buildCanvasGlobal();
    engine::GameObject* canvas = localCanvas("PopupDemoCanvas", 0);
    engine::Transform* root = canvas->transform();
    panel("Background", root, {0.10f, 0.14f, 0.20f, 1});
    label("Title", root, text("popupDemo.title"), {0, 880}, 64);
    engine::GameObject* statusLabel = label("Status", root, text("popupDemo.status.ready"), {0, -880}, 40);

    auto* demoObject = engine::GameObject::create("PopupDemo");
    auto* behaviour = demoObject->addComponent<PopupDemo>();
    // setStatus() writes through this reference, so the label is made before the behaviour is
    // wired.
    behaviour->status = statusLabel->getComponent<engine::Text>();

    textButton("ShowToast", root, text("popupDemo.button.toast"), {0, -400}, {700, 130}, kNeutralColor)
        ->onClick.addListener([] {
            if (PopupDemo* d = demo()) d->showToast();
        });
    textButton("ShowDialog", root, text("popupDemo.button.dialog"), {0, -560}, {700, 130}, kNeutralColor)
        ->onClick.addListener([] {
            if (PopupDemo* d = demo()) d->showDialog();
        });
    textButton("OpenPair", root, text("popupDemo.button.pair"), {0, -720}, {700, 130}, kNeutralColor)
        ->onClick.addListener([] {
            if (PopupDemo* d = demo()) {
                // The first window is requested before the second, so that the second comes on
                // top, with its dim over the first.
                d->openFirst();
                d->openSecond();
            }
        });
}

}  // namespace

void PopupDemo::start() {
    // By default the flag decides whether the scene waits for the buttons. When it is set, the
    // dialog is requested first, then both windows, and the toast last with its own duration.
    if (!openAllAtStart) return;
    showDialog();
    openFirst();
    openSecond();
    if (CanvasGlobal* global = CanvasGlobal::instance()) global->showToast(text("popupDemo.toast"), kIntroToastSeconds);
}

void PopupDemo::showToast() {
    if (CanvasGlobal* global = CanvasGlobal::instance()) global->showToast(text("popupDemo.toast"), kToastSeconds);
}

void PopupDemo::showDialog() {
    CanvasGlobal* global = CanvasGlobal::instance();
    if (!global) return;
    // The dialog belongs to the global canvas and may still be open when this object is gone, so
    // its handlers hold a Ref and drop the answer in that case.
    engine::Ref<PopupDemo> self(this);
    global->showDialogTwoButton(text("popupDemo.dialog.title"), text("popupDemo.dialog.content"),
                                text("popupDemo.dialog.left"), text("popupDemo.dialog.right"))
        ->setActionOnLeftButtonClick([self] {
            if (PopupDemo* d = self.get()) d->setStatus("popupDemo.status.left");
        })
        .setActionOnRightButtonClick([self] {
            if (PopupDemo* d = self.get()) d->setStatus("popupDemo.status.right");
        });
}

// Returns null without a global canvas. The id given here leads to the template registered under
// the same id below.
Popup* PopupDemo::openFirst() {
    CanvasGlobal* global = CanvasGlobal::instance();
    return global ? global->showPopup<Popup>(kFirstWindowId) : nullptr;
}

Popup* PopupDemo::openSecond() {
    CanvasGlobal* global = CanvasGlobal::instance();
    return global ? global->showPopup<Popup>(kSecondWindowId) : nullptr;
}

// Takes a text key, not the finished text, and looks it up when the status changes.
void PopupDemo::setStatus(std::string_view key) {
    if (engine::Text* label = status.get()) label->setText(text(key));
}

void registerPopupDemoScene() {
    // The path is built from the id by the same class that is later asked for the window. The
    // positions, 140 apart across and 185 down, let frames of 720 x 420 overlap while part of the
    // first stays in view.
    engine::Templates::add(CanvasGlobal::templatePath(PopupDemo::kFirstWindowId),
                           [] { return demoWindow(PopupDemo::kFirstWindowId, {-70, 730}, false); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupDemo::kSecondWindowId),
                           [] { return demoWindow(PopupDemo::kSecondWindowId, {70, 545}, true); });
    engine::SceneManager::registerScene("PopupDemo", buildPopupDemo);
}

}  // namespace game
