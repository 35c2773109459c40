#include "src/core/utils/ResourcePaths.h"

#include <cxxabi.h>

#include <cstdlib>

#include "src/core/utils/CommonUtils.h"

namespace game {

std::string ResourcePaths::shortTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Cut the namespaces of the outermost name: "game::ui::PopupShop<game::X>" gives "PopupShop<game::X>".
    std::size_t depth = 0, cut = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        if (name[i] == '>') --depth;
        if (depth == 0 && name.compare(i, 2, "::") == 0) cut = i + 2;
    }
    return name.substr(cut);
}

std::string ResourcePaths::stageMapName(int stageId) { return CommonUtils::FormatString(kStageMapName, stageId); }

}  // namespace game
