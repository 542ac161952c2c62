// The attributes record: its settings and the change rules of its file
// attributes, Reset, SetFrom and IsEmpty.
#include "imaging/qzr_attributes.h"

#include "foundation/date_time.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>

namespace {

using boost::posix_time::ptime;

const ptime captureTime = zvkDateTimeFromIsoString("20080226T125756");

zvkQZRCalibration validCalibration()
{
    zvkQZRCalibration c;
    c.radius = 60;
    c.width = 320;
    c.height = 240;
    c.AddImage("/cal/a.bmp", captureTime, 1, 2, 3);
    return c;
}

SPLINE_DATA splineWithPoint()
{
    SPLINE_DATA spline;
    spline.AddPoint(10, 20, false, 0);
    return spline;
}

// The marker cannot be set; it comes only from a blob that holds it.
zvkQZRAttributes withMarker()
{
    zvkQZRAttributes attributes;
    EXPECT_TRUE(attributes.FromString(std::string("\x10\x04\0\0\0\x01\0\0\0\xFF", 10)));
    return attributes;
}

} // namespace

TEST(QZRAttributes, NewRecordHasNoFileAttribute)
{
    const zvkQZRAttributes a;
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_TRUE(a.GetCaptureTime().is_not_a_date_time());
    EXPECT_EQ(a.GetCentre(), zvkPoint(-1, -1));
    EXPECT_EQ(a.GetEllipseSemiaxes(), (zvkQZREllipseSemiaxes{0, 0}));
    EXPECT_EQ(a.GetAngle(), 0.0);
    EXPECT_EQ(a.GetKeptValue(), -1);
    EXPECT_FALSE(a.HasPositionMarker());
    EXPECT_EQ(a.GetNoiseFilter(), zvkQZRNoiseFilterParameters());
    EXPECT_EQ(a.GetViewScheme(), zvkQZRViewSchemeParameters());
    EXPECT_EQ(a.GetCenteringMethod(), zvkQZRCenteringMethodParameters(0, 159, 119));
    EXPECT_EQ(a.GetSectorSet().GetCount(), 0u);
}

TEST(QZRAttributes, EachFileAttributeMakesTheRecordNonEmpty)
{
    const std::function<void(zvkQZRAttributes&)> setters[] = {
        [](zvkQZRAttributes& a) { a.SetCaptureTime(captureTime); },
        [](zvkQZRAttributes& a) { a.SetCentre(0, 0, 0); },
        [](zvkQZRAttributes& a) { a.SetOrientation(0.0); },
        [](zvkQZRAttributes& a) { a.SetInitialOrientation(1.0); },
        [](zvkQZRAttributes& a) { a.SetEllipseSemiaxes(1, 1, 0); },
        [](zvkQZRAttributes& a) { a.SetSpline(splineWithPoint()); },
        [](zvkQZRAttributes& a) { a.SetCalibration(validCalibration()); },
        [](zvkQZRAttributes& a) { a.SetDeviceModel(1, 10); },
        [](zvkQZRAttributes& a) { a.SetSecondDeviceModel(2, 1); },
        [](zvkQZRAttributes& a) { a = withMarker(); },
    };
    for (std::size_t i = 0; i < std::size(setters); ++i) {
        zvkQZRAttributes a;
        setters[i](a);
        EXPECT_FALSE(a.IsEmpty()) << i;
        a.Reset();
        EXPECT_TRUE(a.IsEmpty()) << i;
    }

    // What is set without being present.
    zvkQZRAttributes a;
    a.SetCentre(5, -3, 1);
    a.SetEllipseSemiaxes(4, 0, 1);
    a.SetDeviceModel(3, 1);
    a.SetSecondDeviceModel(1, 11);
    a.SetCalibration(zvkQZRCalibration());
    a.SetSpline(SPLINE_DATA());
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.GetCentre(), zvkPoint(5, -3));
    EXPECT_EQ(a.IsCentreByHand(), 0);
    EXPECT_EQ(a.GetEllipseSemiaxes(), (zvkQZREllipseSemiaxes{0, 0})); // absent over absent
    EXPECT_EQ(a.GetDeviceModel(), zvkQZRDeviceModel(0, 0));           // neither old nor new valid
}

