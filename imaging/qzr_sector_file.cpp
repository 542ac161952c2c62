// The sector text file: "start; end[; description]" per line, angles in
// degrees with "." as the decimal point, UTF-8 with CR LF line ends.
#include "foundation/atomic_file_writer.h"
#include "foundation/buffer.h"
#include "foundation/file.h"
#include "foundation/language.h"
#include "foundation/trim.h"
#include "imaging/qzr_sector_set.h"

#include <wx/buffer.h>
#include <wx/convauto.h>
#include <wx/string.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <numbers>

namespace {

// Files without a byte-order mark that are not UTF-8 come from Windows
// machines: they are in the code page of the user's interface language.
wxFontEncoding legacyEncoding()
{
    const std::string language = zvkGetCurrentLanguageLabel();
    if (language == "Rus")
        return wxFONTENCODING_CP1251;
    if (language == "Pol" || language == "Rom")
        return wxFONTENCODING_CP1250;
    if (language == "Lat" || language == "Lit" || language == "Est")
        return wxFONTENCODING_CP1257;
    return wxFONTENCODING_CP1252;
}

// A mark alone: an empty text, which the conversion reports as a failure.
bool isByteOrderMark(const char* bytes, std::size_t count)
{
    for (const wxBOM mark : {wxBOM_UTF32BE, wxBOM_UTF32LE, wxBOM_UTF16BE, wxBOM_UTF16LE, wxBOM_UTF8}) {
        std::size_t length = 0;
        const char* markBytes = wxConvAuto::GetBOMChars(mark, &length);
        if (length == count && std::memcmp(markBytes, bytes, count) == 0)
            return true;
    }
    return false;
}

// The file's text as UTF-8. Byte-order marks and UTF-8 are recognised,
// anything else is taken in the legacy code page. False when the file cannot
// be read or its bytes are text in none of these (a byte the code page does
// not define), so that nothing of it is taken for sectors.
bool readText(const std::string& path, std::string& text)
{
    zvkBuffer<std::uint8_t> content;
    if (!zvkReadRegularFile(path, content))
        return false;
    if (content.GetCount() == 0) {
        text.clear();
        return true;
    }
    const auto* bytes = reinterpret_cast<const char*>(content.GetData());
    if (isByteOrderMark(bytes, content.GetCount())) {
        text.clear();
        return true;
    }
    wxConvAuto conversion(legacyEncoding());
    std::size_t length = 0;
    const wxWCharBuffer wide = conversion.cMB2WC(bytes, content.GetCount(), &length);
    if (!wide.data())
        return false;
    text = wxString(wide.data(), length).utf8_string();
    return true;
}

// Lines end with CR LF, LF or a lone CR; a last line may have no end.
template <class Visit>
void forEachLine(const std::string& text, Visit visit)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        visit(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        visit(text.substr(start));
}

// An angle in degrees as the whole text, with "." or the user's decimal
// separator; white space may lead, nothing may follow. The process locale
// plays no part.
bool parseDegrees(std::string text, double& degrees)
{
    const char userPoint = zvkGetDecimalPoint();
    if (userPoint != '.') {
        for (char& c : text) {
            if (c == userPoint)
                c = '.';
        }
    }
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const double value = strtod_l(begin, &end, cLocale);
    if (end == begin || end != begin + text.size())
        return false;
    if (errno == ERANGE && std::isinf(value))
        return false;
    degrees = value;
    return true;
}

double toRadians(double degrees)
{
    return (std::numbers::pi * degrees) * (1.0 / 180);
}

std::string formatDegrees(double radians)
{
    const double degrees = radians * 180 / std::numbers::pi;
    // As printf's "%0.5g" in the C locale.
    std::array<char, 32> text;
    const auto result = std::to_chars(text.data(), text.data() + text.size(), degrees, std::chars_format::general, 5);
    return std::string(text.data(), result.ptr);
}

} // namespace

bool zvkQZRSectorSet::LoadFromTextFile(const std::string& path)
{
    std::string text;
    if (!readText(path, text))
        return false;
    Clear();
    std::vector<zvkQZRSector>& sectors = Detach().sectors;
    forEachLine(text, [&sectors](const std::string& line) {
        const std::size_t first = line.find(';');
        const std::string a = line.substr(0, first);
        std::string b;
        std::string description;
        if (first != std::string::npos) {
            const std::string rest = line.substr(first + 1);
            const std::size_t second = rest.find(';');
            b = rest.substr(0, second);
            if (second != std::string::npos)
                description = rest.substr(second + 1);
        }
        double startDegrees = 0;
        double endDegrees = 0;
        if (!parseDegrees(a, startDegrees) || !parseDegrees(b, endDegrees))
            return;
        zvkQZRSector sector;
        sector.start = toRadians(startDegrees);
        sector.end = toRadians(endDegrees);
        sector.description = zvkTrim(description);
        // An angle that is no finite number stands for no direction.
        if (std::isfinite(sector.start) && std::isfinite(sector.end))
            sectors.push_back(std::move(sector));
    });
    return true;
}

bool zvkQZRSectorSet::SaveToTextFile(const std::string& path) const
{
    std::string text;
    for (const zvkQZRSector& sector : GetData().sectors) {
        text += formatDegrees(sector.start);
        text += "; ";
        text += formatDegrees(sector.end);
        if (!sector.description.empty()) {
            text += "; ";
            text += sector.description;
        }
        text += "\r\n";
    }
    return zvkWriteFileAtomically(path, text.data(), text.size());
}
