#include "src/core/device/SafeArea.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {
engine::Routine refreshTwice(SafeArea* self) {
    co_await engine::nextFrame();
    self->Refresh();
    co_await engine::seconds(1.0);
    self->Refresh();
}
}  // namespace

const SafeArea::SimTable SafeArea::NSA_iPhoneX{{
    {0.0f, 102.0f / 2436.0f, 1.0f, 2202.0f / 2436.0f},
    {132.0f / 2436.0f, 63.0f / 1125.0f, 2172.0f / 2436.0f, 1062.0f / 1125.0f},
}};
const SafeArea::SimTable SafeArea::NSA_iPhoneXsMax{{
    {0.0f, 102.0f / 2688.0f, 1.0f, 2454.0f / 2688.0f},
    {132.0f / 2688.0f, 63.0f / 1242.0f, 2424.0f / 2688.0f, 1179.0f / 1242.0f},
}};
const SafeArea::SimTable SafeArea::NSA_Pixel3XL_LSL{{
    {0.0f, 0.0f, 1.0f, 2789.0f / 2960.0f},
    {0.0f, 0.0f, 2789.0f / 2960.0f, 1.0f},
}};
const SafeArea::SimTable SafeArea::NSA_Pixel3XL_LSR{{
    {0.0f, 0.0f, 1.0f, 2789.0f / 2960.0f},
    {171.0f / 2960.0f, 0.0f, 2789.0f / 2960.0f, 1.0f},
}};

void SafeArea::awake() {
    Panel = gameObject()->rectTransform();
    if (!Panel) {
        engine::Debug::logError("SafeArea on " + gameObject()->name() + " needs a RectTransform; the object is removed");
        engine::Object::destroy(gameObject());
    }
}

void SafeArea::onEnable() {
    if (refreshStarted_ || !Panel) return;
    refreshStarted_ = true;
    startRoutine(refreshTwice(this));
}

engine::Rect SafeArea::GetSafeArea() const {
    engine::Rect r = engine::Screen::safeArea();
    if (!engine::Application::isEditor() || Sim == SimDevice::None) return r;
    const SimTable* table = nullptr;
    switch (Sim) {
        case SimDevice::iPhoneX: table = &NSA_iPhoneX; break;
        case SimDevice::iPhoneXsMax: table = &NSA_iPhoneXsMax; break;
        case SimDevice::Pixel3XL_LSL: table = &NSA_Pixel3XL_LSL; break;
        case SimDevice::Pixel3XL_LSR: table = &NSA_Pixel3XL_LSR; break;
        case SimDevice::None: return r;
    }
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    const engine::Rect n = (*table)[w < h ? 0 : 1];
    return {n.x * w, n.y * h, n.width * w, n.height * h};
}

void SafeArea::Refresh() {
    const engine::Rect r = GetSafeArea();
    const int w = engine::Screen::width(), h = engine::Screen::height();
    const engine::ScreenOrientation orientation = engine::Screen::orientation();
    if (r == LastSafeArea && w == LastScreenSize[0] && h == LastScreenSize[1] && orientation == LastOrientation)
        return;
    LastScreenSize = {w, h};
    LastOrientation = orientation;
    ApplySafeArea(r);
}

void SafeArea::ApplySafeArea(engine::Rect r) {
    LastSafeArea = r;
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    if (!ConformX) {
        r.x = 0;
        r.width = w;
    }
    if (!ConformY) {
        r.y = 0;
        r.height = h;
    }
    if (w > 0 && h > 0 && Panel) {
        const engine::Vector2 anchorMin{(left ? r.x : 0) / w, (bottom ? r.y : 0) / h};
        const engine::Vector2 anchorMax{(right ? r.x + r.width : w) / w, (top ? r.y + r.height : h) / h};
        if (anchorMin.x >= 0 && anchorMin.y >= 0 && anchorMax.x >= 0 && anchorMax.y >= 0) {
            Panel->setAnchorMin(anchorMin);
            Panel->setAnchorMax(anchorMax);
        }
    }
    if (Logging)
        engine::Debug::log("New safe area applied to " + gameObject()->name() + ": x=" + std::to_string(r.x) +
                           ", y=" + std::to_string(r.y) + ", w=" + std::to_string(r.width) +
                           ", h=" + std::to_string(r.height) + " on full extents w=" + std::to_string(w) +
                           ", h=" + std::to_string(h));
}

}  // namespace game
