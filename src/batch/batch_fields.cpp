#include "batch_fields.h"

#include <array>
#include <bit>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace batch {

namespace {

// Each byte that a field writes as an escape, and the letter that follows the
// backslash for it.
struct Escape {
    char byte;
    char letter;
};
constexpr Escape kEscapes[] = {{'\\', '\\'}, {'\t', 't'}, {'\n', 'n'}, {'\r', 'r'}, {'\0', '0'}};

// The escape letter of every byte, 0 for the bytes that stand for themselves
// ('0' is the letter of NUL, so 0 is free to mean "none").
constexpr std::array<char, 256> kLetterOf = [] {
    std::array<char, 256> letters{};
    for (const Escape &escape : kEscapes)
        letters[static_cast<unsigned char>(escape.byte)] = escape.letter;
    return letters;
}();

#ifdef __SSE2__
// Every escaped byte but the backslash is at most '\r', so a chunk of
// sixteen bytes is passed over on two comparisons instead of one per escaped
// byte; the few other bytes that low are told apart one by one.
constexpr char kHighestLowEscaped = '\r';
static_assert([] {
    for (const Escape &escape : kEscapes) {
        if (escape.byte != '\\' && escape.byte > kHighestLowEscaped)
            return false;
    }
    return true;
}());

// A bit for each byte of the sixteen at `at` that is the backslash or at
// most kHighestLowEscaped.
std::uint64_t candidates(const char *at)
{
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
    const __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(chunk, _mm_set1_epi8(kHighestLowEscaped)), chunk);
    const __m128i backslash = _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\\'));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(low, backslash)));
}
#endif

bool takesEscape(char byte)
{
    return kLetterOf[static_cast<unsigned char>(byte)] != 0;
}

// Where the first byte from `from` on that takes an escape is, or the size
// of `text`: sixty-four bytes at a time, since a message may quote an
// operand of megabytes that holds none.
std::size_t findEscaped(std::string_view text, std::size_t from)
{
#ifdef __SSE2__
    constexpr std::size_t kStride = 64;
    for (; from + kStride <= text.size(); from += kStride) {
        const char *at = text.data() + from;
        std::uint64_t found =
            candidates(at) | candidates(at + 16) << 16 | candidates(at + 32) << 32 | candidates(at + 48) << 48;
        for (; found != 0; found &= found - 1) {
            const std::size_t i = from + static_cast<std::size_t>(std::countr_zero(found));
            if (takesEscape(text[i]))
                return i;
        }
    }
#endif
    while (from < text.size() && !takesEscape(text[from]))
        ++from;
    return from;
}

bool byteOfLetter(char letter, char &byte)
{
    for (const Escape &escape : kEscapes) {
        if (escape.letter == letter) {
            byte = escape.byte;
            return true;
        }
    }
    return false;
}

// `backslash` is where the field's first backslash is; the runs between
// backslashes are found by memchr and copied whole.
bool unescape(std::string_view field, std::size_t backslash, std::string &text)
{
    text.clear();
    while (backslash != std::string_view::npos) {
        text.append(field.substr(0, backslash));
        char byte;
        if (backslash + 1 == field.size() || !byteOfLetter(field[backslash + 1], byte))
            return false;
        text += byte;
        field.remove_prefix(backslash + 2);
        backslash = field.find('\\');
    }
    text.append(field);
    return true;
}

}  // namespace

SplitOutcome LineFields::split(std::string_view line)
{
    // The tabs come first, found by memchr: a line of the wrong shape is
    // refused before any field is unescaped, and one of millions of tabs at
    // its fourth.
    std::array<std::string_view, kFieldCount> raw;
    for (std::size_t index = 0; index + 1 < kFieldCount; ++index) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            return SplitOutcome::WrongFieldCount;
        raw[index] = line.substr(0, tab);
        line.remove_prefix(tab + 1);
    }
    if (line.find('\t') != std::string_view::npos)
        return SplitOutcome::WrongFieldCount;
    raw[kFieldCount - 1] = line;

    for (std::size_t index = 0; index < kFieldCount; ++index) {
        const std::size_t backslash = raw[index].find('\\');
        if (backslash == std::string_view::npos) {
            fields_[index] = raw[index];
            continue;
        }
        if (!unescape(raw[index], backslash, unescaped_[index]))
            return SplitOutcome::BadEscape;
        fields_[index] = unescaped_[index];
    }
    return SplitOutcome::Split;
}

void putEscaped(BlockWriter &output, std::string_view text)
{
    std::size_t runStart = 0;
    for (std::size_t i = findEscaped(text, 0); i < text.size(); i = findEscaped(text, runStart)) {
        output.put(text.substr(runStart, i - runStart));
        output.put('\\');
        output.put(kLetterOf[static_cast<unsigned char>(text[i])]);
        runStart = i + 1;
    }
    output.put(text.substr(runStart));
}

}  // namespace batch
