#include "engine/platform/Debug.h"

#include <cstdio>

namespace engine {
namespace {
bool gEnabled = true;
Debug::Sink gSink;

const char* prefix(LogType type) {
    switch (type) {
        case LogType::Log: return "";
        case LogType::Warning: return "warning: ";
        case LogType::Error: return "error: ";
        case LogType::Exception: return "exception: ";
    }
    return "";
}
}  // namespace

void Debug::log(std::string_view m) { write(LogType::Log, m); }
void Debug::logWarning(std::string_view m) { write(LogType::Warning, m); }
void Debug::logError(std::string_view m) { write(LogType::Error, m); }
void Debug::logException(const std::exception& e) { write(LogType::Exception, e.what()); }
void Debug::logException(std::exception_ptr e) {
    try {
        if (e) std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        logException(ex);
    } catch (...) {
        write(LogType::Exception, "unknown exception");
    }
}

void Debug::setEnabled(bool enabled) { gEnabled = enabled; }
bool Debug::enabled() { return gEnabled; }
void Debug::setSink(Sink sink) { gSink = std::move(sink); }

void Debug::write(LogType type, std::string_view message) {
    if (gSink) gSink(type, message);
    if (gEnabled) std::fprintf(stderr, "%s%.*s\n", prefix(type), static_cast<int>(message.size()), message.data());
}

}  // namespace engine
