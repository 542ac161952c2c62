/*
 * Keeps a set of optional properties, such as capture time, centre, orientation and ellipse,
 * beside processing and display settings. Some properties have a presence flag; others are absent
 * when their value is out of range, such as a negative kept value. Several setters therefore skip
 * a change from one absent value to another, and Reset clears through them by passing absent
 * values. SetFrom resets and then copies what the other object has. The settings take no part in
 * Reset, SetFrom or IsEmpty.
 */
#include "imaging/qzr_attributes.h"

#include "foundation/date_time.h"

#include <cmath>
#include <numbers>

namespace {

// Orientations this close to a full turn are no turn at all.
double withoutFullTurn(double angle)
{
    constexpr double pi = std::numbers::pi;
    // The margin is 0.1 degree on either side of 2π: 359.95 degrees becomes 0, while 0.05 degrees
    // and two full turns stay as they are.
    return std::fabs(angle - 2 * pi) < pi * 0.1 / 180 ? 0.0 : angle;
}

void setOrientation(bool& present, double& stored, double angle)
{
    // Folded before the comparison, so a full turn set over a stored 0 counts as no change.
    angle = withoutFullTurn(angle);
    // The flag is tested too, because a first orientation of 0 equals the initial value but must
    // still be marked present.
    if (present && stored == angle)
        return;
    stored = angle;
    present = true;
}

// A valid model can be replaced by an invalid one: that is how Reset clears it.
void setDeviceModel(zvkQZRDeviceModel& stored, std::uint16_t type, std::uint16_t subtype)
{
    const zvkQZRDeviceModel model(type, subtype);
    // Two invalid models count as the same absence, so one does not replace the other.
    if (model == stored ||
        (!zvkQZRAttributes::IsValidDeviceModel(model) && !zvkQZRAttributes::IsValidDeviceModel(stored)))
        return;
    stored = model;
}

} // namespace

zvkQZRAttributes::zvkQZRAttributes() = default;

void zvkQZRAttributes::SetNoiseFilter(const zvkQZRNoiseFilterParameters& noiseFilter)
{
    if (noiseFilter.Differs(m_noiseFilter))
        m_noiseFilter = noiseFilter;
}

void zvkQZRAttributes::SetViewScheme(const zvkQZRViewSchemeParameters& viewScheme)
{
    if (!(viewScheme == m_viewScheme))
        m_viewScheme = viewScheme;
}

void zvkQZRAttributes::SetCenteringMethod(const zvkQZRCenteringMethodParameters& centeringMethod)
{
    if (!(centeringMethod == m_centeringMethod))
        m_centeringMethod = centeringMethod;
}

void zvkQZRAttributes::SetSectorSet(const zvkQZRSectorSet& sectorSet)
{
    m_sectorSet = sectorSet;
}

// Goes through the public setters and leaves the sector set and the optional properties as they
// are. Null is ignored.
void zvkQZRAttributes::SetDefaultSettings(zvkQZRAttributes* attributes)
{
    if (!attributes)
        return;
    // Fields not assigned below keep the values the structure is constructed with.
    zvkQZRNoiseFilterParameters noiseFilter;
    noiseFilter.useRelativeNoiseLevel = true;
    noiseFilter.relativeNoiseLevel = 100;
    noiseFilter.baseLevelType = zvkQZRBaseLevelThreshold;
    noiseFilter.minimalFragmentArea = 30;
    noiseFilter.makeIntensityCorrection = false;
    attributes->SetNoiseFilter(noiseFilter);
    attributes->SetCenteringMethod(zvkQZRCenteringMethodParameters(zvkQZRCenteringMethodByInnerContour, 159, 119));
    zvkQZRViewSchemeParameters viewScheme;
    viewScheme.coloringType = zvkQZRColoringTypeEnergyPalette;
    viewScheme.showNoise = true;
    viewScheme.showEllipse = true;
    viewScheme.showSectors = false;
    viewScheme.showSplineCurves = false;
    viewScheme.isCaptureMode = false;
    viewScheme.isListView = false;
    attributes->SetViewScheme(viewScheme);
}

void zvkQZRAttributes::SetCaptureTime(const boost::posix_time::ptime& captureTime)
{
    if (captureTime == m_captureTime)
        return;
    // An invalid time may replace a valid one, which is how the time gets cleared, but not another
    // invalid one.
    if (!zvkIsValidDateTime(captureTime) && !zvkIsValidDateTime(m_captureTime))
        return;
    m_captureTime = captureTime;
}

void zvkQZRAttributes::ClearCaptureTime()
{
    SetCaptureTime(boost::posix_time::not_a_date_time);
}

void zvkQZRAttributes::SetCentre(const zvkPoint& centre, std::int32_t byHand)
{
    // With no centre stored, a point is dropped when both coordinates are negative; one negative
    // coordinate is not enough. With a centre stored, (-1, -1) passes, and Reset relies on that.
    // Repeating the stored centre returns early and keeps its by-hand mark.
    if (centre == m_centre || (!HasCentre() && centre.x < 0 && centre.y < 0))
        return;
    m_centre = centre;
    // HasCentre must be asked after the assignment, so that it judges the new centre. A byHand
    // other than exactly 1 is stored as 0.
    m_centreByHand = byHand == 1 && HasCentre() ? 1 : 0;
}

void zvkQZRAttributes::SetCentre(int x, int y, std::int32_t byHand)
{
    SetCentre(zvkPoint(x, y), byHand);
}

