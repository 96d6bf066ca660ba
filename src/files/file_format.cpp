/*
 * Pairs each evaluation file extension with functions that read an evaluation from a whole file's
 * bytes and write one back to bytes. The binary format's stream-based reader and writer are
 * adapted here to whole-string functions, while the text format uses its JSON functions directly.
 * FileFormatOf picks the format by a case-insensitive extension test.
 */
#include "files/file_format.h"

#include "files/evaluation_file.h"
#include "files/evaluation_json.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace {
std::unique_ptr<TOrmetaCalc> ReadBinary(const std::string& bytes)
{
    std::istringstream in(bytes, std::ios::binary);
    return ReadEvaluation(in);
}

std::string WriteBinary(const TOrmetaCalc& calc)
{
    std::ostringstream out(std::ios::binary);
    WriteEvaluation(calc, out);
    return out.str();
}

bool EndsWithNoCase(const std::string& text, const std::string& end)
{
    // Only the path's character is lowered, so end must be given in lower case, as ".ormj" is.
    return text.size() >= end.size() &&
           std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}
} // namespace

const TFileFormat& BinaryFileFormat()
{
    // A function-local static, built once on first use and then shared by every caller.
    static const TFileFormat format{".orm", ReadBinary, WriteBinary};
    return format;
}

const TFileFormat& TextFileFormat()
{
    static const TFileFormat format{".ormj", EvaluationFromJson, EvaluationToJson};
    return format;
}

const TFileFormat& FileFormatOf(const std::string& path)
{
    // Any path not ending in ".ormj", including one with no extension, gets the binary format.
    return EndsWithNoCase(path, TextFileFormat().Extension) ? TextFileFormat() : BinaryFileFormat();
}
