#pragma once
// An orthographic camera looking down -z at the xy plane. Screen points are pixels from the bottom left.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/render/Color.h"

namespace engine {

class Camera : public Behaviour {
public:
    // The enabled camera tagged "MainCamera", else the first enabled camera, else nullptr.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool v) { orthographic_ = v; }
    float orthographicSize() const { return orthographicSize_; }  // half the view height in world units
    void setOrthographicSize(float v) { orthographicSize_ = v; }
    float aspect() const;
    float depth() const { return depth_; }
    void setDepth(float d) { depth_ = d; }
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color c) { backgroundColor_ = c; }
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 screenToWorldPoint(Vector3 screen) const;  // screen.z: distance in front of the camera
    Vector3 worldToScreenPoint(Vector3 world) const;
    Vector3 viewportToWorldPoint(Vector3 viewport) const;
    Vector3 worldToViewportPoint(Vector3 world) const;
    // World units per screen pixel.
    float worldUnitsPerPixel() const;

    void onEnable() override;
    void onDisable() override;

private:
    bool orthographic_ = true;
    float orthographicSize_ = 5;
    float depth_ = 0;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 1};
};

}  // namespace engine
