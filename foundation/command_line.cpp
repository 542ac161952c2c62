/*
 * Matches start-up arguments against declared ones and builds the usage and error texts.
 * SetArguments stores the trimmed tokens, and Parse looks each one up and records the outcome in
 * the declaration itself, where IsGiven and GetValue read it. Declarations must therefore be added
 * before Parse. The first failure stops parsing and leaves its translated message in m_errorText.
 */
#include "foundation/command_line.h"

#include "foundation/number_format.h"
#include "foundation/translated_string.h"
#include "foundation/trim.h"

#include <algorithm>
#include <utility>

namespace {

const char* const dictionary = "tr_CommandLine";

std::string text(const char* key)
{
    return zvkTranslate(dictionary, key);
}

} // namespace

zvkCommandLine::zvkCommandLine(char separator, const std::string& prefixCharacters)
    : m_prefixCharacters(prefixCharacters), m_separator(separator)
{
}

zvkCommandLineArgument& zvkCommandLine::AddArgument(const zvkCommandLineArgument& argument)
{
    return m_arguments.emplace_back(argument);
}

// Declarations stay, together with their given flags and values. A later Parse that meets the same
// non-repeatable argument again therefore reports it as repeated.
void zvkCommandLine::Clear()
{
    m_programPath.clear();
    m_programDirectory.clear();
    m_programFileName.clear();
    m_tokens.clear();
    m_errorText.clear();
}

// "C:\app\run.exe" splits into directory "C:\app\" and file name "run.exe". Without a slash or
// backslash the whole path is the file name and the directory is empty.
void zvkCommandLine::SetProgramPath(const std::string& text)
{
    m_programPath = zvkTrim(text);
    m_programFileName = m_programPath;
    m_programDirectory.clear();
    const std::size_t last = m_programPath.find_last_of("\\/");
    if (last != std::string::npos) {
        m_programDirectory = m_programPath.substr(0, last + 1);
        // A path that ends in a separator has nothing after it, so the file name stays the whole
        // path.
        if (last + 1 < m_programPath.size())
            m_programFileName = m_programPath.substr(last + 1);
    }
}

void zvkCommandLine::SetArguments(int count, const char* const* texts)
{
    // Cleared before the check, so that an empty argument list also removes the previous tokens
    // and error.
    Clear();
    if (count <= 0 || !texts)
        return;
    SetProgramPath(texts[0]);
    for (int i = 1; i < count; ++i)
        m_tokens.push_back(zvkTrim(texts[i]));
}

bool zvkCommandLine::Parse()
{
    for (const auto& token : m_tokens) {
        // The prefix is optional and only one character is removed: with "-" as prefix, "--help"
        // is looked up as "-help". The test for empty must come first because front() needs a
        // character.
        const bool prefixed = !token.empty() && m_prefixCharacters.find(token.front()) != std::string::npos;
        if (!ParseArgument(prefixed ? token.substr(1) : token))
            return false;
    }
    // Runs only after all tokens are handled, since a mandatory argument may stand anywhere. names
    // must not be empty here; the constructors put the main name in it.
    for (const auto& argument : m_arguments) {
        if (argument.mandatory && !argument.given) {
            SetError("ErrorValueNotGivenForMandatoryArgument", argument.names.front());
            return false;
        }
    }
    return true;
}

bool zvkCommandLine::ParseArgument(const std::string& token)
{
    std::string name = token;
    std::string value;
    // Only the first separator splits: with '=', "path=a=b" gives the name "path" and the value
    // "a=b". "path=" counts as a given, empty value, while "path" alone has none.
    const std::size_t separator = token.find(m_separator);
    const bool valueGiven = separator != std::string::npos;
    if (valueGiven) {
        name = token.substr(0, separator);
        value = token.substr(separator + 1);
    }

    zvkCommandLineArgument* argument = FindArgument(name);
    if (!argument) {
        SetError("ErrorUnknownArgumentName", name);
        return false;
    }
    if (argument->given && !argument->repeatable) {
        SetError("ErrorArgumentMustNotOccurMoreThenOnce", name);
        return false;
    }
    // Set before the value is checked, so after a failed Parse IsGiven can be true for an argument
    // that has no stored value.
    argument->given = true;

    if (!argument->takesValue) {
        if (valueGiven) {
            SetError("ErrorItIsNotPossibleToGiveValueForArgument", name);
            return false;
        }
        return true;
    }
    if (!valueGiven) {
        SetError("ErrorArgumentValueNotGiven", name);
        return false;
    }
    const auto& allowed = argument->allowedValues;
    if (!allowed.empty() &&
        std::none_of(allowed.begin(), allowed.end(), [&](const auto& a) { return a.Matches(value); })) {
        SetError("ErrorIllegalValueForArgument", name, &value);
        return false;
    }
    // Stored as typed, not as the allowed name it matched. Code that compares GetValue results
    // must expect aliases, other letter case and outer blanks.
    argument->values.push_back(value);
    return true;
}

