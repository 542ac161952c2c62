/*
 * Three number fields share one path: a filter limits what can be typed, GetValue parses the text
 * and applies the range, and SetValue writes a number back in normal form. A spin arrow steps the
 * value and then calls OnValueChanged, which rewrites the display before the base class notifies.
 * Since the number lives only in the text, what the display rounds off is lost to later reads.
 */
#include "uikit/numeric_text_ctrl.h"

#include "foundation/number_format.h"
#include "foundation/number_parser.h"
#include "foundation/number_text.h"
#include "uikit/wx_string.h"

#include <wx/spinbutt.h>

#include <algorithm>
#include <clocale>
#include <cstdio>

namespace {

bool isDecimalDigit(int code)
{
    return code >= '0' && code <= '9';
}

bool isSign(int code)
{
    return code == '+' || code == '-';
}

// Editing keys pass every filter but the hexadecimal one, which takes only
// Delete and the keys that type nothing among them when it is shown them.
bool acceptsDecimal(zvkTextCtrl& /*control*/, const zvkTypedKey& key)
{
    return !key.TypesText() || isDecimalDigit(key.code);
}

bool acceptsHexadecimal(zvkTextCtrl& /*control*/, const zvkTypedKey& key)
{
    // WXK_DELETE is 127, so the test for codes above 300 would miss it. Small letters are let in
    // here, though the display is rewritten with capitals.
    return key.code == WXK_DELETE || (!key.isCharacter && key.code > 300) || isDecimalDigit(key.code) ||
        (key.code >= 'a' && key.code <= 'f') || (key.code >= 'A' && key.code <= 'F');
}

bool acceptsSigned(zvkTextCtrl& /*control*/, const zvkTypedKey& key)
{
    // The filter sees one key and not its place, so "5-" can be typed; what such text is worth is
    // settled when GetValue parses it.
    return !key.TypesText() || isDecimalDigit(key.code) || isSign(key.code);
}

bool acceptsReal(zvkTextCtrl& /*control*/, const zvkTypedKey& key)
{
    // Asked for at each key, so a change of locale takes effect at once. The cast keeps a byte
    // above 127 from turning negative in the comparison.
    const int decimalPoint = static_cast<unsigned char>(std::localeconv()->decimal_point[0]);
    return !key.TypesText() || isDecimalDigit(key.code) || isSign(key.code) || key.code == decimalPoint;
}

// The whole-number spin step: v ± increment when that stays in range, else v.
std::int64_t stepWithin(std::int64_t value, std::int64_t increment, std::int64_t minimum, std::int64_t maximum, bool up)
{
    // 64 bits hold any sum or difference of the 32-bit fields: 4294967295 + 1 exceeds the maximum
    // instead of wrapping to 0. A step is taken whole or not at all: 95 + 10 with a maximum of 100
    // stays 95.
    const std::int64_t next = up ? value + increment : value - increment;
    return (up ? next <= maximum : next >= minimum) ? next : value;
}

std::string formatDecimal(std::int32_t value)
{
    const auto magnitude = static_cast<std::uint32_t>(value);
    if (value >= 0)
        return zvkFormatUnsigned(magnitude, zvkNumberLayout{});
    // Negating in unsigned arithmetic avoids signed overflow: -5 is held as 4294967291, and 0
    // minus that is 5. It works for -2147483648 too, which has no positive int32 counterpart.
    std::string text(1, '-');
    text += zvkFormatUnsigned(0u - magnitude, zvkNumberLayout{});
    return text;
}

} // namespace

wxBEGIN_EVENT_TABLE(zvkNumericTextCtrl, zvkTextCtrl)
    EVT_SPIN_UP(wxID_ANY, zvkNumericTextCtrl::OnSpinUp)
    EVT_SPIN_DOWN(wxID_ANY, zvkNumericTextCtrl::OnSpinDown)
wxEND_EVENT_TABLE()

void zvkNumericTextCtrl::Increment()
{
    StepValue(true);
    OnValueChanged();
}

void zvkNumericTextCtrl::Decrement()
{
    StepValue(false);
    OnValueChanged();
}

void zvkNumericTextCtrl::OnValueChanged()
{
    // Comes first, so that whoever handles the notification reads the normalised text.
    ShowValue();
    zvkTextCtrl::OnValueChanged();
}

void zvkNumericTextCtrl::OnSpinUp(wxSpinEvent& /*event*/)
{
    // Goes through the virtual method, so an override of Increment governs the spin arrow too.
    Increment();
}

void zvkNumericTextCtrl::OnSpinDown(wxSpinEvent& /*event*/)
{
    Decrement();
}

zvkULongTextCtrl::zvkULongTextCtrl(wxWindow* parent, wxWindowID id, unsigned styleFlags)
    : zvkNumericTextCtrl(parent, id, styleFlags)
{
    SetCharacterFilter((styleFlags & Hexadecimal) ? acceptsHexadecimal : acceptsDecimal);
}

std::uint32_t zvkULongTextCtrl::GetValue()
{
    // The default stands when the text is no number, and it is limited like any other value:
    // default 0 with the range 10 to 20 reads as 10.
    std::uint32_t value = m_default;
    zvkNumberParser().ParseUnsigned(zvkToStdString(wxTextCtrl::GetValue()), &value, 0, false, radix());
    return std::clamp(value, m_minimum, m_maximum);
}

void zvkULongTextCtrl::SetValue(std::uint32_t value)
{
    zvkNumberLayout layout;
    layout.radix = static_cast<unsigned>(radix());
    // Written twice because GetValue reads the text: with the range 0 to 100, 250 is first shown
    // as "250", read back as 100 and then shown as "100".
    zvkTextCtrl::SetValue(zvkToWxString(zvkFormatUnsigned(value, layout)));
    zvkTextCtrl::SetValue(zvkToWxString(zvkFormatUnsigned(GetValue(), layout)));
}

