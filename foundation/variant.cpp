/*
 * Holds one dynamically typed value, scalar or array, in a counted block that copies may share.
 * Reads go through value(), and changes obtain a writable value from edit(). The Get reads demand
 * the exact stored type, while the To reads convert a scalar and fall back to the default. The
 * array setters all build through setArray, and type names and indexes are positions in
 * zvkVariantTypeTable.
 */
#include "foundation/variant.h"

#include "foundation/bstr.h"
#include "foundation/language.h"
#include "platform/ole_coercion.h"

#include <new>
#include <type_traits>

namespace {

// These are positions in zvkVariantTypeTable, so a change to the table's order or size has to be
// repeated here.
constexpr int typeCount = 16;
constexpr int unsignedLongIndex = 10;
constexpr int emptyIndex = 13;
constexpr int errorIndex = 14;
constexpr int arrayIndex = 15;

} // namespace

zvkVariant::zvkVariantSharedData* zvkVariant::zvkVariantSharedData::Clone() const
{
    auto* copy = new zvkVariantSharedData;
    try {
        copy->value = value;
    } catch (const std::bad_alloc&) {
        // When memory runs out during the payload copy, the clone holds an error value instead of
        // passing the exception on. Allocating the block itself lies outside the try and can still
        // throw.
        copy->value = OleValue::Integer(oleError, 0);
    }
    return copy;
}

zvkVariant::zvkVariant() = default;

zvkVariant::zvkVariant(bool value)
{
    // Booleans are stored as oleTrue or oleFalse, and the reads compare with oleTrue, so no other
    // number may be used for true.
    edit() = OleValue::Integer(oleBool, value ? oleTrue : oleFalse);
}

zvkVariant::zvkVariant(std::int32_t value)
{
    edit() = OleValue::Integer(oleI4, value);
}

zvkVariant::zvkVariant(double value)
{
    edit() = OleValue::Real(oleR8, value);
}

zvkVariant::zvkVariant(std::uint32_t value)
{
    // Tagged oleUInt, which GetUInt reads back; GetLong wants oleI4 and would give its default.
    edit() = OleValue::Integer(oleUInt, value);
}

zvkVariant::zvkVariant(const char* text)
{
    OleString converted = zvkAnsiToBSTR(text);
    // A conversion that gives no string leaves an error value, so the failure shows in the type.
    edit() = converted ? OleValue::Text(std::move(converted)) : OleValue::Integer(oleError, 0);
}

// Goes through the C string, so the text ends at its first NUL.
zvkVariant::zvkVariant(const std::string& text) : zvkVariant(text.c_str())
{
}

const OleValue& zvkVariant::value() const
{
    // Stands in for a variant that has no block, so reading one needs no allocation. It is shared
    // by all such variants and must stay unchanged, hence the const reference.
    static const OleValue empty;
    const zvkVariantSharedData* block = m_handle.GetBlock();
    return block ? block->value : empty;
}

OleValue& zvkVariant::edit()
{
    // Detaching keeps a change from reaching other holders of the block. Call it only when a write
    // is certain, because it may copy the payload.
    return m_handle.Detach()->value;
}

void zvkVariant::Reset()
{
    // Swapping in a new block avoids copying a shared payload only to discard it, as edit() could.
    m_handle.Replace(new zvkVariantSharedData);
}

int zvkVariant::GetTypeCount()
{
    return typeCount;
}

std::string zvkVariant::GetTypeNameAt(int index)
{
    if (index < 0 || index >= typeCount)
        return std::string();
    return zvkVariantTypeTable[index].name;
}

int zvkVariant::GetTypeIndexByName(const std::string& name)
{
    for (int i = 0; i < typeCount; ++i) {
        if (name == zvkVariantTypeTable[i].name)
            return i;
    }
    // An unknown name gives the error position rather than -1, so the result can still index the
    // table.
    return errorIndex;
}

int zvkVariant::GetTypeIndex() const
{
    // Arrays are settled first, since their type is the element type combined with oleArray and
    // varies with the element.
    if (value().IsArray())
        return arrayIndex;
    for (int i = 0; i < typeCount; ++i) {
        if (zvkVariantTypeTable[i].type == value().GetType())
            return i;
    }
    // Also the answer for a type without a row, so this index alone does not prove the variant
    // empty; IsEmpty looks at the type itself.
    return emptyIndex;
}

std::string zvkVariant::GetTypeName() const
{
    return GetTypeNameAt(GetTypeIndex());
}

int zvkVariant::GetArrayTypeIndex() const
{
    // A value that is no array gives the error index, whereas an array whose element type has no
    // row gives the empty one.
    if (!value().IsArray())
        return errorIndex;
    for (int i = 0; i < typeCount; ++i) {
        if ((zvkVariantTypeTable[i].type | oleArray) == value().GetType())
            return i;
    }
    return emptyIndex;
}

