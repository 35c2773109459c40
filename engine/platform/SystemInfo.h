#pragma once
// Hardware facts, read once from the OS and cached.
#include <string>
#include <string_view>

namespace engine {

class SystemInfo {
public:
    static int processorCount();      // at least 1
    static int processorFrequency();  // MHz; 0 when the OS does not say
    static const std::string& deviceModel();
    static int systemMemorySize();    // MiB; 0 when the OS does not say

    // The readers above, over given file contents, so tests need no particular machine.
    static int frequencyFromCpuFreq(std::string_view maxFreqKHz);
    static int frequencyFromCpuInfo(std::string_view cpuinfo);
    static int memoryFromMemInfo(std::string_view meminfo);
    static std::string modelFromCpuInfo(std::string_view cpuinfo);
};

}  // namespace engine
