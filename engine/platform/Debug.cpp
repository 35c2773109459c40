/*
 * Funnels the logging calls into write(), which offers a line to the sink and then to stderr under
 * one mutex. The setters take the same mutex, so another thread cannot change a setting halfway
 * through a line.
 */
#include "engine/platform/Debug.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
bool gEnabled = true;
LogType gLowest = LogType::Log;
Debug::Sink gSink;
// Worker threads may log; recursive so a sink that logs does not dead-lock.
std::recursive_mutex gMutex;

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
        // An exception_ptr cannot be inspected directly, so it is rethrown to recover its type; a
        // null one logs nothing.
        if (e) std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        logException(ex);
    } catch (...) {
        write(LogType::Exception, "unknown exception");
    }
}

void Debug::setEnabled(bool enabled) {
    std::lock_guard lock(gMutex);
    gEnabled = enabled;
}
bool Debug::enabled() {
    std::lock_guard lock(gMutex);
    return gEnabled;
}
void Debug::setStderrLevel(LogType lowest) {
    std::lock_guard lock(gMutex);
    gLowest = lowest;
}
void Debug::setSink(Sink sink) {
    std::lock_guard lock(gMutex);
    gSink = std::move(sink);
}

void Debug::write(LogType type, std::string_view message) {
    std::lock_guard lock(gMutex);
    if (gSink) gSink(type, message);
    // The comparison relies on LogType being declared in rising severity: with gLowest at Error, a
    // Warning is dropped and an Exception is printed. The explicit length is needed because a
    // string_view need not end in a null.
    if (gEnabled && type >= gLowest) std::fprintf(stderr, "%s%.*s\n", prefix(type), static_cast<int>(message.size()), message.data());
}

}  // namespace engine
