/*
 * Parses the argument lists of the calc and report sub-commands into TCalcOptions and
 * TReportOptions, and builds the usage, help and version texts. Each parser applies --lang before
 * its main loop so that every later message is in that language. It then walks the arguments once,
 * with ValueAfter consuming each option's value, and finishes with checks on the whole list, such
 * as a required file. Any wrong argument throws EUsage with its message in Ukrainian, Russian and
 * English, and Msg picks the one for the current language.
 */
#include "app/command_options.h"

#include "app/conformity_options.h"
#include "ormeta_version.h"
#include "app/convert_command.h"
#include "app/import_command.h"
#include "text/language.h"
#include "text/number_format.h"
#include "text/whole_number.h"

#include <algorithm>
#include <cctype>

char SystemDecimalSeparator()
{
    // Only a regional decimal separator of exactly "," gives a comma. Every other one, including a
    // separator longer than one character, falls back to '.'.
    return RegionalSeparators().Decimal == "," ? ',' : '.';
}

namespace {

const std::string& ValueAfter(const std::vector<std::string>& args, size_t& i)
{
    // The index is advanced onto the value, so the caller's loop increment then skips it. Example:
    // {"--level", "0.9"} with i = 0 returns "0.9" and leaves i = 1. An option that is the last
    // argument has no value and is refused.
    if (i + 1 >= args.size())
        throw EUsage(Msg("Після " + args[i] + " потрібне значення.", "После " + args[i] + " нужно значение.",
                         "Option " + args[i] + " needs a value."));
    return args[++i];
}

uint8_t MethodCode(const std::string& name)
{
    // Maps the method names to the numeric codes kept in TCalcOptions::Method. Any other name,
    // including a different case such as "Normal", is refused with the list of accepted names.
    if (name == "auto")
        return 0;
    if (name == "normal")
        return 1;
    if (name == "uniform")
        return 5;
    if (name == "student")
        return 6;
    throw EUsage(Msg("Невідомий метод: " + name + " (auto, normal, uniform, student).",
                     "Неизвестный метод: " + name + " (auto, normal, uniform, student).",
                     "Unknown method: " + name + " (auto, normal, uniform, student)."));
}

double LevelValue(const std::string& text)
{
    const double level = ParseNumber(text);
    // The negated test refuses NaN as well as anything outside the open interval: 0.95 passes,
    // while 0 and 1 are refused.
    if (!(level > 0 && level < 1))
        throw EUsage(Msg("Значення рівня довіри має бути від 0 до 1!",
                         "Значения уровня доверия должно быть от 0 до 1!",
                         "The level of confidence must be between 0 and 1!"));
    return level;
}
// A whole number in [low, high] written in decimal digits, at most 20 of them.
uint64_t WholeValue(const std::string& option, const std::string& text, uint64_t low, uint64_t high)
{
    // A text over 20 characters is refused before parsing; 20 is the digit count of the largest
    // 64-bit unsigned value, 18446744073709551615. WholeNumberIn gives nullopt for anything
    // outside [low, high], so --trials 0 fails against its low bound of 1.
    const std::optional<uint64_t> value = text.size() <= 20 ? WholeNumberIn(text, low, high) : std::nullopt;
    if (!value)
        throw EUsage(Msg(
            option + ": потрібне ціле число від " + std::to_string(low) + " до " + std::to_string(high) + ".",
            option + ": нужно целое число от " + std::to_string(low) + " до " + std::to_string(high) + ".",
            option + ": a whole number from " + std::to_string(low) + " to " + std::to_string(high) + " is needed."));
    return *value;
}

TMonteCarloOptions& MonteCarloOf(TCalcOptions& options)
{
    // The Monte Carlo options are created on first use, so --mc, --trials, --seed and --digits
    // each switch the method on. The decimal separator is copied at that moment, which is why
    // ParseCalcOptions sets it before its loop.
    if (!options.MonteCarlo) {
        options.MonteCarlo.emplace();
        options.MonteCarlo->DecimalSeparator = options.DecimalSeparator;
    }
    return *options.MonteCarlo;
}

TCsvStyle& CsvOf(TCalcOptions& options)
{
    // Likewise, --csv, --csv-separator and --decimal-comma each switch the CSV output on,
    // whichever comes first.
    if (!options.Csv)
        options.Csv.emplace();
    return *options.Csv;
}

char CsvSeparatorValue(const std::string& value)
{
    // Three forms of tab are accepted: the two-character text of a backslash and t, as typed in a
    // shell, an actual tab character, and the word tab.
    if (value == "," || value == ";")
        return value[0];
    if (value == "\\t" || value == "\t" || value == "tab")
        return '\t';
    throw EUsage(Msg("Роздільник CSV: \",\", \";\" або tab.", "Разделитель CSV: \",\", \";\" или tab.",
                     "CSV separator: \",\", \";\" or tab."));
}

void RefuseOption(const std::string& arg)
{
    // Any unrecognised argument starting with '-' is an unknown option, so a file name beginning
    // with '-' cannot be given. An empty argument passes this check.
    if (!arg.empty() && arg[0] == '-')
        throw EUsage(Msg("Невідомий параметр: " + arg, "Неизвестный параметр: " + arg, "Unknown option: " + arg));
}

// Anything that is not an option names the evaluation file, once.
void TakeFileArgument(const std::string& arg, std::string& file)
{
    // Used where exactly one file is allowed: a second argument that is not an option is refused
    // as unexpected.
    RefuseOption(arg);
    if (!file.empty())
        throw EUsage(Msg("Зайвий аргумент: " + arg, "Лишний аргумент: " + arg, "Unexpected argument: " + arg));
    file = arg;
}

void RequireFile(bool given)
{
    if (!given)
        throw EUsage(Msg("Не вказано файл оцінювання.", "Не указан файл оценивания.", "No evaluation file given."));
}
} // namespace

