// The compiled model computes what the formula evaluator computes, bit for bit, and flags exactly the
// trials at which the evaluator raises.
#include "formula/evaluator.h"
#include "formula/float_errors.h"
#include "montecarlo/model_program.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

namespace {

TEST(ModelProgram, MatchesTheEvaluatorTrialByTrial)
{
    const TSymbols symbols{"x", "y"};
    const char* formulas[] = {
        "x^2+y^3-x^(-2)",   "x^y",         "(x-y)^0,5",     "ln(x)+log(y)", "1/(1/x)",   "exp(x*1000)",
        "ctg(x)+actg(y)", "acos(x/4)",   "asin(y)*atg(x)", "sqrt(x-y)",    "tg(x)/y",   "-x^2",
        "x^0*y^1",        "2,5*x+1000",      "x^70",          "(x*y)^(-3)",     "sin(cos(x))",
        "exp(-1/x)",      "atg(y/x)",    "actg(1/x)",     "(1/x)^0",      "(y/x)^(-2)", "x-y/(1/x)",
        // Constants alone, worked out once for the block: fine, failing, or hidden by a later step.
        "2^3*x-sqrt(2)",  "sqrt(0-1)+x", "exp(1000)*0+y", "x/exp(1000)",  "-(2)+ln(3)", "1/(0*x)+y",
    };
    // Both signed zeros and values just either side of zero probe division, logs and negative
    // powers; 1e200 pushes x^70 and exp(x*1000) past the largest double.
    const double values[] = {0, -0.0, 1e-17, -1e-17, 0.5, -0.5, 1, -1, 2, -3, 4.25, 1e200, -1e-200};
    for (const char* text : formulas) {
        SCOPED_TRACE(text);
        const TParseResult parsed = ParseFormula(text, symbols);
        ASSERT_TRUE(parsed.Root);
        // ',' is the decimal separator, matching literals such as "0,5"; EvaluateTree gets the
        // same one.
        const TModelProgram program(*parsed.Root, symbols, ',');
        std::vector<double> xs;
        std::vector<double> ys;
        // Every (x, y) pair becomes one trial, 13 × 13 = 169 in a single Run call.
        for (double x : values)
            for (double y : values) {
                xs.push_back(x);
                ys.push_back(y);
            }
        const int32_t count = static_cast<int32_t>(xs.size());
        std::vector<double> out(count);
        std::vector<uint8_t> failed(count, 0);
        std::vector<double> scratch;
        // One input array per symbol, in the order of symbols.
        program.Run({xs.data(), ys.data()}, count, out.data(), failed.data(), scratch);
        for (int32_t i = 0; i < count; ++i) {
            SCOPED_TRACE(std::to_string(xs[i]) + ", " + std::to_string(ys[i]));
            try {
                const double expected = EvaluateTree(*parsed.Root, {xs[i], ys[i]}, ',');
                EXPECT_FALSE(failed[i]);
                // Comparing bits rather than values makes -0.0 against 0.0 a mismatch.
                EXPECT_EQ(std::bit_cast<uint64_t>(out[i]), std::bit_cast<uint64_t>(expected));
            }
            catch (const EMathError&) {
                // A trial at which the evaluator raises must be flagged by the program; its output
                // value is not checked.
                EXPECT_TRUE(failed[i]);
            }
        }
    }
}

} // namespace
