#include "exact_reference.h"

namespace reference {

namespace {

const mpz_class kTwo = 2;

mpz_class powerOf(unsigned long base, unsigned long exponent)
{
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), base, exponent);
    return result;
}

mpq_class powerOfTwo(long exponent)
{
    mpq_class result = 1;
    if (exponent >= 0)
        result.get_num() <<= static_cast<mp_bitcnt_t>(exponent);
    else
        result.get_den() <<= static_cast<mp_bitcnt_t>(-exponent);
    return result;
}

const mpq_class &largestNumber()
{
    static const mpq_class largest =
        mpq_class(powerOf(2, kSignificandBits) - 1) * powerOfTwo(kMaxExponent - (kSignificandBits - 1));
    return largest;
}

// floor(log2(x)) for x > 0.
long binaryExponent(const mpq_class &x)
{
    long e = static_cast<long>(mpz_sizeinbase(x.get_num_mpz_t(), 2)) -
             static_cast<long>(mpz_sizeinbase(x.get_den_mpz_t(), 2));
    while (powerOfTwo(e) > x)
        --e;
    while (powerOfTwo(e + 1) <= x)
        ++e;
    return e;
}

// floor(x) and whether the rest is below, at or above one half.
mpz_class roundHalfEven(const mpq_class &x)
{
    mpz_class whole;
    mpz_fdiv_q(whole.get_mpz_t(), x.get_num_mpz_t(), x.get_den_mpz_t());
    const mpq_class rest = x - mpq_class(whole);
    const int versusHalf = cmp(rest, mpq_class(1, 2));
    if (versusHalf > 0 || (versusHalf == 0 && mpz_odd_p(whole.get_mpz_t())))
        ++whole;
    return whole;
}

// The rounding of roundToNumber for an integer n >= 0, on integers alone,
// which spares the fractions for the mantissa's digit-by-digit steps: keep
// the top 64 bits, and look at the bits cut off against one half of the
// last kept one.
std::optional<mpz_class> roundInteger(const mpz_class &n)
{
    const auto bits = static_cast<long>(mpz_sizeinbase(n.get_mpz_t(), 2));
    if (bits <= kSignificandBits)
        return n;
    const auto cut = static_cast<mp_bitcnt_t>(bits - kSignificandBits);
    mpz_class kept = n >> cut;
    const bool halfOrMore = mpz_tstbit(n.get_mpz_t(), cut - 1) != 0;
    const bool moreThanHalf = halfOrMore && mpz_scan1(n.get_mpz_t(), 0) < cut - 1;
    if (moreThanHalf || (halfOrMore && mpz_odd_p(kept.get_mpz_t())))
        ++kept;
    const mpz_class result = kept << cut;
    if (result > largestNumber())
        return std::nullopt;
    return result;
}

std::optional<Exact> rounded(const mpq_class &exact, bool negativeWhenZero)
{
    const auto value = roundToNumber(exact);
    if (!value)
        return std::nullopt;
    return Exact{*value, *value == 0 && negativeWhenZero};
}

mpq_class tablePower(unsigned long k)
{
    return *roundToNumber(mpq_class(powerOf(10, k)));
}

}  // namespace

std::optional<mpq_class> roundToNumber(const mpq_class &exact)
{
    if (exact.get_den() == 1) {
        const std::optional<mpz_class> magnitude = roundInteger(abs(exact.get_num()));
        if (!magnitude)
            return std::nullopt;
        return mpq_class(exact < 0 ? mpz_class(-*magnitude) : *magnitude);
    }
    const mpq_class magnitude = abs(exact);
    // Subnormals keep the quantum of the smallest normal Number.
    const long quantum = std::max(binaryExponent(magnitude), kMinNormalExponent) - (kSignificandBits - 1);
    const mpq_class result = mpq_class(roundHalfEven(magnitude / powerOfTwo(quantum))) * powerOfTwo(quantum);
    if (result > largestNumber())
        return std::nullopt;
    return exact < 0 ? mpq_class(-result) : result;
}

