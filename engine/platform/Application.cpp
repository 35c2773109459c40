/*
 * Keeps process-wide application state in file-level variables behind static accessors. Only the
 * quit flag is atomic; the other settings are plain variables without a lock. A URL passes the
 * scheme and control-character checks before it is remembered and handed to the installed opener,
 * while the multi-touch setting is kept by the input layer.
 */
#include "engine/platform/Application.h"

#include "engine/input/Input.h"

#include <atomic>
#include <cstdlib>

#include "engine/platform/Debug.h"

namespace engine {
namespace {
// Computed during static initialisation, so a later change to the environment does not move the
// folder; setPersistentDataPath() does.
std::string gDataPath = Application::defaultPersistentDataPath();
Application::UrlOpener gOpener;
std::string gLastUrl;
std::atomic<bool> gQuit{false};
int gTargetFrameRate = -1;
bool gRunInBackground = false;
RuntimePlatform gPlatform = RuntimePlatform::LinuxPlayer;

bool hasAllowedScheme(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme;
    for (char c : url.substr(0, colon)) scheme += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (scheme == "mailto") return colon + 1 < url.size();
    if (scheme != "http" && scheme != "https") return false;
    return url.substr(colon + 1).starts_with("//") && url.size() > colon + 3;
}

bool hasControlCharacters(std::string_view url) {
    // Read as unsigned so that UTF-8 bytes from 0x80 up do not turn negative and count as control
    // characters.
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}
}  // namespace

RuntimePlatform Application::platform() { return gPlatform; }
void Application::setPlatform(RuntimePlatform platform) { gPlatform = platform; }
bool Application::isIOS() { return platform() == RuntimePlatform::IPhonePlayer; }
bool Application::isEditor() { return false; }

const std::string& Application::productName() {
    static const std::string name = "Rollbound";
    return name;
}
const std::string& Application::identifier() {
    static const std::string id = "com.rollbound.game";
    return id;
}
const std::string& Application::version() {
    static const std::string v = "0.1.0";
    return v;
}

std::string Application::defaultPersistentDataPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules ignore a relative value.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/rollbound";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/share/rollbound";
    // With neither variable absolute, the folder is relative to the working directory.
    return "rollbound-data";
}

const std::string& Application::persistentDataPath() { return gDataPath; }
void Application::setPersistentDataPath(std::string path) { gDataPath = std::move(path); }

bool Application::openURL(std::string_view url) {
    if (!hasAllowedScheme(url) || hasControlCharacters(url)) {
        Debug::logError("openURL refused (only http, https and mailto): " + std::string(url.substr(0, 200)));
        return false;
    }
    // Recorded even when no opener is installed; true therefore means the URL passed the checks,
    // not that a host opened it.
    gLastUrl = std::string(url);
    if (gOpener) gOpener(gLastUrl);
    return true;
}
void Application::setUrlOpener(UrlOpener opener) { gOpener = std::move(opener); }
const std::string& Application::lastOpenedURL() { return gLastUrl; }

void Application::quit() { gQuit = true; }
bool Application::quitRequested() { return gQuit; }
void Application::clearQuitRequest() { gQuit = false; }

int Application::targetFrameRate() { return gTargetFrameRate; }
// Zero and negative rates collapse to -1, so readers see either -1 or a positive rate.
void Application::setTargetFrameRate(int fps) { gTargetFrameRate = fps <= 0 ? -1 : fps; }
bool Application::runInBackground() { return gRunInBackground; }
void Application::setRunInBackground(bool run) { gRunInBackground = run; }

// One flag: the input layer is where it takes effect.
bool Application::multiTouchEnabled() { return Input::multiTouchEnabled(); }
void Application::setMultiTouchEnabled(bool enabled) { Input::setMultiTouchEnabled(enabled); }

}  // namespace engine
