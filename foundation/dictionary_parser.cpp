/*
 * Reads entries of the form STR "key", any number of ARG "name", then labelled texts in braces,
 * and stores one record per key in the cached dictionary. ParseUTR checks the signature and calls
 * ParseEntry until it fails; ParseEntry calls ReadLanguageText for the labels inside the braces.
 * They share one tokenizer, and a token of the wrong kind is pushed back for the next reader. An
 * error that stops an entry stops the whole text, with no search for the next STR.
 */
#include "foundation/dictionary_parser.h"

#include "foundation/language.h"
#include "foundation/translation_error.h"
#include "foundation/upper_case.h"

#include <algorithm>
#include <memory>
#include <set>

using Kind = zvkDictionaryTokenizer::Kind;
using Token = zvkDictionaryTokenizer::Token;

// The tokenizer takes m_dictionaryName, not the moved-from parameter, which works because that
// member is declared, and so built, first. The label is upper-cased because the tokenizer
// upper-cases identifiers and the two are compared exactly.
zvkDictionaryParser::zvkDictionaryParser(std::u16string_view input, std::string dictionaryName,
                                         std::string languageLabel, zvkDictionaryCache& cache)
    : m_dictionaryName(std::move(dictionaryName)),
      m_languageLabel(zvkToUpperAscii(languageLabel)),
      m_cache(cache),
      m_tokenizer(input, m_dictionaryName)
{
}

bool zvkDictionaryParser::ParseUTR()
{
    // This share keeps the dictionary alive while it is filled, even if a report empties the
    // cache.
    auto dictionary = std::make_shared<zvkDictionary>();
    // After a wrong signature the empty dictionary stays cached, so later lookups of that name
    // find it and do not parse again.
    m_cache[m_dictionaryName] = dictionary;
    if (!m_tokenizer.ReadSignature()) {
        m_tokenizer.ReportSyntaxError("Wrong UTR-file format (0xFEFF signature not found)");
        return false;
    }
    std::string key;
    zvkLocale::Translation record;
    while (ParseEntry(key, record)) {
        // emplace leaves an existing key untouched: the first record of a repeated key stays, and
        // reading goes on.
        if (!dictionary->entries.emplace(key, record).second)
            m_tokenizer.ReportSyntaxError("String \"%s\" already exists in this dictionary", key.c_str());
    }
    return true;
}

// Reads one label with its text. A token that is no identifier, normally the closing brace, gives
// false without a report, which lets ParseEntry check it.
bool zvkDictionaryParser::ReadLanguageText(std::string& label, std::string& text)
{
    Token token;
    if (!m_tokenizer.NextToken(token))
        return false;
    if (token.kind != Kind::Identifier) {
        m_tokenizer.PushBackToken(token);
        return false;
    }
    int index = 0;
    while (index < zvkGetLanguageCount() && zvkToUpperAscii(zvkGetLanguageLabel(index)) != token.text)
        ++index;
    // The unknown label stays consumed, so ParseEntry then meets its quoted text where it wants
    // '}', reports that too and gives up the entry.
    if (index == zvkGetLanguageCount()) {
        m_tokenizer.ReportSyntaxError("Unknown language label: %s", token.text.c_str());
        return false;
    }
    if (!m_tokenizer.ReadQuotedString(text)) {
        m_tokenizer.ReportSyntaxError("Quoted string expected after language label");
        return false;
    }
    // Adjacent strings join: "ab" "cd" gives abcd. A token that is no string ends the loop and
    // waits, pushed back, for the next read.
    std::string continuation;
    while (m_tokenizer.ReadQuotedString(continuation))
        text += continuation;
    label = token.text;
    return true;
}

bool zvkDictionaryParser::ParseEntry(std::string& key, zvkLocale::Translation& record)
{
    key.clear();
    record = {};
    Token token;
    // No token here means the regular end of the text or an illegal symbol already reported, hence
    // no message.
    if (!m_tokenizer.NextToken(token))
        return false;
    if (token.kind != Kind::Identifier || token.text != "STR") {
        m_tokenizer.PushBackToken(token);
        m_tokenizer.ReportSyntaxError("'STR' keyword expected");
        return false;
    }
    if (!m_tokenizer.ReadQuotedString(key)) {
        m_tokenizer.ReportSyntaxError("String name (as quoted string) expected after 'STR' keyword");
        return false;
    }
    if (!m_tokenizer.NextToken(token)) {
        m_tokenizer.ReportSyntaxError("Unexpected end of file ('{' or 'ARG' keyword expected after string name)");
        return false;
    }
    std::vector<zvkTranslationArgument> arguments;
    while (token.kind == Kind::Identifier && token.text == "ARG") {
        std::string name;
        if (!m_tokenizer.ReadQuotedString(name)) {
            m_tokenizer.ReportSyntaxError("Argument name (as quoted string) expected after 'ARG' keyword");
            return false;
        }
        const bool declared = std::any_of(arguments.begin(), arguments.end(),
                                          [&](const zvkTranslationArgument& argument) {
                                              return argument.name == name;
                                          });
        // A repeated argument is reported and dropped, but the entry is still read.
        if (declared)
            zvkTranslationError("DICTIONARY: %s\nSTRING: %s\nERROR: Argument with name '%s' has been already declared",
                                m_dictionaryName.c_str(), key.c_str(), name.c_str());
        else
            arguments.push_back({name, {}, false});
        if (!m_tokenizer.NextToken(token)) {
            m_tokenizer.ReportSyntaxError(
                "Unexpected end of file (after argument declaration '{' expected or next argument declaration)");
            return false;
        }
    }
    if (token.kind != Kind::OpenBrace) {
        m_tokenizer.PushBackToken(token);
        m_tokenizer.ReportSyntaxError("'{' expected after string name");
        return false;
    }

    std::set<std::string> labelsMet;
    bool chosenMet = false;
    zvkLocale::Translation chosen{{}, arguments};
    zvkLocale::Translation english{{}, arguments};
    std::string label;
    std::string text;
    while (ReadLanguageText(label, text)) {
        if (!labelsMet.insert(label).second)
            m_tokenizer.ReportSyntaxError("Duplicated language label \"%s\"", label.c_str());
        // The check covers the texts of the other languages too, though they are not kept.
        zvkLocale::Translation{text, arguments}.Check(m_dictionaryName, key, label);
        // A repeated label overwrites the earlier text. When English is the current language, its
        // text goes to chosen and english stays empty.
        if (label == m_languageLabel) {
            chosen.text = text;
            chosenMet = true;
        } else if (label == "ENG") {
            english.text = text;
        }
    }
    // With an empty current text and the English text "Open", the record becomes the English one.
    // With both empty, a current label that was met still supplies the arguments; with neither
    // label met, the record stays as cleared, without arguments.
    if (chosenMet)
        record = chosen;
    if (record.text.empty() && !english.text.empty())
        record = english;

    if (!m_tokenizer.NextToken(token)) {
        m_tokenizer.ReportSyntaxError("Unexpected end of file ('}' expected)");
        return false;
    }
    if (token.kind != Kind::CloseBrace) {
        m_tokenizer.PushBackToken(token);
        m_tokenizer.ReportSyntaxError("'}' expected");
        return false;
    }
    return true;
}
