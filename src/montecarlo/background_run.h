#pragma once
// A Monte Carlo run on a thread of its own, for a window that must stay responsive: it polls
// Finished() and TrialsDone(), may Cancel(), and takes the outcome once with TakeResult().
//
//   TBackgroundRun run(CloneCalc(calc), gum, options);
//   ... on a timer: progress = run.Phase(), run.TrialsDone(); if (run.Finished()) result = run.TakeResult();
#include "montecarlo/monte_carlo.h"

#include <exception>
#include <memory>
#include <thread>

class TBackgroundRun {
public:
    // The run owns its copy of the evaluation, so the caller may change its own meanwhile.
    TBackgroundRun(std::unique_ptr<TOrmetaCalc> calc, std::optional<TGumResult> gum, TMonteCarloOptions options);
    // Cancels a run still going and waits for its thread.
    ~TBackgroundRun();

    bool Finished() const { return Done; }
    int64_t TrialsDone() const { return Control.TrialsDone; }
    TMonteCarloPhase Phase() const { return Control.Phase; }
    void Cancel() { Control.Cancel = true; }
    // After Finished(): the result, or the run's exception raised again (EMonteCarloCancelled when cancelled).
    TMonteCarloResult TakeResult();

private:
    std::unique_ptr<TOrmetaCalc> Calc;
    TMonteCarloControl Control;
    std::atomic<bool> Done{false};
    std::optional<TMonteCarloResult> Result;
    std::exception_ptr Failure;
    std::jthread Worker;
};
