/*
 * Checks how zone styles derive their pens, brushes and greys, how a scale stores styles, and how
 * a numeric axis is cloned. The getters take a flag: true gives the style's own colour, false its
 * grey. A scale holds the styles in one list and its zones refer to them by index, which is why
 * equality between styles matters. Much of the rest is about copies, which have to keep their
 * values when the original changes and the other way round.
 */
#include "charts/axis.h"
#include "charts/scale.h"
#include "charts/zone_style.h"

#include <gtest/gtest.h>

#include <vector>

// The mean is cut down, not rounded: 10 + 20 + 31 = 61 gives 20, and 255 + 255 + 254 = 764 gives
// 254 although 764 / 3 is nearly 254.7.
TEST(ZoneStyle, GreysAreTheMeanOfTheChannels)
{
    const struct {
        wxColour colour;
        wxColour grey;
    } cases[] = {
        {wxColour(255, 0, 0), wxColour(85, 85, 85)},
        {wxColour(10, 20, 31), wxColour(20, 20, 20)},
        {wxColour(255, 255, 254), wxColour(254, 254, 254)},
    };
    for (const auto& c : cases) {
        const zvkZoneStyle style("zone", c.colour, c.colour);
        EXPECT_EQ(style.GetPen(true).GetColour(), c.colour);
        EXPECT_EQ(style.GetBrush(true).GetColour(), c.colour);
        EXPECT_EQ(style.GetPen(false).GetColour(), c.grey);
        EXPECT_EQ(style.GetBrush(false).GetColour(), c.grey);
        EXPECT_EQ(style.GetSecondPen(false).GetColour(), c.grey);
        EXPECT_EQ(style.GetPen(true).GetWidth(), 1);
        EXPECT_EQ(style.GetPen(true).GetStyle(), wxPENSTYLE_SOLID);
        EXPECT_EQ(style.GetBrush(false).GetStyle(), wxBRUSHSTYLE_SOLID);
    }
}

TEST(ZoneStyle, AGreyLevelReplacesOnlyTheFirstColoursGreys)
{
    zvkZoneStyle style("zone", wxColour(255, 0, 0), wxColour(0, 0, 90));
    style.SetGreyLevel(255);
    EXPECT_EQ(style.GetPen(false).GetColour(), *wxWHITE);
    EXPECT_EQ(style.GetBrush(false).GetColour(), *wxWHITE);
    EXPECT_EQ(style.GetPen(true).GetColour(), wxColour(255, 0, 0));
    EXPECT_EQ(style.GetBrush(true).GetColour(), wxColour(255, 0, 0));
    // The second colour keeps its computed grey, 90 / 3 = 30, whatever level was set for the
    // first.
    EXPECT_EQ(style.GetSecondPen(false).GetColour(), wxColour(30, 30, 30));
    EXPECT_EQ(style.GetSecondBrush(true).GetColour(), wxColour(0, 0, 90));

    // A copy keeps it; a new colour brings its own grey back.
    zvkZoneStyle copy = style;
    EXPECT_EQ(copy.GetBrush(false).GetColour(), *wxWHITE);
    copy.SetColour(wxColour(0, 30, 0));
    // The mean of 0, 30 and 0; the level 255 copied from the original no longer applies.
    EXPECT_EQ(copy.GetBrush(false).GetColour(), wxColour(10, 10, 10));
    // Changing the copy must not reach back into the original.
    EXPECT_EQ(style.GetBrush(false).GetColour(), *wxWHITE);
}

// GetRefData returns the address of the shared data, so this compares identity and not just equal
// looks. The second colours differ on purpose: sharing goes by the single pen or brush, not by the
// whole style.
TEST(ZoneStyle, EqualPensAndBrushesAreShared)
{
    const zvkZoneStyle a("a", wxColour(1, 2, 3), wxColour(4, 5, 6));
    const zvkZoneStyle b("b", wxColour(1, 2, 3), wxColour(7, 8, 9));
    EXPECT_EQ(a.GetPen(true).GetRefData(), b.GetPen(true).GetRefData());
    EXPECT_EQ(a.GetBrush(false).GetRefData(), b.GetBrush(false).GetRefData());
}

