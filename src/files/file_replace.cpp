#include "files/file_replace.h"

#include "text/language.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(std::error_code error)
{
    throw EFileReplace(SystemErrorReason(error));
}

// The folder exists but will not take the temporary file, though the target itself may be writable.
[[noreturn]] void FailTemporary(const fs::path& folder, std::error_code error)
{
    const std::string where = folder.string();
    throw EFileReplace(Msg("у папці «" + where + "» не можна створити тимчасовий файл (" + SystemErrorReason(error) +
                               "). Файл записується спершу в тимчасовий, щоб збій не пошкодив його; наявний "
                               "файл не змінено.",
                           "в папке «" + where + "» нельзя создать временный файл (" + SystemErrorReason(error) +
                               "). Файл записывается сначала во временный, чтобы сбой не повредил его; "
                               "существующий файл не изменен.", "no temporary file can be created in the folder «" + where + "» (" + SystemErrorReason(error) + "). The file is written to a temporary file first so that a failure cannot damage it; the existing "
               "file is unchanged."));
}

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

constexpr fs::perms AnyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

// The temporary files of target are ".NAME.DIGITS.tmp" beside it.
std::string TemporaryPrefix(const fs::path& target)
{
    return "." + target.filename().string() + ".";
}

bool IsTemporaryOf(const std::string& name, const std::string& prefix)
{
    constexpr std::string_view suffix = ".tmp";
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    for (size_t i = prefix.size(); i < name.size() - suffix.size(); ++i)
        if (name[i] < '0' || name[i] > '9')
            return false;
    return true;
}

// What an earlier write of target left when it was killed before its rename. Best effort: a
// leftover that cannot be removed costs disk space, not data, and the write itself has succeeded.
void RemoveLeftovers(const fs::path& target)
{
    const std::string prefix = TemporaryPrefix(target);
    std::error_code error;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (IsTemporaryOf(it->path().filename().string(), prefix) && it->is_regular_file(ignored))
            fs::remove(it->path(), ignored);
    }
}

// The file that will be replaced: the final target of a symbolic link, so the link stays, also when
// that target does not exist yet (a dangling link is written through, not replaced by a file).
fs::path ResolveTarget(const std::string& path)
{
    fs::path target(path);
    // As many links as the system itself follows before it gives up.
    for (int depth = 0; depth < 40; ++depth) {
        std::error_code error;
        if (!fs::is_symlink(target, error))
            return target;
        const fs::path next = fs::read_symlink(target, error);
        if (error)
            Fail(error);
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    Fail(std::make_error_code(std::errc::too_many_symbolic_link_levels));
}

// Refuses what must not be replaced; returns the permissions to keep (none for a new file).
std::optional<fs::perms> CheckExistingTarget(const fs::path& target)
{
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (status.type() == fs::file_type::not_found)
        return std::nullopt;
    if (error)
        Fail(error);
    if (status.type() == fs::file_type::directory)
        Fail(std::make_error_code(std::errc::is_a_directory));
    if (status.type() != fs::file_type::regular)
        throw EFileReplace(Msg("це не звичайний файл", "это не обычный файл", "it is not a regular file"));
    if ((status.permissions() & AnyWrite) == fs::perms::none)
        throw EFileReplace(Msg("файл доступний лише для читання", "файл доступен только для чтения", "the file is read-only"));
    // Opening for update changes nothing, and tells whether this user may write the file.
    errno = 0;
    std::FILE* probe = std::fopen(target.c_str(), "r+b");
    if (!probe)
        Fail(LastError());
    std::fclose(probe);
    return status.permissions();
}

// A new file beside the target, created exclusively under a random name; removed again unless Commit
// renames it over the target.
class TemporaryFile {
  public:
    explicit TemporaryFile(const fs::path& target) : Target(target)
    {
        std::random_device seed;
        std::mt19937_64 random(static_cast<uint64_t>(seed()) << 32 | seed());
        for (int attempt = 0; attempt < 16; ++attempt) {
            Path = Target;
            Path.replace_filename(TemporaryPrefix(Target) + std::to_string(random()) + ".tmp");
            errno = 0;
            File = std::fopen(Path.c_str(), "wbx"); // x: never reuse an existing file
            if (File || errno != EEXIST)
                break;
        }
        if (!File) {
            const std::error_code error = LastError();
            const fs::path folder = Target.has_parent_path() ? Target.parent_path() : fs::path(".");
            std::error_code ignored; // a folder that cannot be examined is reported as the system said
            if (fs::is_directory(folder, ignored))
                FailTemporary(folder, error);
            Fail(error);
        }
    }

    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    ~TemporaryFile()
    {
        if (File)
            std::fclose(File);
        if (!Committed) {
            std::error_code ignored; // the write has failed already; that failure is what the user sees
            fs::remove(Path, ignored);
        }
    }

    void Write(const std::string& bytes)
    {
        errno = 0;
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), File) == bytes.size();
        if (!written || std::fflush(File) != 0)
            Fail(LastError());
        // The standard library has no fsync; closing and checking is the last word the system gives us.
        errno = 0;
        const int closed = std::fclose(File);
        File = nullptr;
        if (closed != 0)
            Fail(LastError());
    }

    void SetPermissions(fs::perms permissions)
    {
        std::error_code error;
        fs::permissions(Path, permissions, error);
        if (error)
            Fail(error);
    }

    void Commit()
    {
        std::error_code error;
        fs::rename(Path, Target, error);
        if (error)
            Fail(error);
        Committed = true;
    }

  private:
    fs::path Target;
    fs::path Path;
    std::FILE* File = nullptr;
    bool Committed = false;
};

} // namespace

std::string SystemErrorReason(std::error_code error)
{
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return Msg("немає дозволу", "нет разрешения", "permission denied");
    if (error == std::errc::no_space_on_device || error.value() == EDQUOT)
        return Msg("диск заповнений", "диск заполнен", "the disk is full");
    if (error == std::errc::file_too_large)
        return Msg("файл завеликий для цього диска", "файл слишком велик для этого диска", "the file is too large for this disk");
    if (error == std::errc::no_such_file_or_directory)
        return Msg("файл або папку не знайдено", "файл или папка не найдены", "file or folder not found");
    if (error == std::errc::not_a_directory)
        return Msg("частина шляху не є папкою", "часть пути не является папкой", "a part of the path is not a folder");
    if (error == std::errc::is_a_directory)
        return Msg("за цим шляхом знаходиться папка", "по этому пути находится папка", "a folder lies at this path");
    if (error == std::errc::read_only_file_system)
        return Msg("диск доступний лише для читання", "диск доступен только для чтения", "the disk is read-only");
    if (error == std::errc::filename_too_long)
        return Msg("задовга назва файлу", "слишком длинное имя файла", "the file name is too long");
    if (error == std::errc::too_many_symbolic_link_levels)
        return Msg("забагато символьних посилань", "слишком много символьных ссылок", "too many symbolic links");
    if (error == std::errc::io_error || !error)
        return Msg("помилка введення-виведення", "ошибка ввода-вывода", "input/output error");
    return Msg("системна помилка ", "системная ошибка ", "system error ") + std::to_string(error.value());
}

void ReplaceFile(const std::string& path, const std::string& bytes)
{
    const fs::path target = ResolveTarget(path);
    const std::optional<fs::perms> kept = CheckExistingTarget(target);
    TemporaryFile temporary(target);
    temporary.Write(bytes);
    if (kept)
        temporary.SetPermissions(*kept);
    temporary.Commit();
    RemoveLeftovers(target);
}
