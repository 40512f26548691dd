// Calculate against the C library doing the same work (strtold on both texts,
// the operation, snprintf "%.17Le"), case by case in one run; then ReadNumber
// and strtold alone on long operands, with the time per character: leading
// zeros before "1.25" (valid), and random digits (accepted up to 1,000,
// rejected from 10,000 on, as their M passes the largest Number).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "calculation.h"
#include "fpu_settings.h"

namespace {

// Registers its benchmarks while the statics are initialised, so that they are in place when the
// library's main runs. Each entry of kCases is timed twice, through calculate and through
// cLibrary, and each long operand twice, through readLong and strtoldLong, which get the same text
// from longOperand. The two functions that call calc set the floating-point mode and the decimal
// separator before their timing loops, so neither is part of the time.
struct Case {
    const char *name;
    const char *first;
    const char *second;
    calc::Operation operation;
};

// The exponents are chosen against the 80-bit long double: 7e4900 still fits below its largest
// value of about 1.2e4932, 1e8000 does not, and 1e-4940 lies below the smallest normal value,
// about 3.4e-4932.
const Case kCases[] = {
    {"short", "0.1", "0.2", calc::Operation::Add},
    {"long_mantissas", "1234567890123456789012345678901234567890",
     "0.9876543210987654321098765432109876543210", calc::Operation::Multiply},
    {"tiny_exponent", "1e-4000", "3", calc::Operation::Divide},
    {"huge_exponent", "1e4900", "7", calc::Operation::Multiply},
    {"subnormal_result", "1e-4940", "1", calc::Operation::Multiply},
    {"fail_convert", "12x", "1", calc::Operation::Add},
    {"fail_zero_divide", "1", "0", calc::Operation::Divide},
    {"fail_invalid", "0", "0", calc::Operation::Divide},
    {"fail_overflow", "1e4000", "1e4000", calc::Operation::Multiply},
};

void calculate(benchmark::State &state, const Case &c)
{
    calc::establishFloatingPointSettings();
    calc::setDecimalSeparator(".");
    for (auto _ : state) {
        // The try stands inside the loop, so a failing case goes on to its next iteration, and its
        // time includes the throw and the catch.
        try {
            benchmark::DoNotOptimize(calc::Calculate(c.first, c.second, c.operation));
        } catch (const calc::Exception &failure) {
            benchmark::DoNotOptimize(failure.message().size());
        }
    }
}

long double apply(long double a, long double b, calc::Operation operation)
{
    switch (operation) {
    case calc::Operation::Add: return a + b;
    case calc::Operation::Subtract: return a - b;
    case calc::Operation::Multiply: return a * b;
    case calc::Operation::Divide: return a / b;
    }
    return 0;
}

// Nothing here throws, so the failing cases are set against an ordinary run: "12x" reads as 12 and
// gives 13, and 1 / 0 prints as inf.
void cLibrary(benchmark::State &state, const Case &c)
{
    // The longest text is 26 characters: a sign, a digit, the point, 17 digits, and an exponent
    // such as e-4940.
    char text[64];
    for (auto _ : state) {
        const long double a = std::strtold(c.first, nullptr);
        const long double b = std::strtold(c.second, nullptr);
        std::snprintf(text, sizeof text, "%.17Le", apply(a, b, c.operation));
        benchmark::DoNotOptimize(text);
    }
}

// With zeros, length must be at least 4, or the unsigned subtraction wraps round; the lengths
// registered below start at 100, which gives 96 zeros and "1.25".
std::string longOperand(bool zeros, std::size_t length)
{
    if (zeros)
        return std::string(length - 4, '0') + "1.25";
    // The fixed seed gives both readers the same digits in every run, and the leading 7 keeps the
    // number from starting with a zero.
    std::mt19937 random(8);
    std::string digits(1, '7');
    while (digits.size() < length)
        digits += static_cast<char>('0' + random() % 10);
    return digits;
}

// The rate is length times iterations over the time, then inverted to seconds per character: 100
// characters read 1,000 times in 1 ms come to 10 ns each.
void perCharacter(benchmark::State &state, std::size_t length)
{
    state.counters["per_char"] = benchmark::Counter(static_cast<double>(length),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

void readLong(benchmark::State &state, bool zeros)
{
    calc::establishFloatingPointSettings();
    calc::setDecimalSeparator(".");
    const std::string text = longOperand(zeros, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(calc::ReadNumber(text));
        } catch (const calc::EConvertError &failure) {
            benchmark::DoNotOptimize(failure.message().size());
        }
    }
    perCharacter(state, text.size());
}

void strtoldLong(benchmark::State &state, bool zeros)
{
    const std::string text = longOperand(zeros, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
    perCharacter(state, text.size());
}

// The variable exists only for its initialiser, which does the registering.
const int registered = [] {
    for (const Case &c : kCases) {
        // A warm-up each, so the first case does not pay for the cold caches
        // and the clock ramp of the whole run.
        benchmark::RegisterBenchmark((std::string("Calculate/") + c.name).c_str(), calculate, c)->MinWarmUpTime(0.2);
        benchmark::RegisterBenchmark((std::string("CLibrary/") + c.name).c_str(), cLibrary, c)->MinWarmUpTime(0.2);
    }
    for (const bool zeros : {true, false}) {
        const std::string kind = zeros ? "zeros" : "digits";
        // Five lengths, from 100 to 1,000,000 in steps of ten, each reaching the function as
        // state.range(0).
        benchmark::RegisterBenchmark(("ReadNumber/" + kind).c_str(), readLong, zeros)
            ->RangeMultiplier(10)->Range(100, 1'000'000)->MinWarmUpTime(0.2);
        benchmark::RegisterBenchmark(("strtold/" + kind).c_str(), strtoldLong, zeros)
            ->RangeMultiplier(10)->Range(100, 1'000'000)->MinWarmUpTime(0.2);
    }
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