std::optional<Exact> readValue(const OperandParts &parts)
{
    mpz_class m = 0;
    for (const char digit : parts.integerDigits + parts.fractionDigits) {
        auto times10 = roundInteger(m * 10);
        if (!times10)
            return std::nullopt;
        auto plusDigit = roundInteger(*times10 + (digit - '0'));
        if (!plusDigit)
            return std::nullopt;
        m = *plusDigit;
    }
    const long n = parts.exponent - static_cast<long>(parts.fractionDigits.size());
    mpq_class value(m);
    if (n <= kZeroPower) {
        value = 0;
    } else if (n != 0) {
        const unsigned long p = static_cast<unsigned long>(n > 0 ? n : -n);
        for (const unsigned long k : {p % 32, 32 * ((p / 32) % 16), 512 * (p / 512)}) {
            if (k == 0)
                continue;
            const mpq_class exact = n > 0 ? mpq_class(value * tablePower(k)) : mpq_class(value / tablePower(k));
            const auto step = roundToNumber(exact);
            if (!step)
                return std::nullopt;
            value = *step;
        }
    }
    return Exact{parts.negative ? mpq_class(-value) : value, parts.negative && value == 0};
}

Outcome apply(const Exact &a, const Exact &b, calc::Operation operation)
{
    const bool aNegative = a.value < 0 || a.negativeZero;
    const bool bNegative = b.value < 0 || b.negativeZero;
    mpq_class exact;
    bool negativeZero = false;  // the sign a zero result takes
    switch (operation) {
    case calc::Operation::Add:
        exact = a.value + b.value;
        negativeZero = a.value == 0 && b.value == 0 ? aNegative && bNegative : exact < 0;
        break;
    case calc::Operation::Subtract:
        exact = a.value - b.value;
        negativeZero = a.value == 0 && b.value == 0 ? aNegative && !bNegative : exact < 0;
        break;
    case calc::Operation::Multiply:
        exact = a.value * b.value;
        negativeZero = aNegative != bNegative;
        break;
    case calc::Operation::Divide:
        if (b.value == 0)
            return {std::nullopt, a.value == 0 ? "EInvalidOp" : "EZeroDivide"};
        exact = a.value / b.value;
        negativeZero = aNegative != bNegative;
        break;
    }
    auto result = rounded(exact, negativeZero);
    if (!result)
        return {std::nullopt, "EOverflow"};
    return {result, ""};
}

std::string numberText(const Exact &number, const std::string &separator)
{
    const mpq_class magnitude = abs(number.value);
    if (magnitude < powerOfTwo(kMinNormalExponent))
        return "0";
    // Decimal exponent x with 10^(x-1) <= magnitude < 10^x.
    long x = static_cast<long>(static_cast<double>(binaryExponent(magnitude)) * 0.30103) + 1;
    auto scale = [](long s) {
        const mpz_class power = powerOf(10, static_cast<unsigned long>(s >= 0 ? s : -s));
        return s >= 0 ? mpq_class(power) : mpq_class(1, power);
    };
    while (magnitude >= scale(x))
        ++x;
    while (magnitude < scale(x - 1))
        --x;
    mpz_class d18 = roundHalfEven(magnitude * scale(18 - x));
    if (d18 == powerOf(10, 18)) {
        d18 = powerOf(10, 17);
        ++x;
    }
    std::string digits = d18.get_str();
    // The 16th digit decides the second rounding.
    mpz_class d15(digits.substr(0, 15));
    if (digits[15] >= '5')
        ++d15;
    digits = d15.get_str();
    if (digits.size() == 16) {
        digits.pop_back();
        ++x;
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out = number.value < 0 ? "-" : "";
    const std::size_t k = digits.size();
    if (x > 15 || x < -3) {
        out += digits.substr(0, 1);
        if (k > 1)
            out += separator + digits.substr(1);
        out += "E" + std::to_string(x - 1);
    } else if (x >= 1) {
        const auto whole = static_cast<std::size_t>(x);
        out += digits.substr(0, std::min(k, whole)) + std::string(whole - std::min(k, whole), '0');
        if (k > whole)
            out += separator + digits.substr(whole);
    } else {
        out += "0" + separator + std::string(static_cast<std::size_t>(-x), '0') + digits;
    }
    return out;
}

mpq_class exactValueOf(calc::NumberBits bits)
{
    const std::uint64_t significand = bits.significand;
    const std::uint16_t signAndExponent = bits.signAndExponent;
    const long biased = signAndExponent & ((1 << kExponentBits) - 1);
    mpz_class m;
    mpz_import(m.get_mpz_t(), 1, 1, sizeof significand, 0, 0, &significand);
    const long exponent = (biased == 0 ? 1 : biased) - kExponentBias - (kSignificandBits - 1);
    const mpq_class magnitude = mpq_class(m) * powerOfTwo(exponent);
    return (signAndExponent >> kExponentBits) ? mpq_class(-magnitude) : magnitude;
}

}  // namespace reference