void ApplyLanguageOption(const std::vector<std::string>& args)
{
    // The loop stops one short of the end, so a trailing --lang without a value is left for the
    // main parser's ValueAfter to report. When --lang appears more than once, each is applied in
    // turn and the last one wins. An unknown language code throws here, before any other argument
    // is looked at.
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] != "--lang")
            continue;
        const std::string& value = args[i + 1];
        if (value == "uk")
            SetCurrentLanguage(TLanguage::Ukrainian);
        else if (value == "ru")
            SetCurrentLanguage(TLanguage::Russian);
        else if (value == "en")
            SetCurrentLanguage(TLanguage::English);
        else
            throw EUsage(Msg("Мова: uk, ru або en.", "Язык: uk, ru или en.", "Language: uk, ru or en."));
    }
}

// Every argument to the window must be a file name, and at most one is allowed. No arguments give
// an empty name.
std::string WindowFileArgument(const std::vector<std::string>& args)
{
    std::string file;
    for (const std::string& arg : args)
        TakeFileArgument(arg, file);
    return file;
}

// Builds the calc options in one pass. The first wrong argument throws at once, so nothing parsed
// before it is used.
TCalcOptions ParseCalcOptions(const std::vector<std::string>& args)
{
    TCalcOptions options;
    // The separator comes from the regional settings before any option is read, so a Monte Carlo
    // group created later in the loop inherits it.
    options.DecimalSeparator = SystemDecimalSeparator();
    // The language comes first so that every later message is in it.
    ApplyLanguageOption(args);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Options that take a value read it through ValueAfter, which moves i past it. --lang was
        // already applied and here only has its value skipped. A repeated --level, --method or
        // --model keeps the last value given.
        if (arg == "--json")
            options.Json = true;
        else if (arg == "--level")
            options.Level = LevelValue(ValueAfter(args, i));
        else if (arg == "--method")
            options.Method = MethodCode(ValueAfter(args, i));
        else if (arg == "--lang")
            ValueAfter(args, i);
        else if (arg == "--mc")
            MonteCarloOf(options);
        else if (arg == "--trials")
            MonteCarloOf(options).Trials = static_cast<int64_t>(WholeValue(arg, ValueAfter(args, i), 1, MaxTrials));
        else if (arg == "--seed")
            MonteCarloOf(options).Seed = WholeValue(arg, ValueAfter(args, i), 0, UINT64_MAX);
        else if (arg == "--csv")
            CsvOf(options);
        else if (arg == "--csv-separator")
            CsvOf(options).Separator = CsvSeparatorValue(ValueAfter(args, i));
        else if (arg == "--decimal-comma")
            CsvOf(options).Decimal = ',';
        else if (arg == "--digits")
            MonteCarloOf(options).Digits = static_cast<int32_t>(WholeValue(arg, ValueAfter(args, i), 1, 2));
        else if (arg == "--model")
            options.Model = ValueAfter(args, i);
        else if (IsConformityOption(arg))
            TakeConformityOption(arg, ValueAfter(args, i), options.Conformity);
        else {
            // Anything else that does not start with '-' is a file. Calc, unlike report, collects
            // several.
            RefuseOption(arg);
            options.Files.push_back(arg);
        }
    }
    // These checks need the whole list, so they run after the loop. There must be at least one
    // file and consistent conformity options. A CSV output needs a single file, cannot go with
    // --json, and needs a decimal mark that differs from its separator. Example: --decimal-comma
    // with --csv-separator , makes both ',' and is refused.
    RequireFile(!options.Files.empty());
    CheckConformityOptions(options.Conformity);
    if (options.Csv && options.Files.size() > 1)
        throw EUsage(Msg("--csv лише для одного файлу.", "--csv только для одного файла.", "--csv takes one file only."));
    if (options.Csv && options.Json)
        throw EUsage(Msg("--csv і --json разом не можна.", "--csv и --json вместе нельзя.", "--csv and --json cannot go together."));
    if (options.Csv && options.Csv->Decimal == options.Csv->Separator)
        throw EUsage(Msg("З десятковою комою роздільником має бути \";\" або tab.",
                         "С десятичной запятой разделителем должен быть \";\" или tab.",
                         "With the decimal comma the separator must be \";\" or tab."));
    return options;
}

