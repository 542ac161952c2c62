/*
 * Checks a sitemap in one forward pass, without building a tree, and stops at the first thing it
 * does not accept. Run finds each comment or tag, Tag and Close keep a stack of open elements, and
 * small parsers check the attributes of OBJECT and PARAM. Two numbers, the current list depth and
 * the depth of the last entry, are enough to decide whether a new list has a parent entry. Plain
 * text between tags is skipped, so a text with no tags passes.
 */
#include "shell/program/help_sitemap.h"

#include "foundation/upper_case.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// The elements that go on the stack. LI and PARAM are left out because they have no closing tag
// here.
enum class Element { Html, Head, Title, Body, List, Object };

// Expects the name in upper case. Nothing is returned for LI and PARAM as well, which is why Close
// refuses "</li>".
std::optional<Element> closedElement(const std::string& name)
{
    if (name == "HTML")
        return Element::Html;
    if (name == "HEAD")
        return Element::Head;
    if (name == "TITLE")
        return Element::Title;
    if (name == "BODY")
        return Element::Body;
    if (name == "UL")
        return Element::List;
    if (name == "OBJECT")
        return Element::Object;
    return std::nullopt;
}

bool isSpace(char character)
{
    return character == ' ' || character == '\t' || character == '\r' || character == '\n' || character == '\f';
}

class SitemapCheck {
public:
    explicit SitemapCheck(std::string_view text) : m_text(text) { }

    bool Run()
    {
        std::size_t position = 0;
        while ((position = m_text.find('<', position)) != std::string_view::npos) {
            // Must be tested before the tag search below, which would otherwise end the comment at
            // its first ">".
            if (m_text.substr(position, 4) == "<!--") {
                // The search starts after the four opening characters, so the dashes of "<!-->"
                // cannot serve as both start and end.
                const std::size_t end = m_text.find("-->", position + 4);
                if (end == std::string_view::npos)
                    return false;
                const std::string_view comment = m_text.substr(position + 4, end - position - 4);
                if (comment.find_first_of("<>") != std::string_view::npos ||
                    comment.find("--") != std::string_view::npos)
                    return false;
                position = end + 3;
                continue;
            }
            // The toolkit ends a tag at the first ">", quotes or not.
            const std::size_t end = m_text.find('>', position);
            if (end == std::string_view::npos)
                return false;
            const std::string_view tag = m_text.substr(position + 1, end - position - 1);
            if (tag.find('<') != std::string_view::npos || !Tag(tag))
                return false;
            position = end + 1;
        }
        // Elements still open at the end of the text make it unsound.
        return m_open.empty();
    }

private:
    // Takes the text between "<" and ">" and changes the stack only after the element's place has
    // been accepted.
    bool Tag(std::string_view tag)
    {
        const bool closing = !tag.empty() && tag.front() == '/';
        if (closing)
            tag.remove_prefix(1);
        std::size_t nameEnd = 0;
        // Only white space ends the name, so "<ul/>" yields the name "UL/" and is refused as
        // unknown.
        while (nameEnd < tag.size() && !isSpace(tag[nameEnd]))
            ++nameEnd;
        const std::string name = zvkToUpperAscii(tag.substr(0, nameEnd));
        const std::string_view attributes = tag.substr(nameEnd);
        if (closing)
            return Close(name, attributes);
        // Closing tags have already left above, so "</object>" still gets through while every
        // opening tag but PARAM is refused.
        if (!m_open.empty() && m_open.back() == Element::Object && name != "PARAM")
            return false;
        if (name == "LI")
            return Inside(Element::List);
        if (name == "PARAM")
            return Inside(Element::Object) && Parameter(tag);
        const std::optional<Element> element = closedElement(name);
        if (!element)
            return false;
        switch (*element) {
        case Element::Html:
            if (!m_open.empty())
                return false;
            break;
        case Element::Head:
        case Element::Body:
            if (!m_open.empty() && !Inside(Element::Html))
                return false;
            break;
        case Element::Title:
            if (!Inside(Element::Head))
                return false;
            break;
        case Element::List:
            if (!OpenList())
                return false;
            break;
        case Element::Object:
            // The place is checked first; ObjectType then records whether this object is an entry,
            // which Close needs later.
            if (!Inside(Element::List) || !ObjectType(attributes, m_objectIsEntry))
                return false;
            break;
        }
        m_open.push_back(*element);
        return true;
    }

