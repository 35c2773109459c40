// The run's own windows: the settings (four switches, each a button whose caption shows on or off, and a
// way out) and the tile information.
#include <string>

#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/events/popups/PopupTileInfo.h"
#include "src/lobby/settings/PopupSettingInGame.h"
#include "src/scenes/SceneKit.h"

namespace game::scenekit {
namespace {

using Click = void (PopupSettingInGame::*)();

// A row: its name, and a switch whose two captions are the on and off looks of its node.
engine::Ref<ItemNode> switchRow(PopupSettingInGame* popup, const std::string& key, float y, Click click) {
    // The key yields both the object names and the caption's text key: "music" gives musicLabel,
    // musicSwitch and settingInGame.music. A new row therefore needs its text entry as well.
    engine::Transform* window = popup->gameObject()->transform();
    label(key + "Label", window, text("settingInGame." + key), {-180, y}, 48);
    // The button's own caption stays empty, since the On and Off labels take its place.
    engine::Button* button = textButton(key + "Switch", window, "", {260, y}, {260, 110}, kNeutralColor);
    engine::GameObject* on = label("On", button->transform(), text("settingInGame.on"), {0, 0}, 44);
    engine::GameObject* off = label("Off", button->transform(), text("settingInGame.off"), {0, 0}, 44);
    // Both looks cover the whole button, so they must let touches through or the button beneath
    // would not get them.
    for (engine::GameObject* look : {on, off}) {
        look->rectTransform()->setSizeDelta({260, 110});
        look->getComponent<engine::Text>()->setRaycastTarget(false);
    }
    // The node sits on the On label and has that same object as its positive look.
    auto* node = on->addComponent<ItemNode>();
    node->itemPositive = on;
    node->itemNegative = off;
    // The listener keeps a checked Ref to the popup, and the member pointer chosen by the caller
    // lets one listener body serve every row.
    engine::Ref<PopupSettingInGame> self(popup);
    button->onClick.addListener([self, click] {
        if (PopupSettingInGame* p = self.get()) (p->*click)();
    });
    return node;
}

// Rows are 140 apart, from 260 down to -160. A fifth at -300 would reach down to -355 and run into
// the quit and close buttons, whose top edge is at -320.
engine::GameObject* settingsWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupSettingInGame::kTemplateName), {900, 1000});
    auto* popup = go->addComponent<PopupSettingInGame>();
    label("Title", go->transform(), text("settingInGame.title"), {0, 440}, 56);
    popup->nodeMusic = switchRow(popup, "music", 260, &PopupSettingInGame::onClickButtonMusic);
    popup->nodeSound = switchRow(popup, "sound", 120, &PopupSettingInGame::onClickButtonSound);
    popup->nodeVibration = switchRow(popup, "vibration", -20, &PopupSettingInGame::onClickButtonVibration);
    popup->nodeNotification = switchRow(popup, "notification", -160, &PopupSettingInGame::onClickButtonNotification);
    engine::Ref<PopupSettingInGame> self(popup);
    textButton("ButtonQuit", go->transform(), text("settingInGame.quit"), {-210, -380}, {380, 120}, kDeclineColor)
        ->onClick.addListener([self] {
            if (PopupSettingInGame* p = self.get()) p->onClickButtonQuit();
        });
    textButton("ButtonClose", go->transform(), text("popup.close"), {210, -380}, {380, 120}, kAcceptColor)
        ->onClick.addListener([self] {
            if (PopupSettingInGame* p = self.get()) p->Close();
        });
    return go;
}

// Name and description start empty, and the picture has no sprite yet; the popup gets references
// to all three so that they can be filled for a given tile.
engine::GameObject* tileInfoWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupTileInfo::kTemplateName), {820, 560});
    auto* popup = go->addComponent<PopupTileInfo>();
    popup->textName = label("Name", go->transform(), "", {0, 220}, 52)->getComponent<engine::Text>();
    // uiBox counts from the window's bottom left corner, unlike the labels: in a window of 820 x
    // 560 this is the middle of the width and 30 above the centre.
    engine::GameObject* picture = uiBox(go->transform(), "Picture", {410, 310}, {200, 200});
    auto* image = picture->addComponent<engine::Image>();
    image->setRaycastTarget(false);
    popup->container = image;
    popup->textDesc = label("Description", go->transform(), "", {0, -180}, 40)->getComponent<engine::Text>();
    return go;
}

}  // namespace

// The paths are derived from the popup types, and the builders are handed over uncalled.
void registerRunWindowTemplates() {
    engine::Templates::add(ResourcePaths::getPathPopup<PopupSettingInGame>(), settingsWindow);
    engine::Templates::add(ResourcePaths::getPathPopup<PopupTileInfo>(), tileInfoWindow);
}

}  // namespace game::scenekit
