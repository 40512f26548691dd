#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace calc {

// Where a run of blanks, zeros or digits ends, 32 bytes at a time: an
// operand of a million characters is mostly one such run, and a byte-by-byte
// loop spent several instructions on each of them. The word tests mark each
// byte by its own high bit and never carry from one byte into the next, so
// the lowest marked byte (the first, on a little-endian machine) is where
// the run ends.

static_assert(std::endian::native == std::endian::little, "the first byte of a word is its lowest");

namespace byte_runs {

inline constexpr std::uint64_t kEachByte = 0x0101010101010101;
inline constexpr std::uint64_t kHighBits = kEachByte * 0x80;
inline constexpr std::uint64_t kLowBits = ~kHighBits;

// A run of one byte value.
struct SameByte {
    std::uint64_t pattern;

    explicit SameByte(char byte) : pattern(kEachByte * static_cast<unsigned char>(byte)) {}
    // Non-zero when some byte of `word` differs.
    std::uint64_t suspect(std::uint64_t word) const { return word ^ pattern; }
    // The high bit of each byte that differs.
    std::uint64_t ends(std::uint64_t word) const
    {
        const std::uint64_t difference = word ^ pattern;
        return (((difference & kLowBits) + kLowBits) | difference) & kHighBits;
    }
    bool endsAt(char c) const { return static_cast<unsigned char>(c) != (pattern & 0xFF); }
};

// A run of decimal digits: bytes whose distance from '0' (by exclusive or)
// is below 10. The low seven bits of a greater distance plus 0x76 reach the
// high bit, and so does a distance of 0x80 or more on its own.
struct Digits {
    static std::uint64_t suspect(std::uint64_t word) { return ends(word); }
    static std::uint64_t ends(std::uint64_t word)
    {
        const std::uint64_t distance = word ^ (kEachByte * '0');
        return (((distance & kLowBits) + kEachByte * (0x80 - 10)) | distance) & kHighBits;
    }
    static bool endsAt(char c) { return c < '0' || c > '9'; }
};

inline std::uint64_t wordAt(std::string_view text, std::size_t i)
{
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    return word;
}

// The end of the run that starts at `from`: the first byte that ends it, or
// the end of the text. Blocks of 32 bytes are passed over on one test of the
// four words together; the word that ends the run is then found, and in it
// the byte.
template <class Run>
std::size_t runEnd(std::string_view text, std::size_t from, const Run &run)
{
    std::size_t i = from;
    for (; text.size() - i >= 32; i += 32) {
        if (run.suspect(wordAt(text, i)) | run.suspect(wordAt(text, i + 8)) | run.suspect(wordAt(text, i + 16)) |
            run.suspect(wordAt(text, i + 24)))
            break;
    }
    for (; text.size() - i >= 8; i += 8) {
        if (const std::uint64_t marks = run.ends(wordAt(text, i)))
            return i + static_cast<std::size_t>(std::countr_zero(marks)) / 8;
    }
    while (i < text.size() && !run.endsAt(text[i]))
        ++i;
    return i;
}

}  // namespace byte_runs

inline std::size_t runOfByteEnd(std::string_view text, std::size_t from, char byte)
{
    return byte_runs::runEnd(text, from, byte_runs::SameByte(byte));
}

inline std::size_t digitRunEnd(std::string_view text, std::size_t from)
{
    return byte_runs::runEnd(text, from, byte_runs::Digits());
}

}  // namespace calc
