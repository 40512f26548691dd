#include "number_format.h"
#include "scanned_number.h"

namespace calc {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Steps through a text from its start; every test looks at the next byte
// only, so the scan never reads past the end.
class Cursor {
public:
    explicit Cursor(std::string_view text) : rest_(text) {}

    bool atEnd() const { return rest_.empty(); }
    bool nextIsDigit() const { return !rest_.empty() && isDigit(rest_.front()); }

    bool take(char c)
    {
        if (rest_.empty() || rest_.front() != c)
            return false;
        rest_.remove_prefix(1);
        return true;
    }
    bool take(std::string_view text)
    {
        if (!rest_.starts_with(text))
            return false;
        rest_.remove_prefix(text.size());
        return true;
    }
    unsigned takeDigit()
    {
        const auto digit = static_cast<unsigned>(rest_.front() - '0');
        rest_.remove_prefix(1);
        return digit;
    }
    std::string_view takeDigits()
    {
        std::size_t count = 0;
        while (count < rest_.size() && isDigit(rest_[count]))
            ++count;
        const std::string_view digits = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return digits;
    }
    void skipBlanks()
    {
        while (take(' ')) {
        }
    }

private:
    std::string_view rest_;
};

// "-" gives true, "+" or no sign false.
bool takeSign(Cursor &cursor)
{
    if (cursor.take('-'))
        return true;
    cursor.take('+');
    return false;
}

}  // namespace

std::optional<ScannedNumber> scanNumber(std::string_view text, std::string_view separator)
{
    Cursor cursor(text);
    ScannedNumber scanned;
    cursor.skipBlanks();
    scanned.negative = takeSign(cursor);

    scanned.integerDigits = cursor.takeDigits();
    const bool hasSeparator = cursor.take(separator);
    if (hasSeparator)
        scanned.fractionDigits = cursor.takeDigits();
    if (!hasSeparator && scanned.integerDigits.empty())
        return std::nullopt;

    if (cursor.take('E') || cursor.take('e')) {
        const bool negativeExponent = takeSign(cursor);
        // Digits are taken while the exponent so far is below the cut-off; a
        // digit left over after that fails the end-of-text test below.
        while (cursor.nextIsDigit() && scanned.exponent < kExponentCutOff)
            scanned.exponent = scanned.exponent * 10 + cursor.takeDigit();
        if (negativeExponent)
            scanned.exponent = -scanned.exponent;
    }

    cursor.skipBlanks();
    if (!cursor.atEnd())
        return std::nullopt;
    return scanned;
}

}  // namespace calc
