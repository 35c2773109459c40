/*
 * Shows one message at a time on a single toast object and keeps a short history. raise() logs the
 * message and passes it to the canvas; show() restarts the toast, and fadeIn hands over to
 * fadeOut, which switches the object off.
 */
#include "src/ui/toast/Toast.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/resources/TextTable.h"
#include "engine/time/Time.h"
#include "src/core/services/GameServices.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/resources/ResourceHelper.h"
#include "src/data/resources/StaminaHelper.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {
namespace {
// Held by the current GameServices, so the history goes with that object and not with a toast.
struct RecentToasts {
    std::deque<ToastMessage> list;
};
std::deque<ToastMessage>& messages() { return GameServices::current().get<RecentToasts>().list; }

void remember(const std::string& text, float seconds) {
    auto& list = messages();
    list.push_back({text, seconds});
    while (list.size() > Toast::kKept) list.pop_front();
}
}  // namespace

void Toast::show(const std::string& message, float lifeTime) {
    remember(message, lifeTime);
    // Without this, the fade of the previous message would go on changing the alpha and switch the
    // object off under the new one.
    stopAllRoutines();
    transform()->setAsLastSibling();
    setAlpha(0);
    if (engine::Text* text = textMessage.get()) text->setText(message);
    gameObject()->setActive(true);
    startRoutine(fadeIn(this, lifeTime));
}

void Toast::setAlpha(float alpha) {
    if (engine::CanvasGroup* group = canvasGroup.get()) group->setAlpha(alpha);
}

engine::Routine Toast::fadeIn(Toast* self, float lifeTime) {
    float t = 0;
    while (t < kFadeIn) {
        t += engine::Time::deltaTime();
        // Full alpha is reached at t = 0.5; the loop length comes from kFadeIn, and the line after
        // the loop fixes the alpha at 1.
        self->setAlpha(2 * t);
        co_await engine::nextFrame();
    }
    self->setAlpha(1);
    co_await engine::seconds(lifeTime);
    self->startRoutine(fadeOut(self));
}

engine::Routine Toast::fadeOut(Toast* self) {
    float t = kFadeOut;
    while (t > 0) {
        t -= engine::Time::deltaTime();
        self->setAlpha(t / kFadeOut);
        co_await engine::nextFrame();
    }
    // The last step can carry t below zero, so the end value is set explicitly.
    self->setAlpha(0);
    self->gameObject()->setActive(false);
}

void Toast::raise(const std::string& message, float lifeTime) {
    engine::Debug::log("Toast: " + message);
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (canvas && canvas->toast) {
        canvas->showToast(message, lifeTime);
        return;
    }
    // With no toast to run show(), the message is still added to the history here.
    remember(message, lifeTime);
}

const std::deque<ToastMessage>& Toast::recent() { return messages(); }
void Toast::clearRecent() { messages().clear(); }

void ToastMessenger::showToast(const std::string& message) {
    // Unlike raise(), this writes no log line, and without a canvas the message is dropped and not
    // remembered.
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(message, kLifeTime);
}

void ToastAgent::show(const std::string& message) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(message, ToastMessenger::kLifeTime);
}

void ResourceToasts::raiseInsufficient(const std::string& displayName) {
    Toast::raise(CommonUtils::FormatString(engine::Texts::get("toast.notEnough"), displayName), kInsufficientToastSeconds);
}

void StaminaHelper::showInsufficientToast() { Toast::raise(engine::Texts::get("toast.notEnoughStamina"), StaminaHelper::kToastSeconds); }

}  // namespace game
