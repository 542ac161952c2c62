#pragma once
// Characters and tokens of a dictionary text: UTF-16 with line counting,
// push-back of characters and of one token, blanks and comments skipped.
#include <string>
#include <string_view>
#include <vector>

class zvkDictionaryTokenizer {
public:
    enum class Kind { QuotedString, Identifier, OpenBrace, CloseBrace };
    struct Token {
        Kind kind = Kind::Identifier;
        std::string text; // upper-cased identifier; empty for the others
    };

    // The input is read, never kept beyond the tokenizer's life.
    zvkDictionaryTokenizer(std::u16string_view input, std::string dictionaryName);

    // Reads the first code unit; whether it is U+FEFF.
    bool ReadSignature();

    // False when no token is left, or after reporting an illegal symbol. A
    // quoted-string token stands for its opening quote: ReadQuotedString
    // reads the content.
    bool NextToken(Token& token);
    void PushBackToken(const Token& token);
    // False without a message when the next token is no quoted string (it is
    // pushed back) or the text ends inside the string; reports a line break
    // inside the string.
    bool ReadQuotedString(std::string& text);

    // "DICTIONARY: name\nLINE: line\nERROR: message" at the reading position.
    void ReportSyntaxError(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    bool ReadChar(char16_t& c);
    void PushBackChar(char16_t c);
    void SkipBlanksAndComments();

    std::string m_dictionaryName;
    std::u16string_view m_input;
    std::size_t m_position = 0;
    int m_line = 1;
    int m_column = 1;
    int m_columnBeforeBreak = 1;
    std::vector<char16_t> m_pushedChars; // last pushed, first read
    bool m_hasPushedToken = false;
    Token m_pushedToken;
};
