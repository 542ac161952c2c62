// The centering-method panel: the point shown 1-based, its fields open only
// for the specified-point method, and the Set center button's event.
#include "imaging/gui/qzr_centering_method_panel.h"

#include "uikit/choice_ctrl.h"
#include "uikit/numeric_text_ctrl.h"
#include "uikit/window_ids.h"

#include "tests/imaging_gui/settings_test_support.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/statbox.h>

#include <string>

namespace {

// The event test looks for this id, which shows that the report names the panel as its sender.
constexpr int panelId = 4322;

struct CenteringFixture {
    explicit CenteringFixture(bool withGroupBox = false, bool withSetCenter = true)
        : frame(new RecordingFrame),
          panel(new zvkQZRCenteringMethodPanel(frame.get(), panelId, withGroupBox, withSetCenter))
    {
    }

    // Both helpers ask for the two fields to agree. With just one field open both return false, so
    // the tests check the pair and not one helper with its negation. IsThisEnabled looks at the
    // field's own state and leaves out that of its parents.
    bool fieldsEnabled() const { return panel->GetXField()->IsThisEnabled() && panel->GetYField()->IsThisEnabled(); }
    bool fieldsDisabled() const { return !panel->GetXField()->IsThisEnabled() && !panel->GetYField()->IsThisEnabled(); }

    // The frame must stay declared before the panel: members are initialised in this order, and
    // the panel's constructor needs the frame as its parent. The panel is a plain pointer because
    // a toolkit window deletes its children.
    ScopedWindow<RecordingFrame> frame;
    zvkQZRCenteringMethodPanel* panel;
};

} // namespace

TEST(CenteringMethodPanel, FreshPanel)
{
    CenteringFixture fixture;
    zvkQZRCenteringMethodPanel& panel = *fixture.panel;
    EXPECT_EQ(panel.GetMethodChoice()->GetCount(), 6u);
    EXPECT_EQ(panel.GetMethodChoice()->GetString(4).utf8_string(), "In the specified point");
    // The record counts from 0, so the start point (159, 119) is shown as 160 and 120.
    EXPECT_EQ(panel.GetParameters(), zvkQZRCenteringMethodParameters(0, 159, 119));
    EXPECT_TRUE(fixture.fieldsDisabled());
    EXPECT_EQ(panel.GetSetCenterButton()->GetId(), zvkIds.CenteringSetCenter.GetId());
    EXPECT_EQ(panel.GetSetCenterButton()->GetLabel().utf8_string(), "Set center");
    EXPECT_EQ(panel.GetXField()->GetSize().x, 50);
    EXPECT_EQ(panel.GetGroupBox(), nullptr);
}

TEST(CenteringMethodPanel, PointShowsOneBasedAndOpensOnlyForTheSpecifiedPoint)
{
    struct Case {
        zvkQZRCenteringMethodParameters record;
        const char* x;
        const char* y;
    };
    // A shown number is the stored one plus 1, held within 1 to 1024. A stored -1 becomes 0 and is
    // raised to 1. A stored -5 becomes -4 and shows as 1024, as it would when taken for a huge
    // unsigned number.
    const Case cases[] = {
        {{4, 0, 0}, "1", "1"},
        {{2, 159, 119}, "160", "120"},
        {{4, 1023, 1023}, "1024", "1024"},
        {{5, 10, 20}, "11", "21"},
        // Stored points are any integers; the field limits what it shows.
        {{4, 2147483647, -1}, "1024", "1"},
        {{4, -5, 5000}, "1024", "1024"},
    };
    CenteringFixture fixture;
    for (const Case& c : cases) {
        fixture.panel->SetParameters(c.record);
        EXPECT_EQ(fixture.panel->GetMethodChoice()->GetSelection(), c.record.method);
        // The qualified call reads the text as it stands on the screen, whatever GetValue the
        // field's own class has.
        EXPECT_EQ(fixture.panel->GetXField()->wxTextCtrl::GetValue(), c.x);
        EXPECT_EQ(fixture.panel->GetYField()->wxTextCtrl::GetValue(), c.y);
        // Method 4 is the list entry "In the specified point", the one method with open fields;
        // the method number is also the selected index.
        EXPECT_EQ(fixture.fieldsEnabled(), c.record.method == 4);
        EXPECT_EQ(fixture.fieldsDisabled(), c.record.method != 4);
        EXPECT_EQ(fixture.panel->GetParameters().method, c.record.method);
        // Reading starts from the shown text, so a stored point outside the range does not come
        // back: -5 is shown as 1024 and read as 1023.
        EXPECT_EQ(fixture.panel->GetParameters().specifiedCenterX, std::stoi(c.x) - 1);
        EXPECT_EQ(fixture.panel->GetParameters().specifiedCenterY, std::stoi(c.y) - 1);
    }
}

