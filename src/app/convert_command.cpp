/*
 * Rewrites an evaluation file into the format named by OUT's extension, without calculating it.
 * RunConvertCommand parses the arguments and loads IN. When OUT is binary and --drop-extras was
 * not given, it refuses if BinaryFormatExtras lists anything the binary format cannot hold;
 * otherwise it saves. Usage errors leave as EUsage for the caller. An unreadable IN gives
 * ExitFileUnreadable, and a refusal or a failed save gives ExitNotCalculable.
 */
#include "app/convert_command.h"

#include "app/command_options.h"
#include "files/binary_format_extras.h"
#include "files/evaluation_file.h"
#include "files/file_format.h"
#include "text/language.h"

#include <ostream>

namespace {
struct TConvertOptions {
    std::string In;
    std::string Out;
    bool DropExtras = false; // --drop-extras: what the .orm format cannot keep is left out, not refused
};

TConvertOptions ParseConvertOptions(const std::vector<std::string>& args)
{
    ApplyLanguageOption(args);
    std::vector<std::string> files;
    bool dropExtras = false;
    // A lone "-" is only one character long, so it counts as a file name, not an option.
    for (size_t i = 0; i < args.size(); ++i) {
        // --lang is taken by ApplyLanguageOption above; the loop only steps over its value.
        if (args[i] == "--lang")
            ++i;
        else if (args[i] == "--drop-extras")
            dropExtras = true;
        else if (args[i].size() > 1 && args[i][0] == '-')
            throw EUsage(Msg("Невідомий параметр: " + args[i], "Неизвестный параметр: " + args[i],
                             "Unknown option: " + args[i]));
        else
            files.push_back(args[i]);
    }
    // Exactly two names must remain, taken in order as IN and OUT: for "a.orm --drop-extras b.orm"
    // they are a.orm and b.orm.
    if (files.size() != 2)
        throw EUsage(Msg("Потрібні два файли: що перетворити і куди.", "Нужны два файла: что преобразовать и куда.",
                         "Two files are needed: what to convert and where to."));
    return {files[0], files[1], dropExtras};
}
} // namespace

std::string ConvertUsageLines()
{
    return Msg("  ormeta convert IN OUT [--drop-extras] [--lang uk|ru|en]\n"
               "                              перезаписати файл оцінювання у форматі за розширенням OUT\n"
               "                              (.orm двійковий, .ormj текстовий JSON); --drop-extras: до .orm\n"
               "                              без того, чого він не може зберегти (оцінювання відповідності)\n",
               "  ormeta convert IN OUT [--drop-extras] [--lang uk|ru|en]\n"
               "                              переписать файл оценивания в формате по расширению OUT\n"
               "                              (.orm двоичный, .ormj текстовый JSON); --drop-extras: в .orm\n"
               "                              без того, что он не может сохранить (оценка соответствия)\n",
               "  ormeta convert IN OUT [--drop-extras] [--lang uk|ru|en]\n"
               "                              rewrite an evaluation file in the format OUT's extension names\n"
               "                              (.orm binary, .ormj JSON text); --drop-extras: to .orm without\n"
               "                              what it cannot keep (the conformity assessment)\n");
}

std::string ConvertUsageText()
{
    return ConvertUsageLines();
}

int RunConvertCommand(const std::vector<std::string>& args, std::ostream& err)
{
    const TConvertOptions options = ParseConvertOptions(args);
    // A loading failure of any kind counts as an unreadable IN, and its message is printed after
    // IN's name.
    std::unique_ptr<TOrmetaCalc> calc;
    try {
        calc = LoadEvaluationFromFile(options.In);
    }
    catch (const std::exception& failure) {
        err << options.In << ": " << failure.what() << '\n';
        return ExitFileUnreadable;
    }
    // The formats are compared as objects, by address, so only an OUT whose format is the very
    // object BinaryFileFormat returns is checked for extras.
    if (&FileFormatOf(options.Out) == &BinaryFileFormat() && !options.DropExtras) {
        const std::vector<std::string> extras = BinaryFormatExtras(*calc);
        // An empty list means the binary file loses nothing, and the save goes ahead.
        if (!extras.empty()) {
            err << options.Out << ": " << BinaryFormatExtrasText(extras)
                << Msg(" (--drop-extras, щоб усе ж записати без цього, або .ormj)",
                       " (--drop-extras, чтобы всё же записать без этого, или .ormj)",
                       " (--drop-extras to write it without them, or .ormj)")
                << '\n';
            return ExitNotCalculable;
        }
    }
    // Save failures, such as an unwritable OUT, arrive as exceptions whose message is printed as
    // is.
    try {
        SaveEvaluationToFile(*calc, options.Out);
    }
    catch (const std::exception& failure) {
        err << failure.what() << '\n';
        return ExitNotCalculable;
    }
    return ExitSuccess;
}
