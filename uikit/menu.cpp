/*
 * Keeps grouped items together by giving each group an anchor, the item after which its next one
 * goes. AddGroup starts a group at a fresh separator, Append inserts after the anchor and moves it
 * on, and destroyItem steps it back when its item is deleted. Reset starts a round of filling and
 * TidySeparators ends it, so grouped items are appended between the two.
 */
#include "uikit/menu.h"

#include "uikit/wx_string.h"

#include <algorithm>

zvkMenu::zvkMenu(int autoReset) : wxMenu(0), m_autoReset(autoReset)
{
}

void zvkMenu::AddGroup(int key, int beforeKey)
{
    // The separator goes to the menu's end whatever beforeKey says: with groups 1 and 2,
    // AddGroup(3, 2) lists 1, 3, 2 while the separators stand in the order 1, 2, 3.
    const Group group{key, 0, wxMenu::AppendSeparator()};
    const auto before = std::find_if(m_groups.begin(), m_groups.end(),
                                     [beforeKey](const Group& g) { return g.key == beforeKey; });
    if (beforeKey >= 0 && before != m_groups.end())
        m_groups.insert(before, group);
    else
        m_groups.push_back(group);
}

zvkMenu::Group* zvkMenu::findGroup(int key)
{
    const auto found = std::find_if(m_groups.begin(), m_groups.end(), [key](const Group& g) { return g.key == key; });
    return found == m_groups.end() ? nullptr : &*found;
}

wxMenuItem* zvkMenu::Append(int id, const std::string& label, int groupKey, wxMenu* submenu)
{
    if (groupKey == -1) {
        if (label.empty())
            return wxMenu::AppendSeparator();
        return wxMenu::Append(wxMenuItem::New(this, id, zvkToWxString(label), wxEmptyString, wxITEM_NORMAL, submenu));
    }
    Group* group = findGroup(groupKey);
    if (!group)
        return nullptr;
    wxMenuItem* item = label.empty()
        ? wxMenuItem::New(this, wxID_SEPARATOR, wxEmptyString, wxEmptyString, wxITEM_SEPARATOR)
        : wxMenuItem::New(this, id, zvkToWxString(label), wxEmptyString, wxITEM_NORMAL, submenu);
    size_t position = 0;
    if (group->anchor) {
        const wxMenuItemList& items = GetMenuItems();
        position = static_cast<size_t>(items.IndexOf(group->anchor)) + 1;
    }
    Insert(position, item);
    group->anchor = item;
    ++group->count;
    return item;
}

wxMenuItem* zvkMenu::AppendSeparator(int groupKey)
{
    return Append(-1, "", groupKey, nullptr);
}

void zvkMenu::Reset()
{
    while (const size_t count = GetMenuItemCount())
        Destroy(FindItemByPosition(count - 1));
    std::vector<int> keys;
    for (const Group& group : m_groups)
        keys.push_back(group.key);
    // The old anchors point at deleted items, so the groups are dropped and built anew, each with
    // a count of 0.
    m_groups.clear();
    for (const int key : keys)
        AddGroup(key, -1);
}

void zvkMenu::destroyItem(wxMenuItem* item)
{
    const wxMenuItemList& items = GetMenuItems();
    const int index = items.IndexOf(item);
    wxMenuItem* previous = index > 0 ? items.Item(static_cast<size_t>(index - 1))->GetData() : nullptr;
    // Done before Destroy, since an anchor left on the item would point at freed memory.
    for (Group& group : m_groups) {
        if (group.anchor == item)
            group.anchor = previous;
    }
    Destroy(item);
}

void zvkMenu::TidySeparators()
{
    for (Group& group : m_groups) {
        if (group.count == 0 && group.anchor) {
            destroyItem(group.anchor);
            group.anchor = nullptr;
        }
    }
    if (GetMenuItemCount() > 0 && FindItemByPosition(0)->IsSeparator())
        destroyItem(FindItemByPosition(0));
    // Counted again, because the separator at the top may just have gone.
    const size_t count = GetMenuItemCount();
    if (count > 0 && FindItemByPosition(count - 1)->IsSeparator())
        destroyItem(FindItemByPosition(count - 1));
}
