// Turns one resource file into a C++ source that defines its bytes.
//
//   embed_resource INPUT OUTPUT SYMBOL [--utf16]
//
// With --utf16 the input is UTF-8 text and is stored as UTF-16LE behind a
// U+FEFF mark, the form in which dictionaries are kept in the program.
#include "platform/unicode.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The UTF-8 text as UTF-16LE behind a U+FEFF mark; nothing when the text is
// no valid UTF-8.
std::optional<std::vector<unsigned char>> toMarkedUtf16le(const std::vector<unsigned char>& bytes)
{
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3); // a mark written by an editor is not part of the text
    std::u16string units;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c;
        const std::size_t length = decodeUtf8(text, i, c);
        if (length == 0)
            return std::nullopt;
        appendUtf16(c, units);
        i += length;
    }
    std::vector<unsigned char> out{0xFF, 0xFE};
    for (char16_t unit : units) {
        out.push_back(static_cast<unsigned char>(unit & 0xFF));
        out.push_back(static_cast<unsigned char>(unit >> 8));
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4 || argc > 5 || (argc == 5 && std::string(argv[4]) != "--utf16")) {
        std::fprintf(stderr, "usage: embed_resource INPUT OUTPUT SYMBOL [--utf16]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "embed_resource: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (argc == 5) {
        auto converted = toMarkedUtf16le(bytes);
        if (!converted) {
            std::fprintf(stderr, "embed_resource: %s is not valid UTF-8\n", argv[1]);
            return 1;
        }
        bytes = std::move(*converted);
    }

    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << "// Generated from " << argv[1] << " by embed_resource; do not edit.\n"
        << "#include <cstddef>\n"
        << "extern const unsigned char " << argv[3] << "[];\n"
        << "extern const std::size_t " << argv[3] << "_size;\n"
        << "const unsigned char " << argv[3] << "[] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i)
        out << (i % 16 == 0 ? "\n  " : " ") << static_cast<unsigned>(bytes[i]) << ',';
    // A zero-length array is not allowed; the size below still says 0.
    if (bytes.empty())
        out << "0";
    out << "\n};\nconst std::size_t " << argv[3] << "_size = " << bytes.size() << ";\n";
    if (!out.flush()) {
        std::fprintf(stderr, "embed_resource: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