TEST(QZRAttributes, ChangeRules)
{
    zvkQZRAttributes a;
    // Centre: by hand only for 1 and a present point; an absent point over
    // an absent centre changes nothing.
    a.SetCentre(10, 20, 2);
    EXPECT_EQ(a.IsCentreByHand(), 0);
    a.SetCentre(10, 20, 1); // the same point: nothing, not even the flag
    EXPECT_EQ(a.IsCentreByHand(), 0);
    a.SetCentre(11, 20, 1);
    EXPECT_EQ(a.IsCentreByHand(), 1);
    a.SetCentre(-1, 5, 1);
    EXPECT_FALSE(a.HasCentre());
    EXPECT_EQ(a.IsCentreByHand(), 0);
    a.SetCentre(-2, -2, 1); // stored centre absent, both negative
    EXPECT_EQ(a.GetCentre(), zvkPoint(-1, 5));

    // Semi-axes likewise.
    a.SetEllipseSemiaxes(-1, -1, 0); // absent over absent
    EXPECT_EQ(a.GetEllipseSemiaxes(), (zvkQZREllipseSemiaxes{0, 0}));
    a.SetEllipseSemiaxes(30, 20, 1);
    EXPECT_EQ(a.IsEllipseByHand(), 1);
    a.SetEllipseSemiaxes(30, 20, 0);
    EXPECT_EQ(a.IsEllipseByHand(), 1);

    // Orientation: a tenth of a degree short of a full turn is none; a
    // present 0 hides the initial orientation.
    a.SetInitialOrientation(1.5);
    EXPECT_EQ(a.GetAngle(), 1.5);
    a.SetOrientation(6.2830);
    EXPECT_TRUE(a.HasOrientation());
    EXPECT_EQ(a.GetOrientation(), 0.0);
    EXPECT_EQ(a.GetAngle(), 0.0);
    a.SetOrientation(2 * std::numbers::pi - 0.002); // just beyond a tenth of a degree
    EXPECT_GT(a.GetAngle(), 6.28);
    a.SetInitialOrientation(6.2833);
    EXPECT_EQ(a.GetInitialOrientation(), 0.0);
    a.SetOrientation(-1.0); // not brought into one turn here
    EXPECT_EQ(a.GetAngle(), -1.0);

    // Capture time: an invalid time clears a valid one.
    a.SetCaptureTime(captureTime);
    EXPECT_EQ(a.GetCaptureTime(), captureTime);
    a.SetCaptureTime(boost::posix_time::ptime(boost::posix_time::pos_infin));
    EXPECT_TRUE(a.GetCaptureTime().is_special());

    // Device models: a valid model can be replaced by an invalid one.
    a.SetDeviceModel(2, 6);
    a.SetDeviceModel(2, 11);
    EXPECT_EQ(a.GetDeviceModel(), zvkQZRDeviceModel(2, 11));
    EXPECT_FALSE(a.HasDeviceModel());
    a.SetDeviceModel(0, 0); // invalid over invalid
    EXPECT_EQ(a.GetDeviceModel(), zvkQZRDeviceModel(2, 11));
}

