/*
 * Sends clipboard calls through one replaceable backend, which starts as a pair of lambdas over a
 * string in this process.
 */
#include "engine/platform/Clipboard.h"

#include "engine/platform/Debug.h"

namespace engine {
namespace {
// Outlives backend swaps: after resetBackend(), the text last stored in memory is readable again.
std::string gMemory;

Clipboard::Backend memoryBackend() {
    return {[](const std::string& text) {
                gMemory = text;
                return true;
            },
            [] { return gMemory; }};
}

Clipboard::Backend gBackend = memoryBackend();
}  // namespace

bool Clipboard::setText(std::string_view text) {
    bool ok = gBackend.setText(std::string(text));
    if (!ok) Debug::logError("Clipboard: the system refused the text");
    return ok;
}

std::string Clipboard::getText() { return gBackend.getText(); }

void Clipboard::setBackend(Backend backend) {
    // Both halves are checked before the swap because calling an empty std::function throws.
    if (!backend.setText || !backend.getText) {
        Debug::logError("Clipboard: a backend needs both a reader and a writer; keeping the current one");
        return;
    }
    gBackend = std::move(backend);
}

void Clipboard::resetBackend() { gBackend = memoryBackend(); }

}  // namespace engine