namespace {
TReportFormat FormatOf(const std::string& path)
{
    // The extension is the text after the last dot, lowercased, so OUT.PDF gives a PDF. A path
    // with no dot gives an empty extension and is refused.
    const size_t dot = path.rfind('.');
    std::string extension = dot == std::string::npos ? std::string() : path.substr(dot + 1);
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == "pdf")
        return TReportFormat::Pdf;
    if (extension == "rtf")
        return TReportFormat::Rtf;
    throw EUsage(Msg("Звіт записується у файл .pdf або .rtf: " + path,
                     "Отчет записывается в файл .pdf или .rtf: " + path,
                     "A report is written to a .pdf or .rtf file: " + path));
}
} // namespace

namespace {

std::optional<std::string TLaboratoryDetails::*> ReportDetailOption(const std::string& arg)
{
    // Each report detail option is paired with the TLaboratoryDetails member it fills. The member
    // pointer is returned so the caller can keep the value now and set it on the details later.
    const std::pair<const char*, std::string TLaboratoryDetails::*> options[] = {
        {"--report-id", &TLaboratoryDetails::ReportNumber}, {"--customer", &TLaboratoryDetails::Customer},
        {"--item", &TLaboratoryDetails::Item},             {"--measured", &TLaboratoryDetails::MeasuredDate},
        {"--issued", &TLaboratoryDetails::IssuedDate},     {"--conditions", &TLaboratoryDetails::Conditions},
        {"--remarks", &TLaboratoryDetails::Remarks},
    };
    for (const auto& [name, member] : options)
        if (arg == name)
            return member;
    return std::nullopt;
}

TReportPaper PaperValue(const std::string& name)
{
    TReportPaper paper = TReportPaper::A4;
    // The A4 start value never reaches the caller after a failed lookup, since an unknown name
    // throws.
    if (!PaperFromName(name, paper))
        throw EUsage(Msg("Невідомий формат паперу: " + name + " (A4 або Letter).",
                         "Неизвестный формат бумаги: " + name + " (A4 или Letter).",
                         "Unknown paper: " + name + " (A4 or Letter)."));
    return paper;
}

} // namespace

