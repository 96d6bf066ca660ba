#include "app/command_options.h"

#include "ormeta_version.h"
#include "text/language.h"
#include "text/number_format.h"
#include "text/whole_number.h"

#include <algorithm>
#include <cctype>

char SystemDecimalSeparator()
{
    return RegionalSeparators().Decimal == "," ? ',' : '.';
}

namespace {

const std::string& ValueAfter(const std::vector<std::string>& args, size_t& i)
{
    if (i + 1 >= args.size())
        throw EUsage(Msg("Після " + args[i] + " потрібне значення.", "После " + args[i] + " нужно значение.",
                         "Option " + args[i] + " needs a value."));
    return args[++i];
}

uint8_t MethodCode(const std::string& name)
{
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
    if (!(level > 0 && level < 1))
        throw EUsage(Msg("Значення рівня довіри повинне бути від 0 до 1!",
                         "Значения уровня доверия должно быть от 0 до 1!",
                         "The level of confidence must be between 0 and 1!"));
    return level;
}
// A whole number in [low, high] written in decimal digits, at most 20 of them.
uint64_t WholeValue(const std::string& option, const std::string& text, uint64_t low, uint64_t high)
{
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
    if (!options.MonteCarlo) {
        options.MonteCarlo.emplace();
        options.MonteCarlo->DecimalSeparator = options.DecimalSeparator;
    }
    return *options.MonteCarlo;
}

// Anything that is not an option names the evaluation file, once.
void TakeFileArgument(const std::string& arg, std::string& file)
{
    if (!arg.empty() && arg[0] == '-')
        throw EUsage(Msg("Невідомий параметр: " + arg, "Неизвестный параметр: " + arg, "Unknown option: " + arg));
    if (!file.empty())
        throw EUsage(Msg("Зайвий аргумент: " + arg, "Лишний аргумент: " + arg, "Unexpected argument: " + arg));
    file = arg;
}

void RequireFile(const std::string& file)
{
    if (file.empty())
        throw EUsage(Msg("Не вказано файл оцінювання.", "Не указан файл оценивания.", "No evaluation file given."));
}
} // namespace

void ApplyLanguageOption(const std::string& value)
{
    if (value == "uk")
        SetCurrentLanguage(TLanguage::Ukrainian);
    else if (value == "ru")
        SetCurrentLanguage(TLanguage::Russian);
    else if (value == "en")
        SetCurrentLanguage(TLanguage::English);
    else
        throw EUsage(Msg("Мова: uk, ru або en.", "Язык: uk, ru или en.", "Language: uk, ru or en."));
}

std::string WindowFileArgument(const std::vector<std::string>& args)
{
    std::string file;
    for (const std::string& arg : args)
        TakeFileArgument(arg, file);
    return file;
}

TCalcOptions ParseCalcOptions(const std::vector<std::string>& args)
{
    TCalcOptions options;
    options.DecimalSeparator = SystemDecimalSeparator();
    // The language comes first so that every later message is in it.
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--lang")
            ApplyLanguageOption(args[i + 1]);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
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
        else if (arg == "--digits")
            MonteCarloOf(options).Digits = static_cast<int32_t>(WholeValue(arg, ValueAfter(args, i), 1, 2));
        else
            TakeFileArgument(arg, options.File);
    }
    RequireFile(options.File);
    return options;
}

namespace {
TReportFormat FormatOf(const std::string& path)
{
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
    if (!PaperFromName(name, paper))
        throw EUsage(Msg("Невідомий формат паперу: " + name + " (A4 або Letter).",
                         "Неизвестный формат бумаги: " + name + " (A4 или Letter).",
                         "Unknown paper: " + name + " (A4 or Letter)."));
    return paper;
}

} // namespace

TReportOptions ParseReportOptions(const std::vector<std::string>& args)
{
    TReportOptions options;
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--lang")
            ApplyLanguageOption(args[i + 1]);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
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
        else if (arg == "--lang")
            ValueAfter(args, i);
        else if (arg == "--paper")
            options.Paper = PaperValue(ValueAfter(args, i));
        else if (const auto detail = ReportDetailOption(arg))
            options.Details.emplace_back(*detail, ValueAfter(args, i));
        else
            TakeFileArgument(arg, options.File);
    }
    RequireFile(options.File);
    if (options.Output.empty())
        throw EUsage(Msg("Не вказано файл звіту (-o).", "Не указан файл отчета (-o).", "No report file given (-o)."));
    options.Format = FormatOf(options.Output);
    return options;
}

