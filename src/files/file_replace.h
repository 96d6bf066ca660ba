#pragma once
// Writing a whole file so that no failure ever damages what was there: the bytes go to a new file
// beside the target, every write and the close are checked, and only then is it renamed over the
// target. Shared by Save and the report exports.
#include <stdexcept>
#include <string>
#include <system_error>

// Why a file could not be written or read, in the language of the moment; what() is the reason
// alone ("диск заповнений"), for the caller to put after the file's name.
class EFileReplace : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The reason of a failed system call in the language of the moment, never the system's English.
std::string SystemErrorReason(std::error_code error);

// Replaces the file at path by bytes. What the user set on an existing file stays: a symbolic link
// keeps pointing at it (its target is replaced), and its permission bits are kept. A file without any
// write permission, or one this user may not write, is refused, as is a path that names a folder or
// something other than a file. Temporary files that an interrupted write of the same file left
// behind are removed. On failure the old file is untouched, no temporary file remains, and
// EFileReplace says why.
void ReplaceFile(const std::string& path, const std::string& bytes);
