// The noise-filter panel: the record through its controls, the pairing of
// the level boxes, its change events and its enabling.
#include "imaging/gui/qzr_noise_filter_panel.h"

#include "foundation/translated_string.h"
#include "uikit/choice_ctrl.h"
#include "uikit/fonts.h"
#include "uikit/numeric_text_ctrl.h"
#include "uikit/static_text.h"
#include "uikit/text_extent.h"
#include "uikit/window_ids.h"

#include "tests/imaging_gui/settings_test_support.h"

#include <gtest/gtest.h>

#include <wx/spinbutt.h>
#include <wx/statbox.h>

namespace {

// The event tests expect this id on the reports, in place of the id of the check box or list that
// was used.
constexpr int panelId = 4321;

struct NoiseFilterFixture {
    explicit NoiseFilterFixture(bool withGroupBox = false)
        : frame(new RecordingFrame), panel(new zvkQZRNoiseFilterPanel(frame.get(), panelId, withGroupBox))
    {
    }

    // The four number fields, for checks that treat them alike, so their order carries no meaning
    // here. The pointers still belong to the panel.
    std::vector<zvkULongTextCtrl*> fields() const
    {
        return {panel->GetAbsoluteField(), panel->GetRelativeField(), panel->GetMinimalAreaField(),
                panel->GetWorkRadiusField()};
    }

    // The frame is declared first because members are initialised in this order and the panel's
    // constructor takes the frame as its parent. The panel goes away with the frame, which is why
    // a plain pointer is enough.
    ScopedWindow<RecordingFrame> frame;
    zvkQZRNoiseFilterPanel* panel;
};

// Takes the relative level before the absolute one and the area before the radius. Five
// neighbouring arguments have the same type, so the compiler won't notice a swap. The computed
// parts, such as noiseLevel and rowSpans, keep the defaults of the record.
zvkQZRNoiseFilterParameters record(bool useRelative, std::uint32_t relative, std::uint32_t absolute,
                                   std::uint32_t baseLevel, std::uint32_t area, std::uint32_t radius, bool correction)
{
    zvkQZRNoiseFilterParameters parameters;
    parameters.useRelativeNoiseLevel = useRelative;
    parameters.relativeNoiseLevel = relative;
    parameters.absoluteNoiseLevel = absolute;
    parameters.baseLevelType = baseLevel;
    parameters.minimalFragmentArea = area;
    parameters.workRadius = radius;
    parameters.makeIntensityCorrection = correction;
    return parameters;
}

} // namespace

TEST(NoiseFilterPanel, FreshPanelShowsItsOwnStartValues)
{
    NoiseFilterFixture fixture;
    zvkQZRNoiseFilterPanel& panel = *fixture.panel;
    EXPECT_TRUE(panel.GetAbsoluteCheckBox()->GetValue());
    EXPECT_FALSE(panel.GetRelativeCheckBox()->GetValue());
    EXPECT_FALSE(panel.GetCorrectionCheckBox()->GetValue());
    // Only the field of the checked level can be edited, yet both levels are read below, each with
    // its start value of 10.
    EXPECT_TRUE(panel.GetAbsoluteField()->IsThisEnabled());
    EXPECT_FALSE(panel.GetRelativeField()->IsThisEnabled());
    const zvkQZRNoiseFilterParameters read = panel.GetParameters();
    EXPECT_EQ(read.absoluteNoiseLevel, 10u);
    EXPECT_EQ(read.relativeNoiseLevel, 10u);
    EXPECT_EQ(read.minimalFragmentArea, 0u);
    EXPECT_EQ(read.workRadius, 0u);
    EXPECT_EQ(read.baseLevelType, 0u);
    EXPECT_FALSE(read.useRelativeNoiseLevel);
    EXPECT_FALSE(read.makeIntensityCorrection);

    EXPECT_EQ(panel.GetName(), "zvkPanel");
    EXPECT_EQ(panel.GetAbsoluteCheckBox()->GetId(), zvkIds.NoiseFilterAbsolute.GetId());
    EXPECT_EQ(panel.GetRelativeCheckBox()->GetId(), zvkIds.NoiseFilterRelative.GetId());
    EXPECT_EQ(panel.GetCorrectionCheckBox()->GetId(), zvkIds.NoiseFilterCorrection.GetId());
    EXPECT_EQ(panel.GetCorrectionCheckBox()->GetName(), "check");
    EXPECT_EQ(panel.GetBaseLevelChoice()->GetCount(), 5u);
    EXPECT_EQ(panel.GetBaseLevelChoice()->GetString(4).utf8_string(), "Threshold");
    // Without the constructor's flag there is no group box, so tests that look at it ask for one.
    EXPECT_EQ(panel.GetGroupBox(), nullptr);
}