TEST(CenteringMethodPanel, TypedPointIsLimitedOrFallsBackToTheDefault)
{
    struct Case {
        const char* text;
        int x;
        int y;
    };
    // The limits work on the 1-based number: "2000" is cut to 1024 and read as 1023, "0" is raised
    // to 1 and read as 0. Text without a number gives the field's own default, 160 or 120 as
    // shown.
    const Case cases[] = {
        {"2000", 1023, 1023}, {"abc", 159, 119}, {"", 159, 119}, {"0", 0, 0}, {"1", 0, 0}, {"512", 511, 511},
    };
    CenteringFixture fixture;
    // The 3 is not among the expected results, so a field that fell back to its last value instead
    // of its default would be noticed.
    fixture.panel->SetParameters({4, 3, 3});
    for (const Case& c : cases) {
        fixture.panel->GetXField()->wxTextCtrl::SetValue(c.text);
        fixture.panel->GetYField()->wxTextCtrl::SetValue(c.text);
        const zvkQZRCenteringMethodParameters read = fixture.panel->GetParameters();
        EXPECT_EQ(read.specifiedCenterX, c.x) << c.text;
        EXPECT_EQ(read.specifiedCenterY, c.y) << c.text;
    }
}

TEST(CenteringMethodPanel, ChoosingAMethodOpensOrClosesThePoint)
{
    CenteringFixture fixture;
    // The order makes the fields open, close, open again, close and then stay closed on a change
    // between two other methods.
    for (const int method : {4, 1, 4, 5, 0}) {
        chooseItem(fixture.panel->GetMethodChoice(), method);
        EXPECT_EQ(fixture.fieldsEnabled(), method == 4) << method;
        EXPECT_EQ(fixture.fieldsDisabled(), method != 4) << method;
        EXPECT_EQ(fixture.panel->GetParameters().method, method);
    }
    // Choosing a method leaves the frame's record empty; the panel reports through the Set center
    // button.
    EXPECT_TRUE(fixture.frame->events.empty());
}

TEST(CenteringMethodPanel, EnableKeepsThePointClosedUnlessTheSpecifiedPointIsChosen)
{
    // The group box is asked for here because GetGroupBox gives null without it, and the loop
    // reads its state.
    CenteringFixture fixture(true);
    zvkQZRCenteringMethodPanel& panel = *fixture.panel;
    struct Case {
        int method;
        bool enable;
        bool fieldsOn;
    };
    const Case cases[] = {{2, true, false}, {4, true, true}, {4, false, false}, {2, false, false}};
    for (const Case& c : cases) {
        panel.SetParameters({c.method, 5, 6});
        // Going to the opposite state first makes the second call a real change, also when the
        // panel already was in the state asked for.
        panel.Enable(!c.enable);
        panel.Enable(c.enable);
        EXPECT_EQ(fixture.fieldsEnabled(), c.fieldsOn);
        EXPECT_EQ(fixture.fieldsDisabled(), !c.fieldsOn);
        EXPECT_EQ(panel.GetMethodChoice()->IsThisEnabled(), c.enable);
        EXPECT_EQ(panel.GetSetCenterButton()->IsThisEnabled(), c.enable);
        EXPECT_EQ(panel.GetGroupBox()->IsThisEnabled(), c.enable);
        // The panel window itself is left as it is.
        EXPECT_TRUE(panel.IsThisEnabled());
    }
}

TEST(CenteringMethodPanel, SetCenterReportsWithThePanelsIdAndThePanel)
{
    CenteringFixture fixture(true, true);
    zvkQZRCenteringMethodPanel& panel = *fixture.panel;
    EXPECT_EQ(panel.GetGroupBox()->GetLabel().utf8_string(), "Center of the glow");
    // The button has to be visible on the screen before a simulated mouse click can hit it.
    ASSERT_TRUE(showOnScreen(fixture.frame.get(), panel.GetSetCenterButton()));
    clickWithMouse(panel.GetSetCenterButton());
    ASSERT_TRUE(WaitFor([&] { return !fixture.frame->events.empty(); }));
    // The count follows only after Settle, so that a second report for the same click would have
    // had time to arrive.
    Settle();
    ASSERT_EQ(fixture.frame->events.size(), 1u);
    EXPECT_EQ(fixture.frame->events[0].type, zvkEVT_CENTERING_METHOD_CHANGED);
    EXPECT_EQ(fixture.frame->events[0].id, panelId);
    EXPECT_EQ(fixture.frame->events[0].object, &panel);
}

TEST(CenteringMethodPanel, HiddenSetCenterButtonTakesNoRoom)
{
    // The two panels differ in the button flag alone, so the difference in height comes from the
    // button. It exists in both; without the flag it is hidden.
    CenteringFixture with(false, true);
    CenteringFixture without(false, false);
    EXPECT_TRUE(with.panel->GetSetCenterButton()->IsShown());
    EXPECT_FALSE(without.panel->GetSetCenterButton()->IsShown());
    EXPECT_LT(without.panel->GetEffectiveMinSize().y, with.panel->GetEffectiveMinSize().y);
}

TEST(CenteringMethodPanel, BackgroundColourReachesTheButton)
{
    CenteringFixture fixture;
    const wxColour colour(10, 120, 200);
    fixture.panel->SetBackgroundColour(colour);
    EXPECT_EQ(fixture.panel->GetBackgroundColour(), colour);
    // The button has a background of its own, so the panel must hand the colour on.
    EXPECT_EQ(fixture.panel->GetSetCenterButton()->GetBackgroundColour(), colour);
}
