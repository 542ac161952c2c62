#pragma once
// The address of a slot in a tree of frames: a list of steps, each picking a
// slot of the current frame by name or by position. Text form: steps
// separated by '>', "#<digits>" being a position and anything else a name.
#include <cstdint>
#include <string>
#include <vector>

struct zvkSlotPathElement {
    static constexpr std::int32_t kIndex = 0;
    static constexpr std::int32_t kName = 1;

    zvkSlotPathElement() = default;
    explicit zvkSlotPathElement(const std::string& text);

    // Makes the element from one piece of a text path: "#" and one or more
    // decimal digits is an index (saturating at 4294967295), anything else a
    // name holding the whole piece.
    void Set(const std::string& text);

    std::int32_t kind = kName;
    std::uint32_t index = 0;
    std::string name;
};

class zvkSlotPath {
public:
    zvkSlotPath() = default;
    zvkSlotPath(const std::string& text);
    zvkSlotPath(const char* text);
    zvkSlotPath(std::int32_t index);

    // Appends the elements of a text path. The empty text is one name
    // element with an empty name; trailing '>' are ignored.
    void Parse(const std::string& text);
    void Append(const zvkSlotPath& other);

    // 0 or 1: the kind of the only element; 2 for no elements or several.
    std::int32_t GetKind() const;
    // Index of the first element; 0 without elements.
    std::uint32_t GetIndex() const;
    // Name of element i; empty when there is no such element.
    std::string GetName(std::size_t i = 0) const;
    // Elements i to the end; none when i is not below the count.
    zvkSlotPath GetTail(std::size_t i) const;
    // Element i alone; none when i is not below the count.
    zvkSlotPath GetElementPath(std::size_t i) const;

    std::size_t GetElementCount() const { return m_elements.size(); }

private:
    std::vector<zvkSlotPathElement> m_elements;
};
