// Turns one resource file into a C++ source that defines its bytes.
//
//   embed_resource INPUT OUTPUT SYMBOL [--utf16]
//
// With --utf16 the input is UTF-8 text and is stored as UTF-16LE behind a
// U+FEFF mark, the form in which dictionaries are kept in the program.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

std::optional<std::vector<std::uint32_t>> decodeUtf8(const std::vector<unsigned char>& bytes)
{
    std::vector<std::uint32_t> out;
    std::size_t i = 0;
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        i = 3; // a mark written by an editor is not part of the text
    while (i < bytes.size()) {
        const unsigned char lead = bytes[i];
        int extra = 0;
        std::uint32_t cp = 0;
        if (lead < 0x80) { cp = lead; }
        else if ((lead & 0xE0) == 0xC0) { extra = 1; cp = lead & 0x1F; }
        else if ((lead & 0xF0) == 0xE0) { extra = 2; cp = lead & 0x0F; }
        else if ((lead & 0xF8) == 0xF0) { extra = 3; cp = lead & 0x07; }
        else return std::nullopt;
        if (i + extra >= bytes.size())
            return std::nullopt; // a sequence cut off by the end of the file
        for (int k = 1; k <= extra; ++k) {
            const unsigned char c = bytes[i + k];
            if ((c & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (c & 0x3F);
        }
        static const std::uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return std::nullopt;
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

std::vector<unsigned char> toUtf16le(const std::vector<std::uint32_t>& codePoints)
{
    std::vector<unsigned char> out{0xFF, 0xFE};
    auto put = [&out](std::uint32_t unit) {
        out.push_back(static_cast<unsigned char>(unit & 0xFF));
        out.push_back(static_cast<unsigned char>(unit >> 8));
    };
    for (std::uint32_t cp : codePoints) {
        if (cp >= 0x10000) {
            cp -= 0x10000;
            put(0xD800 + (cp >> 10));
            put(0xDC00 + (cp & 0x3FF));
        } else {
            put(cp);
        }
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
        auto text = decodeUtf8(bytes);
        if (!text) {
            std::fprintf(stderr, "embed_resource: %s is not valid UTF-8\n", argv[1]);
            return 1;
        }
        bytes = toUtf16le(*text);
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
