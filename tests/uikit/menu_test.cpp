#include "uikit/menu.h"

#include "tests/support/gui_test.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The menu's items as "label|-|label", "-" standing for a separator.
std::string layout(const wxMenu& menu)
{
    std::string text;
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        if (!text.empty())
            text += "|";
        text += item->IsSeparator() ? "-" : item->GetItemLabel().utf8_string();
    }
    return text;
}

} // namespace

TEST(Menu, SeparatorsStandOnlyBetweenGroupsThatReceivedItems)
{
    const struct {
        std::vector<int> filled; // groups that receive an item named after them
        const char* expected;
    } cases[] = {
        {{3}, "C"}, {{1, 3}, "A|-|C"}, {{1, 2, 3}, "A|-|B|-|C"}, {{2}, "B"}, {{}, ""},
    };
    for (const auto& c : cases) {
        zvkMenu menu(1);
        menu.AddGroup(1, -1);
        menu.AddGroup(2, -1);
        menu.AddGroup(3, -1);
        EXPECT_EQ(layout(menu), "-|-|-");
        for (int key : c.filled)
            ASSERT_NE(menu.Append(100 + key, std::string(1, static_cast<char>('A' + key - 1)), key), nullptr);
        menu.TidySeparators();
        EXPECT_EQ(layout(menu), c.expected);
    }
}

TEST(Menu, ItemsFollowTheirGroupInTheOrderAdded)
{
    zvkMenu menu(1);
    menu.AddGroup(10, -1);
    menu.AddGroup(20, -1);
    menu.Append(1, "Open", 20);
    menu.Append(2, "Copy", 10);
    menu.Append(3, "Close", 20);
    menu.AppendSeparator(10);
    menu.Append(4, "Paste", 10);
    menu.Append(5, "Last", -1);
    menu.Append(-1, "", -1);
    wxMenuItem* unknown = menu.Append(6, "Lost", 99);
    EXPECT_EQ(unknown, nullptr);
    EXPECT_EQ(menu.AppendSeparator(99), nullptr);
    EXPECT_EQ(layout(menu), "-|Copy|-|Paste|-|Open|Close|Last|-");
    menu.TidySeparators();
    EXPECT_EQ(layout(menu), "Copy|-|Paste|-|Open|Close|Last");
    EXPECT_EQ(menu.FindItem(4)->GetItemLabel(), "Paste");
}

TEST(Menu, GroupsPlacedBeforeAnotherMoveThereAtTheNextReset)
{
    zvkMenu menu(1);
    menu.AddGroup(1, -1);
    menu.AddGroup(2, -1);
    menu.AddGroup(3, 1);  // before group 1
    menu.AddGroup(4, 77); // no such group: last
    const auto fill = [&menu] {
        for (int key : {1, 2, 3, 4})
            menu.Append(key, std::string(1, static_cast<char>('A' + key - 1)), key);
        menu.TidySeparators();
    };
    fill();
    EXPECT_EQ(layout(menu), "A|-|B|-|C|-|D") << "the separators were appended in the order declared";

    menu.Reset();
    EXPECT_EQ(layout(menu), "-|-|-|-");
    fill();
    EXPECT_EQ(layout(menu), "C|-|A|-|B|-|D");
}

TEST(Menu, TidyingKeepsEveryGroupAppendable)
{
    // A group whose last item is a separator at the end loses it to the
    // tidying; its next item still goes after its other items.
    zvkMenu menu(0);
    menu.AddGroup(1, -1);
    menu.AddGroup(2, -1);
    menu.Append(1, "A", 1);
    menu.Append(2, "B", 2);
    menu.AppendSeparator(2);
    menu.TidySeparators();
    EXPECT_EQ(layout(menu), "A|-|B");
    menu.Append(3, "B2", 2);
    menu.Append(4, "A2", 1);
    EXPECT_EQ(layout(menu), "A|A2|-|B|B2");

    // An emptied group starts at the top once its separator is gone.
    zvkMenu emptied(0);
    emptied.AddGroup(1, -1);
    emptied.AddGroup(2, -1);
    emptied.Append(1, "B", 2);
    emptied.TidySeparators();
    emptied.Append(2, "A", 1);
    EXPECT_EQ(layout(emptied), "A|B");
}

TEST(Menu, SubmenusAreOwnedByTheirItems)
{
    zvkMenu menu(1);
    menu.AddGroup(1, -1);
    auto* submenu = new wxMenu;
    submenu->Append(9, "Inner");
    wxMenuItem* item = menu.Append(5, "More", 1, submenu);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetSubMenu(), submenu);
    menu.Reset(); // deletes the submenu with its item
    EXPECT_EQ(layout(menu), "-");
}
