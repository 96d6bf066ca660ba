/*
 * Builds the texts a Monte Carlo run gives when it refuses or qualifies its result. Each function
 * turns its numbers into strings and passes Msg one sentence per language, in the order Ukrainian,
 * Russian, English. Integers go through std::to_string, and the coverage level goes through
 * FormatForEditing. TooFewTrialsWarning alone returns a TWarning, with the code "mc-trials" and
 * the evaluation's name ahead of its three texts.
 */
#include "montecarlo/run_messages.h"

#include "text/editing_number.h"
#include "text/language.h"

std::string FailedTrialsText(int64_t failed, int64_t trials)
{
    const std::string f = std::to_string(failed);
    const std::string t = std::to_string(trials);
    // No threshold is applied here: the sentence names 0.1 % whatever failed and trials are, so
    // the caller decides when to use it.
    return Msg("модель не обчислюється у " + f + " з " + t + " випробувань (більше 0,1 %): результат методу Монте-Карло ненадійний.",
               "модель не вычисляется в " + f + " из " + t + " испытаний (более 0,1 %): результат метода Монте-Карло ненадежен.",
               "the model cannot be evaluated in " + f + " of " + t +
                   " trials (more than 0.1 %): the Monte Carlo result is not reliable.");
}

std::string LevelBeyondCapText(double level, int64_t batch, int64_t cap)
{
    // The level is formatted once, and the same string goes into all three sentences.
    const std::string p = FormatForEditing(level);
    const std::string b = std::to_string(batch);
    const std::string c = std::to_string(cap);
    return Msg("для рівня довіри " + p + " адаптивна процедура бере партії по " + b + " випробувань, більше за межу в " +
                   c + ": задайте кількість випробувань або менший рівень довіри.",
               "для уровня доверия " + p + " адаптивная процедура берет партии по " + b + " испытаний, больше предела в " +
                   c + ": задайте количество испытаний или меньший уровень доверия.",
               "at the level of confidence " + p + " the adaptive procedure takes batches of " + b +
                   " trials, more than its limit of " + c + ": give the number of trials or a lower level of confidence.");
}

std::string SampleBeyondMemoryText(int64_t trials, uint64_t available)
{
    // A megabyte here is 2^20 bytes.
    constexpr uint64_t Megabyte = 1024 * 1024;
    const std::string t = std::to_string(trials);
    // The bytes needed are rounded up to whole megabytes, while the available size below is
    // rounded down. For example, 100000 trials are 800000 bytes and show as 1 MB needed.
    const std::string need = std::to_string((static_cast<uint64_t>(trials) * sizeof(double) + Megabyte - 1) / Megabyte);
    const std::string have = std::to_string(available / Megabyte);
    return Msg(t + " випробувань потребують " + need + " МБ пам'яті, а доступно " + have + " МБ: зменшіть кількість випробувань.",
               t + " испытаний требуют " + need + " МБ памяти, а доступно " + have + " МБ: уменьшите количество испытаний.",
               t + " trials need " + need + " MB of memory and " + have + " MB are available: give fewer trials.");
}

std::string NotFiniteResultText()
{
    return Msg("оцінка або стандартна невизначеність методу Монте-Карло виходить за межі чисел з плаваючою комою.",
               "оценка или стандартная неопределенность метода Монте-Карло выходит за пределы чисел с плавающей запятой.",
               "the Monte Carlo estimate or standard uncertainty is beyond the range of floating-point numbers.");
}

TWarning TooFewTrialsWarning(const std::string& evaluation, int64_t values, int64_t minimum, double level)
{
    const std::string v = std::to_string(values);
    const std::string m = std::to_string(minimum);
    // minimum is passed in, not computed here; the formula quoted in the text gives 100/0.05 =
    // 2000 for p = 0.95.
    const std::string p = FormatForEditing(level);
    return {"mc-trials", evaluation,
            "інтервал охоплення методу Монте-Карло для ймовірності " + p + " прочитано лише з " + v +
                " значень; потрібно щонайменше " + m + " (100/(1 - p)).",
            "интервал охвата метода Монте-Карло для вероятности " + p + " прочитан лишь из " + v +
                " значений; нужно не менее " + m + " (100/(1 - p)).",
            "the Monte Carlo coverage interval for probability " + p + " is read from only " + v +
                " values; at least " + m + " are needed (100/(1 - p))."};
}
