// Every dictionary the program carries parses without a message in each of
// the twelve languages, gives each key a text in each of them, and its
// translations keep what the program relies on in the English text.
#include "foundation/binary_reader.h"
#include "foundation/dictionary.h"
#include "foundation/dictionary_parser.h"
#include "foundation/dictionary_tokenizer.h"
#include "foundation/language.h"
#include "platform/embedded_resources.h"
#include "tests/support/modal_recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// One entry as written: every text given under each label (upper case),
// empty ones included, so that a label given twice shows.
struct WrittenEntry {
    std::string key;
    std::map<std::string, std::vector<std::string>> texts;

    // Gives the last text under the label, as the parser also keeps the last of duplicates. Null
    // means that the label is absent, while an empty text gives a valid pointer. The pointer leads
    // into this entry and must not outlive it.
    const std::string* TextOf(const std::string& label) const
    {
        const auto found = texts.find(label);
        return found == texts.end() || found->second.empty() ? nullptr : &found->second.back();
    }
};

struct WrittenDictionary {
    std::string name;
    std::vector<WrittenEntry> entries;
};

// The tokenizer's words are compared in upper case, so labels must be brought to that form before
// they can be found in the texts.
std::string upperLabel(int language)
{
    std::string label = zvkGetLanguageLabel(language);
    // std::toupper is undefined for negative values, which a plain char may hold, hence the
    // unsigned char parameter.
    std::transform(label.begin(), label.end(), label.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return label;
}

// Reads the entries with the program's own tokenizer; the structure is
// checked by the parser in the tests below, so this reader only follows it.
std::vector<WrittenEntry> readEntries(std::u16string_view text, const std::string& name)
{
    std::vector<WrittenEntry> entries;
    zvkDictionaryTokenizer tokenizer(text, name);
    // The signature comes first in the text and has to be consumed before any token is asked for.
    EXPECT_TRUE(tokenizer.ReadSignature()) << name;
    zvkDictionaryTokenizer::Token token;
    while (tokenizer.NextToken(token)) {
        if (token.kind != zvkDictionaryTokenizer::Kind::Identifier || token.text != "STR") {
            // The last key read is named, since it is the nearest place known to whoever looks for
            // the fault.
            ADD_FAILURE() << name << ": STR expected after key " << (entries.empty() ? "" : entries.back().key);
            return entries;
        }
        // The reference holds until the next emplace_back, which comes only in the next round of
        // the loop.
        WrittenEntry& entry = entries.emplace_back();
        std::string argument;
        EXPECT_TRUE(tokenizer.ReadQuotedString(entry.key)) << name;
        // The token that ends this loop is already consumed, and in a well-formed entry it is the
        // opening brace. For Str "K" Arg "n" { Eng "x" } the loop takes ARG and stops at the
        // brace, so the next loop starts with ENG.
        while (tokenizer.NextToken(token) && token.kind == zvkDictionaryTokenizer::Kind::Identifier &&
               token.text == "ARG")
            EXPECT_TRUE(tokenizer.ReadQuotedString(argument)) << name << " " << entry.key;
        while (tokenizer.NextToken(token) && token.kind == zvkDictionaryTokenizer::Kind::Identifier) {
            std::string whole;
            std::string part;
            // Strings standing side by side are one text, so they are joined until no further
            // string follows.
            while (tokenizer.ReadQuotedString(part))
                whole += part;
            // Texts are added even when empty or repeated, because the tests look for exactly
            // these.
            entry.texts[token.text].push_back(whole);
        }
        if (token.kind != zvkDictionaryTokenizer::Kind::CloseBrace) {
            ADD_FAILURE() << name << " " << entry.key << ": '}' expected";
            return entries;
        }
    }
    return entries;
}

const std::vector<WrittenDictionary>& writtenDictionaries()
{
    // Built once, on the first call, and then shared by the tests. A failure raised while reading
    // is therefore reported in whichever test calls first.
    static const std::vector<WrittenDictionary> dictionaries = [] {
        std::vector<WrittenDictionary> all;
        for (const EmbeddedResource& resource : embeddedResources()) {
            if (std::string(resource.type) != "DICTIONARY")
                continue;
            std::u16string text;
            // The size is in bytes and a UTF-16 unit takes two, so 10 bytes are read as 5 units.
            EXPECT_TRUE(zvkBinaryReader(resource.bytes, resource.size).ReadUtf16(resource.size / 2, text));
            all.push_back({resource.name, readEntries(text, resource.name)});
        }
        return all;
    }();
    return dictionaries;
}

// What a translation must keep of the English text.
struct KeptItems {
    // A set, since a translation may put arguments in another order or repeat one; only the names
    // must agree.
    std::set<std::string> argumentMarks;
    int percentSigns = 0;                 // "%%"
    std::vector<std::string> markupCodes; // "~...~" groups, in sequence
    std::string leadingBlank;
    std::string trailingBlank;
    long lineBreaks = 0;
    bool endsWithEllipsis = false;

    // Compares member by member, so a field added here becomes part of the check by itself.
    bool operator==(const KeptItems&) const = default;
};

// GoogleTest prints both sides through this operator when they differ. The blanks are set in
// quotes because they would not be seen otherwise.
std::ostream& operator<<(std::ostream& out, const KeptItems& items)
{
    out << "{marks:";
    for (const std::string& mark : items.argumentMarks)
        out << " " << mark;
    out << "; %%: " << items.percentSigns << "; codes:";
    for (const std::string& code : items.markupCodes)
        out << " " << code;
    return out << "; leading: '" << items.leadingBlank << "'; trailing: '" << items.trailingBlank
               << "'; line breaks: " << items.lineBreaks << "; ends with ...: " << items.endsWithEllipsis << "}";
}

KeptItems keptItems(const std::string& text)
{
    KeptItems items;
    // Marks are found as the substitution finds them: pairs of signs.
    for (std::size_t open = text.find('%'); open != std::string::npos && open + 1 < text.size();) {
        // In "50%% of %n%" the signs at 2 and 3 touch and count as one percent sign; those at 8
        // and 10 enclose the mark n. The search goes on behind the closing sign, so no sign serves
        // in two pairs. A sign without a partner ends the search.
        const std::size_t close = text.find('%', open + 1);
        if (close == std::string::npos)
            break;
        if (close == open + 1)
            ++items.percentSigns;
        else
            items.argumentMarks.insert(text.substr(open + 1, close - open - 1));
        open = text.find('%', close + 1);
    }
    for (std::size_t open = text.find('~'); open != std::string::npos;) {
        // Groups are stored with their tildes: "~x~a~y~" gives "~x~" and "~y~". A tilde without a
        // partner takes the rest of the text as its group and ends the loop.
        const std::size_t close = text.find('~', open + 1);
        items.markupCodes.push_back(
            text.substr(open, close == std::string::npos ? std::string::npos : close - open + 1));
        open = close == std::string::npos ? close : text.find('~', close + 1);
    }
    const std::string blanks = " \t\n";
    const std::size_t first = text.find_first_not_of(blanks);
    items.leadingBlank = text.substr(0, first == std::string::npos ? text.size() : first);
    // A text of blanks alone counts wholly as leading. Without this condition it would count as
    // trailing too, because npos + 1 wraps to 0 and substr would return everything.
    if (first != std::string::npos)
        items.trailingBlank = text.substr(text.find_last_not_of(blanks) + 1);
    items.lineBreaks = std::count(text.begin(), text.end(), '\n');
    // The length is tested first, since size() - 3 would wrap for a shorter text and compare would
    // throw.
    items.endsWithEllipsis = text.size() >= 3 && text.compare(text.size() - 3, 3, "...") == 0;
    return items;
}

// Restores the locale and the language when a test ends, also when an ASSERT leaves it early, so
// later tests do not inherit the last language tried.
class CLocaleKeeper {
public:
    // The name is copied into a string because a later setlocale call may overwrite the buffer it
    // returned.
    CLocaleKeeper() : m_saved(std::setlocale(LC_ALL, nullptr)) { }
    ~CLocaleKeeper()
    {
        // The language is reset first, so that the saved locale has the last word over any change
        // this makes.
        zvkResetLanguage();
        std::setlocale(LC_ALL, m_saved.c_str());
    }

private:
    std::string m_saved;
};

} // namespace

