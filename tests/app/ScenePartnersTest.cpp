// Every scene the command line opens brings what its features work with: none of them tells the log that
// it found no partner.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/resources/TextTable.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/EngineFixture.h"
#include "src/scenes/Scenes.h"

namespace game {
namespace {

class ScenePartners : public engine::testing::EngineFixture {
protected:
    ScenePartners() {
        engine::Debug::setEnabled(false);
        engine::Debug::setSink([this](engine::LogType type, std::string_view line) {
            if (type == engine::LogType::Error && line.find(" needs its ") != std::string_view::npos) missed.emplace_back(line);
        });
    }
    ~ScenePartners() override {
        engine::Debug::setSink(nullptr);
        engine::Debug::setEnabled(true);
    }

    // As the command line starts: a new world, the scenes registered, the named one opened.
    void open(const std::string& name) {
        engine_.reset();
        engine::PlayerPrefs::close();
        engine::PlayerPrefs::openInMemory();
        engine::Random::initState(1);
        engine_ = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>(kFrame));
        engine::Screen::setSize(1080, 1920);
        engine::Texts::load(engine::Texts::defaultFile());
        registerScenes();
        openNamedScene(name);
    }

    std::vector<std::string> missed;
};

TEST_F(ScenePartners, NoSceneOpensAFeatureWithoutItsPartner) {
    open(startSceneName());
    const std::vector<std::string> scenes = engine::SceneManager::registeredNames();
    ASSERT_FALSE(scenes.empty());
    std::map<std::string, std::vector<std::string>> byScene;
    for (const std::string& scene : scenes) {
        missed.clear();
        open(scene);
        // Long enough for the demos' delayed fights and the result viewer's end of the run.
        stepSeconds(6);
        if (!missed.empty()) byScene[scene] = missed;
    }
    EXPECT_EQ(byScene, (std::map<std::string, std::vector<std::string>>{}));
}

}  // namespace
}  // namespace game
