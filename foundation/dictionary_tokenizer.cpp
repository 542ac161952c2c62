/*
 * Splits a UTF-16 dictionary text into braces, identifiers and quoted strings while counting lines
 * for the error reports. ReadChar serves pushed-back characters before the input;
 * SkipBlanksAndComments and NextToken build on it, and ReadQuotedString asks NextToken for the
 * opening quote before reading the content itself. ReadSignature has to come before the first
 * token, since U+FEFF would otherwise be an illegal symbol. There is room for one pushed-back
 * token, so it must be read before another is pushed.
 */
#include "foundation/dictionary_tokenizer.h"

#include "foundation/text_conversion.h"
#include "foundation/translation_error.h"
#include "foundation/upper_case.h"

#include <cstdarg>

namespace {

constexpr char16_t lineFeed = u'\n';
constexpr char16_t carriageReturn = u'\r';

// Digits are no part of a name: ENG2 is read as ENG, and then the 2 is an illegal symbol.
bool isIdentifierChar(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

// A carriage return is not blank: between tokens, one without a line feed after it is an illegal
// symbol.
bool isBlank(char16_t c)
{
    return c == u'\t' || c == lineFeed || c == u' ';
}

} // namespace

zvkDictionaryTokenizer::zvkDictionaryTokenizer(std::u16string_view input, std::string dictionaryName)
    : m_dictionaryName(std::move(dictionaryName)), m_input(input)
{
}

bool zvkDictionaryTokenizer::ReadChar(char16_t& c)
{
    if (!m_pushedChars.empty()) {
        c = m_pushedChars.back();
        m_pushedChars.pop_back();
    } else {
        if (m_position >= m_input.size())
            return false;
        c = m_input[m_position++];
        // CR LF is delivered as one line feed, so the pair counts as one line. A lone CR comes
        // through as it is, but as the last unit it ends the text.
        if (c == carriageReturn) {
            if (m_position >= m_input.size())
                return false;
            if (m_input[m_position] == lineFeed) {
                ++m_position;
                c = lineFeed;
            }
        }
    }
    if (c == lineFeed) {
        m_columnBeforeBreak = m_column;
        ++m_line;
        m_column = 1;
    } else {
        ++m_column;
    }
    return true;
}

// Undoes one ReadChar, the line count included, so reading the character again does not count its
// line twice. Several characters must be pushed in reverse order of reading.
void zvkDictionaryTokenizer::PushBackChar(char16_t c)
{
    m_pushedChars.push_back(c);
    if (c == lineFeed) {
        --m_line;
        m_column = m_columnBeforeBreak;
    } else {
        --m_column;
    }
}

bool zvkDictionaryTokenizer::ReadSignature()
{
    char16_t c;
    return ReadChar(c) && c == 0xFEFF;
}

void zvkDictionaryTokenizer::SkipBlanksAndComments()
{
    for (;;) {
        char16_t c;
        do {
            if (!ReadChar(c))
                return;
        } while (isBlank(c));
        if (c != u'/') {
            PushBackChar(c);
            return;
        }
        char16_t next;
        if (!ReadChar(next)) {
            PushBackChar(c);
            return;
        }
        if (next == u'*') {
            // An unclosed comment runs to the end of the text.
            char16_t previous = 0;
            while (ReadChar(next) && !(previous == u'*' && next == u'/'))
                previous = next;
        } else if (next == u'/') {
            while (ReadChar(next) && next != lineFeed) { }
        } else {
            PushBackChar(next);
            PushBackChar(c); // read next, and reported as an illegal symbol
            return;
        }
    }
}

bool zvkDictionaryTokenizer::NextToken(Token& token)
{
    if (m_hasPushedToken) {
        token = m_pushedToken;
        m_hasPushedToken = false;
        return true;
    }
    SkipBlanksAndComments();
    char16_t c;
    if (!ReadChar(c))
        return false;
    token.text.clear();
    if (c == u'"') {
        token.kind = Kind::QuotedString;
    } else if (c == u'{') {
        token.kind = Kind::OpenBrace;
    } else if (c == u'}') {
        token.kind = Kind::CloseBrace;
    } else if (isIdentifierChar(c)) {
        token.kind = Kind::Identifier;
        std::string identifier;
        for (;;) {
            // The cast loses nothing, as isIdentifierChar admits just ASCII letters and the
            // underscore.
            identifier += static_cast<char>(c);
            if (!ReadChar(c))
                break;
            if (!isIdentifierChar(c)) {
                // The character that ends a name belongs to the next token: in STR"a" the quote
                // goes back.
                PushBackChar(c);
                break;
            }
        }
        token.text = zvkToUpperAscii(identifier);
    } else {
        // The symbol stays consumed, and the caller gets the same false as at the end of the text;
        // the report is what tells them apart.
        ReportSyntaxError("Illegal symbol: %04X", static_cast<unsigned>(c));
        return false;
    }
    return true;
}

// For a quoted-string token the position stays just behind the opening quote, so ReadQuotedString
// can still read the content after the push-back.
void zvkDictionaryTokenizer::PushBackToken(const Token& token)
{
    m_pushedToken = token;
    m_hasPushedToken = true;
}

// text is assigned after the closing quote, so a failed read leaves the caller's value as it was.
bool zvkDictionaryTokenizer::ReadQuotedString(std::string& text)
{
    Token token;
    if (!NextToken(token))
        return false;
    if (token.kind != Kind::QuotedString) {
        PushBackToken(token);
        return false;
    }
    std::u16string content;
    for (;;) {
        char16_t c;
        if (!ReadChar(c))
            return false;
        if (c == lineFeed) {
            ReportSyntaxError("New line is not allowed inside the quoted text string");
            return false;
        }
        if (c == u'"')
            break;
        if (c != u'\\') {
            content += c;
            continue;
        }
        if (!ReadChar(c))
            return false;
        switch (c) {
        case u'"':
            content += u'"';
            break;
        case u'\\':
            content += u'\\';
            break;
        case u'n':
            content += lineFeed;
            break;
        case u't':
            content += u'\t';
            break;
        // An unknown escape keeps its backslash: \q stays as the two characters \q.
        default:
            content += u'\\';
            content += c;
            break;
        }
    }
    // Converted as a whole, because a surrogate pair is collected one unit at a time and must be
    // complete.
    text = zvkWideToNarrow(content);
    return true;
}

void zvkDictionaryTokenizer::ReportSyntaxError(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // The finished message is passed on as an argument of %s, so a percent sign that came from the
    // dictionary is not read as a format.
    const std::string message = zvkFormatV(format, arguments);
    va_end(arguments);
    zvkTranslationError("DICTIONARY: %s\nLINE: %d\nERROR: %s", m_dictionaryName.c_str(), m_line, message.c_str());
}
