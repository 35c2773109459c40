#include "app/Autoplay.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace app {

Autoplay* Autoplay::start(Output output) {
    engine::GameObject* go = engine::GameObject::create("Autoplay");
    engine::Object::dontDestroyOnLoad(go);
    auto* autoplay = go->addComponent<Autoplay>();
    autoplay->output_ = output ? std::move(output) : [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    };
    autoplay->lastEvent_ = engine::Time::realtimeSinceStartup();
    return autoplay;
}

void Autoplay::say(const std::string& line) {
    output_(line);
    lastEvent_ = engine::Time::realtimeSinceStartup();
}

void Autoplay::update() {
    if (ended_) return;
    std::vector<std::string> scenes;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        scenes.push_back(engine::SceneManager::getSceneAt(i)->name());
    for (const std::string& name : scenes)
        if (std::find(scenes_.begin(), scenes_.end(), name) == scenes_.end()) say("scene: " + name);
    for (const std::string& name : scenes_)
        if (std::find(scenes.begin(), scenes.end(), name) == scenes.end()) say("scene closed: " + name);
    scenes_ = std::move(scenes);

    if (engine::Time::realtimeSinceStartup() - lastEvent_ >= kStillLimit) {
        ended_ = true;
        output_("autoplay: nothing more to play, the run ends");
        engine::Application::quit();
    }
}

}  // namespace app
