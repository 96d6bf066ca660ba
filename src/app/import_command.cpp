/*
 * Builds a new evaluation from a table of readings and saves it without calculating it.
 * RunImportCommand parses the options and reads the data file under a size limit. It parses the
 * file into a number table and hands the chosen columns to ImportObservations, naming the
 * evaluation after the data file's name without its folders. The --output name and the --model
 * formula are then set on the result, and SaveEvaluationToFile writes it. Reading or conversion
 * errors give ExitFileUnreadable, and a failed save gives ExitNotCalculable.
 */
#include "app/import_command.h"

#include "app/command_options.h"
#include "files/evaluation_file.h"
#include "files/observation_import.h"
#include "text/convert_error.h"
#include "text/language.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>

namespace {

struct TImportOptions {
    std::string Data;
    std::string Output;
    std::vector<std::string> Columns;
    std::string Model;
    std::string OutputName = "y";
};

// Splits at every comma and keeps empty pieces, so the result is never empty: "A,B" gives A and B,
// "A,,B" gives A, an empty name and B, "A," ends with an empty name, and "" gives one empty name.
std::vector<std::string> SplitColumns(const std::string& list)
{
    std::vector<std::string> columns;
    size_t start = 0;
    while (start <= list.size()) {
        // With no comma left, find returns npos and the piece runs to the end; start then passes
        // the size and the loop ends.
        const size_t comma = std::min(list.find(',', start), list.size());
        columns.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return columns;
}

// Returns the argument after args[i] and moves i onto it, so the caller's loop continues past the
// value; an option at the end of the list has no value and is a usage error.
const std::string& ValueOf(const std::vector<std::string>& args, size_t& i)
{
    if (i + 1 >= args.size())
        throw EUsage(Msg("Після " + args[i] + " потрібне значення.", "После " + args[i] + " нужно значение.",
                         "Option " + args[i] + " needs a value."));
    return args[++i];
}

TImportOptions ParseImportOptions(const std::vector<std::string>& args)
{
    ApplyLanguageOption(args);
    TImportOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The language was applied before the loop; here --lang only consumes its value.
        if (arg == "--lang")
            ValueOf(args, i);
        else if (arg == "--columns")
            options.Columns = SplitColumns(ValueOf(args, i));
        else if (arg == "-o")
            options.Output = ValueOf(args, i);
        else if (arg == "--model")
            options.Model = ValueOf(args, i);
        else if (arg == "--output")
            options.OutputName = ValueOf(args, i);
        else if (!arg.empty() && arg[0] == '-')
            throw EUsage(Msg("Невідомий параметр: " + arg, "Неизвестный параметр: " + arg, "Unknown option: " + arg));
        else if (!options.Data.empty())
            throw EUsage(Msg("Зайвий аргумент: " + arg, "Лишний аргумент: " + arg, "Unexpected argument: " + arg));
        else
            options.Data = arg;
    }
    // Columns cannot be empty once --columns was given, since SplitColumns yields at least one
    // name, so this tests only that the option was given.
    if (options.Data.empty() || options.Output.empty() || options.Columns.empty())
        throw EUsage(Msg("Потрібні файл даних, --columns і -o.", "Нужны файл данных, --columns и -o.",
                         "A data file, --columns and -o are needed."));
    return options;
}

// Data files are tables of readings: anything far larger, or not a regular file, is refused unread.
std::string ReadDataFile(const std::string& path)
{
    constexpr uintmax_t MaxDataFileSize = uintmax_t{64} << 20;
    std::error_code error;
    // With an error code, neither call throws. is_regular_file then answers false, and file_size
    // returns the largest uintmax_t, which exceeds the limit, so a path that cannot be examined is
    // refused as well.
    if (!std::filesystem::is_regular_file(path, error) || std::filesystem::file_size(path, error) > MaxDataFileSize)
        throw EConvertError(Msg("«" + path + "» не звичайний файл даних до 64 МБ.",
                                "«" + path + "» не обычный файл данных до 64 МБ.",
                                "«" + path + "» is not a regular data file of up to 64 MB."));
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // bad marks a read error during the copy; reaching the end of the file does not set it.
    if (in.bad())
        throw EConvertError(Msg("Не вдалося прочитати «" + path + "».", "Не удалось прочитать «" + path + "».",
                                "Cannot read «" + path + "»."));
    return text;
}

} // namespace

std::string ImportUsageLines()
{
    return Msg("  ormeta import DATA.csv --columns A,B,... -o OUT.ormj [--model FORMULA] [--output NAME]\n"
               "                              нове оцінювання: стовпчики даних як вхідні величини типу A з\n"
               "                              коефіцієнтами кореляції між ними (стовпчики за заголовком або номером)\n",
               "  ormeta import DATA.csv --columns A,B,... -o OUT.ormj [--model FORMULA] [--output NAME]\n"
               "                              новое оценивание: столбцы данных как входные величины типа A с\n"
               "                              коэффициентами корреляции между ними (столбцы по заголовку или номеру)\n",
               "  ormeta import DATA.csv --columns A,B,... -o OUT.ormj [--model FORMULA] [--output NAME]\n"
               "                              a new evaluation: data columns as Type A inputs with the\n"
               "                              correlation coefficients between them (columns by header or number)\n");
}

int RunImportCommand(const std::vector<std::string>& args, std::ostream& err)
{
    const TImportOptions options = ParseImportOptions(args);
    std::unique_ptr<TOrmetaCalc> calc;
    try {
        // Only EConvertError is caught here; other exceptions leave the function.
        calc = ImportObservations(ParseNumberTable(ReadDataFile(options.Data)), options.Columns,
                                  std::filesystem::path(options.Data).filename().string());
    }
    catch (const EConvertError& failure) {
        err << options.Data << ": " << failure.what() << '\n';
        return ExitFileUnreadable;
    }
    calc->OutputName = options.OutputName;
    calc->ModelFormula = options.Model;
    try {
        SaveEvaluationToFile(*calc, options.Output);
    }
    catch (const std::exception& failure) {
        err << failure.what() << '\n';
        return ExitNotCalculable;
    }
    return ExitSuccess;
}