// Report parsing takes one evaluation file and one output file. Here --mc is only a flag, not an
// option group with its own settings.
TReportOptions ParseReportOptions(const std::vector<std::string>& args)
{
    TReportOptions options;
    ApplyLanguageOption(args);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only -o, --model, --lang, --paper, the detail options and the conformity options take
        // values here. Every other argument that matches nothing goes to TakeFileArgument, which
        // refuses unknown options and a second file. A detail option given twice adds two entries
        // to Details, in order.
        if (arg == "-o")
            options.Output = ValueAfter(args, i);
        else if (arg == "--no-sources")
            options.Sources = false;
        else if (arg == "--nested")
            options.Nested = true;
        else if (arg == "--no-pareto")
            options.Pareto = false;
        else if (arg == "--mc")
            options.MonteCarlo = true;
        else if (arg == "--model")
            options.Model = ValueAfter(args, i);
        else if (arg == "--lang")
            ValueAfter(args, i);
        else if (arg == "--paper")
            options.Paper = PaperValue(ValueAfter(args, i));
        else if (const auto detail = ReportDetailOption(arg))
            options.Details.emplace_back(*detail, ValueAfter(args, i));
        else if (IsConformityOption(arg))
            TakeConformityOption(arg, ValueAfter(args, i), options.Conformity);
        else
            TakeFileArgument(arg, options.File);
    }
    // The evaluation file is checked before the output, so a command missing both reports the
    // missing evaluation file first.
    RequireFile(!options.File.empty());
    CheckConformityOptions(options.Conformity);
    if (options.Output.empty())
        throw EUsage(Msg("Не вказано файл звіту (-o).", "Не указан файл отчета (-o).", "No report file given (-o)."));
    // FormatOf runs only after the empty-output check, so a missing -o is reported as such rather
    // than as a wrong extension.
    options.Format = FormatOf(options.Output);
    return options;
}