std::string zvkVariant::GetArrayTypeName() const
{
    return GetTypeNameAt(GetArrayTypeIndex());
}

bool zvkVariant::IsEmpty() const
{
    return value().GetType() == oleEmpty;
}

std::uint32_t zvkVariant::GetArraySize() const
{
    return value().IsArray() ? value().GetArray().GetCount() : 0;
}

bool zvkVariant::GetBool(bool defaultValue) const
{
    // No conversion takes place: a variant holding the integer 1 gives the default here, while
    // ToBool tries to convert it.
    return value().GetType() == oleBool ? value().GetInteger() == oleTrue : defaultValue;
}

std::int32_t zvkVariant::GetLong(std::int32_t defaultValue) const
{
    return value().GetType() == oleI4 ? static_cast<std::int32_t>(value().GetInteger()) : defaultValue;
}

double zvkVariant::GetDouble(double defaultValue) const
{
    return value().GetType() == oleR8 ? value().GetReal() : defaultValue;
}

std::uint32_t zvkVariant::GetUInt(std::uint32_t defaultValue) const
{
    return value().GetType() == oleUInt ? static_cast<std::uint32_t>(value().GetInteger()) : defaultValue;
}

std::string zvkVariant::GetString(const std::string& defaultText) const
{
    return value().GetType() == oleString ? zvkBSTRToAnsi(value().GetText()) : defaultText;
}

namespace {

// A scalar changed to the target type, or the default.
template <typename T>
T convertedOr(const OleValue& value, OleType target, T defaultValue)
{
    OleValue result;
    // Arrays are refused before any conversion. The decimal point is passed in because numbers and
    // texts are converted into each other here.
    if (value.IsArray() || !oleChangeType(value, target, zvkGetDecimalPoint(), result))
        return defaultValue;
    // T selects the accessor, so the target has to match it: a floating-point T with a real type,
    // bool with oleBool, the rest with integer types.
    if constexpr (std::is_same_v<T, bool>)
        return result.GetInteger() == oleTrue;
    else if constexpr (std::is_floating_point_v<T>)
        return static_cast<T>(result.GetReal());
    else
        return static_cast<T>(result.GetInteger());
}

} // namespace

bool zvkVariant::ToBool(bool defaultValue) const
{
    return convertedOr(value(), oleBool, defaultValue);
}
int zvkVariant::ToInt(int defaultValue) const
{
    return convertedOr(value(), oleInt, defaultValue);
}
std::int8_t zvkVariant::ToChar(std::int8_t defaultValue) const
{
    return convertedOr(value(), oleI1, defaultValue);
}
std::int16_t zvkVariant::ToShort(std::int16_t defaultValue) const
{
    return convertedOr(value(), oleI2, defaultValue);
}
std::int32_t zvkVariant::ToLong(std::int32_t defaultValue) const
{
    return convertedOr(value(), oleI4, defaultValue);
}
std::uint8_t zvkVariant::ToByte(std::uint8_t defaultValue) const
{
    return convertedOr(value(), oleUI1, defaultValue);
}
std::uint16_t zvkVariant::ToUShort(std::uint16_t defaultValue) const
{
    return convertedOr(value(), oleUI2, defaultValue);
}
std::uint32_t zvkVariant::ToUInt(std::uint32_t defaultValue) const
{
    return convertedOr(value(), oleUInt, defaultValue);
}
float zvkVariant::ToFloat(float defaultValue) const
{
    return convertedOr(value(), oleR4, defaultValue);
}
double zvkVariant::ToDouble(double defaultValue) const
{
    return convertedOr(value(), oleR8, defaultValue);
}

// Converts like the other reads, so that "Unsigned Long" arrays survive their
// text form.
std::uint32_t zvkVariant::ToULong(std::uint32_t defaultValue) const
{
    return convertedOr(value(), oleUI4, defaultValue);
}

std::string zvkVariant::ToString(const std::string& defaultText) const
{
    // An array has no single text, so the caller's default stands for it.
    if (value().IsArray())
        return defaultText;
    OleValue result;
    return oleChangeType(value(), oleString, zvkGetDecimalPoint(), result) ? zvkBSTRToAnsi(result.GetText())
                                                                           : defaultText;
}

bool zvkVariant::ChangeType(int typeIndex)
{
    // Every refusal comes before edit(), so the value stays as it was. The range check also guards
    // the table access below.
    if (value().IsArray() || typeIndex == unsignedLongIndex || typeIndex < 0 || typeIndex >= typeCount)
        return false;
    // Emptying needs no conversion and so succeeds for every scalar.
    if (typeIndex == emptyIndex) {
        edit() = OleValue();
        return true;
    }
    const OleType target = zvkVariantTypeTable[typeIndex].type;
    // Returning early leaves a shared block shared.
    if (value().GetType() == target)
        return true;
    // The conversion writes to a local, so a failure keeps the old value.
    OleValue result;
    if (!oleChangeType(value(), target, zvkGetDecimalPoint(), result))
        return false;
    edit() = std::move(result);
    return true;
}

