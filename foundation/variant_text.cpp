// The text form of array values: "<element type> e1|e2|...|".
#include "foundation/variant.h"

#include "foundation/bstr.h"
#include "foundation/language.h"
#include "foundation/trim.h"
#include "platform/ole_coercion.h"

#include <algorithm>
#include <vector>

namespace {

bool isElementRow(int typeIndex)
{
    return typeIndex >= 1 && typeIndex <= 12;
}

// Splits the elements after the type name. Outside text mode blanks are
// dropped and a line feed also ends an element; a final separator adds no
// empty element.
std::vector<std::string> splitElements(const std::string& text, bool textMode)
{
    std::vector<std::string> elements;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool ends = c == '|' || (!textMode && c == '\n');
        if (ends) {
            elements.push_back(current);
            current.clear();
        } else if (textMode || (c != ' ' && c != '\t')) {
            current += c;
        }
        if (i + 1 == text.size() && !ends)
            elements.push_back(current);
    }
    return elements;
}

// Length of the type name at the start of the text: the characters before
// the first blank, or one of the names that hold a blank themselves
// ("Unsigned Short" ...), which the writer puts there as they are.
std::size_t typeNameLength(const std::string& text)
{
    for (const zvkVariantType& row : zvkVariantTypeTable) {
        const std::string name = row.name;
        if (name.find(' ') != std::string::npos && text.compare(0, name.size(), name) == 0 &&
            (text.size() == name.size() || text[name.size()] == ' ' || text[name.size()] == '\t'))
            return name.size();
    }
    return std::min(text.find_first_of(" \t"), text.size());
}

} // namespace

std::string zvkVariant::ToText() const
{
    if (!value().IsArray())
        return std::string();
    std::string text = GetArrayTypeName() + " ";
    if (!isElementRow(GetArrayTypeIndex()))
        return text;
    const OleArray& array = value().GetArray();
    const char decimalPoint = zvkGetDecimalPoint();
    for (std::int64_t i = array.GetLowerBound(); i <= array.GetUpperBound(); ++i) {
        OleValue element, converted;
        if (array.GetElement(i, element) && oleChangeType(element, oleString, decimalPoint, converted))
            text += zvkBSTRToAnsi(converted.GetText()) + "|";
    }
    return text;
}

std::uint32_t zvkVariant::FromText(const std::string& text)
{
    Reset();
    const std::string trimmed = zvkTrim(text);
    const std::size_t nameEnd = typeNameLength(trimmed);
    const std::string name = trimmed.substr(0, nameEnd);
    const std::string rest = nameEnd < trimmed.size() ? trimmed.substr(nameEnd + 1) : std::string();
    const std::vector<std::string> elements = splitElements(rest, name == "String");
    if (name.empty() || elements.empty())
        return 0;

    const int typeIndex = GetTypeIndexByName(name);
    if (!isElementRow(typeIndex))
        return 0;
    const OleType elementType = zvkVariantTypeTable[typeIndex].type;
    OleArray array;
    if (!array.Create(elementType, static_cast<std::uint32_t>(elements.size())))
        return 0;
    const char decimalPoint = zvkGetDecimalPoint();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const OleValue source = OleValue::Text(zvkAnsiToBSTR(elements[i].c_str()));
        OleValue element;
        // An element that does not convert counts as 0 (false).
        if (!oleChangeType(source, elementType, decimalPoint, element))
            oleChangeType(OleValue::Integer(oleI4, 0), elementType, decimalPoint, element);
        if (!array.PutElement(static_cast<std::int64_t>(i), element))
            return 0;
    }
    edit() = OleValue::Array(std::move(array));
    return static_cast<std::uint32_t>(elements.size());
}
