#include "src/startup/StartupModules.h"

#include "src/data/resources/BossHuntTicketResource.h"
#include "src/data/resources/ChallengeGorgeTicketResource.h"
#include "src/data/resources/DarkMazeTicketResource.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/resources/FreeAdTicketResource.h"
#include "src/data/resources/GoldResource.h"
#include "src/data/resources/GoldenKeyResource.h"
#include "src/data/resources/MagicRuneResource.h"
#include "src/data/resources/NormalRelicChestKeyResource.h"
#include "src/data/resources/RaidTicketResource.h"
#include "src/data/resources/RedBeanResource.h"
#include "src/data/resources/SpecialRelicChestKeyResource.h"
#include "src/data/resources/TimeRuneResource.h"

namespace game {
namespace {

template <class T>
IHelperInit& module() {
    return T::instance();
}

using ModuleAccess = IHelperInit& (*)();

// The modules marked "joins here" take their place in the list as they are built; until then the ones
// around them keep their relative order.
constexpr ModuleAccess kStartupModules[] = {
    &module<DiamondResource>,               // 1
    &module<GoldResource>,                  // 2
    &module<FreeAdTicketResource>,          // 3
    &module<GoldenKeyResource>,             // 4
    &module<MagicRuneResource>,             // 5
    &module<TimeRuneResource>,              // 6
    &module<RaidTicketResource>,            // 7
    &module<ChallengeGorgeTicketResource>,  // 8
    &module<DarkMazeTicketResource>,        // 9
    &module<BossHuntTicketResource>,        // 10
    // 11 HeroHelper joins here.
    // 12 RelicHelper joins here.
    &module<RedBeanResource>,  // 13
    // 14 DungeonHelper joins here.
    // 15 QuestHelper joins here, once it counts the login quest in its lateInit.
    // 16 EquipmentHelper joins here.
    // 17 StageHelper joins here.
    &module<NormalRelicChestKeyResource>,   // 18
    &module<SpecialRelicChestKeyResource>,  // 19
};

}  // namespace

std::vector<IHelperInit*> startupModules() {
    std::vector<IHelperInit*> modules;
    for (ModuleAccess access : kStartupModules) modules.push_back(&access());
    return modules;
}

}  // namespace game