namespace {
std::string ExitStatusText()
{
    // Appended to the full usage and to each command's help, so every one ends with the meaning of
    // the exit codes.
    return Msg("Код завершення: 0 успіх, 1 не вдалося обчислити, створити чи записати звіт чи вивід або відкрити вікно,\n"
               "2 хибні аргументи, 3 файл не прочитано.\n",
               "Код завершения: 0 успех, 1 не удалось вычислить, создать или записать отчет или вывод либо открыть окно,\n"
               "2 неверные аргументы, 3 файл не прочитан.\n",
               "Exit status: 0 success, 1 the calculation failed, the report or the output could not be made or written\n"
               "or the window could not be opened, 2 wrong arguments, 3 the file could not be read.\n");
}

std::string CalcUsageLines()
{
    // Shared by UsageText and CalcUsageText, so the calc synopsis reads the same in both. The
    // three language versions are kept line for line alike, and an option added to one belongs in
    // all three.
    return Msg("  ormeta calc FILE.orm... [--json] [--level P] [--method auto|normal|uniform|student] [--lang uk|ru|en]\n"
               "              [--model TEXT] [--mc] [--trials N] [--seed S] [--digits 1|2]\n"
               "                              обчислити оцінювання з файлів і вивести бюджети невизначеності;\n"
               "                              --mc: також методом Монте-Карло (JCGM 101) з перевіркою результату GUM,\n"
               "                              N випробувань (без --trials адаптивна процедура), S початкове число,\n"
               "                              1 або 2 значущі цифри u для допуску\n"
               "              [--limits LOW,HIGH] [--rule simple|guarded|guarded-rejection|non-binary] [--guard R]\n"
               "              [--process MEAN,SD]\n"
               "                              --limits: оцінити відповідність межам допуску (одна сторона може бути\n"
               "                              порожньою: --limits ,10.5) за правилом прийняття рішення\n",
               "  ormeta calc FILE.orm... [--json] [--level P] [--method auto|normal|uniform|student] [--lang uk|ru|en]\n"
               "              [--model TEXT] [--mc] [--trials N] [--seed S] [--digits 1|2]\n"
               "                              вычислить оценивания из файлов и вывести бюджеты неопределенности;\n"
               "                              --mc: также методом Монте-Карло (JCGM 101) с проверкой результата GUM,\n"
               "                              N испытаний (без --trials адаптивная процедура), S начальное число,\n"
               "                              1 или 2 значащие цифры u для допуска\n"
               "              [--limits LOW,HIGH] [--rule simple|guarded|guarded-rejection|non-binary] [--guard R]\n"
               "              [--process MEAN,SD]\n"
               "                              --limits: оценить соответствие границам допуска (одна сторона может быть\n"
               "                              пустой: --limits ,10.5) по правилу принятия решения\n",
               "  ormeta calc FILE.orm... [--json] [--level P] [--method auto|normal|uniform|student] [--lang uk|ru|en]\n"
               "              [--model TEXT] [--mc] [--trials N] [--seed S] [--digits 1|2]\n"
               "                              calculate the evaluations in the files and print their uncertainty budgets;\n"
               "                              --mc: also by the Monte Carlo method (JCGM 101) with the validation of\n"
               "                              the GUM result, N trials (without --trials the adaptive procedure),\n"
               "                              S the seed, 1 or 2 significant digits of u for the tolerance\n"
               "              [--limits LOW,HIGH] [--rule simple|guarded|guarded-rejection|non-binary] [--guard R]\n"
               "              [--process MEAN,SD]\n"
               "                              --limits: assess conformity with the tolerance limits (one side may be\n"
               "                              empty: --limits ,10.5) under a decision rule\n");
}

// Shared by the full usage and the report help, in the same three languages.
std::string ReportUsageLines()
{
    return Msg("  ormeta report FILE.orm -o OUT.pdf|OUT.rtf [--lang uk|ru|en] [--no-sources] [--nested] [--no-pareto]\n"
               "              [--mc] [--model TEXT] [--limits LOW,HIGH] [--rule R] [--guard R] [--process MEAN,SD]\n"
               "                              записати звіт про оцінювання у PDF або RTF (без карток джерел,\n"
               "                              з вкладеними оцінюваннями, без діаграми Парето, зі сторінкою\n"
               "                              методу Монте-Карло, зі сторінкою відповідності, як у calc)\n",
               "  ormeta report FILE.orm -o OUT.pdf|OUT.rtf [--lang uk|ru|en] [--no-sources] [--nested] [--no-pareto]\n"
               "              [--mc] [--model TEXT] [--limits LOW,HIGH] [--rule R] [--guard R] [--process MEAN,SD]\n"
               "                              записать отчет об оценивании в PDF или RTF (без карточек источников,\n"
               "                              с вложенными оцениваниями, без диаграммы Парето, со страницей\n"
               "                              метода Монте-Карло, со страницей соответствия, как в calc)\n",
               "  ormeta report FILE.orm -o OUT.pdf|OUT.rtf [--lang uk|ru|en] [--no-sources] [--nested] [--no-pareto]\n"
               "              [--mc] [--model TEXT] [--limits LOW,HIGH] [--rule R] [--guard R] [--process MEAN,SD]\n"
               "                              write the evaluation report as PDF or RTF (without the source cards,\n"
               "                              with the nested evaluations, without the Pareto chart, with the\n"
               "                              Monte Carlo page, with the conformity page, as for calc)\n");
}

std::string UsageHeading()
{
    return Msg("Використання:\n", "Использование:\n", "Usage:\n");
}
} // namespace

