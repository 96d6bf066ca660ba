#pragma once
// The recent files of the file menu: newest first, at most kRecentFileCount, kept in the settings file
// (section "RecentFiles", keys "File1" to "File8").
#include <string>
#include <vector>

inline constexpr int kRecentFileCount = 8;

std::vector<std::string> ReadRecentFiles();
// path first, once, the oldest beyond the limit dropped; false when the settings could not be written.
bool RememberRecentFile(const std::string& path);
// The list without path; false when the settings could not be written.
bool ForgetRecentFile(const std::string& path);

// The list with path put first, once, cut to kRecentFileCount.
std::vector<std::string> WithRecentFile(std::vector<std::string> files, const std::string& path);
