// libFuzzer target: any bytes taken as a dictionary resource (UTF-16LE text
// behind a U+FEFF mark, as the .utr dictionaries are kept in the program)
// must parse or fail cleanly, with every syntax fault reported and the
// program told to go on; every entry that parses gives its text with any
// argument values, without reading outside the text.
#include "foundation/binary_reader.h"
#include "foundation/dictionary_parser.h"
#include "foundation/modal_hook.h"
#include "tests/fuzz/fuzz_check.h"

#include <wx/defs.h>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The translation error box asks whether to go on: always yes.
    zvkSetModalHook([](const zvkModalRequest&) { return zvkModalAnswer{wxYES, {}}; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::u16string text;
    fuzzCheck(zvkBinaryReader(data, size).ReadUtf16(size / 2, text));
    zvkDictionaryCache cache;
    // English texts, or Russian ones with English standing in.
    const char* language = size % 2 == 0 ? "ENG" : "RUS";
    zvkDictionaryParser parser(text, "tr_Fuzz", language, cache);
    const bool parsed = parser.ParseUTR();
    fuzzCheck(parsed == (!text.empty() && text[0] == 0xFEFF));
    fuzzCheck(cache.count("tr_Fuzz") == 1);
    for (auto& [key, translation] : cache.at("tr_Fuzz")->entries) {
        translation.Check("tr_Fuzz", key, language);
        for (zvkTranslationArgument& argument : translation.arguments) {
            argument.value = "%" + argument.name + "%";
            argument.given = true;
        }
        translation.GetText("tr_Fuzz", key, language);
    }
    return 0;
}
