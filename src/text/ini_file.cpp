#include "text/ini_file.h"

#include "files/file_replace.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>

namespace {

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool SameName(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

// The name of a "[Name]" line, or nullopt for any other line.
std::optional<std::string_view> SectionName(std::string_view line)
{
    const auto text = Trimmed(line);
    if (text.size() < 2 || text.front() != '[' || text.back() != ']')
        return std::nullopt;
    return Trimmed(text.substr(1, text.size() - 2));
}

// True when the line is "key=value" for the given key (comments never match).
bool IsKeyLine(std::string_view line, std::string_view key)
{
    const auto text = Trimmed(line);
    if (text.empty() || text.front() == ';')
        return false;
    const auto equals = text.find('=');
    return equals != std::string_view::npos && SameName(Trimmed(text.substr(0, equals)), key);
}

bool HasLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

namespace {
// The whole file, or nullopt with the reason when it is not taken.
std::optional<std::string> GuardedContent(const std::string& path, std::optional<TMessage>& refusal)
{
    const TMessage unreadable("його не вдалося прочитати", "его не удалось прочитать", "it cannot be read");
    const TMessage tooLarge("він більший за 1 МБ", "он больше 1 МБ", "it is larger than 1 MB");
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return std::string();
    if (error) {
        refusal = unreadable;
        return std::nullopt;
    }
    // Decided before opening: opening a FIFO for reading would wait for a writer.
    if (status.type() != std::filesystem::file_type::regular) {
        refusal = TMessage("це не звичайний файл", "это не обычный файл", "it is not a regular file");
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        refusal = unreadable;
        return std::nullopt;
    }
    if (size > TIniFile::MaxBytes) {
        refusal = tooLarge;
        return std::nullopt;
    }
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        refusal = unreadable;
        return std::nullopt;
    }
    // One byte more than allowed tells a file that has grown since its size was taken.
    std::string content(TIniFile::MaxBytes + 1, '\0');
    const std::streamsize read = stream.rdbuf()->sgetn(content.data(), static_cast<std::streamsize>(content.size()));
    if (static_cast<std::uintmax_t>(read) > TIniFile::MaxBytes) {
        refusal = tooLarge;
        return std::nullopt;
    }
    content.resize(static_cast<size_t>(read));
    return content;
}
} // namespace

TIniFile TIniFile::Load(const std::string& path)
{
    TIniFile file;
    const std::optional<std::string> content = GuardedContent(path, file.Refused);
    if (!content)
        return file;
    std::istringstream stream(*content);
    std::string line;
    while (std::getline(stream, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
            file.UsesCrLf = true;
        }
        file.Lines.push_back(line);
    }
    // A byte-order mark left by a text editor is not part of the first section name.
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (!file.Lines.empty() && file.Lines.front().starts_with(bom))
        file.Lines.front().erase(0, bom.size());
    return file;
}

bool TIniFile::Save(const std::string& path) const
{
    if (path.empty())
        return false;
    const char* lineEnd = UsesCrLf ? "\r\n" : "\n";
    std::string bytes;
    for (const auto& line : Lines)
        bytes += line + lineEnd;
    try {
        ReplaceFile(path, bytes);
        return true;
    }
    catch (const EFileReplace&) {
        // The callers say that the settings could not be written, and where.
        return false;
    }
}

std::optional<std::string> TIniFile::Value(const std::string& section, const std::string& key) const
{
    bool inSection = false;
    for (const auto& line : Lines) {
        if (const auto name = SectionName(line)) {
            // Like Windows, only the first section of a name counts.
            if (inSection)
                return std::nullopt;
            inSection = SameName(*name, section);
        } else if (inSection && IsKeyLine(line, key)) {
            return std::string(Trimmed(std::string_view(line).substr(line.find('=') + 1)));
        }
    }
    return std::nullopt;
}

bool TIniFile::SetValue(const std::string& section, const std::string& key, const std::string& value)
{
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value) || section.find(']') != std::string::npos
        || key.find('=') != std::string::npos || Trimmed(key).empty() || key.front() == ';')
        return false;
    const std::string newLine = key + "=" + value;
    const auto sectionStart = std::ranges::find_if(Lines, [&](const std::string& line) {
        const auto name = SectionName(line);
        return name && SameName(*name, section);
    });
    if (sectionStart == Lines.end()) {
        if (!Lines.empty() && !Trimmed(Lines.back()).empty())
            Lines.emplace_back();
        Lines.push_back("[" + section + "]");
        Lines.push_back(newLine);
        return true;
    }
    const auto sectionEnd = std::find_if(std::next(sectionStart), Lines.end(),
                                         [](const std::string& line) { return SectionName(line).has_value(); });
    const auto keyLine = std::find_if(std::next(sectionStart), sectionEnd,
                                      [&](const std::string& line) { return IsKeyLine(line, key); });
    if (keyLine != sectionEnd) {
        *keyLine = newLine;
        return true;
    }
    // A new key goes after the section's last non-blank line, keeping the blank line before the next section.
    auto insertAt = sectionEnd;
    while (insertAt != std::next(sectionStart) && Trimmed(*std::prev(insertAt)).empty())
        --insertAt;
    Lines.insert(insertAt, newLine);
    return true;
}