bool zvkCommandLine::IsGiven(const std::string& name) const
{
    const zvkCommandLineArgument* argument = FindArgument(name);
    return argument && argument->given;
}

std::string zvkCommandLine::GetValue(const std::string& name, std::size_t index) const
{
    // An unknown name, an index past the end and a value given as empty all return the same empty
    // text.
    const zvkCommandLineArgument* argument = FindArgument(name);
    if (!argument || index >= argument->values.size())
        return {};
    return argument->values[index];
}

std::string zvkCommandLine::FormatParsingError() const
{
    if (m_errorText.empty())
        return {};
    return text("CommandLineParsingError") + "\n\t" + m_errorText;
}

std::string zvkCommandLine::GetUsageText() const
{
    std::string usage = text("CommandLineFormat") + '\n';
    usage += '\t' + m_programFileName + " [ <" + text("ArgumentName") + ">[" + m_separator + '<' +
        text("ArgumentValue") + "> ] ... ]\n";
    usage += '\n' + text("AllowedArgumentsList") + "\n\n";

    zvkNumberLayout numberLayout;
    numberLayout.width = 2;
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < m_arguments.size(); ++i) {
        if (m_arguments[i].hidden)
            continue;
        // The shown number grows only for visible arguments, while i remains the declaration
        // index: if the second of three is hidden, the others are numbered 1 and 2.
        usage += '\t' + zvkFormatUnsigned(++number, numberLayout) + ". " + DescribeArgument(i) + "\n\n";
    }
    return usage;
}

std::string zvkCommandLine::DescribeArgument(std::size_t index) const
{
    if (index >= m_arguments.size())
        return {};
    const zvkCommandLineArgument& argument = m_arguments[index];

    std::string description = zvkShowNames(argument.names);
    // The brackets make '<' join the string first; without them the two characters would be added
    // as integers.
    if (argument.takesValue)
        description += m_separator + ('<' + argument.valueNotation + '>');
    description += " - " + argument.description;

    if (argument.mandatory)
        description += "\n\t\t" + text("ArgumentIsMandatory");
    if (argument.repeatable)
        description += "\n\t\t" + text("ArgumentMayBeRepeated");
    if (!argument.allowedValues.empty()) {
        description += "\n\t\t" +
            zvkTranslatedString(dictionary, "ParameterAllowedValuesList")
                .SetArg("ValueNotation", argument.valueNotation)
                .GetText();
        for (const auto& allowed : argument.allowedValues)
            description += "\n\t\t\t" + zvkShowNames(allowed.names) + " - " + allowed.description;
    }
    return description;
}

const zvkCommandLineArgument* zvkCommandLine::FindArgument(const std::string& name) const
{
    // The first match in declaration order wins, so a name declared twice reaches only the earlier
    // argument.
    for (const auto& argument : m_arguments) {
        if (argument.Matches(name))
            return &argument;
    }
    return nullptr;
}

zvkCommandLineArgument* zvkCommandLine::FindArgument(const std::string& name)
{
    // as_const selects the const overload; without it this method would call itself endlessly.
    // Casting const away is allowed because this object is not const here.
    return const_cast<zvkCommandLineArgument*>(std::as_const(*this).FindArgument(name));
}

void zvkCommandLine::SetError(const char* key, const std::string& argumentName, const std::string* illegalValue)
{
    zvkTranslatedString error(dictionary, key);
    error.SetArg("ArgumentName", argumentName);
    if (illegalValue)
        error.SetArg("IllegalValue", *illegalValue);
    m_errorText = error.GetText();
}
