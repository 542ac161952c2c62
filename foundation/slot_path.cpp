/*
 * Turns the text form of a slot address into a list of steps and hands out parts of that list.
 * Parse cuts the text at '>' and lets each element decide for itself whether its piece is an index
 * or a name. The readers tolerate a position past the end by giving an empty or zero result, so
 * callers need no range check first.
 */
#include "foundation/slot_path.h"

#include "foundation/number_parser.h"

zvkSlotPathElement::zvkSlotPathElement(const std::string& text)
{
    Set(text);
}

void zvkSlotPathElement::Set(const std::string& text)
{
    std::uint32_t value = 0;
    // The '#' is skipped by starting at offset 1. A piece such as "#" or "#2a" fails the parse and
    // stays a name, '#' included.
    if (!text.empty() && text[0] == '#' && zvkNumberParser().ParseUnsigned(text, &value, 1, false, 10)) {
        kind = kIndex;
        index = value;
        name.clear();
    } else {
        kind = kName;
        index = 0;
        name = text;
    }
}

zvkSlotPath::zvkSlotPath(const std::string& text)
{
    Parse(text);
}

zvkSlotPath::zvkSlotPath(const char* text)
{
    Parse(text != nullptr ? std::string(text) : std::string());
}

zvkSlotPath::zvkSlotPath(std::int32_t index)
{
    zvkSlotPathElement element;
    element.kind = zvkSlotPathElement::kIndex;
    // A negative index wraps to a large unsigned one: -1 becomes 4294967295.
    element.index = static_cast<std::uint32_t>(index);
    m_elements.push_back(element);
}

void zvkSlotPath::Parse(const std::string& text)
{
    // Trailing '>' produce nothing; what is left (possibly nothing) is cut at
    // every '>', so "" and ">>" both give one empty name.
    const std::size_t end = text.find_last_not_of('>') + 1; // npos + 1 == 0
    std::size_t start = 0;
    for (;;) {
        const std::size_t cut = text.find('>', start);
        // For "a>#2>", end is 4: the cut at 1 gives "a", and the next '>' at 4 is not below end,
        // so "#2" is the last piece.
        if (cut == std::string::npos || cut >= end) {
            m_elements.emplace_back(text.substr(start, end - start));
            return;
        }
        m_elements.emplace_back(text.substr(start, cut - start));
        start = cut + 1;
    }
}

void zvkSlotPath::Append(const zvkSlotPath& other)
{
    m_elements.insert(m_elements.end(), other.m_elements.begin(), other.m_elements.end());
}

std::int32_t zvkSlotPath::GetKind() const
{
    return m_elements.size() == 1 ? m_elements[0].kind : 2;
}

std::uint32_t zvkSlotPath::GetIndex() const
{
    // A leading name also gives 0, so only the kind tells it from position 0.
    return m_elements.empty() ? 0 : m_elements[0].index;
}

std::string zvkSlotPath::GetName(std::size_t i) const
{
    return i < m_elements.size() ? m_elements[i].name : std::string();
}

zvkSlotPath zvkSlotPath::GetTail(std::size_t i) const
{
    zvkSlotPath tail;
    if (i < m_elements.size())
        tail.m_elements.assign(m_elements.begin() + static_cast<std::ptrdiff_t>(i), m_elements.end());
    return tail;
}

zvkSlotPath zvkSlotPath::GetElementPath(std::size_t i) const
{
    zvkSlotPath path;
    if (i < m_elements.size()) {
        if (m_elements[i].kind == zvkSlotPathElement::kName)
            path.Parse(m_elements[i].name);
        else
            path.m_elements.push_back(m_elements[i]);
    }
    return path;
}