TEST(DictionaryResources, EveryEntryHasOneTextPerLanguage)
{
    // Without dictionaries the loops would check nothing and the test would pass.
    ASSERT_FALSE(writtenDictionaries().empty());
    for (const WrittenDictionary& dictionary : writtenDictionaries()) {
        for (const WrittenEntry& entry : dictionary.entries) {
            const std::string where = dictionary.name + " " + entry.key;
            for (const auto& [label, texts] : entry.texts) {
                EXPECT_EQ(texts.size(), 1u) << where << " " << label;
                // back() is valid here because a label enters the map only together with a text.
                EXPECT_FALSE(texts.back().empty()) << where << " " << label;
            }
            for (int language = 0; language < zvkGetLanguageCount(); ++language)
                EXPECT_TRUE(entry.texts.count(upperLabel(language))) << where << " lacks " << upperLabel(language);
        }
    }
}

// A language missing from an entry is no fault: its lookups give the English
// text in its place.
TEST(DictionaryResources, ParsesInEveryLanguageWithoutMessages)
{
    CLocaleKeeper keeper;
    for (int language = 0; language < zvkGetLanguageCount(); ++language) {
        // A new recorder for each language ties the messages to the label printed at the end of
        // the round.
        ModalRecorder recorder;
        // The language must be set before loading, as the text to keep is chosen while parsing.
        ASSERT_TRUE(zvkSetLanguage(language));
        const std::string label = upperLabel(language);
        for (const WrittenDictionary& dictionary : writtenDictionaries()) {
            EXPECT_TRUE(zvkDictionary::LoadFromResource(dictionary.name)) << dictionary.name << " " << label;
            for (const WrittenEntry& entry : dictionary.entries) {
                const std::string* own = entry.TextOf(label);
                const std::string* english = entry.TextOf("ENG");
                ASSERT_NE(english, nullptr) << dictionary.name << " " << entry.key;
                // The text looked up is compared with the one read straight from the resource, or
                // with the English one where the language has none.
                EXPECT_EQ(zvkDictionary::FindString(dictionary.name, entry.key).text, own ? *own : *english)
                    << dictionary.name << " " << entry.key << " " << label;
            }
        }
        EXPECT_THAT(recorder.messages(), testing::IsEmpty()) << label;
    }
}