std::string UsageText()
{
    // The full usage joins the window line, the calc and report lines, the convert and import
    // lines from their own modules, the version and help lines, and the exit statuses.
    return UsageHeading() +
           Msg("  ormeta [FILE.orm]           відкрити вікно програми (з файлом оцінювання)\n",
               "  ormeta [FILE.orm]           открыть окно программы (с файлом оценивания)\n",
               "  ormeta [FILE.orm]           open the program window (with an evaluation file)\n") +
           CalcUsageLines() + ReportUsageLines() + ConvertUsageLines() + ImportUsageLines() +
           Msg("  ormeta --version            версія програми\n"
               "  ormeta COMMAND --help       довідка про команду\n",
               "  ormeta --version            версия программы\n"
               "  ormeta COMMAND --help       справка о команде\n",
               "  ormeta --version            the program's version\n"
               "  ormeta COMMAND --help       help on the command\n") +
           ExitStatusText();
}

std::string CalcUsageText()
{
    // The calc help repeats the calc synopsis, then explains each option on its own line, with its
    // default where it has one.
    return UsageHeading() + CalcUsageLines() +
           Msg("  --json          об'єкт JSON з числами повної точності; для кількох файлів по рядку на файл\n"
               "  --level P       рівень довіри (від 0 до 1, типово 0.9545)\n"
               "  --method M      метод обчислення коефіцієнта охоплення (типово auto)\n"
               "  --lang uk|ru|en мова повідомлень\n"
               "  --mc            також метод Монте-Карло; --trials, --seed, --digits його налаштовують\n"
               "  --model TEXT    формула моделі головного оцінювання замість збереженої, як її вводять у вікні\n"
               "  --csv           бюджет як CSV; --csv-separator , ; або tab, --decimal-comma десяткова кома\n"
               "  --limits L,H    межі допуску результату; з --mc також частка випробувань між ними\n"
               "  --rule RULE     simple: приймати між межами; guarded: лише між T_L + w і T_U - w, w = r U;\n"
               "                  guarded-rejection: відхиляти лише поза T_L - w і T_U + w; non-binary: відповідає,\n"
               "                  умовно відповідає, умовно не відповідає, не відповідає, w = U (типово simple)\n"
               "  --guard R       множник r захисної смуги (типово 1)\n"
               "  --process M,SD  нормальний розподіл виробів: глобальні ризики PFA і PFR\n",
               "  --json          объект JSON с числами полной точности; для нескольких файлов по строке на файл\n"
               "  --level P       уровень доверия (от 0 до 1, по умолчанию 0.9545)\n"
               "  --method M      метод вычисления коэффициента охвата (по умолчанию auto)\n"
               "  --lang uk|ru|en язык сообщений\n"
               "  --mc            также метод Монте-Карло; --trials, --seed, --digits его настраивают\n"
               "  --model TEXT    формула модели главного оценивания вместо сохраненной, как ее вводят в окне\n"
               "  --csv           бюджет как CSV; --csv-separator , ; или tab, --decimal-comma десятичная запятая\n"
               "  --limits L,H    границы допуска результата; с --mc также доля испытаний между ними\n"
               "  --rule RULE     simple: принимать между границами; guarded: лишь между T_L + w и T_U - w, w = r U;\n"
               "                  guarded-rejection: отклонять лишь вне T_L - w и T_U + w; non-binary: соответствует,\n"
               "                  условно соответствует, условно не соответствует, не соответствует, w = U\n"
               "                  (по умолчанию simple)\n"
               "  --guard R       множитель r защитной полосы (по умолчанию 1)\n"
               "  --process M,SD  нормальное распределение изделий: глобальные риски PFA и PFR\n",
               "  --json          a JSON object with full-precision numbers; one line per file for several files\n"
               "  --level P       level of confidence (between 0 and 1, 0.9545 by default)\n"
               "  --method M      how the coverage factor is obtained (auto by default)\n"
               "  --lang uk|ru|en language of the messages\n"
               "  --mc            also the Monte Carlo method; --trials, --seed, --digits set it up\n"
               "  --model TEXT    the main evaluation's model formula instead of the stored one, as typed in the window\n"
               "  --csv           the budget as CSV; --csv-separator , ; or tab, --decimal-comma a decimal comma\n"
               "  --limits L,H    tolerance limits of the result; with --mc also the fraction of trials within them\n"
               "  --rule RULE     simple: accept within the limits; guarded: only within T_L + w and T_U - w, w = r U;\n"
               "                  guarded-rejection: reject only outside T_L - w and T_U + w; non-binary: pass,\n"
               "                  conditional pass, conditional fail, fail, with w = U (simple by default)\n"
               "  --guard R       the guard band factor r (1 by default)\n"
               "  --process M,SD  normal distribution of the items: the global risks PFA and PFR\n") +
           ExitStatusText();
}

