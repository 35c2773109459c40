/*
 * Builds, reads and prints the tagged value that crosses into the native runtime. The variant's
 * index is the value's kind, so the readers, the printer and the error text all work from that one
 * number. Absent text and an empty proxy pointer are turned into null on the way in, and the
 * matching readers turn null back into an absent value.
 */
#include "engine/platform/native/NativeValue.h"

#include "engine/platform/Json.h"

namespace engine::native {
namespace {
const char* kindName(NativeValue::Kind kind) {
    // Indexed by Kind, whose order also has to match the alternatives of Storage: a new kind goes
    // at the same position in all three.
    static const char* const names[] = {"null", "text", "int", "float", "bool", "bytes", "object", "proxy"};
    return names[static_cast<int>(kind)];
}
}  // namespace

NativeValue NativeValue::text(std::optional<std::string> value) {
    return value ? NativeValue(Storage(std::move(*value))) : NativeValue();
}

NativeValue NativeValue::proxy(std::shared_ptr<NativeProxy> value) {
    // A Proxy value therefore never starts out holding an empty pointer; an empty one becomes
    // Null, and asProxy() gives nullptr for it.
    return value ? NativeValue(Storage(std::move(value))) : NativeValue();
}

template <class T>
static const T& read(const std::variant<std::monostate, std::string, std::int32_t, float, bool, std::vector<std::uint8_t>,
                                        NativeObjectId, std::shared_ptr<NativeProxy>>& storage,
                     NativeValue::Kind want, NativeValue::Kind got) {
    // Returns a reference into the caller's storage, so asBytes() copies nothing and its result
    // lasts only as long as the value is alive and unchanged. No conversion is tried: asFloat() on
    // a boxed 1 throws "expected float, got int".
    if (const T* v = std::get_if<T>(&storage)) return *v;
    throw NativeException(std::string("expected ") + kindName(want) + ", got " + kindName(got));
}

std::optional<std::string> NativeValue::asText() const {
    // Null is let through before the kind check; the number, bool, bytes and object readers have
    // no such step and throw on null.
    if (isNull()) return std::nullopt;
    return read<std::string>(storage_, Kind::Text, kind());
}
std::int32_t NativeValue::asInt() const { return read<std::int32_t>(storage_, Kind::Int, kind()); }
float NativeValue::asFloat() const { return read<float>(storage_, Kind::Float, kind()); }
bool NativeValue::asBool() const { return read<bool>(storage_, Kind::Bool, kind()); }
const std::vector<std::uint8_t>& NativeValue::asBytes() const {
    return read<std::vector<std::uint8_t>>(storage_, Kind::Bytes, kind());
}
NativeObjectId NativeValue::asObject() const { return read<NativeObjectId>(storage_, Kind::Object, kind()); }
std::shared_ptr<NativeProxy> NativeValue::asProxy() const {
    if (isNull()) return nullptr;
    return read<std::shared_ptr<NativeProxy>>(storage_, Kind::Proxy, kind());
}

std::string NativeValue::describe() const {
    switch (kind()) {
        case Kind::Null: return "null";
        case Kind::Text: return dumpJson(Json(std::get<std::string>(storage_)));
        case Kind::Int: return std::to_string(std::get<std::int32_t>(storage_));
        // The suffix tells a float from an int in the output.
        case Kind::Float: return dumpJson(jsondetail::encodeFloat(std::get<float>(storage_))) + "f";
        case Kind::Bool: return std::get<bool>(storage_) ? "true" : "false";
        case Kind::Bytes: return "bytes[" + std::to_string(std::get<std::vector<std::uint8_t>>(storage_).size()) + "]";
        case Kind::Object: return "object#" + std::to_string(std::get<NativeObjectId>(storage_).id);
        case Kind::Proxy: return "proxy";
    }
    return "?";
}

}  // namespace engine::native
