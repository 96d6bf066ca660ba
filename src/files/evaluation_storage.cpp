#include "files/evaluation_file.h"
#include "files/file_format.h"
#include "files/file_replace.h"
#include "text/language.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string OpenFailure(const std::string& path, const std::string& reason)
{
    return Msg("Не вдалося відкрити файл «" + path + "»: ", "Не удалось открыть файл «" + path + "»: ", "Cannot open the file «" + path + "»: ") + reason;
}

} // namespace

std::unique_ptr<TOrmetaCalc> LoadEvaluationFromFile(const std::string& path)
{
    // Checked before opening: a FIFO would block the open, a device never ends, and a file far
    // beyond any evaluation would only exhaust the memory.
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::directory)
        throw EFileFormat(OpenFailure(path, SystemErrorReason(std::make_error_code(std::errc::is_a_directory))), 0);
    if (status.type() == fs::file_type::not_found)
        throw EFileFormat(OpenFailure(path, Msg("такого файлу немає", "такого файла нет", "there is no such file")), 0);
    if (status.type() != fs::file_type::not_found && !error && status.type() != fs::file_type::regular)
        throw EFileFormat(OpenFailure(path, Msg("це не звичайний файл", "это не обычный файл", "it is not a regular file")), 0);
    if (status.type() == fs::file_type::regular) {
        const uintmax_t size = fs::file_size(path, error);
        if (!error && size > MaxEvaluationFileSize)
            throw EFileFormat(OpenFailure(path, Msg("файл більший за " + std::to_string(MaxEvaluationFileSize >> 20) +
                                                        " МБ, це не може бути файл оцінювання",
                                                    "файл больше " + std::to_string(MaxEvaluationFileSize >> 20) +
                                                        " МБ, это не может быть файл оценивания", "the file is larger than " + std::to_string(MaxEvaluationFileSize >> 20) + " MB, it cannot be an evaluation file")),
                              0);
    }
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw EFileFormat(OpenFailure(path, SystemErrorReason({errno, std::generic_category()})), 0);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw EFileFormat(OpenFailure(path, SystemErrorReason({errno, std::generic_category()})), 0);
    try {
        return FileFormatOf(path).Read(bytes);
    }
    catch (const EFileFormat& error) {
        // A nested evaluation taken from another file fails inside a command about other things: the
        // message names the file, not only the byte.
        throw EFileFormat(Msg("Не вдалося прочитати файл «" + path + "»: ",
                              "Не удалось прочитать файл «" + path + "»: ", "Cannot read the file «" + path + "»: ") +
                              error.what(),
                          error.Offset);
    }
}

void SaveEvaluationToFile(const TOrmetaCalc& calc, const std::string& path)
{
    // Everything is converted and laid out in memory first, so a text that Windows-1251 cannot hold
    // stops the save before the disk is touched.
    const std::string bytes = FileFormatOf(path).Write(calc);
    // The reader refuses a file above this size: such a file would be saved work that cannot be opened.
    const auto size = static_cast<uintmax_t>(bytes.size());
    if (size > MaxEvaluationFileSize)
        throw EFileWrite(Msg("Файл «" + path + "» не збережено: він мав би " + std::to_string(size >> 20) +
                                 " МБ, а файл оцінювання не може бути більшим за " +
                                 std::to_string(MaxEvaluationFileSize >> 20) + " МБ",
                             "Файл «" + path + "» не сохранён: он был бы " + std::to_string(size >> 20) +
                                 " МБ, а файл оценивания не может быть больше " +
                                 std::to_string(MaxEvaluationFileSize >> 20) + " МБ",
                             "The file «" + path + "» was not saved: it would be " + std::to_string(size >> 20) +
                                 " MB, and an evaluation file cannot be larger than " +
                                 std::to_string(MaxEvaluationFileSize >> 20) + " MB"));
    try {
        ReplaceFile(path, bytes);
    }
    catch (const EFileReplace& failure) {
        throw EFileWrite(Msg("Не вдалося зберегти файл «" + path + "»: ", "Не удалось сохранить файл «" + path + "»: ", "Cannot save the file «" + path + "»: ") +
                         failure.what());
    }
}