TEST(Scale, EqualStylesAreStoredOnce)
{
    zvkZoneStyle a("Low", wxColour(0, 200, 0), wxColour(0, 100, 0));
    zvkZoneStyle b("High", wxColour(200, 0, 0), wxColour(100, 0, 0));
    // Copied before the keys are set, so the two styles differ in nothing but their keys. The key
    // must not count in the comparison, and the one stored first, "low", stays.
    zvkZoneStyle aAgain = a;
    a.key = "low";
    aAgain.key = "other key";

    zvkScale scale("area", "Area");
    EXPECT_TRUE(scale.AddZone(a, zvkRange(0, 1)));
    EXPECT_TRUE(scale.AddZone(b, zvkRange(1, 2)));
    EXPECT_TRUE(scale.AddZone(aAgain, zvkRange(2, 3.5)));
    ASSERT_EQ(scale.styles.size(), 2u);
    EXPECT_EQ(scale.styles[0].GetName(), "Low");
    EXPECT_EQ(scale.styles[0].key, "low");
    EXPECT_EQ(scale.styles[1].GetName(), "High");
    std::vector<int> indexes;
    for (const zvkScaleZone& zone : scale.zones)
        indexes.push_back(zone.styleIndex);
    // The third zone points back to style 0 instead of adding another.
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(scale.zones[2].from, 2);
    EXPECT_EQ(scale.zones[2].to, 3.5);

    // Same colours under another name, or another companion colour, or the
    // same look without any colour set: each a style of its own.
    scale.AddZone(zvkZoneStyle("Middle", wxColour(0, 200, 0), wxColour(0, 100, 0)), zvkRange(3, 4));
    scale.AddZone(zvkZoneStyle("Low", wxColour(0, 200, 0), wxColour(0, 101, 0)), zvkRange(4, 5));
    // The null second colour makes a fifth style, at index 4, and the identical zone after it
    // reuses that index. The styles are then Low, High, Middle, Low with 101 and Low without a
    // second colour.
    scale.AddZone(zvkZoneStyle("Low", wxColour(0, 200, 0), wxNullColour), zvkRange(5, 6));
    scale.AddZone(zvkZoneStyle("Low", wxColour(0, 200, 0), wxNullColour), zvkRange(6, 7));
    EXPECT_EQ(scale.styles.size(), 5u);
    EXPECT_EQ(scale.zones.back().styleIndex, 4);

    // Copies are values.
    zvkScale copy = scale;
    // Emptying the copy's list leaves the five styles of the original.
    copy.styles.clear();
    EXPECT_EQ(scale.styles.size(), 5u);
    EXPECT_EQ(copy.name, "area");
    EXPECT_EQ(copy.title, "Area");
}

// The original is changed after cloning, so a clone that shared its zones or its grid flag would
// show it.
TEST(NumericAxis, ClonesAreDeepCopies)
{
    zvkNumericAxis axis("Intensity", -2, 8, 6, 3, 2, true);
    axis.ShowGrid(true);
    axis.ShowLabels(true);
    axis.SetMinZoomSpan(0.5);
    axis.kind = zvkIndexAxis;
    axis.zones.push_back({1, 2, zvkZoneStyle("zone", *wxRED, *wxBLUE)});

    const std::unique_ptr<zvkAxis> clone = axis.Clone();
    axis.zones.clear();
    axis.ShowGrid(false);
    // Clone returns the base type; the cast proves that the object behind it is a full
    // zvkNumericAxis.
    const auto* copy = dynamic_cast<const zvkNumericAxis*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTitle(), "Intensity");
    EXPECT_EQ(copy->GetMin(), -2);
    EXPECT_EQ(copy->GetMax(), 8);
    EXPECT_EQ(copy->GetTickCount(), 6);
    EXPECT_EQ(copy->GetMinorTicks(), 3);
    EXPECT_EQ(copy->GetPrecision(), 2);
    EXPECT_TRUE(copy->HasPlusSign());
    EXPECT_TRUE(copy->IsGridShown());
    EXPECT_TRUE(copy->AreLabelsShown());
    EXPECT_EQ(copy->GetMinZoomSpan(), 0.5);
    EXPECT_EQ(copy->kind, zvkIndexAxis);
    ASSERT_EQ(copy->zones.size(), 1u);
    EXPECT_EQ(copy->zones[0].style.GetColour(), *wxRED);
    // Six ticks over -2 to 8 are 2 apart, so tick 1 is 0, written with two decimals and the plus
    // sign.
    EXPECT_EQ(copy->GetLabel(1), "+0.00");

    // A new axis, to pin down the defaults of the properties that the constructor does not take.
    const zvkNumericAxis fresh("X", 0, 1, 10, 0, 1, false);
    EXPECT_FALSE(fresh.IsGridShown());
    EXPECT_FALSE(fresh.AreLabelsShown());
    EXPECT_EQ(fresh.GetMinZoomSpan(), 0.1);
    EXPECT_EQ(fresh.kind, zvkValueAxis);
    EXPECT_TRUE(fresh.zones.empty());
}
