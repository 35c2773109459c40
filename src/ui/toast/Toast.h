#pragma once
// The one toast view of the global canvas: a short message that fades in (0.5 s), stays lifeTime seconds and
// fades out (0.3 s), all in scaled time, without taking touches. A new message cuts the shown one short.
// Every message raised is also kept among the most recent ones of the running world, which tests read.
#include <deque>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

struct ToastMessage {
    std::string text;
    float seconds = 0;
};

class Toast : public engine::Behaviour {
public:
    static constexpr std::size_t kKept = 16;
    static constexpr float kFadeIn = 0.5f;
    static constexpr float kFadeOut = 0.3f;

    engine::Ref<engine::Text> textMessage;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void show(const std::string& message, float lifeTime);

    // For code without a canvas at hand: logs and records the message, and shows it on the global canvas's
    // toast when there is one.
    static void raise(const std::string& message, float lifeTime);
    // Oldest first, at most kKept.
    static const std::deque<ToastMessage>& recent();
    static void clearRecent();

private:
    static engine::Routine fadeIn(Toast* self, float lifeTime);
    static engine::Routine fadeOut(Toast* self);
    void setAlpha(float alpha);
};

// Raises a toast of the standard lifetime on the global canvas.
class ToastMessenger : public engine::Behaviour {
public:
    static constexpr float kLifeTime = 1.5f;
    void showToast(const std::string& message);
};

// The same, doing nothing when there is no global canvas.
class ToastAgent : public engine::Behaviour {
public:
    void show(const std::string& message);
};

}  // namespace game
