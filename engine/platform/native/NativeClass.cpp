/*
 * Wraps the runtime's numeric handles in scoped objects: a constructor takes a handle, the
 * destructor releases it, and the calls in between pass it to the runtime. The bool and string
 * calls add only a conversion of the returned value.
 */
#include "engine/platform/native/NativeClass.h"

#include "engine/platform/native/NativeRuntime.h"

namespace engine::native {

NativeObject::NativeObject(NativeRuntime& runtime, std::uint64_t handle, NativeObjectId id)
    : runtime_(&runtime), handle_(handle), id_(id) {}

NativeObject::NativeObject(NativeObject&& other) noexcept
    : runtime_(other.runtime_), handle_(other.handle_), id_(other.id_) {
    // The null marks the source as moved from: its destructor then skips the release, and the new
    // owner releases the handle once.
    other.runtime_ = nullptr;
}

NativeObject::~NativeObject() {
    if (runtime_) runtime_->release(handle_);
}

NativeClass::NativeClass(std::string_view className)
    : runtime_(NativeRuntime::current()), handle_(runtime_.openClass(className)) {}

NativeClass::~NativeClass() { runtime_.release(handle_); }

void NativeClass::callStatic(std::string_view method, const NativeArgs& args) { runtime_.callStatic(handle_, method, args); }

bool NativeClass::callStaticBool(std::string_view method, const NativeArgs& args) {
    return runtime_.callStatic(handle_, method, args).asBool();
}

std::optional<std::string> NativeClass::callStaticString(std::string_view method, const NativeArgs& args) {
    return runtime_.callStatic(handle_, method, args).asText();
}

// An unknown field throws before a handle is opened; the returned object's handle is its own and
// does not depend on this one.
NativeObject NativeClass::getStaticObject(std::string_view field) {
    NativeObjectId id = runtime_.getStaticObjectField(handle_, field);
    return NativeObject(runtime_, runtime_.openObject(id), id);
}

}  // namespace engine::native
