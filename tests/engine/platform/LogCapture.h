/*
 * Installs itself as the Debug sink when built and stores what arrives as type and text pairs for
 * a test to count or search, then takes the sink away when destroyed.
 */
#pragma once
// Collects log lines for the life of a test and keeps them off stderr.
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Debug.h"

namespace enginetest {

class LogCapture {
public:
    LogCapture() : wasEnabled_(engine::Debug::enabled()) {
        engine::Debug::setEnabled(false);
        engine::Debug::setSink([this](engine::LogType type, std::string_view line) { lines_.emplace_back(type, line); });
    }
    // The enabled flag goes back to its earlier value, but the sink is simply emptied, so an inner
    // capture that ends leaves an outer one collecting nothing.
    ~LogCapture() {
        engine::Debug::setSink({});
        engine::Debug::setEnabled(wasEnabled_);
    }
    // The sink holds this object's address, so a copy would receive no lines, yet its destructor
    // would remove the sink.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int count(engine::LogType type) const {
        int n = 0;
        for (const auto& [t, line] : lines_) n += t == type;
        return n;
    }
    int errors() const { return count(engine::LogType::Error); }
    bool contains(const std::string& part) const {
        for (const auto& entry : lines_)
            if (entry.second.find(part) != std::string::npos) return true;
        return false;
    }
    void clear() { lines_.clear(); }

private:
    bool wasEnabled_;
    std::vector<std::pair<engine::LogType, std::string>> lines_;
};

}  // namespace enginetest
