// Every dictionary the program carries parses without a message and gives
// each key an English and a Russian text.
#include "foundation/binary_reader.h"
#include "foundation/dictionary_parser.h"
#include "foundation/dictionary_tokenizer.h"
#include "platform/embedded_resources.h"
#include "tests/support/modal_recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace {

std::u16string dictionaryText(const EmbeddedResource& resource)
{
    std::u16string text;
    EXPECT_TRUE(zvkBinaryReader(resource.bytes, resource.size).ReadUtf16(resource.size / 2, text));
    return text;
}

// The labels that carry a text that is not empty, for each key.
std::map<std::string, std::set<std::string>> labelsWithText(std::u16string_view text)
{
    std::map<std::string, std::set<std::string>> labels;
    zvkDictionaryTokenizer tokenizer(text, "");
    EXPECT_TRUE(tokenizer.ReadSignature());
    zvkDictionaryTokenizer::Token token;
    std::string key;
    std::string label;
    std::string string;
    while (tokenizer.NextToken(token)) {
        if (token.kind == zvkDictionaryTokenizer::Kind::Identifier) {
            label = token.text;
        } else if (token.kind == zvkDictionaryTokenizer::Kind::QuotedString) {
            tokenizer.PushBackToken(token);
            EXPECT_TRUE(tokenizer.ReadQuotedString(string));
            if (label == "STR")
                key = string;
            else if (!string.empty())
                labels[key].insert(label);
        }
    }
    return labels;
}

} // namespace

TEST(DictionaryResources, EveryKeyHasEnglishAndRussian)
{
    int dictionaries = 0;
    for (const EmbeddedResource& resource : embeddedResources()) {
        if (std::string(resource.type) != "DICTIONARY")
            continue;
        ++dictionaries;
        const std::u16string text = dictionaryText(resource);
        for (const char* language : {"ENG", "RUS"}) {
            ModalRecorder recorder;
            zvkDictionaryCache cache;
            zvkDictionaryParser parser(text, resource.name, language, cache);
            EXPECT_TRUE(parser.ParseUTR());
            EXPECT_THAT(recorder.messages(), testing::IsEmpty()) << resource.name;
        }
        for (const auto& [key, labels] : labelsWithText(text)) {
            EXPECT_EQ(labels.count("ENG"), 1u) << resource.name << " " << key;
            EXPECT_EQ(labels.count("RUS"), 1u) << resource.name << " " << key;
        }
    }
    EXPECT_GT(dictionaries, 0);
}
