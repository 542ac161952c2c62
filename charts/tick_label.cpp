#include "charts/tick_label.h"

#include <cstdarg>
#include <cstdio>
#include <locale.h>

namespace {

// printf in the C locale into a string as long as the text printed.
__attribute__((format(printf, 1, 2))) std::string printInCLocale(const char* format, ...)
{
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    const locale_t previous = uselocale(cLocale);
    std::va_list arguments;
    va_start(arguments, format);
    std::va_list again;
    va_copy(again, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length));
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    }
    va_end(again);
    va_end(arguments);
    uselocale(previous);
    return text;
}

} // namespace

std::string zvkFormatTickLabel(double value, int precision, bool plusSign)
{
    // The format "%%%s.%dlf" makes from the sign and the precision, with the
    // precision passed as an argument.
    std::string text = plusSign ? printInCLocale("%+.*lf", precision, value)
                                : printInCLocale("%.*lf", precision, value);
    if (static_cast<long long>(text.size()) > static_cast<long long>(precision) + 5)
        text = printInCLocale("%1.5g", value);
    return text;
}
