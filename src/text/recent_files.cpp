#include "text/recent_files.h"

#include "text/settings.h"

#include <algorithm>

namespace {
const std::string kSection = "RecentFiles";

std::string Key(int index)
{
    return "File" + std::to_string(index + 1);
}

bool WriteRecentFiles(const std::vector<std::string>& files)
{
    bool written = true;
    for (int i = 0; i < kRecentFileCount; ++i)
        written = WriteSettingString(kSection, Key(i), i < static_cast<int>(files.size()) ? files[i] : "") && written;
    return written;
}
} // namespace

std::vector<std::string> ReadRecentFiles()
{
    std::vector<std::string> files;
    for (int i = 0; i < kRecentFileCount; ++i) {
        std::string path = ReadSettingString(kSection, Key(i), "");
        if (!path.empty() && std::find(files.begin(), files.end(), path) == files.end())
            files.push_back(std::move(path));
    }
    return files;
}

std::vector<std::string> WithRecentFile(std::vector<std::string> files, const std::string& path)
{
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
