/*
 * Turns a failed standard output into an error: after the flush, the stream's state shows whether
 * any write failed, and errno supplies the reason that is printed.
 */
#include "app/output_check.h"

#include "app/command_options.h"
#include "files/file_replace.h"
#include "text/language.h"

#include <cerrno>
#include <ostream>
#include <system_error>

int FinishOutput(std::ostream& out, std::ostream& err)
{
    out.flush();
    if (out)
        return ExitSuccess;
    err << Msg("Не вдалося записати результат у стандартний вивід: ",
               "Не удалось записать результат в стандартный вывод: ", "Cannot write the result to the standard output: ")
        << SystemErrorReason({errno, std::generic_category()}) << '\n';
    return ExitNotCalculable;
}