void zvkQZRAttributes::SetOrientation(double orientation)
{
    setOrientation(m_hasOrientation, m_orientation, orientation);
}

void zvkQZRAttributes::SetInitialOrientation(double orientation)
{
    setOrientation(m_hasInitialOrientation, m_initialOrientation, orientation);
}

// The orientation wins over the initial one, and 0 stands for neither. A result of 0 therefore
// does not tell whether an orientation is set.
double zvkQZRAttributes::GetAngle() const
{
    if (m_hasOrientation)
        return m_orientation;
    if (m_hasInitialOrientation)
        return m_initialOrientation;
    return 0.0;
}

void zvkQZRAttributes::SetEllipseSemiaxes(const zvkQZREllipseSemiaxes& semiaxes, std::int32_t byHand)
{
    // Both semiaxes must be positive: (40, 0) is no ellipse. Such a pair can still replace a
    // stored ellipse, which is how Reset removes it, and the by-hand mark then becomes 0.
    const bool present = semiaxes.a > 0 && semiaxes.b > 0;
    if (semiaxes == m_semiaxes || (!present && !HasEllipse()))
        return;
    m_semiaxes = semiaxes;
    m_ellipseByHand = byHand == 1 && present ? 1 : 0;
}

void zvkQZRAttributes::SetEllipseSemiaxes(int a, int b, std::int32_t byHand)
{
    SetEllipseSemiaxes(zvkQZREllipseSemiaxes{a, b}, byHand);
}

void zvkQZRAttributes::SetSpline(const SPLINE_DATA& spline)
{
    m_spline = spline;
}

void zvkQZRAttributes::ClearSpline()
{
    m_spline.Reset();
}

void zvkQZRAttributes::SetCalibration(const zvkQZRCalibration& calibration)
{
    m_calibration = calibration;
}

void zvkQZRAttributes::ClearCalibration()
{
    m_calibration.Reset();
}

bool zvkQZRAttributes::IsValidDeviceModel(const zvkQZRDeviceModel& model)
{
    // The pair (0, 0) fails this test, so Reset can use it to clear both models.
    return (model.deviceType == 1 || model.deviceType == 2) && model.deviceSubtype >= 1 && model.deviceSubtype <= 10;
}

void zvkQZRAttributes::SetDeviceModel(std::uint16_t type, std::uint16_t subtype)
{
    setDeviceModel(m_deviceModel, type, subtype);
}

void zvkQZRAttributes::SetSecondDeviceModel(std::uint16_t type, std::uint16_t subtype)
{
    setDeviceModel(m_secondDeviceModel, type, subtype);
}

// A kept value of 0 counts as content, as does an orientation of 0, since presence and not the
// angle is tested.
bool zvkQZRAttributes::IsEmpty() const
{
    return !zvkIsValidDateTime(m_captureTime) && !HasCentre() && !m_hasOrientation && !HasEllipse() &&
        !m_spline.ContainsPoints() && !HasCalibration() && !HasDeviceModel() && !HasSecondDeviceModel() &&
        m_keptValue < 0 && !m_hasInitialOrientation && !m_hasPositionMarker;
}

void zvkQZRAttributes::Reset()
{
    ClearCaptureTime();
    SetCentre(-1, -1, 0);
    // The orientations are cleared directly because their setters mark the value as present,
    // whatever the angle.
    m_hasOrientation = false;
    m_orientation = 0.0;
    m_hasInitialOrientation = false;
    m_initialOrientation = 0.0;
    SetEllipseSemiaxes(-1, -1, 0);
    ClearSpline();
    ClearCalibration();
    SetDeviceModel(0, 0);
    SetSecondDeviceModel(0, 0);
    m_keptValue = -1;
    m_hasPositionMarker = false;
}

void zvkQZRAttributes::SetFrom(const zvkQZRAttributes& other)
{
    // Clearing first means that what the other object lacks is absent here too. The other object
    // must not be this one, as its properties would be gone before they are read.
    Reset();
    if (zvkIsValidDateTime(other.m_captureTime))
        SetCaptureTime(other.m_captureTime);
    // The by-hand mark travels with the centre, and below with the ellipse, because the setters
    // would otherwise have to be given one.
    if (other.HasCentre())
        SetCentre(other.m_centre, other.m_centreByHand);
    // With the flag set, GetAngle returns the orientation itself and not the initial one.
    if (other.m_hasOrientation)
        SetOrientation(other.GetAngle());
    if (other.m_hasInitialOrientation)
        SetInitialOrientation(other.m_initialOrientation);
    if (other.HasEllipse())
        SetEllipseSemiaxes(other.m_semiaxes, other.m_ellipseByHand);
    if (other.m_spline.ContainsPoints())
        SetSpline(other.m_spline);
    if (other.HasCalibration())
        SetCalibration(other.m_calibration);
    if (other.HasDeviceModel())
        SetDeviceModel(other.m_deviceModel.deviceType, other.m_deviceModel.deviceSubtype);
    if (other.HasSecondDeviceModel())
        SetSecondDeviceModel(other.m_secondDeviceModel.deviceType, other.m_secondDeviceModel.deviceSubtype);
    if (other.m_keptValue >= 0)
        m_keptValue = other.m_keptValue;
    // Copying true is enough, since Reset has already set the flag to false.
    if (other.m_hasPositionMarker)
        m_hasPositionMarker = true;
}
