#pragma once
// Facts about the running application and the requests it makes of its host.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The game compares against the mobile values; this build reports LinuxPlayer unless a test stands in for
// a handset.
enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

class Application {
public:
    // Hands a checked URL to the host (the window backend installs one that opens the browser).
    using UrlOpener = std::function<void(const std::string& url)>;

    static RuntimePlatform platform();
    // Tests play a handset; setPlatform(LinuxPlayer) puts this build's own value back.
    static void setPlatform(RuntimePlatform platform);
    static bool isIOS();
    static bool isEditor();  // never: there is no editing host

    static const std::string& productName();
    static const std::string& identifier();
    static const std::string& version();

    // The folder the user's data lives in; created on demand by whoever writes there.
    static const std::string& persistentDataPath();
    static void setPersistentDataPath(std::string path);
    static std::string defaultPersistentDataPath();

    // Only http, https and mailto URLs are passed on; anything else is logged as an error and dropped.
    static bool openURL(std::string_view url);
    static void setUrlOpener(UrlOpener opener);
    static const std::string& lastOpenedURL();

    // The frame loop reads the flag between frames and stops. quit() only sets a lock-free flag, so a
    // signal handler may call it.
    static void quit();
    static bool quitRequested();
    static void clearQuitRequest();

    static int targetFrameRate();  // -1: the backend's own pace
    static void setTargetFrameRate(int fps);
    static bool runInBackground();
    static void setRunInBackground(bool run);

    static bool multiTouchEnabled();
    static void setMultiTouchEnabled(bool enabled);
};

}  // namespace engine
