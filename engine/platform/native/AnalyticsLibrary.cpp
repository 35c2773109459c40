/*
 * Registers two static methods with the native runtime that check their arguments and append to
 * the lists in this object. The handlers capture this, so the object must stay at its address for
 * as long as they can be called.
 */
#include "engine/platform/native/AnalyticsLibrary.h"

#include "engine/platform/native/NativeRuntime.h"

namespace engine::native {

AnalyticsLibrary::AnalyticsLibrary(NativeRuntime& runtime) {
    runtime.defineStaticMethod(kClassName, "logEvent", [this](const NativeArgs& args) {
        if (args.size() != 2) throw NativeException("logEvent takes a name and a parameter object");
        std::optional<Json> parameters = tryParseJson(args[1].asText().value_or(""));
        // Thrown before anything is stored, so a refused event leaves no trace in events_.
        if (!parameters || !parameters->is_object()) throw NativeException("logEvent: the parameters are not a JSON object");
        events_.push_back(Event{args[0].asText().value_or(""), std::move(*parameters)});
        return NativeValue();
    });
    runtime.defineStaticMethod(kClassName, "setUserProperty", [this](const NativeArgs& args) {
        if (args.size() != 2) throw NativeException("setUserProperty takes a name and a value");
        // A repeated name adds another entry; earlier values are kept.
        userProperties_.emplace_back(args[0].asText().value_or(""), args[1].asText().value_or(""));
        return NativeValue();
    });
}

}  // namespace engine::native
