#include "src/sdk/demo/SdkDemoOverlay.h"

#include <SDL.h>
#include <algorithm>
#include <cfloat>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include "engine/platform/Screen.h"
#include "src/sdk/demo/HalvexSDKDemo.h"

namespace game {
namespace {

// The demo lays itself out on the game's logical screen; the window shows that screen fitted into its
// pixels, centred. The GUI is drawn through the same fit, and the pointer taken back through it.
struct ScreenFit {
    float scale = 1, x = 0, y = 0;  // output pixel = logical * scale + (x, y)
    float width = 0, height = 0;    // the logical screen

    static ScreenFit of(SDL_Renderer* renderer) {
        ScreenFit fit;
        fit.width = static_cast<float>(engine::Screen::width());
        fit.height = static_cast<float>(engine::Screen::height());
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        if (fit.width <= 0 || fit.height <= 0 || ow <= 0 || oh <= 0) return fit;
        fit.scale = std::min(static_cast<float>(ow) / fit.width, static_cast<float>(oh) / fit.height);
        fit.x = (static_cast<float>(ow) - fit.width * fit.scale) / 2;
        fit.y = (static_cast<float>(oh) - fit.height * fit.scale) / 2;
        return fit;
    }

    // SDL scales what is drawn, clip rectangles included; the viewport is given in scaled units.
    void render(SDL_Renderer* renderer, ImDrawData* data) const {
        SDL_RenderSetScale(renderer, scale, scale);
        const SDL_Rect view{static_cast<int>(x / scale), static_cast<int>(y / scale), static_cast<int>(width),
                            static_cast<int>(height)};
        SDL_RenderSetViewport(renderer, &view);
        ImGui_ImplSDLRenderer_RenderDrawData(data);
        SDL_RenderSetViewport(renderer, nullptr);
        SDL_RenderSetScale(renderer, 1, 1);
    }
};

}  // namespace

SdkDemoOverlay::~SdkDemoOverlay() {
    if (!context_) return;
    ImGui::SetCurrentContext(context_);
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context_);
}

bool SdkDemoOverlay::handleEvent(const SDL_Event& event) {
    if (!context_) return false;
    ImGui::SetCurrentContext(context_);
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT: return io.WantCaptureKeyboard;
        default: return false;
    }
}

void SdkDemoOverlay::draw(SDL_Renderer* renderer) {
    HalvexSDKDemo* demo = demo_.get();
    if (!demo || !renderer) return;
    if (!context_) {
        context_ = ImGui::CreateContext();
        ImGui::SetCurrentContext(context_);
        ImGui::GetIO().IniFilename = nullptr;  // nothing written beside the game
        ImGui_ImplSDL2_InitForSDLRenderer(SDL_RenderGetWindow(renderer));
        ImGui_ImplSDLRenderer_Init(renderer);
    }
    ImGui::SetCurrentContext(context_);
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    const ScreenFit fit = ScreenFit::of(renderer);
    ImGuiIO& io = ImGui::GetIO();
    // The platform layer gave window points; the GUI works on the logical screen.
    if (io.MousePos.x > -FLT_MAX && io.MousePos.y > -FLT_MAX) {
        int ww = 0, wh = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(SDL_RenderGetWindow(renderer), &ww, &wh);
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        const float px = ww > 0 ? io.MousePos.x * static_cast<float>(ow) / static_cast<float>(ww) : io.MousePos.x;
        const float py = wh > 0 ? io.MousePos.y * static_cast<float>(oh) / static_cast<float>(wh) : io.MousePos.y;
        io.MousePos = ImVec2((px - fit.x) / fit.scale, (py - fit.y) / fit.scale);
    }
    io.DisplaySize = ImVec2(fit.width, fit.height);
    io.DisplayFramebufferScale = ImVec2(1, 1);
    ImGui::NewFrame();
    demo->onGUI();
    ImGui::Render();
    fit.render(renderer, ImGui::GetDrawData());
}

void SdkDemoOverlay::redraw(SDL_Renderer* renderer) {
    if (!context_ || !renderer) return;
    ImGui::SetCurrentContext(context_);
    // The draw data of the last frame stays valid until the next NewFrame.
    if (ImDrawData* data = ImGui::GetDrawData(); data && data->Valid) ScreenFit::of(renderer).render(renderer, data);
}

}  // namespace game
