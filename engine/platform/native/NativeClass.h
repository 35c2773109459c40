#pragma once
// The game's way into the native runtime: a handle on a native class opened by name, its static calls
// and static object fields. Each handle is released when it goes out of scope, also when a call throws.
//
//     NativeClass sdk("com.example.Sdk");                     // throws NativeException when unknown
//     sdk.callStatic("setLevel", {NativeValue::boxedInt(3)});
//     std::optional<std::string> id = sdk.callStaticString("deviceId");
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/native/NativeValue.h"

namespace engine::native {

class NativeRuntime;

// A reference to a native object, held while it lives.
class NativeObject {
public:
    NativeObject(NativeObject&& other) noexcept;
    NativeObject& operator=(NativeObject&&) = delete;
    NativeObject(const NativeObject&) = delete;
    ~NativeObject();
    NativeValue value() const { return NativeValue::object(id_); }

private:
    friend class NativeClass;
    NativeObject(NativeRuntime& runtime, std::uint64_t handle, NativeObjectId id);
    NativeRuntime* runtime_;
    std::uint64_t handle_;
    NativeObjectId id_;
};

class NativeClass {
public:
    // The running engine's native runtime.
    explicit NativeClass(std::string_view className);
    ~NativeClass();
    NativeClass(const NativeClass&) = delete;
    NativeClass& operator=(const NativeClass&) = delete;

    void callStatic(std::string_view method, const NativeArgs& args = {});
    bool callStaticBool(std::string_view method, const NativeArgs& args = {});
    std::optional<std::string> callStaticString(std::string_view method, const NativeArgs& args = {});
    NativeObject getStaticObject(std::string_view field);

private:
    NativeRuntime& runtime_;
    std::uint64_t handle_;
};

}  // namespace engine::native