void zvkULongTextCtrl::SetRange(std::uint32_t a, std::uint32_t b)
{
    // std::clamp requires the lower bound first. The display is left alone; the new range counts
    // from the next GetValue.
    m_minimum = std::min(a, b);
    m_maximum = std::max(a, b);
}

void zvkULongTextCtrl::SetDefault(std::uint32_t value)
{
    m_default = value;
}

void zvkULongTextCtrl::SetIncrement(std::uint32_t increment)
{
    m_increment = increment;
}

void zvkULongTextCtrl::ShowValue()
{
    // Not a round trip without effect: the text "007" comes back as "7", and text that is no
    // number is replaced by the default within the range.
    SetValue(GetValue());
}

void zvkULongTextCtrl::StepValue(bool up)
{
    const std::uint32_t value = GetValue();
    const std::int64_t next = stepWithin(value, m_increment, m_minimum, m_maximum, up);
    if (next != value)
        SetValue(static_cast<std::uint32_t>(next));
}

int zvkULongTextCtrl::radix() const
{
    return (GetStyleFlags() & Hexadecimal) ? 16 : 10;
}

zvkLongTextCtrl::zvkLongTextCtrl(wxWindow* parent, wxWindowID id, unsigned styleFlags)
    : zvkNumericTextCtrl(parent, id, styleFlags)
{
    SetCharacterFilter(acceptsSigned);
}

std::int32_t zvkLongTextCtrl::GetValue()
{
    std::int32_t value = m_default;
    zvkNumberParser().ParseSigned(zvkToStdString(wxTextCtrl::GetValue()), &value, 0, false, 10);
    return std::clamp(value, m_minimum, m_maximum);
}

void zvkLongTextCtrl::SetValue(std::int32_t value)
{
    zvkTextCtrl::SetValue(zvkToWxString(formatDecimal(value)));
    // The second write shows the limited value: with a minimum of 0, -3 ends up as "0".
    zvkTextCtrl::SetValue(zvkToWxString(formatDecimal(GetValue())));
}

void zvkLongTextCtrl::SetRange(std::int32_t a, std::int32_t b)
{
    m_minimum = std::min(a, b);
    m_maximum = std::max(a, b);
}

void zvkLongTextCtrl::ShowValue()
{
    SetValue(GetValue());
}

void zvkLongTextCtrl::StepValue(bool up)
{
    const std::int32_t value = GetValue();
    const std::int64_t next = stepWithin(value, m_increment, m_minimum, m_maximum, up);
    if (next != value)
        SetValue(static_cast<std::int32_t>(next));
}

zvkDoubleTextCtrl::zvkDoubleTextCtrl(wxWindow* parent, wxWindowID id, unsigned styleFlags)
    : zvkNumericTextCtrl(parent, id, styleFlags)
{
    SetCharacterFilter(acceptsReal);
}

double zvkDoubleTextCtrl::GetValue()
{
    double value = 0.0;
    // "nan" and "inf" fail too: pasted, they pass the filter, and NaN would
    // slip through the range.
    if (!zvkStringToDouble(zvkToStdString(wxTextCtrl::GetValue()), value))
        return m_default;
    if (value < m_minimum)
        value = m_minimum;
    if (value > m_maximum)
        value = m_maximum;
    return value;
}

void zvkDoubleTextCtrl::SetValue(double value)
{
    zvkTextCtrl::SetValue(zvkToWxString(format(value)));
    // Reading back also fixes the rounding: with precision 2, 0.126 is shown as "0.13", and
    // GetValue gives 0.13 from then on.
    zvkTextCtrl::SetValue(zvkToWxString(format(GetValue())));
}

void zvkDoubleTextCtrl::SetRange(double minimum, double maximum)
{
    // The caller keeps the order: with 10 and 5, GetValue would raise a 7 to 10 and then lower it
    // to 5, as it would any number.
    m_minimum = minimum;
    m_maximum = maximum;
}

void zvkDoubleTextCtrl::SetDefault(double value)
{
    m_default = value;
}

void zvkDoubleTextCtrl::SetIncrement(double increment)
{
    m_increment = increment;
}

void zvkDoubleTextCtrl::SetPrecision(int digits)
{
    m_precision = digits;
}

void zvkDoubleTextCtrl::ShowValue()
{
    SetValue(GetValue());
}

void zvkDoubleTextCtrl::StepValue(bool up)
{
    const double value = GetValue();
    // No partial step: with maximum 1 and increment 0.4, a value of 0.8 is above the limit of 0.6
    // and stays.
    if (up && value <= m_maximum - m_increment)
        SetValue(value + m_increment);
    else if (!up && value >= m_minimum + m_increment)
        SetValue(value - m_increment);
}

std::string zvkDoubleTextCtrl::format(double value) const
{
    // In the C library's locale, the one GetValue reads in.
    const auto print = [&](char* out, std::size_t size) {
        return m_precision >= 0 ? std::snprintf(out, size, "%0.*f", m_precision, value)
                                : std::snprintf(out, size, "%0.10g", value);
    };
    // The first pass only measures, since the length varies widely: 1e30 in the fixed form has 31
    // digits before the point.
    const int length = print(nullptr, 0);
    if (length < 0)
        return {};
    // One more character for the terminating zero that snprintf writes; the resize below cuts it
    // off again.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    print(text.data(), text.size());
    text.resize(static_cast<std::size_t>(length));
    return text;
}
