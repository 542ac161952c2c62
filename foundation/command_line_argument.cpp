#include "foundation/command_line_argument.h"

#include "foundation/trim.h"
#include "platform/case_fold.h"

bool zvkMatchesName(const std::vector<std::string>& names, bool caseSensitive, const std::string& text)
{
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

zvkCommandLineArgument::zvkCommandLineArgument(const std::string& mainName, const std::string& description,
                                               bool takesValue, bool caseSensitive, bool hidden)
    : names{mainName}, caseSensitive(caseSensitive), takesValue(takesValue), hidden(hidden),
      description(description)
{
}

zvkCommandLineArgument::zvkCommandLineArgument(const std::string& mainName, const std::string& description,
                                               const std::string& valueNotation, bool caseSensitive,
                                               bool hidden)
    : names{mainName}, caseSensitive(caseSensitive), takesValue(true), hidden(hidden),
      description(description), valueNotation(valueNotation)
{
}

zvkCommandLineArgument::zvkCommandLineArgument(const std::string& mainName, const std::string& description,
                                               const char* valueNotation, bool caseSensitive, bool hidden)
    : zvkCommandLineArgument(mainName, description, std::string(valueNotation ? valueNotation : ""),
                             caseSensitive, hidden)
{
}

bool zvkCommandLineArgument::Matches(const std::string& text) const
{
    return zvkMatchesName(names, caseSensitive, text);
}