    // Only the innermost open element may be closed, so crossed tags such as "<ul><object></ul>"
    // fail.
    bool Close(const std::string& name, std::string_view attributes)
    {
        const std::optional<Element> element = closedElement(name);
        for (char character : attributes) {
            if (!isSpace(character))
                return false;
        }
        if (!element || m_open.empty() || m_open.back() != *element)
            return false;
        m_open.pop_back();
        if (*element == Element::List)
            --m_depth;
        // An entry counts once its object is closed. Objects stand directly in a list, so m_depth
        // is then the depth of that list.
        if (*element == Element::Object && m_objectIsEntry)
            m_lastEntryDepth = m_depth;
        return true;
    }

    bool Inside(Element element) const { return !m_open.empty() && m_open.back() == element; }

    // A list at the top comes before every entry; a nested one right after
    // an entry of the list around it, which becomes its parent.
    bool OpenList()
    {
        // Traced: the first list finds both depths 0 and makes m_depth 1; an entry in it sets
        // m_lastEntryDepth to 1, so a nested list may open at depth 2. A third list before any
        // entry there finds 1 against 2 and is refused. After an entry at depth 2 and the close of
        // its list, 2 against 1 refuses another nested list until the outer list gets a new entry.
        const bool nested = Inside(Element::List);
        if (!nested && !m_open.empty() && !Inside(Element::Html) && !Inside(Element::Body))
            return false;
        if (m_depth >= zvkHelpSitemapMaximumDepth || m_lastEntryDepth != m_depth)
            return false;
        ++m_depth;
        return true;
    }

    // param name="..." value="...", nothing else.
    static bool Parameter(std::string_view tag)
    {
        // Skips the tag's name by length alone; Tag has already matched it in any case.
        std::string_view rest = tag.substr(std::string_view("param").size());
        std::string_view name;
        std::string_view value;
        // Each call consumes what it read from rest, so the order is fixed: the name first, then
        // the value.
        return Attribute(rest, "NAME", name) && Attribute(rest, "VALUE", value) && IsEnd(rest);
    }

    // object type="...", nothing else. The toolkit makes an entry of every
    // object of the type "text/sitemap", with a page or without.
    static bool ObjectType(std::string_view attributes, bool& entry)
    {
        std::string_view type;
        if (!Attribute(attributes, "TYPE", type) || !IsEnd(attributes))
            return false;
        // The comparison is exact, capitals included. An object of another type leaves the last
        // entry's depth as it was.
        entry = type == "text/sitemap";
        return true;
    }

    // Accepts a final "/", so a PARAM may end in "/>".
    static bool IsEnd(std::string_view rest)
    {
        while (!rest.empty() && isSpace(rest.front()))
            rest.remove_prefix(1);
        return rest.empty() || rest == "/";
    }

    // White space, the attribute's name in any case, "=" and a quoted value.
    static bool Attribute(std::string_view& rest, std::string_view attribute, std::string_view& value)
    {
        // For ' type="text/sitemap"' the position goes from 1 to 5 after the name and to 7 after
        // the opening quote; the closing quote is at 19, and rest becomes empty. On failure rest
        // and value stay unchanged.
        std::size_t at = 0;
        while (at < rest.size() && isSpace(rest[at]))
            ++at;
        if (at == 0 || zvkToUpperAscii(rest.substr(at, attribute.size())) != attribute)
            return false;
        at += attribute.size();
        if (rest.substr(at, 2) != "=\"")
            return false;
        at += 2;
        const std::size_t close = rest.find('"', at);
        if (close == std::string_view::npos)
            return false;
        value = rest.substr(at, close - at);
        rest.remove_prefix(close + 1);
        return true;
    }

    // Only a view: the caller's text must outlive the check.
    std::string_view m_text;
    // Open elements, the innermost last.
    std::vector<Element> m_open;
    // Equals the number of List elements in m_open; OpenList and Close keep the two in step.
    int m_depth = 0;
    // The depth of the list that holds the last entry; 0 before any.
    int m_lastEntryDepth = 0;
    // One flag is enough, since an object cannot hold another.
    bool m_objectIsEntry = false;
};

} // namespace

bool zvkIsSoundHelpSitemap(std::string_view text)
{
    return SitemapCheck(text).Run();
}