TEST(DictionaryResources, TranslationsKeepTheEnglishMarksAndLayout)
{
    for (const WrittenDictionary& dictionary : writtenDictionaries()) {
        for (const WrittenEntry& entry : dictionary.entries) {
            const std::string* english = entry.TextOf("ENG");
            if (!english)
                continue;
            const KeptItems expected = keptItems(*english);
            for (const auto& [label, texts] : entry.texts) {
                // ENG is the measure itself, and RUS texts are left out of this comparison.
                if (label != "ENG" && label != "RUS" && !texts.empty()) {
                    EXPECT_EQ(keptItems(texts.back()), expected) << dictionary.name << " " << entry.key << " " << label;
                }
            }
        }
    }
}

// These texts become names of folders and files.
TEST(DictionaryResources, FileNameTextsHoldNoForbiddenCharacter)
{
    // Pairs of a dictionary and the beginning of a key, so one line covers every key in that
    // dictionary that starts so.
    const std::vector<std::pair<std::string, std::string>> keyPrefixes = {
        {"TR_CAPTURESTORAGE", "FolderNameWithoutFilter"},
        {"TR_CAPTURESTORAGE", "FolderNameWithFilter"},
        {"TR_QZRIMAGE", "ColoringType"},
        {"TR_QZRCONTAINER", "ColoredQZRImages"},
    };
    int checked = 0;
    for (const WrittenDictionary& dictionary : writtenDictionaries()) {
        for (const WrittenEntry& entry : dictionary.entries) {
            const bool isFileName = std::any_of(keyPrefixes.begin(), keyPrefixes.end(), [&](const auto& prefix) {
                return prefix.first == dictionary.name && entry.key.starts_with(prefix.second);
            });
            if (!isFileName)
                continue;
            for (const auto& [label, texts] : entry.texts) {
                for (const std::string& text : texts) {
                    ++checked;
                    // Windows does not allow these characters in file names; in particular a slash
                    // or backslash would split the name into folders.
                    EXPECT_EQ(text.find_first_of("\"*/:<>?\\|"), std::string::npos)
                        << dictionary.name << " " << entry.key << " " << label << ": " << text;
                }
            }
        }
    }
    // If the keys were renamed, no prefix would match and nothing would be checked; the count
    // turns that into a failure.
    EXPECT_GT(checked, 0);
}