bool zvkVariant::ChangeType(const std::string& typeName)
{
    return ChangeType(GetTypeIndexByName(typeName));
}

void zvkVariant::SetString(const std::string& text)
{
    edit() = OleValue::Text(zvkAnsiToBSTR(text.c_str()));
}

// The element supplies both the array's type and the content of every position: count 3 with an
// oleInt 7 gives three oleInt elements of 7.
bool zvkVariant::setArray(std::uint32_t count, const OleValue& element)
{
    OleValue& target = edit();
    // The old value goes first, so a failure below leaves the variant empty rather than unchanged.
    target = OleValue();
    OleArray array;
    if (!array.Create(element.GetType(), count))
        return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!array.PutElement(i, element))
            return false;
    }
    // The array is moved in only when complete, so a partly filled one is never visible.
    target = OleValue::Array(std::move(array));
    return true;
}

bool zvkVariant::SetBoolArray(std::uint32_t count, bool element)
{
    return setArray(count, OleValue::Integer(oleBool, element ? oleTrue : oleFalse));
}

bool zvkVariant::SetIntArray(std::uint32_t count, int element)
{
    // oleInt and the oleI4 of SetLongArray are separate types, so the two setters give arrays with
    // different type indexes.
    return setArray(count, OleValue::Integer(oleInt, element));
}

bool zvkVariant::SetByteArray(std::uint32_t count, std::uint8_t element)
{
    return setArray(count, OleValue::Integer(oleUI1, element));
}

bool zvkVariant::SetShortArray(std::uint32_t count, std::int16_t element)
{
    return setArray(count, OleValue::Integer(oleI2, element));
}

bool zvkVariant::SetLongArray(std::uint32_t count, std::int32_t element)
{
    return setArray(count, OleValue::Integer(oleI4, element));
}

bool zvkVariant::SetFloatArray(std::uint32_t count, float element)
{
    return setArray(count, OleValue::Real(oleR4, element));
}

bool zvkVariant::SetDoubleArray(std::uint32_t count, double element)
{
    return setArray(count, OleValue::Real(oleR8, element));
}

bool zvkVariant::SetCharArray(std::uint32_t count, std::int8_t element)
{
    return setArray(count, OleValue::Integer(oleI1, element));
}

bool zvkVariant::SetUShortArray(std::uint32_t count, std::uint16_t element)
{
    return setArray(count, OleValue::Integer(oleUI2, element));
}

bool zvkVariant::SetULongArray(std::uint32_t count, std::uint32_t element)
{
    return setArray(count, OleValue::Integer(oleUI4, element));
}

bool zvkVariant::SetUIntArray(std::uint32_t count, std::uint32_t element)
{
    return setArray(count, OleValue::Integer(oleUInt, element));
}

bool zvkVariant::SetStringArray(std::uint32_t count, const std::string& text)
{
    // One converted string is made and then put into every position.
    return setArray(count, OleValue::Text(zvkAnsiToBSTR(text.c_str())));
}

OleString zvkVariant::GetArrayBSTR(std::int64_t index, const OleString& defaultText) const
{
    const OleString* element = value().GetArray().GetText(index);
    return value().IsArray() && element ? *element : defaultText;
}

std::string zvkVariant::GetArrayString(std::int64_t index, const std::string& defaultText) const
{
    const OleString* element = value().GetArray().GetText(index);
    // A null string in the array also gives the default here, whereas GetArrayBSTR returns that
    // null string itself.
    return value().IsArray() && element && *element ? zvkBSTRToAnsi(*element) : defaultText;
}

void zvkVariant::SetArrayString(std::int64_t index, const std::string& text)
{
    // Tested through the read path, so a call that can change nothing does not detach a shared
    // block. An index without a text element is ignored silently.
    if (!value().IsArray() || !value().GetArray().GetText(index))
        return;
    edit().EditArray()->PutElement(index, OleValue::Text(zvkAnsiToBSTR(text.c_str())));
}

std::uint32_t zvkVariant::GetElementByteSize(std::int64_t index) const
{
    if (!value().IsArray())
        return 0;
    const OleArray& array = value().GetArray();
    // Elements other than strings have one fixed size, so the index plays no part and is not
    // checked.
    if (array.GetElementType() != oleString)
        return static_cast<std::uint32_t>(array.GetElementSize());
    const OleString* element = array.GetText(index);
    // Counts the bytes of the UTF-16 units: a text of three units gives 6. A missing element and a
    // null string both give 0.
    return element && *element ? static_cast<std::uint32_t>((*element)->size() * sizeof(char16_t)) : 0;
}