// The fields hold each field's range, narrower for the relative level and
// the area than the stored ranges; the computed fields stay 0.
TEST(NoiseFilterPanel, RecordComesBackWithinTheFieldRanges)
{
    struct Case {
        zvkQZRNoiseFilterParameters given;
        zvkQZRNoiseFilterParameters expected;
    };
    // The fields stop at 255 for both levels, 30000 for the area and 1000 for the radius. A
    // relative level of 300 therefore comes back as 255, an area of 307200 as 30000 and a radius
    // of 5000 as 1000, while values on a limit stay as they are.
    const Case cases[] = {
        {zvkQZRNoiseFilterParameters{}, zvkQZRNoiseFilterParameters{}},
        {record(false, 0, 255, 0, 30000, 1000, false), record(false, 0, 255, 0, 30000, 1000, false)},
        {record(true, 300, 7, 2, 40000, 1000, true), record(true, 255, 7, 2, 30000, 1000, true)},
        {record(false, 500, 300, 3, 307200, 5000, true), record(false, 255, 255, 3, 30000, 1000, true)},
    };
    NoiseFilterFixture fixture;
    for (const Case& c : cases) {
        zvkQZRNoiseFilterParameters given = c.given;
        // Gives the computed parts some content first. The panel has no controls for them, so the
        // zeros and the empty rowSpans read below show that it does not hand back parts of the
        // record it was given.
        given.noiseLevel = 77;
        given.baseLevel = 66;
        given.BuildFullRowSpans(4, 3);
        fixture.panel->SetParameters(given);
        const zvkQZRNoiseFilterParameters read = fixture.panel->GetParameters();
        EXPECT_EQ(read.useRelativeNoiseLevel, c.expected.useRelativeNoiseLevel);
        EXPECT_EQ(read.relativeNoiseLevel, c.expected.relativeNoiseLevel);
        EXPECT_EQ(read.absoluteNoiseLevel, c.expected.absoluteNoiseLevel);
        EXPECT_EQ(read.baseLevelType, c.expected.baseLevelType);
        EXPECT_EQ(read.minimalFragmentArea, c.expected.minimalFragmentArea);
        EXPECT_EQ(read.workRadius, c.expected.workRadius);
        EXPECT_EQ(read.makeIntensityCorrection, c.expected.makeIntensityCorrection);
        EXPECT_EQ(read.noiseLevel, 0u);
        EXPECT_EQ(read.baseLevel, 0u);
        EXPECT_TRUE(read.rowSpans.empty());
        EXPECT_EQ(read.leftMargin + read.rightMargin + read.topMargin + read.bottomMargin, 0);
    }
}

// The toolkit's number field shows the value as it reads it back, so a
// stored 300 already shows as 255.
TEST(NoiseFilterPanel, OutOfRangeLevelShowsAsItIsRead)
{
    NoiseFilterFixture fixture;
    fixture.panel->SetParameters(record(true, 300, 30, 4, 40000, 0, true));
    EXPECT_EQ(fixture.panel->GetRelativeField()->wxTextCtrl::GetValue(), "255");
    EXPECT_EQ(fixture.panel->GetMinimalAreaField()->wxTextCtrl::GetValue(), "30000");
    EXPECT_EQ(fixture.panel->GetParameters().relativeNoiseLevel, 255u);
}

TEST(NoiseFilterPanel, LevelInForceDecidesBoxesAndFields)
{
    NoiseFilterFixture fixture;
    zvkQZRNoiseFilterPanel& panel = *fixture.panel;
    // A fresh panel starts with the absolute level, so each of the three steps is a real change of
    // the level in force.
    for (const bool relative : {true, false, true}) {
        panel.SetParameters(record(relative, 100, 30, 4, 30, 0, true));
        EXPECT_EQ(panel.GetRelativeCheckBox()->GetValue(), relative);
        EXPECT_EQ(panel.GetAbsoluteCheckBox()->GetValue(), !relative);
        EXPECT_EQ(panel.GetRelativeField()->IsThisEnabled(), relative);
        EXPECT_EQ(panel.GetAbsoluteField()->IsThisEnabled(), !relative);
        // The label and the spin button go with their field.
        EXPECT_EQ(panel.GetAbsoluteField()->GetSpinButton(wxID_ANY)->IsThisEnabled(), !relative);
    }
}

TEST(NoiseFilterPanel, TextThatIsNoNumberReadsAsTheFieldsDefault)
{
    NoiseFilterFixture fixture;
    // These values differ from the defaults of 10 and 0, so a field that kept its last good number
    // would fail the checks below.
    fixture.panel->SetParameters(record(true, 200, 200, 1, 500, 500, true));
    // The text is set through the base class to put in what the field's own SetValue, which takes
    // a number, can't. The absolute field is closed at this point but is read all the same.
    for (zvkULongTextCtrl* field : fixture.fields())
        field->wxTextCtrl::SetValue("abc");
    const zvkQZRNoiseFilterParameters read = fixture.panel->GetParameters();
    EXPECT_EQ(read.absoluteNoiseLevel, 10u);
    EXPECT_EQ(read.relativeNoiseLevel, 10u);
    EXPECT_EQ(read.minimalFragmentArea, 0u);
    EXPECT_EQ(read.workRadius, 0u);
}