std::string ReportUsageText()
{
    // The report help follows the same pattern: the heading, the report synopsis, one explanation
    // per option, then the exit statuses.
    return UsageHeading() + ReportUsageLines() +
           Msg("  -o OUT          файл звіту; формат за розширенням (.pdf або .rtf)\n"
               "  --no-sources    без карток джерел невизначеності\n"
               "  --nested        додати звіти вкладених оцінювань\n"
               "  --no-pareto     без діаграми Парето\n"
               "  --mc            зі сторінкою методу Монте-Карло\n"
               "  --lang uk|ru|en мова звіту і повідомлень\n"
               "  --model TEXT    формула моделі головного оцінювання замість збереженої, як її вводять у вікні\n"
               "  --paper A4|Letter            папір звіту (без нього: налаштування, A4)\n"
               "  --report-id ID, --customer TEXT, --item TEXT, --measured DATE, --issued DATE,\n"
               "  --conditions TEXT, --remarks TEXT\n"
               "                  номер звіту, замовник, об'єкт, дата вимірювання, дата видачі, умови\n"
               "                  навколишнього середовища, примітки (без них: останні з налаштувань)\n",
               "  -o OUT          файл отчета; формат по расширению (.pdf или .rtf)\n"
               "  --no-sources    без карточек источников неопределенности\n"
               "  --nested        добавить отчеты вложенных оцениваний\n"
               "  --no-pareto     без диаграммы Парето\n"
               "  --mc            со страницей метода Монте-Карло\n"
               "  --lang uk|ru|en язык отчета и сообщений\n"
               "  --model TEXT    формула модели главного оценивания вместо сохраненной, как ее вводят в окне\n"
               "  --paper A4|Letter            бумага отчета (без него: настройка, A4)\n"
               "  --report-id ID, --customer TEXT, --item TEXT, --measured DATE, --issued DATE,\n"
               "  --conditions TEXT, --remarks TEXT\n"
               "                  номер отчета, заказчик, объект, дата измерения, дата выдачи, условия\n"
               "                  окружающей среды, примечания (без них: последние из настроек)\n",
               "  -o OUT          the report file; the format follows the extension (.pdf or .rtf)\n"
               "  --no-sources    without the cards of the uncertainty sources\n"
               "  --nested        append the reports of the nested evaluations\n"
               "  --no-pareto     without the Pareto chart\n"
               "  --mc            with the Monte Carlo page\n"
               "  --lang uk|ru|en language of the report and the messages\n"
               "  --model TEXT    the main evaluation's model formula instead of the stored one, as typed in the window\n"
               "  --paper A4|Letter            paper of the report (without it: the setting, A4)\n"
               "  --report-id ID, --customer TEXT, --item TEXT, --measured DATE, --issued DATE,\n"
               "  --conditions TEXT, --remarks TEXT\n"
               "                  report number, customer, item, date of measurement, date of issue,\n"
               "                  environmental conditions, remarks (without them: the last used)\n") +
           ExitStatusText();
}

std::string VersionText()
{
    // kOrmetaVersion comes from ormeta_version.h, and the result ends in a newline like the usage
    // texts.
    return std::string("Ormeta ") + kOrmetaVersion + "\n";
}

bool AsksForHelp(const std::vector<std::string>& args)
{
    // Looks for --help or -h anywhere in the arguments, so ormeta calc FILE.orm -h still shows the
    // help instead of failing on -h as an unknown option.
    return std::find_if(args.begin(), args.end(), [](const std::string& arg) {
               return arg == "--help" || arg == "-h";
           }) != args.end();
}
