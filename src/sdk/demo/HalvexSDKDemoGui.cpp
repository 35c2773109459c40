// The demo screen's pass of the immediate-mode GUI: the log panel over the top quarter, the button
// column below it, each at the place its row gives.
#include <imgui.h>

#include <string>

#include "engine/platform/Screen.h"
#include "src/sdk/demo/HalvexSDKDemo.h"

namespace game {
namespace {

// The view's scroll follows ours when we changed it (touch), and ours follows the view's otherwise.
void syncScroll(engine::Vector2& scroll, engine::Vector2& applied) {
    if (scroll.x != applied.x) ImGui::SetScrollX(scroll.x);
    if (scroll.y != applied.y) ImGui::SetScrollY(scroll.y);
}
void readScroll(engine::Vector2& scroll, engine::Vector2& applied) {
    scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    applied = scroll;
}

// Buttons word-wrap their labels: the GUI's button draws one line, so the breaks are made here, at spaces,
// in the current font. A word wider than the button stays whole on its own line.
std::string wrapped(const std::string& label, float width) {
    std::string out, line;
    std::size_t at = 0;
    while (at < label.size()) {
        std::size_t end = label.find(' ', at);
        if (end == std::string::npos) end = label.size();
        const std::string word = label.substr(at, end - at);
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && ImGui::CalcTextSize(longer.c_str()).x > width) {
            out += line + "\n";
            line = word;
        } else {
            line = longer;
        }
        at = end + 1;
    }
    return out + line;
}

}  // namespace

void HalvexSDKDemo::onGUI() {
    if (!onFront) return;
    const float width = static_cast<float>(engine::Screen::width());
    const int height = engine::Screen::height();
    const float quarter = static_cast<float>(height / 4);
    const std::string text = logText();
    const ImGuiWindowFlags plain = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                   ImGuiWindowFlags_NoBringToFrontOnFocus;
    const float baseFont = ImGui::GetFontSize();

    ImGui::SetNextWindowPos(ImVec2(5, 0));
    ImGui::SetNextWindowSize(ImVec2(width - 5, quarter));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1, 1, 1, 1));
    ImGui::Begin("##sdkDemoLog", nullptr, plain | ImGuiWindowFlags_HorizontalScrollbar);
    ImGui::SetWindowFontScale(30.0f / baseFont);
    ImGui::SetCursorPos(ImVec2(5, 0));
    ImGui::BeginChild("##sdkDemoLogContent", ImVec2(width - 10, 2000), false);
    syncScroll(logScroll, appliedLogScroll_);
    ImGui::PushTextWrapPos(width - 15);
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    ImGui::EndChild();
    readScroll(logScroll, appliedLogScroll_);
    ImGui::End();
    ImGui::PopStyleColor(2);

    ImGui::SetNextWindowPos(ImVec2(0, quarter + 5));
    ImGui::SetNextWindowSize(ImVec2(width, static_cast<float>(height) - quarter));
    ImGui::SetNextWindowContentSize(ImVec2(width, static_cast<float>(contentHeight)));
    ImGui::Begin("##sdkDemoButtons", nullptr, plain);
    syncScroll(buttonScroll, appliedButtonScroll_);
    ImGui::SetWindowFontScale(28.0f / baseFont);
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1, 1, 1, 1));
    ImGui::PushStyleVar(ImGuiStyleVar_ButtonTextAlign, ImVec2(0.5f, 0.5f));
    std::vector<Row> shown = rows();
    int last = 0;
    for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
        ImGui::SetCursorPos(ImVec2(0, static_cast<float>(rowTop(i)) - quarter - 5));
        ImGui::PushID(i);
        const float padding = 2 * ImGui::GetStyle().FramePadding.x;
        const std::string label = wrapped(shown[static_cast<std::size_t>(i)].label, static_cast<float>(buttonWidth) - padding);
        if (ImGui::Button(label.c_str(), ImVec2(static_cast<float>(buttonWidth), static_cast<float>(buttonHeight))))
            shown[static_cast<std::size_t>(i)].press();
        ImGui::PopID();
        last = i;
    }
    ImGui::PopStyleVar();
    ImGui::PopStyleColor();
    readScroll(buttonScroll, appliedButtonScroll_);
    ImGui::End();
    contentHeight = rowTop(last) + 100;
}

}  // namespace game
