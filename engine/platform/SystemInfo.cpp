/*
 * Reads hardware facts from Linux text files under /proc and /sys and reduces them to plain
 * numbers and names. The argument-less getters fetch the file contents and hand them to the
 * parsers that take text, which split "key : value" lines through forEachField and parseNumber.
 * Each getter keeps its result in a function-local static, so the work happens on the first call
 * and a fallback found then stays for the life of the process.
 */
#include "engine/platform/SystemInfo.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <thread>

namespace engine {
namespace {
std::string readFile(const char* path) {
    std::ifstream in(path);
    if (!in) return {};
    std::ostringstream out;
    // Copies the stream to its end instead of asking for the size first, because files under /proc
    // report a size of zero.
    out << in.rdbuf();
    return out.str();
}

// The result is a view into the caller's text and must not outlive it. Line ends are stripped at
// the back only.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Calls visit(value) for each "key : value" line whose key is exactly `key`.
template <class Visit>
void forEachField(std::string_view text, std::string_view key, Visit visit) {
    while (!text.empty()) {
        auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Only the first colon splits, so a value may contain more of them. "cpu MHz\t\t:
        // 2400.000" gives the key "cpu MHz" and the value "2400.000".
        auto colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        if (trim(line.substr(0, colon)) == key) visit(trim(line.substr(colon + 1)));
    }
}

// Zero stands for "no usable number": empty text, a parse error, infinity, NaN and negative values
// all end there. from_chars ignores the locale and does not skip leading blanks, so callers trim
// first; text after the number is ignored.
double parseNumber(std::string_view s) {
    double value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc{} && std::isfinite(value) && value > 0 ? value : 0;
}
}  // namespace

int SystemInfo::processorCount() {
    static const int count = [] {
        unsigned n = std::thread::hardware_concurrency();
        return n == 0 ? 1 : static_cast<int>(n);
    }();
    return count;
}

int SystemInfo::frequencyFromCpuFreq(std::string_view maxFreqKHz) {
    // The file holds kHz and a line end: "2899999\n" becomes 2899.999 and rounds to 2900 MHz.
    return static_cast<int>(std::lround(parseNumber(trim(maxFreqKHz)) / 1000.0));
}

int SystemInfo::frequencyFromCpuInfo(std::string_view cpuinfo) {
    // Cores may run at different clocks; the fastest stands for the processor.
    double best = 0;
    forEachField(cpuinfo, "cpu MHz", [&](std::string_view v) { best = std::max(best, parseNumber(v)); });
    return static_cast<int>(std::lround(best));
}

int SystemInfo::processorFrequency() {
    static const int mhz = [] {
        int f = frequencyFromCpuFreq(readFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"));
        return f > 0 ? f : frequencyFromCpuInfo(readFile("/proc/cpuinfo"));
    }();
    return mhz;
}

std::string SystemInfo::modelFromCpuInfo(std::string_view cpuinfo) {
    std::string model;
    forEachField(cpuinfo, "model name", [&](std::string_view v) {
        if (model.empty()) model = std::string(v);
    });
    return model;
}

const std::string& SystemInfo::deviceModel() {
    static const std::string model = [] {
        // trim returns a view into the temporary from readFile, which lives until this statement
        // ends; product has copied the characters by then.
        std::string product(trim(readFile("/sys/devices/virtual/dmi/id/product_name")));
        if (!product.empty()) return product;
        std::string cpu = modelFromCpuInfo(readFile("/proc/cpuinfo"));
        return cpu.empty() ? std::string("Linux PC") : "Linux PC (" + cpu + ")";
    }();
    return model;
}

int SystemInfo::memoryFromMemInfo(std::string_view meminfo) {
    double kib = 0;
    forEachField(meminfo, "MemTotal", [&](std::string_view v) {
        // "16384256 kB" loses its unit, then the blank before it, and 16384256 / 1024 = 16000.25
        // is cut to 16000 MiB.
        if (v.ends_with("kB")) v.remove_suffix(2);
        kib = parseNumber(trim(v));
    });
    return static_cast<int>(kib / 1024.0);
}

int SystemInfo::systemMemorySize() {
    static const int mib = [] {
        int m = memoryFromMemInfo(readFile("/proc/meminfo"));
        if (m > 0) return m;
        long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGE_SIZE);
        // sysconf returns -1 when it cannot tell, hence the tests. The product is formed in double
        // so that it cannot overflow a 32-bit long: 4194304 pages of 4096 bytes give 16384 MiB.
        return pages > 0 && size > 0 ? static_cast<int>(static_cast<double>(pages) * size / (1024.0 * 1024.0)) : 0;
    }();
    return mib;
}

}  // namespace engine
