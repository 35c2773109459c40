#pragma once
// The consent form as the host shows it in a window: a sheet over everything, with the question and two
// buttons. The choice is reported once, and the sheet goes away with it.
#include <functional>

namespace engine {
class GameObject;
}

namespace engine::native {

class ConsentFormWindow {
public:
    ConsentFormWindow() = delete;
    static constexpr const char* kObjectName = "NativeConsentForm";
    static constexpr const char* kConsentButton = "NativeConsentAccept";
    static constexpr const char* kDeclineButton = "NativeConsentDecline";
    static constexpr int kSortingOrder = 32000;

    // answer(true) for consent, answer(false) for decline.
    static GameObject* show(std::function<void(bool consented)> answer);
};

}  // namespace engine::native
