#pragma once
// The program's declared command-line arguments: splitting and checking the
// arguments it was started with, and the usage and error texts in the
// current language ("tr_CommandLine").
#include "foundation/command_line_argument.h"

#include <cstddef>
#include <string>
#include <vector>

class zvkCommandLine {
public:
    // Each byte of prefixCharacters may introduce a token ("-\\/" for minus,
    // backslash and slash); separator stands between a name and its value.
    zvkCommandLine(char separator, const std::string& prefixCharacters);

    // Appends a declaration; the reference stays valid until the next one.
    zvkCommandLineArgument& AddArgument(const zvkCommandLineArgument& argument);

    // The arguments as the program received them (argc, argv), the first
    // being the program path. Given flags and values of earlier parses stay.
    void SetArguments(int count, const char* const* texts);
    // False on the first faulty token or a missing mandatory argument; the
    // error text then tells why.
    bool Parse();

    bool IsGiven(const std::string& name) const;
    // The index-th value given for the argument; empty when there is none.
    std::string GetValue(const std::string& name, std::size_t index) const;

    // "Command line parsing error:" and the error text; empty without error.
    std::string FormatParsingError() const;
    std::string GetUsageText() const;
    // The usage lines of the index-th declared argument.
    std::string DescribeArgument(std::size_t index) const;

    // The steps of SetArguments and Parse.
    void Clear();
    void SetProgramPath(const std::string& text);
    bool ParseArgument(const std::string& token);

    const std::string& GetProgramPath() const { return m_programPath; }
    const std::string& GetProgramDirectory() const { return m_programDirectory; }
    const std::string& GetProgramFileName() const { return m_programFileName; }
    const std::string& GetErrorText() const { return m_errorText; }

private:
    const zvkCommandLineArgument* FindArgument(const std::string& name) const;
    zvkCommandLineArgument* FindArgument(const std::string& name);
    void SetError(const char* key, const std::string& argumentName, const std::string* illegalValue = nullptr);

    std::string m_prefixCharacters;
    char m_separator;
    std::string m_programPath;
    std::string m_programDirectory; // with its trailing separator
    std::string m_programFileName;
    std::string m_errorText;
    std::vector<std::string> m_tokens;
    std::vector<zvkCommandLineArgument> m_arguments; // in declaration order
};
