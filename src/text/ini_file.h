#pragma once
// A Windows-style INI file held as its lines, so that a write keeps everything it does not touch.
#include "text/language.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TIniFile {
public:
    // Larger files are not settings anyone wrote; reading them would only cost time and memory.
    static constexpr std::uintmax_t MaxBytes = 1024 * 1024;

    // A missing file loads as an empty one. So does a file that is refused, with the reason in
    // Refusal(): it is not a regular file (a FIFO would block the read, a device never ends), it is
    // larger than MaxBytes, or it cannot be read.
    static TIniFile Load(const std::string& path);
    const std::optional<TMessage>& Refusal() const { return Refused; }
    // Replaces the file as saving an evaluation does: atomically, keeping a symbolic link and the
    // file's permissions; false when that fails.
    bool Save(const std::string& path) const;

    // Section and key names compare without regard to ASCII case; the value comes trimmed.
    std::optional<std::string> Value(const std::string& section, const std::string& key) const;
    // False (and nothing changed) for a name or value that would break the line structure.
    bool SetValue(const std::string& section, const std::string& key, const std::string& value);

private:
    std::vector<std::string> Lines;
    bool UsesCrLf = false;
    std::optional<TMessage> Refused;
};
