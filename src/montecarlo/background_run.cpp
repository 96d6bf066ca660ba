/*
 * Runs RunMonteCarlo on a worker thread over the run's own copy of the evaluation, sharing Control
 * for progress and cancellation, and keeps either the result or the thrown exception.
 */
#include "montecarlo/background_run.h"

TBackgroundRun::TBackgroundRun(std::unique_ptr<TOrmetaCalc> calc, std::optional<TGumResult> gum,
                               TMonteCarloOptions options)
    : Calc(std::move(calc))
{
    Worker = std::jthread([this, gum, options] {
        try {
            Result = RunMonteCarlo(*Calc, gum, options, &Control);
        }
        catch (...) {
            Failure = std::current_exception();
        }
        // Set last, so once Finished() is true, Result or Failure is already written.
        Done = true;
    });
}

TBackgroundRun::~TBackgroundRun()
{
    // Only asks the run to stop; the jthread member's destructor then joins the worker.
    Cancel();
}

TMonteCarloResult TBackgroundRun::TakeResult()
{
    Worker.join();
    if (Failure)
        std::rethrow_exception(Failure);
    return std::move(*Result);
}
