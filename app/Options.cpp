#include "app/Options.h"

#include <charconv>
#include <stdexcept>

namespace app {
namespace {
template <class T>
T number(const std::string& flag, const std::string& text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value < 0)
        throw std::invalid_argument(flag + " takes a whole number, not \"" + text + "\"");
    return value;
}
}  // namespace

const char* usage() {
    return "usage: rollbound [--headless] [--autoplay] [--frames N] [--seed N] [--data-dir DIR] [--screenshot FILE]\n"
           "                 [--scene NAME]";
}

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
            return args[++i];
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--frames") o.frames = number<std::int64_t>(a, value());
        else if (a == "--seed") o.seed = number<std::uint32_t>(a, value());
        else if (a == "--data-dir") o.dataDir = value();
        else if (a == "--screenshot") o.screenshot = value();
        else if (a == "--scene") {
            o.scene = value();
            if (o.scene.empty()) throw std::invalid_argument("--scene needs a scene name");
        }
        else throw std::invalid_argument("unknown option " + a);
    }
    return o;
}

}  // namespace app
