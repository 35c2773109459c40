/*
 * Turns a constant table of accessor functions into the list of module pointers that start-up
 * walks. The table holds functions and not objects, so building it touches no module; instances
 * are fetched when startupModules runs, from the first entry to the last.
 */
#include "src/startup/StartupModules.h"

#include "src/data/dungeons/DungeonHelper.h"
#include "src/data/equipment/EquipmentHelper.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/quests/QuestHelper.h"
#include "src/data/relics/RelicHelper.h"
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
#include "src/data/stages/StageHelper.h"
#include "src/data/resources/TimeRuneResource.h"

namespace game {
namespace {

// Gives all modules one function signature, so a single array can hold them. The return converts
// the module to IHelperInit&, so listing a type that does not implement that interface fails to
// compile.
template <class T>
IHelperInit& module() {
    return T::instance();
}

using ModuleAccess = IHelperInit& (*)();

// The start-up order of the data modules; a new module joins here, in its place.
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
    &module<HeroHelper>,                    // 11
    &module<RelicHelper>,                   // 12
    &module<RedBeanResource>,               // 13
    &module<DungeonHelper>,                 // 14
    &module<QuestHelper>,                   // 15
    &module<EquipmentHelper>,               // 16
    &module<StageHelper>,                   // 17
    &module<NormalRelicChestKeyResource>,   // 18
    &module<SpecialRelicChestKeyResource>,  // 19
};

}  // namespace

// Table order becomes vector order: DiamondResource is at index 0 and SpecialRelicChestKeyResource
// at index 18. The vector does not own the modules; its pointers belong to the instances current
// at the call, so ask again once those have been replaced.
std::vector<IHelperInit*> startupModules() {
    std::vector<IHelperInit*> modules;
    for (ModuleAccess access : kStartupModules) modules.push_back(&access());
    return modules;
}

}  // namespace game
