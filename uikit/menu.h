#pragma once
// A popup menu whose items stand in keyed groups, each group after a
// separator of its own. Owners declare the groups once; before each opening
// the menu is emptied (Reset), every party appends its items to the group of
// its choice, and TidySeparators leaves separators only between groups that
// received items.
#include <wx/menu.h>

#include <string>
#include <vector>

class zvkMenu : public wxMenu {
public:
    // With autoReset 1 the menu bar resets the menu before every opening and
    // tidies it afterwards.
    explicit zvkMenu(int autoReset);

    // Appends the group's separator at the end of the menu; the group is
    // listed before the group of beforeKey when that is 0 or more and
    // exists, else last. The list order shows from the next Reset on.
    void AddGroup(int key, int beforeKey);

    // Group -1: an item (a separator for an empty label) at the end of the
    // menu. Any other group: the item goes right after the group's last one
    // (after its separator, or at the top once that is gone). Null, adding
    // nothing, for a group never declared.
    wxMenuItem* Append(int id, const std::string& label, int groupKey, wxMenu* submenu = nullptr);
    wxMenuItem* AppendSeparator(int groupKey);

    // Deletes every item and gives every group a fresh separator, in the
    // order of the group list.
    void Reset();
    // Deletes the separators of empty groups, then a separator at the top
    // and one at the bottom.
    void TidySeparators();

    bool IsAutoReset() const { return m_autoReset == 1; }

private:
    struct Group {
        int key;
        int count;          // items added since the last reset
        wxMenuItem* anchor; // the group's last item, at first its separator
    };

    Group* findGroup(int key);
    // Deletes the item; a group whose last item it was continues after the
    // item before it.
    void destroyItem(wxMenuItem* item);

    int m_autoReset;
    std::vector<Group> m_groups;
};
