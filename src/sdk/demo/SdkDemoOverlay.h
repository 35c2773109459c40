#pragma once
// Draws the SDK demo screen over the window with the immediate-mode GUI, and takes the window's input
// while it does. It owns the GUI's context, made on the first frame drawn and ended with the overlay.
#include "engine/backend/WindowOverlay.h"
#include "engine/core/Ref.h"
#include "src/sdk/demo/HalvexSDKDemo.h"

struct ImGuiContext;

namespace game {

class SdkDemoOverlay : public engine::WindowOverlay {
public:
    explicit SdkDemoOverlay(HalvexSDKDemo* demo) : demo_(demo) {}
    ~SdkDemoOverlay() override;
    bool handleEvent(const SDL_Event& event) override;
    void draw(SDL_Renderer* renderer) override;
    void redraw(SDL_Renderer* renderer) override;

private:
    engine::Ref<HalvexSDKDemo> demo_;
    ImGuiContext* context_ = nullptr;
};

}  // namespace game
