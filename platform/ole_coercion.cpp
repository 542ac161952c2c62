/*
 * Changes a value to another type in two steps: toNumber brings the source into a common form, a
 * 64-bit integer or a double, and fromNumber checks that against the target's range and builds the
 * result. Text as the target takes a separate path through toText. oleChangeType settles the cases
 * that need no conversion, or allow none, before it chooses a path. The decimal point is handed
 * down to both the parsing and the writing of text, so the C library's locale plays no part.
 */
#include "platform/ole_coercion.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

constexpr std::u16string_view trueText = u"True";
constexpr std::u16string_view falseText = u"False";

// The form between the two steps. isReal tells which of the two fields counts; whole numbers stay
// integers so that their range check is exact.
struct Number {
    bool isReal;
    std::int64_t integer;
    double real;
};

// False for a tag that is no whole-number type, which makes fromNumber refuse such a target.
bool integerRange(OleType type, std::int64_t& low, std::int64_t& high)
{
    switch (type) {
    case oleI1:
        low = INT8_MIN;
        high = INT8_MAX;
        return true;
    case oleUI1:
        low = 0;
        high = UINT8_MAX;
        return true;
    case oleI2:
        low = INT16_MIN;
        high = INT16_MAX;
        return true;
    case oleUI2:
        low = 0;
        high = UINT16_MAX;
        return true;
    case oleI4:
    case oleInt:
        low = INT32_MIN;
        high = INT32_MAX;
        return true;
    case oleUI4:
    case oleUInt:
        low = 0;
        high = UINT32_MAX;
        return true;
    default:
        return false;
    }
}

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

std::u16string_view trimBlanks(std::u16string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Folds A to Z and nothing else, which is enough for comparing with the two boolean words.
bool equalsIgnoringAsciiCase(std::u16string_view a, std::u16string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 0x20) : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// [sign] digits [point digits] [e [sign] digits], at least one mantissa digit,
// blanks around allowed.
bool parseNumber(std::u16string_view text, char decimalPoint, double& value)
{
    text = trimBlanks(text);
    // The accepted characters are copied here in the form std::from_chars reads: a point for the
    // decimal point, no leading plus. With a comma as decimal point, " +1,5 " becomes "1.5".
    std::string plain;
    std::size_t i = 0;
    // Copies a run of digits and returns its length, so the callers can tell when a required digit
    // is absent.
    auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
            plain += static_cast<char>(text[i++]);
        return i - start;
    };
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            plain += '-';
        ++i;
    }
    std::size_t mantissaDigits = digits();
    // Through unsigned char first, so that a char above 0x7F does not turn into a negative number
    // and then into a different UTF-16 unit.
    if (i < text.size() && text[i] == static_cast<char16_t>(static_cast<unsigned char>(decimalPoint))) {
        plain += '.';
        ++i;
        mantissaDigits += digits();
    }
    // Digits on either side of the point will do: "5." and ".5" pass, while "." and an empty text
    // fail here.
    if (mantissaDigits == 0)
        return false;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        plain += 'e';
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            plain += static_cast<char>(text[i++]);
        if (digits() == 0)
            return false;
    }
    // Whatever is left over makes the text no number, as in "12abc" or "1 2".
    if (i != text.size())
        return false;
    // A number beyond the range of a double comes back as an error, so such a text is refused
    // instead of becoming infinity.
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    return error == std::errc() && end == plain.data() + plain.size();
}

std::u16string widen(std::string_view ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

// The general format drops trailing zeros and switches to an exponent for large or small values:
// with 15 digits, 0.1 gives "0.1" and 1e20 gives "1E+20".
template <typename Real>
std::u16string formatReal(Real value, int significantDigits, char decimalPoint)
{
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general,
                                            significantDigits);
    std::string text(buffer, error == std::errc() ? end : buffer);
    for (char& c : text) {
        if (c == '.')
            c = decimalPoint;
        else if (c == 'e')
            c = 'E';
    }
    return widen(text);
}

