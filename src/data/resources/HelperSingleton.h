#pragma once
// The one instance of a data module, made on first use with T's parameterless constructor and kept for
// the life of the process.
namespace game {

template <class T>
class HelperSingleton {
public:
    static T& instance() {
        static T single;
        return single;
    }

protected:
    HelperSingleton() = default;
};

}  // namespace game
