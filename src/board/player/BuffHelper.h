#pragma once
// Buff keys, the one-line effect texts of buff records, and adding buff records to a holder. A key is the
// names of its parts joined with nothing between them; an effect text reads either short (the key, then
// the signed number) or long (a direction word, the key, then the unsigned number).
#include <string>
#include <vector>

#include "src/core/utils/Pair.h"
#include "src/data/buffs/BuffHolder.h"
#include "src/data/design/BuffFormations.h"

namespace game {

struct BuffFormatOption {
    bool isShortType = false;
    bool includeIncrementValue = false;
    std::string highlightColorCode;
};

class BuffHelper {
public:
    BuffHelper() = delete;

    template <class... Parts>
    static std::string buildTargetKey(Parts... parts) {
        return buffKey(parts...);
    }
    static std::string getStatKey(StatType buffStat);
    static std::string getBuffTargetPrimaryKey(const BuffTarget& buffTarget);
    static std::string getBuffTargetSecondaryKey(const BuffTarget& buffTarget);
    static Pair<std::string, std::string> getBuffDescKeyPair(const BuffTarget& buffTarget);

    static std::string getStringGrowthBuffEffect(const ValueIncrement& valueIncrement, const Pair<std::string, std::string>& buffKeyPair,
                                                 int upgradedLevel, const BuffFormatOption& formatOption);
    static std::string getStringGrowthBuffEffect(const ValueFormation& valueFormation, const Pair<std::string, std::string>& buffKeyPair,
                                                 const BuffFormatOption& formatOption);
    static std::string getStringBuffEffect(const BuffIncrement& buffIncrement, int upgradedLevel, bool includeIncrementValue,
                                           const std::string& highlightColorCode);
    static std::string getStringBuffEffect(const BuffFormation& buffFormation, const std::string& highlightColorCode);
    // One line per formation, each ended by a line break.
    static std::string getStringBuffEffect(const std::vector<BuffFormation>& listBuffFormation);
    static std::string getStringBuffEffect(const ListBuffFormation& listBuffs) { return getStringBuffEffect(listBuffs.list); }
    static std::string getStringBuffEffect(const std::vector<BuffIncrement>& listBuffIncrement, int upgradedLevel,
                                           bool includeIncrementValue, const std::string& highlightColorCode);
    // A relic effect's content filled with its highlighted numbers: {0} the condition's value (or the buff's
    // without a condition), {1} the buff's.
    static std::string getHighlightFormattedContentPercentage(const StringBuffIncrement& buff, int levelUpgrade,
                                                              const std::string& colorCode);

    static void addBuffTo(BuffHolder& output, const BuffFormation& buffFormation);
    static void addBuffTo(BuffHolder& output, const std::vector<BuffFormation>& listBuffFormation);
    static void addBuffTo(BuffHolder& output, const BuffIncrement& buffIncrement, int upgradedLevel);
    static void addBuffTo(BuffHolder& output, const BuffTarget& buffTarget, float value, bool isPercentage);
};

}  // namespace game