// A click on either level box leaves exactly one checked, lets only its
// field be edited and reports once, with the panel's id and the panel.
TEST(NoiseFilterPanel, LevelBoxClickPairsTheBoxesAndReportsOnce)
{
    NoiseFilterFixture fixture;
    zvkQZRNoiseFilterPanel& panel = *fixture.panel;
    // The level in force before the click, the box that is clicked, and the level expected
    // afterwards.
    struct Case {
        bool startRelative;
        bool clickRelative;
        bool relativeAfter;
    };
    // In all four rows the level after the click is the opposite of the one before: with two boxes
    // of which exactly one is checked, a click on either switches the level.
    const Case cases[] = {
        {true, true, false},  // the checked relative box unchecked: absolute takes over
        {true, false, false}, // the absolute box checked
        {false, true, true},
        {false, false, true}, // the checked absolute box unchecked
    };
    for (const Case& c : cases) {
        panel.SetParameters(record(c.startRelative, 100, 30, 4, 30, 0, true));
        // The record is emptied after SetParameters, so the count below covers this click alone
        // and not the earlier rows.
        fixture.frame->events.clear();
        clickCheckBox(c.clickRelative ? panel.GetRelativeCheckBox() : panel.GetAbsoluteCheckBox());
        EXPECT_EQ(panel.GetRelativeCheckBox()->GetValue(), c.relativeAfter);
        EXPECT_EQ(panel.GetAbsoluteCheckBox()->GetValue(), !c.relativeAfter);
        EXPECT_EQ(panel.GetRelativeField()->IsThisEnabled(), c.relativeAfter);
        EXPECT_EQ(panel.GetAbsoluteField()->IsThisEnabled(), !c.relativeAfter);
        EXPECT_EQ(panel.GetParameters().useRelativeNoiseLevel, c.relativeAfter);
        // An ASSERT, because the next lines read events[0] and must not run on an empty list.
        ASSERT_EQ(fixture.frame->events.size(), 1u);
        EXPECT_EQ(fixture.frame->events[0].type, zvkEVT_NOISE_FILTER_CHANGED);
        EXPECT_EQ(fixture.frame->events[0].id, panelId);
        // The event carries the panel itself, so a receiver can read the new parameters from it.
        EXPECT_EQ(fixture.frame->events[0].object, &panel);
    }
}

TEST(NoiseFilterPanel, MouseClickOnTheRelativeBoxPairsTheBoxes)
{
    NoiseFilterFixture fixture;
    zvkQZRNoiseFilterPanel& panel = *fixture.panel;
    // The box must be visible on the screen before the simulated mouse can reach it.
    ASSERT_TRUE(showOnScreen(fixture.frame.get(), panel.GetRelativeCheckBox()));
    // The fresh panel has the absolute level in force, so one click on the relative box must check
    // it and uncheck the other.
    clickWithMouse(panel.GetRelativeCheckBox());
    ASSERT_TRUE(WaitFor([&] { return !fixture.frame->events.empty(); }));
    // The wait above ends with the first report; settling before the count gives a second one the
    // chance to show up.
    Settle();
    EXPECT_EQ(fixture.frame->events.size(), 1u);
    EXPECT_TRUE(panel.GetRelativeCheckBox()->GetValue());
    EXPECT_FALSE(panel.GetAbsoluteCheckBox()->GetValue());
    EXPECT_TRUE(panel.GetRelativeField()->IsThisEnabled());
    EXPECT_FALSE(panel.GetAbsoluteField()->IsThisEnabled());
}

TEST(NoiseFilterPanel, CorrectionAndChoiceReportNumberEditsDoNot)
{
    NoiseFilterFixture fixture;
    zvkQZRNoiseFilterPanel& panel = *fixture.panel;
    // The list is not emptied in this test, so the sizes below are running totals: 1 after the
    // correction box, 2 after the choice and still 2 after the number edits.
    auto& events = fixture.frame->events;

    clickCheckBox(panel.GetCorrectionCheckBox());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].id, panelId);
    EXPECT_EQ(events[0].object, &panel);
    // The correction starts unchecked, so a single click turns it on.
    EXPECT_TRUE(panel.GetParameters().makeIntensityCorrection);

    chooseItem(panel.GetBaseLevelChoice(), 2);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].type, zvkEVT_NOISE_FILTER_CHANGED);
    EXPECT_EQ(events[1].object, &panel);
    // The record holds the index of the chosen entry.
    EXPECT_EQ(panel.GetParameters().baseLevelType, 2u);

    for (zvkULongTextCtrl* field : fixture.fields()) {
        // Neither setting a number nor stepping it reports a change, so a receiver learns of new
        // numbers only by reading the parameters. Each field goes from 5 to 6, which the radius
        // confirms below.
        field->SetValue(5u);
        field->Increment();
    }
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(panel.GetParameters().workRadius, 6u);
}

