// Cut and damaged dictionary texts parse, or fail with messages, without
// reading outside the text (run under the sanitizers).
#include "foundation/dictionary_parser.h"
#include "tests/support/modal_recorder.h"

#include <gtest/gtest.h>

namespace {

// Packs much of the syntax that a cut or a changed unit can hit into one short text: the
// signature, both kinds of comment, arguments, escapes, a string continued on the next line and
// keywords in mixed case. Age and Second are whole entries, Broken uses the unknown tag Xyz, and
// Never comes after it.
const std::u16string sample = u"\uFEFF// sample\r\n"
                              u"/* block\r\n comment */\n"
                              u"Str \"Age\" Arg \"years\" Arg \"months\"\r\n"
                              u"{\r\n"
                              u"\tEng\t\"Age: %years% y. \\\"%months%\\\" m. 100%%\"\r\n"
                              u"\t\t\" more \\n\\t\\\\ \\q\"\n"
                              u"\tRus\t\"\u0412\u043E\u0437\u0440\u0430\u0441\u0442 %years% %months%\"\r\n"
                              u"}\n"
                              u"str \"Second\" { eng \"s\" RUS \"\" }\n"
                              u"Str \"Broken\" { Eng \"x\" Xyz \"y\" }\n"
                              u"Str \"Never\" { Eng \"n\" }";

// Runs the parser; a text with the signature always parses (true).
void parseAll(const std::u16string& text, std::size_t maxEntries)
{
    ModalRecorder recorder;
    zvkDictionaryCache cache;
    zvkDictionaryParser parser(text, "tr_Sample", "RUS", cache);
    // The empty prefix has no first unit, so the length is tested before text[0] is read.
    const bool signature = !text.empty() && text[0] == 0xFEFF;
    EXPECT_EQ(parser.ParseUTR(), signature) << testing::PrintToString(text);
    // Relies on the parser leaving an entry under its name even when ParseUTR returns false.
    EXPECT_LE(cache.at("tr_Sample")->entries.size(), maxEntries);
}

} // namespace

TEST(DictionaryTruncation, EveryPrefixParsesOrFailsCleanly)
{
    for (std::size_t length = 0; length <= sample.size(); ++length)
        parseAll(sample.substr(0, length), 2); // the third entry is broken
}

TEST(DictionaryTruncation, EveryDamagedUnitParsesOrFailsCleanly)
{
    const char16_t damage[] = {u'"', u'\\', u'/', u'*', u'\r', u'\n', u'%', u'{', u'}', 0, 0xD800, 0xFEFF};
    // Starts at 1 to spare the signature, so ParseUTR must return true for each damaged text.
    for (std::size_t position = 1; position < sample.size(); ++position) {
        for (char16_t unit : damage) {
            std::u16string text = sample;
            text[position] = unit;
            // Damage can hide the broken part, for instance inside a comment, so the limit is all
            // four entries of the sample.
            parseAll(text, 4);
        }
    }
}
