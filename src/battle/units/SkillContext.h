#pragma once
// A skill action a timed effect runs on each application it takes.
namespace game {

class SkillContext {
public:
    virtual ~SkillContext() = default;
    virtual void runSkill() = 0;
};

}  // namespace game
