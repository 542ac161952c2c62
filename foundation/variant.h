#pragma once
// The program's typed value: a boolean, a number of one of several widths, a
// text, nothing, an error marker, or a one-dimensional array of one of the
// scalar kinds. Copies share one block until one of them changes.
#include "foundation/binary_reader.h"
#include "foundation/cow_handle.h"
#include "platform/ole_value.h"

#include <cstdint>
#include <string>
#include <utility>

struct zvkVariantType {
    const char* name;
    OleType type;
};

// The row number is the type index of the binary form and the order of
// every list of type names.
inline constexpr zvkVariantType zvkVariantTypeTable[16] = {
    {"Variant", oleVariant},   {"Bool", oleBool},
    {"Int", oleInt},           {"Char", oleI1},
    {"Short", oleI2},          {"Long", oleI4},
    {"Float", oleR4},          {"Double", oleR8},
    {"Byte", oleUI1},          {"Unsigned Short", oleUI2},
    {"Unsigned Long", oleUI4}, {"Unsigned Int", oleUInt},
    {"String", oleString},     {"Empty", oleEmpty},
    {"Error", oleError},       {"Array", oleArray},
};

class zvkVariant {
public:
    class zvkVariantSharedData : public zvkSharedData {
    public:
        zvkVariantSharedData() = default;
        explicit zvkVariantSharedData(OleValue initial) : value(std::move(initial)) { }
        zvkVariantSharedData* Clone() const override;

        OleValue value;
    };

    zvkVariant();
    explicit zvkVariant(bool value);
    explicit zvkVariant(std::int32_t value);
    explicit zvkVariant(double value);
    explicit zvkVariant(std::uint32_t value);
    // The text up to a NUL character, if any; a missing text gives "Error".
    explicit zvkVariant(const char* text);
    explicit zvkVariant(const std::string& text);

    // An empty value in a block of its own; the old block is not changed.
    void Reset();

    static int GetTypeCount();
    // Empty for an index outside the table.
    static std::string GetTypeNameAt(int index);
    // Exact match; 14 ("Error") for a text that names no type.
    static int GetTypeIndexByName(const std::string& name);

    int GetTypeIndex() const;
    std::string GetTypeName() const;
    int GetArrayTypeIndex() const;
    std::string GetArrayTypeName() const;
    bool IsEmpty() const;
    std::uint32_t GetArraySize() const;

    // Strict reads: the value only when the type matches exactly.
    bool GetBool(bool defaultValue) const;
    std::int32_t GetLong(std::int32_t defaultValue) const;
    double GetDouble(double defaultValue) const;
    std::uint32_t GetUInt(std::uint32_t defaultValue) const;
    std::string GetString(const std::string& defaultText) const;

    // Converting reads: a scalar changed to the type, or the default when it
    // cannot be (arrays never can). The value itself is not changed.
    bool ToBool(bool defaultValue) const;
    int ToInt(int defaultValue) const;
    std::int8_t ToChar(std::int8_t defaultValue) const;
    std::int16_t ToShort(std::int16_t defaultValue) const;
    std::int32_t ToLong(std::int32_t defaultValue) const;
    std::uint8_t ToByte(std::uint8_t defaultValue) const;
    std::uint16_t ToUShort(std::uint16_t defaultValue) const;
    std::uint32_t ToUInt(std::uint32_t defaultValue) const;
    float ToFloat(float defaultValue) const;
    double ToDouble(double defaultValue) const;
    std::uint32_t ToULong(std::uint32_t defaultValue) const;
    std::string ToString(const std::string& defaultText) const;

    // False for arrays, for "Unsigned Long" and when the value cannot be
    // changed; the value is then unchanged.
    bool ChangeType(int typeIndex);
    bool ChangeType(const std::string& typeName);
    void SetString(const std::string& text);

    // The value becomes an array of count copies of the element, lower bound
    // 0; on failure it stays empty.
    bool SetBoolArray(std::uint32_t count, bool element);
    bool SetIntArray(std::uint32_t count, int element);
    bool SetByteArray(std::uint32_t count, std::uint8_t element);
    bool SetShortArray(std::uint32_t count, std::int16_t element);
    bool SetLongArray(std::uint32_t count, std::int32_t element);
    bool SetFloatArray(std::uint32_t count, float element);
    bool SetDoubleArray(std::uint32_t count, double element);
    bool SetCharArray(std::uint32_t count, std::int8_t element);
    bool SetUShortArray(std::uint32_t count, std::uint16_t element);
    bool SetULongArray(std::uint32_t count, std::uint32_t element);
    bool SetUIntArray(std::uint32_t count, std::uint32_t element);
    bool SetStringArray(std::uint32_t count, const std::string& text);

    OleString GetArrayBSTR(std::int64_t index, const OleString& defaultText) const;
    std::string GetArrayString(std::int64_t index, const std::string& defaultText) const;
    void SetArrayString(std::int64_t index, const std::string& text);
    std::uint32_t GetElementByteSize(std::int64_t index) const;

    // "<element type> e1|e2|...|" for an array; empty for any other value.
    std::string ToText() const;
    // Reads the array text form; the number of elements, 0 (and an empty
    // value) on failure.
    std::uint32_t FromText(const std::string& text);
    // Reads one value in the binary value form; on failure the value is
    // unchanged and the reader stands somewhere inside the bad value.
    bool ReadBinary(zvkBinaryReader& input);

private:
    const OleValue& value() const;
    OleValue& edit();
    bool setArray(std::uint32_t count, const OleValue& element);

    zvkCowHandle<zvkVariantSharedData> m_handle;
};

// Reads a text in the binary string form: a u32 count of UTF-16 units and the
// units, up to the first NUL.
bool zvkReadBinaryString(zvkBinaryReader& input, std::string& text);
