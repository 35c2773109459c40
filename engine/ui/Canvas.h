#pragma once
// The root of a UI tree. A root canvas places its own RectTransform over the screen:
//   ScreenSpaceOverlay  world units are screen pixels; the canvas is screen / scaleFactor units in size
//                       and scaled by scaleFactor, so one canvas unit is scaleFactor pixels.
//   ScreenSpaceCamera   the same rectangle placed in the camera's view at planeDistance, so UI positions
//                       are world positions that world objects share (flights between the two need no
//                       conversion). Without a camera it behaves as an overlay.
//   WorldSpace          placed by its transform like any world object, seen through its camera (or the
//                       main camera).
// Canvases draw and take pointer hits in sorting order (higher on top); a nested canvas shares its root's
// order unless it overrides sorting.
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Camera;
class GameObject;

class Canvas : public UiBehaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    Canvas() : UiBehaviour(kCanvas) {}

    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode mode);
    Camera* worldCamera() const;
    void setWorldCamera(Camera* camera);
    // Distance in front of the camera at which a camera-space canvas stands.
    float planeDistance() const { return planeDistance_; }
    void setPlaneDistance(float d) { planeDistance_ = d; }

    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool v) { overrideSorting_ = v; }
    // The order this canvas draws at: its own when root or overriding, else its parent canvas's.
    int effectiveSortingOrder() const;

    // Screen pixels per canvas unit on a screen-space canvas; set by the CanvasScaler.
    float scaleFactor() const { return scaleFactor_; }
    void setScaleFactor(float s);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void setReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }

    bool isRootCanvas() const { return parentCanvas() == nullptr; }
    // The outermost enabled canvas above or at this one.
    Canvas* rootCanvas() const;
    // The nearest enabled canvas above this one, or nullptr.
    Canvas* parentCanvas() const;
    // The nearest enabled canvas at or above an object, or nullptr.
    static Canvas* findCanvas(const GameObject* object);

    // The camera that sees this canvas: none for an overlay (and a camera-space canvas without a camera).
    Camera* renderCamera() const;
    // Between screen pixels and this canvas's world space (its root canvas's mapping).
    Vector3 screenToWorldPoint(Vector2 screen) const;
    Vector2 worldToScreenPoint(Vector3 world) const;

    // Places a root canvas over the screen now; a nested canvas does nothing.
    void updatePlacement();
    // The running engine's enabled canvases, in the order they were enabled: a copy, so the caller may walk
    // it while canvases come and go. Empty while no engine runs.
    static std::vector<Canvas*> allCanvases();
    // Every root canvas's scaler and placement, for the current screen size; nothing while no engine runs.
    static void forceUpdateCanvases();

    void onEnable() override;
    void onDisable() override;

private:
    friend class CanvasScaler;
    // updatePlacement and setScaleFactor for a canvas already known to be a root: the walk up for it is the
    // dearest part of the per-frame pass.
    void placeRoot();
    void setRootScaleFactor(float s);

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 10;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
};

}  // namespace engine
