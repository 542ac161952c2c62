/*
 * Holds the name matching and name display shared by arguments and their allowed values. Both
 * Matches methods pass their own names and case setting to zvkMatchesName, so the two follow one
 * rule.
 */
#include "foundation/command_line_argument.h"

#include "foundation/trim.h"
#include "platform/case_fold.h"

bool zvkMatchesName(const std::vector<std::string>& names, bool caseSensitive, const std::string& text)
{
    // Only the sought text is trimmed; declared names are compared as they stand. An empty name
    // list matches nothing.
    const std::string sought = zvkTrim(text);
    for (const auto& name : names) {
        if (caseSensitive ? name == sought : equalsFolded(name, sought))
            return true;
    }
    return false;
}

std::string zvkShowNames(const std::vector<std::string>& names)
{
    if (names.empty())
        return {};
    // The names "help", "h" and "?" become "help(h,?)"; a single name gets no brackets.
    std::string text = names.front();
    if (names.size() > 1) {
        text += '(';
        for (std::size_t i = 1; i < names.size(); ++i) {
            if (i > 1)
                text += ',';
            text += names[i];
        }
        text += ')';
    }
    return text;
}

bool zvkCommandLineAllowedValue::Matches(const std::string& text) const
{
    return zvkMatchesName(names, caseSensitive, text);
}

// valueNotation stays empty in this form, even when the argument takes a value.
zvkCommandLineArgument::zvkCommandLineArgument(const std::string& mainName, const std::string& text, bool withValue,
                                               bool matchCase, bool hide)
    : names{mainName}, caseSensitive(matchCase), takesValue(withValue), hidden(hide), description(text)
{
}

zvkCommandLineArgument::zvkCommandLineArgument(const std::string& mainName, const std::string& text,
                                               const std::string& notation, bool matchCase, bool hide)
    : names{mainName},
      caseSensitive(matchCase),
      takesValue(true),
      hidden(hide),
      description(text),
      valueNotation(notation)
{
}

// C++ prefers the built-in conversion from pointer to bool over building a std::string. Without
// this overload a literal such as "file" would choose the first form and its text would be lost. A
// null notation becomes empty text.
zvkCommandLineArgument::zvkCommandLineArgument(const std::string& mainName, const std::string& text,
                                               const char* notation, bool matchCase, bool hide)
    : zvkCommandLineArgument(mainName, text, std::string(notation ? notation : ""), matchCase, hide)
{
}

bool zvkCommandLineArgument::Matches(const std::string& text) const
{
    return zvkMatchesName(names, caseSensitive, text);
}
