#pragma once
// The log. Lines go to stderr when enabled, and to an optional sink that tests read.
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

class Debug {
public:
    using Sink = std::function<void(LogType, std::string_view)>;

    static void log(std::string_view message);
    static void logWarning(std::string_view message);
    static void logError(std::string_view message);
    static void logException(const std::exception& e);
    static void logException(std::exception_ptr e);
    // Runs f; an exception escaping it is logged, never passed on. The boundary around game callbacks.
    template <class F>
    static void guarded(F&& f) {
        try {
            f();
        } catch (...) {
            logException(std::current_exception());
        }
    }

    // stderr output; on by default. The sink sees every line even when output is off.
    static void setEnabled(bool enabled);
    static bool enabled();
    static void setSink(Sink sink);
    // The least severe type that reaches stderr (Log: every line, the default). The sink still sees all.
    static void setStderrLevel(LogType lowest);

private:
    static void write(LogType type, std::string_view message);
};

}  // namespace engine
