#pragma once
// Shared by the tween tests: a fixture and a float that tweens can drive.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Debug.h"
#include "engine/testing/EngineFixture.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace tweentest {

// A plain value with a count of how often a tween set it.
struct Value {
    float v = 0;
    int sets = 0;
    engine::Tween to(float end, float duration) {
        return engine::Tweens::to([this] { return v; },
                                  [this](float x) {
                                      v = x;
                                      ++sets;
                                  },
                                  end, duration);
    }
};

class TweenFixture : public engine::testing::EngineFixture {
protected:
    TweenFixture() {
        engine::Debug::setSink([this](engine::LogType type, std::string_view m) {
            if (type != engine::LogType::Log) logged.emplace_back(m);
        });
        engine::Debug::setEnabled(false);
    }
    ~TweenFixture() override {
        engine::Debug::setSink({});
        engine::Debug::setEnabled(true);
    }

    engine::Transform* box(const char* name = "box") { return engine::GameObject::create(name)->transform(); }
    static std::int64_t frame() { return engine::Time::frameCount(); }

    std::vector<std::string> logged;  // warnings, errors and exceptions
};

}  // namespace tweentest
