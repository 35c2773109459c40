#pragma once
// A headless world whose draw list is on, with a main camera of orthographic size 9.6 over the 1080 x 1920
// screen at (0, 0, -10): 100 screen pixels per world unit, the world origin at the screen's centre.
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingLayers.h"
#include "engine/testing/EngineFixture.h"

namespace engine::testing {

class RenderFixture : public EngineFixture {
protected:
    void SetUp() override {
        SortingLayers::reset();
        Screen::setSize(1080, 1920);
        DrawList::frame().clear();
        DrawList::setEnabled(true);
        GameObject* go = GameObject::create("Main Camera");
        go->setTag("MainCamera");
        go->transform()->setPosition({0, 0, -10});
        camera = go->addComponent<Camera>();
        camera->setOrthographicSize(9.6f);
    }
    void TearDown() override {
        DrawList::setEnabled(false);
        DrawList::frame().clear();
        SortingLayers::reset();
    }

    // One frame's world commands, without the camera's background.
    std::vector<DrawCommand> drawFrame() {
        DrawList::frame().clear();
        step();
        std::vector<DrawCommand> out;
        for (const DrawCommand& c : DrawList::frame().commands())
            if (c.key.sortingLayer != INT_MIN) out.push_back(c);
        DrawList::frame().clear();
        return out;
    }
    // The labels of one frame's commands, in the order their keys sort.
    std::vector<std::string> drawnLabels() {
        std::vector<DrawCommand> commands = drawFrame();
        std::stable_sort(commands.begin(), commands.end(),
                         [](const DrawCommand& a, const DrawCommand& b) { return a.key < b.key; });
        std::vector<std::string> out;
        for (const DrawCommand& c : commands) out.push_back(c.label);
        return out;
    }

    Camera* camera = nullptr;
};

}  // namespace engine::testing
