#pragma once
// The analytics library of this host: one native class that takes events (a name and its parameters as
// a JSON object text) and user properties, and keeps them in the order received, as the phone's library
// would queue them for sending. Its calls are in the runtime's journal like any other.
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Json.h"

namespace engine::native {

class NativeRuntime;

class AnalyticsLibrary {
public:
    static constexpr const char* kClassName = "com.halvex.analytics.EventLog";

    struct Event {
        std::string name;
        Json parameters;
    };

    explicit AnalyticsLibrary(NativeRuntime& runtime);

    const std::vector<Event>& events() const { return events_; }
    const std::vector<std::pair<std::string, std::string>>& userProperties() const { return userProperties_; }
    void clear() {
        events_.clear();
        userProperties_.clear();
    }

private:
    std::vector<Event> events_;
    std::vector<std::pair<std::string, std::string>> userProperties_;
};

}  // namespace engine::native