TEST(NoiseFilterPanel, EnablingAgainAppliesTheLevelRule)
{
    NoiseFilterFixture fixture(true);
    zvkQZRNoiseFilterPanel& panel = *fixture.panel;
    // The relative level is in force before the panel goes off; it changes while the panel is off.
    panel.SetParameters(record(true, 100, 30, 4, 30, 0, true));
    const std::vector<wxWindow*> controls = {panel.GetAbsoluteCheckBox(), panel.GetRelativeCheckBox(),
                                             panel.GetAbsoluteField(),    panel.GetRelativeField(),
                                             panel.GetBaseLevelChoice(),  panel.GetMinimalAreaField(),
                                             panel.GetWorkRadiusField(),  panel.GetCorrectionCheckBox(),
                                             panel.GetGroupBox()};

    panel.Disable();
    // Disabling reaches the panel window and also the own state of each control listed. The
    // controls are checked with IsThisEnabled because IsEnabled would be false anyway under a
    // disabled parent.
    EXPECT_FALSE(panel.IsThisEnabled());
    for (wxWindow* control : controls)
        EXPECT_FALSE(control->IsThisEnabled()) << control->GetName();
    // The rule waits while the panel is off.
    panel.SetParameters(record(false, 100, 30, 4, 30, 0, true));
    // The new record puts the absolute level in force, but its field must not open while the rest
    // of the panel is off.
    EXPECT_FALSE(panel.GetAbsoluteField()->IsThisEnabled());

    panel.Enable(true);
    EXPECT_TRUE(panel.IsThisEnabled());
    for (wxWindow* control : controls) {
        // Enabling follows the level set in the meantime, not the one from before: the absolute
        // field opens and the relative field is the one control that stays closed.
        const bool editable = control != panel.GetRelativeField();
        EXPECT_EQ(control->IsThisEnabled(), editable) << control->GetName();
    }
}

TEST(NoiseFilterPanel, LabelsShareTheWidestWidthAndFieldsAreFiftyWide)
{
    NoiseFilterFixture fixture(true);
    zvkQZRNoiseFilterPanel& panel = *fixture.panel;
    EXPECT_EQ(panel.GetGroupBox()->GetLabel().utf8_string(), "Noise filter parameters");
    EXPECT_EQ(panel.GetGroupBox()->GetName(), "groupBox");
    // Pins the text behind one of the keys, so that the widths measured below come from real label
    // texts.
    EXPECT_EQ(zvkTranslate("tr_QZRNoiseFilter", "LblRelativeNoiseLevel"), "Rel. noise level (%):");

    int widest = 0;
    // The expected width is worked out from the same five texts in the default font, so the test
    // holds on systems with other fonts.
    for (const char* key : {"LblAbsoluteNoiseLevel", "LblRelativeNoiseLevel", "LblBaseLevelType",
                            "LblMinimalFragmentArea", "LblWorkRadius"})
        widest = std::max(widest, zvkGetTextWidth(zvkTranslate("tr_QZRNoiseFilter", key), zvkGetDefaultFont()));
    // The panel is shown before anything is measured, so that its layout has run and the sizes are
    // the final ones.
    ASSERT_TRUE(showOnScreen(fixture.frame.get(), &panel));
    std::vector<int> labelWidths;
    for (wxWindow* child : panel.GetChildren()) {
        // Picks the labels out of all child windows by their class; other children give null here
        // and are passed over.
        if (auto* label = dynamic_cast<zvkStaticText*>(child))
            labelWidths.push_back(label->GetSize().x);
    }
    // The round brackets make five copies of the widest width, where braces would make a list of
    // two numbers. A missing or additional label fails the comparison as well as a wrong width.
    EXPECT_EQ(labelWidths, std::vector<int>(5, widest));
    for (zvkULongTextCtrl* field : fixture.fields())
        EXPECT_EQ(field->GetSize().x, 50);
    // Everything lies inside the panel.
    for (wxWindow* child : panel.GetChildren()) {
        // Hidden children are left out, since a layout gives them no place. A child's rectangle is
        // relative to the panel's client area, so it can be compared with a rectangle of that size
        // starting at (0, 0).
        if (child->IsShown()) {
            EXPECT_TRUE(wxRect(panel.GetClientSize()).Contains(child->GetRect())) << child->GetName();
        }
    }
}