namespace {
std::string ExitStatusText()
{
    return Msg("Код завершення: 0 успіх, 1 не вдалося розрахувати або створити чи записати звіт,\n"
               "2 хибні аргументи, 3 файл не прочитано.\n",
               "Код завершения: 0 успех, 1 не удалось рассчитать или создать либо записать отчет,\n"
               "2 неверные аргументы, 3 файл не прочитан.\n",
               "Exit status: 0 success, 1 the calculation failed or the report could not be made or written,\n"
               "2 wrong arguments, 3 the file could not be read.\n");
}

std::string CalcUsageLines()
{
    return Msg("  ormeta calc FILE.orm [--json] [--level P] [--method auto|normal|uniform|student] [--lang uk|ru|en]\n"
               "              [--mc] [--trials N] [--seed S] [--digits 1|2]\n"
               "                              розрахувати оцінювання з файлу і вивести бюджет невизначеності;\n"
               "                              --mc: також методом Монте-Карло (JCGM 101) з перевіркою результату GUM,\n"
               "                              N випробувань (без --trials адаптивна процедура), S початкове число,\n"
               "                              1 або 2 значущі цифри u для допуску\n",
               "  ormeta calc FILE.orm [--json] [--level P] [--method auto|normal|uniform|student] [--lang uk|ru|en]\n"
               "              [--mc] [--trials N] [--seed S] [--digits 1|2]\n"
               "                              рассчитать оценивание из файла и вывести бюджет неопределенности;\n"
               "                              --mc: также методом Монте-Карло (JCGM 101) с проверкой результата GUM,\n"
               "                              N испытаний (без --trials адаптивная процедура), S начальное число,\n"
               "                              1 или 2 значащие цифры u для допуска\n",
               "  ormeta calc FILE.orm [--json] [--level P] [--method auto|normal|uniform|student] [--lang uk|ru|en]\n"
               "              [--mc] [--trials N] [--seed S] [--digits 1|2]\n"
               "                              calculate the evaluation in the file and print its uncertainty budget;\n"
               "                              --mc: also by the Monte Carlo method (JCGM 101) with the validation of\n"
               "                              the GUM result, N trials (without --trials the adaptive procedure),\n"
               "                              S the seed, 1 or 2 significant digits of u for the tolerance\n");
}

std::string ReportUsageLines()
{
    return Msg("  ormeta report FILE.orm -o OUT.pdf|OUT.rtf [--lang uk|ru|en] [--no-sources] [--nested] [--no-pareto]\n"
               "              [--mc]\n"
               "                              записати звіт про оцінювання у PDF або RTF (без карток джерел,\n"
               "                              з вкладеними оцінюваннями, без діаграми Парето, зі сторінкою\n"
               "                              методу Монте-Карло)\n",
               "  ormeta report FILE.orm -o OUT.pdf|OUT.rtf [--lang uk|ru|en] [--no-sources] [--nested] [--no-pareto]\n"
               "              [--mc]\n"
               "                              записать отчет об оценивании в PDF или RTF (без карточек источников,\n"
               "                              с вложенными оцениваниями, без диаграммы Парето, со страницей\n"
               "                              метода Монте-Карло)\n",
               "  ormeta report FILE.orm -o OUT.pdf|OUT.rtf [--lang uk|ru|en] [--no-sources] [--nested] [--no-pareto]\n"
               "              [--mc]\n"
               "                              write the evaluation report as PDF or RTF (without the source cards,\n"
               "                              with the nested evaluations, without the Pareto chart, with the\n"
               "                              Monte Carlo page)\n");
}

std::string UsageHeading()
{
    return Msg("Використання:\n", "Использование:\n", "Usage:\n");
}
} // namespace

std::string UsageText()
{
    return UsageHeading() +
           Msg("  ormeta [FILE.orm]           відкрити вікно програми (з файлом оцінювання)\n",
               "  ormeta [FILE.orm]           открыть окно программы (с файлом оценивания)\n",
               "  ormeta [FILE.orm]           open the program window (with an evaluation file)\n") +
           CalcUsageLines() + ReportUsageLines() +
           Msg("  ormeta --version            версія програми\n"
               "  ormeta КОМАНДА --help       довідка про команду\n",
               "  ormeta --version            версия программы\n"
               "  ormeta КОМАНДА --help       справка о команде\n",
               "  ormeta --version            the program's version\n"
               "  ormeta COMMAND --help       help on the command\n") +
           ExitStatusText();
}

std::string CalcUsageText()
{
    return UsageHeading() + CalcUsageLines() +
           Msg("  --json          один об'єкт JSON з числами повної точності\n"
               "  --level P       рівень довіри (від 0 до 1, типово 0.9545)\n"
               "  --method M      метод обчислення коефіцієнта охоплення (типово auto)\n"
               "  --lang uk|ru|en мова повідомлень\n"
               "  --mc            також метод Монте-Карло; --trials, --seed, --digits його налаштовують\n",
               "  --json          один объект JSON с числами полной точности\n"
               "  --level P       уровень доверия (от 0 до 1, по умолчанию 0.9545)\n"
               "  --method M      метод вычисления коэффициента охвата (по умолчанию auto)\n"
               "  --lang uk|ru|en язык сообщений\n"
               "  --mc            также метод Монте-Карло; --trials, --seed, --digits его настраивают\n",
               "  --json          one JSON object with full-precision numbers\n"
               "  --level P       level of confidence (between 0 and 1, 0.9545 by default)\n"
               "  --method M      how the coverage factor is obtained (auto by default)\n"
               "  --lang uk|ru|en language of the messages\n"
               "  --mc            also the Monte Carlo method; --trials, --seed, --digits set it up\n") +
           ExitStatusText();
}

std::string ReportUsageText()
{
    return UsageHeading() + ReportUsageLines() +
           Msg("  -o OUT          файл звіту; формат за розширенням (.pdf або .rtf)\n"
               "  --no-sources    без карток джерел невизначеності\n"
               "  --nested        додати звіти вкладених оцінювань\n"
               "  --no-pareto     без діаграми Парето\n"
               "  --mc            зі сторінкою методу Монте-Карло\n"
               "  --lang uk|ru|en мова звіту і повідомлень\n"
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
               "  --paper A4|Letter            paper of the report (without it: the setting, A4)\n"
               "  --report-id ID, --customer TEXT, --item TEXT, --measured DATE, --issued DATE,\n"
               "  --conditions TEXT, --remarks TEXT\n"
               "                  report number, customer, item, date of measurement, date of issue,\n"
               "                  environmental conditions, remarks (without them: the last used)\n") +
           ExitStatusText();
}

std::string VersionText()
{
    return std::string("Ormeta ") + kOrmetaVersion + "\n";
}

bool AsksForHelp(const std::vector<std::string>& args)
{
    return std::find_if(args.begin(), args.end(), [](const std::string& arg) {
               return arg == "--help" || arg == "-h";
           }) != args.end();
}
