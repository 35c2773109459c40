#pragma once
// The system clipboard. The window backend installs its own reader and writer (SDL); until then,
// and in headless runs, the text is kept in memory.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Clipboard {
public:
    struct Backend {
        std::function<bool(const std::string& text)> setText;  // true when the system took it
        std::function<std::string()> getText;
    };

    static bool setText(std::string_view text);
    static std::string getText();

    static void setBackend(Backend backend);
    static void resetBackend();  // back to the in-memory clipboard
};

}  // namespace engine
