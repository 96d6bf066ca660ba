/*
 * Keeps the file menu's recent-files list in the settings file. Reading gathers the stored paths.
 * Each change reads the list afresh, edits it in memory and writes every key back in one rewrite
 * of the file.
 */
#include "text/recent_files.h"

#include "text/settings.h"

#include <algorithm>

namespace {
const std::string kSection = "RecentFiles";

std::string Key(int index)
{
    return "File" + std::to_string(index + 1);
}

// Every one of the kRecentFileCount keys is written, and those past the list's end get "", so a
// shorter list leaves no stale entry in File5 to File8.
bool WriteRecentFiles(const std::vector<std::string>& files)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int i = 0; i < kRecentFileCount; ++i)
        pairs.emplace_back(Key(i), i < static_cast<int>(files.size()) ? files[i] : "");
    return WriteSettingStrings(kSection, pairs);
}
} // namespace

std::vector<std::string> ReadRecentFiles()
{
    std::vector<std::string> keys;
    for (int i = 0; i < kRecentFileCount; ++i)
        keys.push_back(Key(i));
    std::vector<std::string> files;
    // Blank keys and repeated paths are skipped, so a hand-edited file still gives a compact list:
    // File1="a", File2="", File3="a" gives {"a"}.
    for (std::string& path : ReadSettingStrings(kSection, keys))
        if (!path.empty() && std::find(files.begin(), files.end(), path) == files.end())
            files.push_back(std::move(path));
    return files;
}

std::vector<std::string> WithRecentFile(std::vector<std::string> files, const std::string& path)
{
    // Removing path before inserting it keeps it only once. A full list of 8 without path grows to
    // 9, and the resize drops the oldest.
    files.erase(std::remove(files.begin(), files.end(), path), files.end());
    files.insert(files.begin(), path);
    if (files.size() > static_cast<size_t>(kRecentFileCount))
        files.resize(kRecentFileCount);
    return files;
}

bool RememberRecentFile(const std::string& path)
{
    return WriteRecentFiles(WithRecentFile(ReadRecentFiles(), path));
}

bool ForgetRecentFile(const std::string& path)
{
    std::vector<std::string> files = ReadRecentFiles();
    files.erase(std::remove(files.begin(), files.end(), path), files.end());
    return WriteRecentFiles(files);
}
