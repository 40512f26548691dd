/*
 * Keeps a number as 32-bit limbs, lowest first, and does schoolbook arithmetic on them with 64-bit
 * intermediates. Zero is the empty vector, and no top limb may be zero, because compare decides by
 * limb count before it looks at values. Division is built from the rest: it shifts a copy of the
 * divisor, compares, and subtracts.
 */
#include "big_unsigned.h"

namespace calc {

BigUnsigned::BigUnsigned(std::uint64_t value)
{
    while (value != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(value));
        value >>= 32;
    }
}

void BigUnsigned::trim()
{
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

void BigUnsigned::multiplyBy(std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (std::uint32_t &limb : limbs_) {
        // Cannot overflow: (2^32 - 1)^2 plus a carry of at most 2^32 - 1 is below 2^64.
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    trim();
}

void BigUnsigned::multiplyByPowerOfFive(unsigned exponent)
{
    constexpr std::uint32_t kFiveToThe13 = 1220703125;  // the largest power of five in 32 bits
    // An exponent of 30 multiplies by 5^13 twice, then by 5^4 = 625.
    for (; exponent >= 13; exponent -= 13)
        multiplyBy(kFiveToThe13);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent)
        rest *= 5;
    multiplyBy(rest);
}

void BigUnsigned::shiftLeft(unsigned bits)
{
    // Zero must stay empty; the insert below would give it zero limbs.
    if (limbs_.empty())
        return;
    const unsigned whole = bits / 32;
    const unsigned part = bits % 32;
    // With part at 0 the carry shift would be by 32, which is undefined for a 32-bit limb.
    if (part != 0) {
        std::uint32_t carry = 0;
        for (std::uint32_t &limb : limbs_) {
            const std::uint32_t next = limb >> (32 - part);
            limb = (limb << part) | carry;
            carry = next;
        }
        if (carry != 0)
            limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), whole, 0);
}

int compare(const BigUnsigned &a, const BigUnsigned &b)
{
    if (a.limbs_.size() != b.limbs_.size())
        return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
        if (a.limbs_[i] != b.limbs_[i])
            return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
}

void BigUnsigned::subtract(const BigUnsigned &other)
{
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        std::int64_t difference = std::int64_t{limbs_[i]} - borrow -
                                  (i < other.limbs_.size() ? std::int64_t{other.limbs_[i]} : 0);
        borrow = difference < 0;
        // A negative difference gets 2^32 back: 0 - 1 stores 0xFFFFFFFF and borrows 1.
        limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
    }
    trim();
}

std::uint64_t BigUnsigned::divideSmallQuotient(const BigUnsigned &divisor)
{
    std::uint64_t quotient = 0;
    // Binary long division from the top bit: with a quotient below 2^64, each shifted divisor fits
    // at most once.
    for (int bit = 63; bit >= 0; --bit) {
        BigUnsigned shifted = divisor;
        shifted.shiftLeft(static_cast<unsigned>(bit));
        if (compare(*this, shifted) >= 0) {
            subtract(shifted);
            quotient |= std::uint64_t{1} << bit;
        }
    }
    return quotient;
}

}  // namespace calc
