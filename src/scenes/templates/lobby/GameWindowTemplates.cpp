// Windows of the game's screens: the two settings windows (four switches, each a button whose caption
// shows on or off) and the board's tile information.
#include <string>
#include <type_traits>

#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/events/popups/PopupTileInfo.h"
#include "src/lobby/settings/PopupSetting.h"
#include "src/lobby/settings/PopupSettingInGame.h"
#include "src/scenes/SceneKit.h"

namespace game::scenekit {
namespace {

// A row: its name, and a switch whose two captions are the on and off looks of its node.
template <class P>
engine::Ref<ItemNode> switchRow(P* popup, const std::string& key, float y, void (P::*click)()) {
    engine::Transform* window = popup->gameObject()->transform();
    // One key names the whole row: "music" gives the objects musicLabel and musicSwitch and the
    // text settingInGame.music, so a further switch needs a text under that prefix.
    label(key + "Label", window, text("settingInGame." + key), {-180, y}, 48);
    engine::Button* button = textButton(key + "Switch", window, "", {260, y}, {260, 110}, kNeutralColor);
    engine::GameObject* on = label("On", button->transform(), text("settingInGame.on"), {0, 0}, 44);
    engine::GameObject* off = label("Off", button->transform(), text("settingInGame.off"), {0, 0}, 44);
    // Both looks fill the 260 by 110 button and lie on the same spot. Their raycasts are off so
    // that a press lands on the button and not on the caption above it.
    for (engine::GameObject* look : {on, off}) {
        look->rectTransform()->setSizeDelta({260, 110});
        look->getComponent<engine::Text>()->setRaycastTarget(false);
    }
    // The node sits on the On label, not on the button, so it shares that label's lifetime.
    // Neither look is hidden here.
    auto* node = on->addComponent<ItemNode>();
    node->itemPositive = on;
    node->itemNegative = off;
    // Each press looks the popup up again through the Ref and does nothing if it gives null.
    engine::Ref<P> self(popup);
    button->onClick.addListener([self, click] {
        if (P* p = self.get()) (p->*click)();
    });
    return node;
}

// P has to declare the four click methods itself: switchRow deduces P from the popup and from the
// method pointer, and an inherited method would carry its base's type and break the deduction.
template <class P>
void switchRows(P* popup, float top) {
    // Rows are 140 apart and the switches 110 tall, which leaves 30 between them. From a top of
    // 260 they stand at 260, 120, -20 and -160.
    popup->nodeMusic = switchRow(popup, "music", top, &P::onClickButtonMusic);
    popup->nodeSound = switchRow(popup, "sound", top - 140, &P::onClickButtonSound);
    popup->nodeVibration = switchRow(popup, "vibration", top - 280, &P::onClickButtonVibration);
    popup->nodeNotification = switchRow(popup, "notification", top - 420, &P::onClickButtonNotification);
}

// type_identity_t keeps the method pointer out of deduction, so P comes from the popup alone. That
// lets &Popup::Close be passed with a derived popup: the base's method pointer converts to the
// derived type.
template <class P>
engine::Button* windowButton(P* popup, const std::string& name, const std::string& caption, engine::Vector2 at,
                             engine::Color color, std::type_identity_t<void (P::*)()> click) {
    // 380 by 120 is the common size; callers that need another one resize the returned button.
    engine::Button* button = textButton(name, popup->gameObject()->transform(), caption, at, {380, 120}, color);
    engine::Ref<P> self(popup);
    button->onClick.addListener([self, click] {
        if (P* p = self.get()) (p->*click)();
    });
    return button;
}

engine::GameObject* settingsWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupSettingInGame::kTemplateName), {900, 1000});
    auto* popup = go->addComponent<PopupSettingInGame>();
    label("Title", go->transform(), text("settingInGame.title"), {0, 440}, 56);
    switchRows(popup, 260);
    windowButton(popup, "ButtonQuit", text("settingInGame.quit"), {-210, -380}, kDeclineColor,
                 &PopupSettingInGame::onClickButtonQuit);
    windowButton(popup, "ButtonClose", text("popup.close"), {210, -380}, kAcceptColor, &Popup::Close);
    return go;
}

engine::GameObject* lobbySettingsWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupSetting::kTemplateName), {900, 1400});
    auto* popup = go->addComponent<PopupSetting>();
    label("Title", go->transform(), text("settingInGame.title"), {0, 640}, 56);
    popup->textName = label("Name", go->transform(), "", {-180, 480}, 48)->getComponent<engine::Text>();
    // At x 260 the common width would run from 70 to 450, the very edge of the 900 wide window.
    // 260 keeps the button within 130 to 390, in line with the switches below.
    windowButton(popup, "ButtonRename", text("setting.rename"), {260, 480}, kNeutralColor,
                 &PopupSetting::onClickButtonRename)->gameObject()->rectTransform()->setSizeDelta({260, 110});
    // The id is only digits: its caption right above it says whose number it is.
    label("CaptionUserId", go->transform(), text("setting.userId"), {-180, 385}, 28);
    popup->textUserId = label("UserId", go->transform(), "", {-180, 335}, 40)->getComponent<engine::Text>();
    windowButton(popup, "ButtonCopyUserId", text("setting.userId.copy"), {260, 340}, kNeutralColor,
                 &PopupSetting::onClickButtonCopyUserId)->gameObject()->rectTransform()->setSizeDelta({260, 110});
    // The last switch stands at 180 - 420 = -240 and ends at -295, clear of the restore button,
    // whose top is at -340. Moving the rows down or adding a fifth would use up that gap.
    switchRows(popup, 180);
    windowButton(popup, "ButtonRestorePurchases", text("setting.restore"), {0, -400}, kNeutralColor,
                 &PopupSetting::onClickButtonRestorePurchases)->gameObject()->rectTransform()->setSizeDelta({460, 120});
    windowButton(popup, "ButtonExit", text("setting.exit"), {-210, -580}, kDeclineColor, &PopupSetting::onClickButtonExit);
    windowButton(popup, "ButtonClose", text("popup.close"), {210, -580}, kAcceptColor, &Popup::Close);
    return go;
}

engine::GameObject* tileInfoWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupTileInfo::kTemplateName), {820, 560});
    auto* popup = go->addComponent<PopupTileInfo>();
    popup->textName = label("Name", go->transform(), "", {0, 220}, 52)->getComponent<engine::Text>();
    // x 410 is half of the window's 820 width, so this place is not counted from the middle as the
    // labels' positions are, where 0 is the centre.
    engine::GameObject* picture = uiBox(go->transform(), "Picture", {410, 310}, {200, 200});
    auto* image = picture->addComponent<engine::Image>();
    image->setRaycastTarget(false);
    popup->container = image;
    popup->textDesc = label("Description", go->transform(), "", {0, -180}, 40)->getComponent<engine::Text>();
    return go;
}

}  // namespace

// Each path is derived from the popup's type and paired with the builder itself, not with a built
// window. The builder has to create that same popup type, which the compiler does not check.
void registerGameWindowTemplates() {
    engine::Templates::add(ResourcePaths::getPathPopup<PopupSetting>(), lobbySettingsWindow);
    engine::Templates::add(ResourcePaths::getPathPopup<PopupSettingInGame>(), settingsWindow);
    engine::Templates::add(ResourcePaths::getPathPopup<PopupTileInfo>(), tileInfoWindow);
}

}  // namespace game::scenekit