bool toText(const OleValue& source, char decimalPoint, OleValue& result)
{
    const OleType type = source.GetType();
    if (type == oleEmpty)
        result = OleValue::Text(std::u16string());
    else if (type == oleBool)
        result = OleValue::Text(std::u16string(source.GetInteger() != 0 ? trueText : falseText));
    else if (oleIsIntegerType(type))
        result = OleValue::Text(widen(std::to_string(source.GetInteger())));
    else if (type == oleR4)
        result = OleValue::Text(formatReal(static_cast<float>(source.GetReal()), 7, decimalPoint));
    else if (type == oleR8)
        result = OleValue::Text(formatReal(source.GetReal(), 15, decimalPoint));
    else
        return false;
    return true;
}

// An empty source counts as the integer 0. The target matters for texts alone, where the boolean
// words are accepted only on the way to a boolean.
bool toNumber(const OleValue& source, OleType target, char decimalPoint, Number& number)
{
    const OleType type = source.GetType();
    number = {false, 0, 0.0};
    if (type == oleEmpty)
        return true;
    if (oleIsIntegerType(type) || type == oleBool) {
        number.integer = source.GetInteger();
        return true;
    }
    if (type == oleR4 || type == oleR8) {
        number.isReal = true;
        number.real = source.GetReal();
        return true;
    }
    if (type != oleString)
        return false;
    const OleString& stored = source.GetText();
    const std::u16string_view text = trimBlanks(stored ? std::u16string_view(*stored) : std::u16string_view());
    if (target == oleBool) {
        if (equalsIgnoringAsciiCase(text, trueText)) {
            number.integer = oleTrue;
            return true;
        }
        if (equalsIgnoringAsciiCase(text, falseText)) {
            number.integer = oleFalse;
            return true;
        }
    }
    // A text that is not a boolean word is read as a real even when it looks whole, so it goes
    // through the rounding in fromNumber: "2.5" to oleI4 gives 2.
    number.isReal = true;
    return parseNumber(text, decimalPoint, number.real);
}

bool fromNumber(const Number& number, OleType target, OleValue& result)
{
    if (target == oleBool) {
        const bool set = number.isReal ? number.real != 0.0 : number.integer != 0;
        result = OleValue::Integer(oleBool, set ? oleTrue : oleFalse);
        return true;
    }
    if (target == oleR8 || target == oleR4) {
        const double value = number.isReal ? number.real : static_cast<double>(number.integer);
        // A finite double too large for a single is refused here, because the narrowing would not
        // keep it finite. Infinities and NaN pass on as they are.
        if (target == oleR4 && std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
            return false;
        result = OleValue::Real(target, value);
        return true;
    }
    std::int64_t low, high;
    if (!integerRange(target, low, high))
        return false;
    std::int64_t value = number.integer;
    if (number.isReal) {
        // Halves to even, as the system's conversion does (the default
        // rounding mode).
        const double rounded = std::nearbyint(number.real);
        // Checked before the cast, which is undefined for a double outside the integer's range.
        // The negated form also refuses NaN, for which both comparisons are false. For oleUI1,
        // 255.4 rounds to 255 and passes, while 255.5 rounds to 256 and fails.
        if (!(rounded >= static_cast<double>(low) && rounded <= static_cast<double>(high)))
            return false;
        value = static_cast<std::int64_t>(rounded);
    }
    // Catches integer sources, which skipped the test above: 300 to oleUI1 or -1 to oleUI4 fails
    // instead of being cut to the width.
    if (value < low || value > high)
        return false;
    result = OleValue::Integer(target, value);
    return true;
}

} // namespace

bool oleChangeType(const OleValue& source, OleType target, char decimalPoint, OleValue& result)
{
    const OleType type = source.GetType();
    // Has to come before the refusals below, so that arrays and errors can still be copied to
    // their own type.
    if (type == target) {
        result = source;
        return true;
    }
    if (target == oleEmpty) {
        result = OleValue();
        return true;
    }
    if (source.IsArray() || (target & oleArray) || target == oleVariant || target == oleError || type == oleError)
        return false;
    if (target == oleString)
        return toText(source, decimalPoint, result);
    Number number;
    return toNumber(source, target, decimalPoint, number) && fromNumber(number, target, result);
}
