/*
 * Keeps enabled cameras registered in the engine's CameraList and converts points between world,
 * viewport and screen space. Both screen conversions go through the viewport form, where (0, 0) is
 * the bottom left of the view and (1, 1) the top right. The camera's position, orthographic size
 * and the screen's pixel size are read afresh on each call; its rotation plays no part.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/CameraList.h"

namespace engine {

Camera* Camera::main() {
    // Checked first because allCameras() needs a current engine.
    if (!Engine::exists()) return nullptr;
    const auto& cameras = allCameras();
    for (Camera* c : cameras)
        if (c->compareTag("MainCamera")) return c;
    return cameras.empty() ? nullptr : cameras.front();
}

const std::vector<Camera*>& Camera::allCameras() { return Engine::current().system<CameraList>().cameras(); }

void Camera::onEnable() { Engine::current().system<CameraList>().add(this); }

void Camera::onDisable() {
    // Uses the look-up that may find nothing, so disabling a camera when there is no list is a
    // no-op.
    if (auto* list = Engine::current().findSystem<CameraList>()) list->remove(this);
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

float Camera::aspect() const {
    int h = pixelHeight();
    // A screen without height counts as square, which avoids dividing by zero.
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

float Camera::worldUnitsPerPixel() const {
    int h = pixelHeight();
    // With size 5 on a screen 1000 pixels high, the view is 10 units tall and a pixel covers 0.01
    // units.
    return h > 0 ? 2.0f * orthographicSize_ / static_cast<float>(h) : 0.0f;
}

Vector3 Camera::viewportToWorldPoint(Vector3 v) const {
    Vector3 p = transform()->position();
    float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
    // Offsets are measured from the view's centre. With size 5 and aspect 0.5, halfW is 2.5, so
    // viewport (1, 0.5) lands 2.5 units right of the camera at its own height.
    return {p.x + (v.x - 0.5f) * 2 * halfW, p.y + (v.y - 0.5f) * 2 * halfH, p.z + v.z};
}

Vector3 Camera::worldToViewportPoint(Vector3 w) const {
    Vector3 p = transform()->position();
    float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
    return {(w.x - p.x) / (2 * halfW) + 0.5f, (w.y - p.y) / (2 * halfH) + 0.5f, w.z - p.z};
}

Vector3 Camera::screenToWorldPoint(Vector3 s) const {
    // At least one pixel each way, so an empty screen cannot cause a division by zero.
    float w = static_cast<float>(std::max(1, pixelWidth())), h = static_cast<float>(std::max(1, pixelHeight()));
    return viewportToWorldPoint({s.x / w, s.y / h, s.z});
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
    Vector3 v = worldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

}  // namespace engine
