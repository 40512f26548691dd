#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace calc {

// Where a run of blanks, zeros or digits ends, eight bytes at a time: an
// operand of a million characters is mostly one such run, and a byte-by-byte
// loop spent several instructions on each of them. The tests below mark
// each byte by its own high bit and never carry from one byte into the
// next, so the first marked byte is where the run ends.

static_assert(std::endian::native == std::endian::little, "the first byte of a word is its lowest");

namespace byte_runs {

inline constexpr std::uint64_t kEachByte = 0x0101010101010101;
inline constexpr std::uint64_t kHighBits = kEachByte * 0x80;
inline constexpr std::uint64_t kLowBits = ~kHighBits;

// The high bit of every byte of `word` that differs from `byte`.
inline std::uint64_t otherThan(std::uint64_t word, char byte)
{
    const std::uint64_t difference = word ^ (kEachByte * static_cast<unsigned char>(byte));
    return (((difference & kLowBits) + kLowBits) | difference) & kHighBits;
}

// The high bit of every byte of `word` that is not a decimal digit: one whose
// distance from '0' is 10 or more (the low seven bits plus 0x76 reach 0x80)
// or has the high bit set.
inline std::uint64_t nonDigits(std::uint64_t word)
{
    const std::uint64_t distance = word ^ (kEachByte * '0');
    return (((distance & kLowBits) + kEachByte * (0x80 - 10)) | distance) & kHighBits;
}

// The end of the run that starts at `from`: the first byte that `ends`
// marks, or the end of the text.
template <class Ends, class EndsByte>
std::size_t runEnd(std::string_view text, std::size_t from, Ends ends, EndsByte endsByte)
{
    std::size_t i = from;
    for (; text.size() - i >= 8; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        if (const std::uint64_t marks = ends(word))
            return i + static_cast<std::size_t>(std::countr_zero(marks)) / 8;
    }
    while (i < text.size() && !endsByte(text[i]))
        ++i;
    return i;
}

}  // namespace byte_runs

inline std::size_t runOfByteEnd(std::string_view text, std::size_t from, char byte)
{
    return byte_runs::runEnd(
        text, from, [byte](std::uint64_t word) { return byte_runs::otherThan(word, byte); },
        [byte](char c) { return c != byte; });
}

inline std::size_t digitRunEnd(std::string_view text, std::size_t from)
{
    return byte_runs::runEnd(text, from, byte_runs::nonDigits, [](char c) { return c < '0' || c > '9'; });
}

}  // namespace calc
