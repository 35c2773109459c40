#pragma once
// The game's part of the engine's world: the event bus, the singleton slots, the data helpers and every
// other piece of game state that outlives a call. A fresh engine starts with none of it, so two engines
// made in turn share nothing. Each piece is one object per type, made with its parameterless constructor
// on first use and freed with the engine, newest first.
//
//     auto& bus = GameServices::current().get<BusLists>();   // made if missing
//     if (GameServices* s = GameServices::find()) ...         // never makes anything
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"

namespace game {

class GameServices : public engine::EngineSystem {
public:
    GameServices() = default;
    ~GameServices() override;
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    // The running engine's services; throws when no engine runs.
    static GameServices& current() { return engine::Engine::current().system<GameServices>(); }
    // Null when no engine runs or the services were never made (or are already gone).
    static GameServices* find() {
        return engine::Engine::exists() ? engine::Engine::current().findSystem<GameServices>() : nullptr;
    }

    // The world's one T, made by make() (a std::unique_ptr<T>) when missing.
    template <class T, class Make>
    T& get(Make&& make) {
        if (T* found = peek<T>()) return *found;
        std::unique_ptr<T> made = make();
        T& ref = *made;
        store(idOf<T>(), std::make_unique<Holder<T>>(std::move(made)));
        return ref;
    }
    template <class T>
    T& get() {
        return get<T>([] { return std::make_unique<T>(); });
    }
    // The world's T, or null when none was made.
    template <class T>
    T* peek() {
        const std::size_t id = idOf<T>();
        return id < byType_.size() && byType_[id] ? static_cast<Holder<T>*>(byType_[id])->value.get() : nullptr;
    }

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <class T>
    struct Holder : HolderBase {
        explicit Holder(std::unique_ptr<T> v) : value(std::move(v)) {}
        std::unique_ptr<T> value;
    };
    // The engine's dense type numbering; it names types only and holds no state of any world.
    template <class T>
    static std::size_t idOf() {
        return engine::detail::systemTypeId<T>;
    }
    void store(std::size_t id, std::unique_ptr<HolderBase> holder);

    std::vector<std::unique_ptr<HolderBase>> owned_;  // in making order
    std::vector<HolderBase*> byType_;
};

}  // namespace game
