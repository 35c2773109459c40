#pragma once
// "PopupDemo": the popup framework at work on one screen: a toast, a two-button dialog and a stacked pair of
// popups, all usable with the mouse; Escape closes the top one. For `rollbound --scene PopupDemo` and its test.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class Popup;

void registerPopupDemoScene();

class PopupDemo : public engine::Behaviour {
public:
    static constexpr std::string_view kFirstWindowId = "PopupDemoFirst";
    static constexpr std::string_view kSecondWindowId = "PopupDemoSecond";
    static constexpr float kToastSeconds = 3;
    // Long enough to outlast a slow first screenshot.
    static constexpr float kIntroToastSeconds = 10;

    engine::Ref<engine::Text> status;
    // Opens everything at the start, so that a first screenshot shows it all.
    bool openAllAtStart = true;

    void start() override;
    void showToast();
    void showDialog();
    Popup* openFirst();
    Popup* openSecond();

private:
    void setStatus(std::string_view key);
};

}  // namespace game
