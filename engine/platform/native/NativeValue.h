#pragma once
// The values that cross into the native runtime and back: a text that may be absent (null), boxed
// 32-bit integers, floats and booleans, byte arrays, object handles and listener proxies.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine::native {

// An object living on the native side (the host activity, for instance), named by its id.
struct NativeObjectId {
    std::uint64_t id = 0;
    bool operator==(const NativeObjectId&) const = default;
};

class NativeValue;
using NativeArgs = std::vector<NativeValue>;

// A game-side object that the native side calls back by method name, on a thread of the runtime's own.
class NativeProxy {
public:
    virtual ~NativeProxy() = default;
    virtual void invoke(const std::string& method, const NativeArgs& args) = 0;
};

class NativeValue {
public:
    enum class Kind { Null, Text, Int, Float, Bool, Bytes, Object, Proxy };

    NativeValue() = default;
    static NativeValue text(std::optional<std::string> value);
    static NativeValue boxedInt(std::int32_t value) { return NativeValue(Storage(value)); }
    static NativeValue boxedFloat(float value) { return NativeValue(Storage(value)); }
    static NativeValue boxedBool(bool value) { return NativeValue(Storage(value)); }
    static NativeValue bytes(std::vector<std::uint8_t> value) { return NativeValue(Storage(std::move(value))); }
    static NativeValue object(NativeObjectId value) { return NativeValue(Storage(value)); }
    static NativeValue proxy(std::shared_ptr<NativeProxy> value);

    Kind kind() const { return static_cast<Kind>(storage_.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    // Each reads its own kind and throws NativeException for another (a null reads as an absent text).
    std::optional<std::string> asText() const;
    std::int32_t asInt() const;
    float asFloat() const;
    bool asBool() const;
    const std::vector<std::uint8_t>& asBytes() const;
    NativeObjectId asObject() const;
    std::shared_ptr<NativeProxy> asProxy() const;

    // The journal's form: "text" quoted as JSON, 1, 0.5f, true, bytes[3], object#2, proxy, null.
    std::string describe() const;

private:
    using Storage = std::variant<std::monostate, std::string, std::int32_t, float, bool, std::vector<std::uint8_t>,
                                 NativeObjectId, std::shared_ptr<NativeProxy>>;
    explicit NativeValue(Storage storage) : storage_(std::move(storage)) {}
    Storage storage_;
};

// What the runtime raises for a missing class, method or field, a wrong argument, or an exception
// thrown on the native side.
class NativeException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine::native
