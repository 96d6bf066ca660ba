/*
 * Scans /proc/meminfo line by line for the MemAvailable field in kilobytes and returns it in
 * bytes; an unreadable file or missing field gives nullopt.
 */
#include "montecarlo/available_memory.h"

#include <fstream>
#include <sstream>
#include <string>

std::optional<uint64_t> AvailableMemory()
{
    std::ifstream meminfo("/proc/meminfo");
    std::string line;
    while (std::getline(meminfo, line)) {
        std::istringstream fields(line);
        std::string name;
        uint64_t kilobytes = 0;
        std::string unit;
        // A line with another unit or another layout is skipped.
        if (fields >> name >> kilobytes >> unit && name == "MemAvailable:" && unit == "kB")
            return kilobytes * 1024;
    }
    return std::nullopt;
}