TEST(QZRAttributes, Settings)
{
    zvkQZRAttributes a;
    a.SetCenteringMethod(zvkQZRCenteringMethodParameters(0, 10, 119)); // same method, other point
    EXPECT_EQ(a.GetCenteringMethod(), zvkQZRCenteringMethodParameters(0, 10, 119));

    zvkQZRSectorSet sectors;
    sectors.Divide(4, 0, 2 * std::numbers::pi);
    a.SetSectorSet(sectors);
    EXPECT_EQ(a.GetSectorSet().GetCount(), 4u);

    zvkQZRAttributes::SetDefaultSettings(nullptr);
    zvkQZRAttributes::SetDefaultSettings(&a);
    EXPECT_TRUE(a.GetNoiseFilter().useRelativeNoiseLevel);
    EXPECT_EQ(a.GetNoiseFilter().relativeNoiseLevel, 100u);
    EXPECT_EQ(a.GetNoiseFilter().baseLevelType, static_cast<std::uint32_t>(zvkQZRBaseLevelThreshold));
    EXPECT_EQ(a.GetNoiseFilter().minimalFragmentArea, 30u);
    EXPECT_FALSE(a.GetNoiseFilter().makeIntensityCorrection);
    EXPECT_EQ(a.GetCenteringMethod(), zvkQZRCenteringMethodParameters(2, 159, 119));
    const zvkQZRViewSchemeParameters& scheme = a.GetViewScheme();
    EXPECT_EQ(scheme.coloringType, zvkQZRColoringTypeEnergyPalette);
    EXPECT_TRUE(scheme.showNoise && scheme.showEllipse);
    EXPECT_FALSE(scheme.showSectors || scheme.showSplineCurves || scheme.isCaptureMode || scheme.isListView);

    // Settings survive Reset and SetFrom.
    a.Reset();
    a.SetFrom(zvkQZRAttributes());
    EXPECT_EQ(a.GetCenteringMethod(), zvkQZRCenteringMethodParameters(2, 159, 119));
    EXPECT_EQ(a.GetSectorSet().GetCount(), 4u);
}

TEST(QZRAttributes, ResetLeavesANewRecordsSemiaxes)
{
    zvkQZRAttributes a;
    a.Reset();
    EXPECT_EQ(a.GetEllipseSemiaxes(), (zvkQZREllipseSemiaxes{0, 0}));
    a.SetEllipseSemiaxes(3, 4, 1);
    a.SetCentre(5, 6, 1);
    a.Reset();
    EXPECT_EQ(a.GetEllipseSemiaxes(), (zvkQZREllipseSemiaxes{-1, -1}));
    EXPECT_EQ(a.GetCentre(), zvkPoint(-1, -1));
    EXPECT_EQ(a.IsCentreByHand() + a.IsEllipseByHand(), 0);
}

TEST(QZRAttributes, SetFromTakesWhatIsPresent)
{
    zvkQZRAttributes source = withMarker();
    source.SetCaptureTime(captureTime);
    source.SetCentre(7, 8, 1);
    source.SetOrientation(2.0);
    source.SetInitialOrientation(3.0);
    source.SetEllipseSemiaxes(30, 20, 1);
    source.SetSpline(splineWithPoint());
    source.SetCalibration(validCalibration());
    source.SetSecondDeviceModel(1, 4);
    source.SetDeviceModel(9, 9); // not valid: not taken

    zvkQZRAttributes target;
    target.SetDeviceModel(2, 6);
    target.SetFrom(source);
    EXPECT_EQ(target.GetCaptureTime(), captureTime);
    EXPECT_EQ(target.GetCentre(), zvkPoint(7, 8));
    EXPECT_EQ(target.IsCentreByHand(), 1);
    EXPECT_EQ(target.GetOrientation(), 2.0);
    EXPECT_EQ(target.GetInitialOrientation(), 3.0);
    EXPECT_EQ(target.GetEllipseSemiaxes(), (zvkQZREllipseSemiaxes{30, 20}));
    EXPECT_EQ(target.GetSpline().GetCount(), 1);
    EXPECT_EQ(target.GetCalibration(), validCalibration());
    EXPECT_EQ(target.GetDeviceModel(), zvkQZRDeviceModel(0, 0)); // cleared by Reset
    EXPECT_EQ(target.GetSecondDeviceModel(), zvkQZRDeviceModel(1, 4));
    EXPECT_TRUE(target.HasPositionMarker());

    // Copies keep the marker too.
    const zvkQZRAttributes copy = target;
    EXPECT_TRUE(copy.HasPositionMarker());
    EXPECT_EQ(copy.ToString(false), target.ToString(false));
}
