/*
 * Keeps the state of a glow picture: construction, assignment, release, and the setters that feed
 * the analysis. A setter writes its value into m_attributes, limited or rounded first where
 * needed, and then stops there, runs Process, or goes through correctAndProcess, which renews the
 * brightness offset and noise level before the pass. The geometry setters that run a pass call
 * Process alone and leave those two steps out. The display settings and the spline switch live
 * outside the objects and are shared by all images.
 */
#include "imaging/qzr_image.h"

#include "foundation/date_time.h"
#include "imaging/qzr_sector.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

namespace {

zvkRegFile& displaySettings()
{
    static zvkRegFile settings;
    return settings;
}

bool splineMode = false;

constexpr const char* displaySettingNames[] = {
    "show_min_isoline",   "show_max_isoline", "show_min_rectangle", "show_inner_contour",
    "show_outer_contour", "show_area",        "show_inner_radius",
};

// Per maker, section "Common".
constexpr int makerScope = 1;

} // namespace

zvkQZRImage::zvkQZRImage()
{
    // An empty root means that nothing is loaded yet or that ResetDisplaySettings has cleared the
    // settings; otherwise the registry is not read again.
    if (displaySettings().GetRoot().empty())
        LoadDisplaySettings();
}

zvkQZRImage::zvkQZRImage(const zvkQZRImage& other) : zvkQZRImage()
{
    *this = other;
}

zvkQZRImage& zvkQZRImage::operator=(const zvkQZRImage& other)
{
    if (this != &other)
        assignFrom(other);
    return *this;
}

zvkQZRImage& zvkQZRImage::operator=(zvkQZRImage&& other)
{
    // Without this test a self-move would end by releasing the image's own glow image.
    if (this != &other)
        assignFrom(std::move(other));
    return *this;
}

// From a const lvalue, Image is deduced as a reference and the forwards copy; from an rvalue it is
// the plain class and they move. Each forward reaches one member only, so other can be forwarded
// again for the next and read in between. A new member takes part in either assignment only when
// it is added here.
template <class Image>
void zvkQZRImage::assignFrom(Image&& other)
{
    constexpr bool taken = std::is_rvalue_reference_v<Image&&>;
    m_filePath = std::forward<Image>(other).m_filePath;
    m_minRectangle = other.m_minRectangle;
    m_brightnessOffset = other.m_brightnessOffset;
    m_glowPixelCount = other.m_glowPixelCount;
    m_sourceHistogram = other.m_sourceHistogram;
    m_correctedHistogram = other.m_correctedHistogram;
    m_glowHistogram = other.m_glowHistogram;
    m_noiseHistogram = other.m_noiseHistogram;
    m_innerContour = std::forward<Image>(other).m_innerContour;
    m_outerContour = std::forward<Image>(other).m_outerContour;
    m_sectorResults = std::forward<Image>(other).m_sectorResults;
    m_resultFrame = other.m_resultFrame;
    m_attributes = other.m_attributes;
    // The pixels of an image are shared; its glow image is its own.
    m_glowImage = other.m_glowImage;
    // The source of a move gives up its hold on the glow pixels, which saves a copy; the source of
    // a copy keeps them, so this image has to detach.
    if constexpr (taken)
        other.m_glowImage.Release();
    else
        m_glowImage.MakeUnique();
    m_keptFragments = std::forward<Image>(other).m_keptFragments;
    m_labelImage = std::forward<Image>(other).m_labelImage;
    m_showSectorNumbers = other.m_showSectorNumbers;
    m_highlightedSectors = std::forward<Image>(other).m_highlightedSectors;
    m_meanIsoline = other.m_meanIsoline;
    m_noiseIsoline = other.m_noiseIsoline;
    m_raysWalkedFrom = other.m_raysWalkedFrom;
    Assign(other);
}

zvkQZRImage::~zvkQZRImage() = default;

void zvkQZRImage::Release()
{
    zvkImage::Release();
    m_attributes.SetCentre(-1, -1, 0);
    m_attributes.ClearCaptureTime();
    m_glowImage.Release();
    m_raysWalkedFrom.reset();
    m_keptFragments.clear();
    m_labelImage.clear();
    m_brightnessOffset = 0;
}

void zvkQZRImage::Fill(std::uint8_t /*value*/)
{
}

void zvkQZRImage::ZeroPixels()
{
}

void zvkQZRImage::FromWxImage(const wxImage& /*image*/)
{
}

void zvkQZRImage::FromWxBitmap(const wxBitmap& /*bitmap*/)
{
}

void zvkQZRImage::FromImage(const zvkImage& image, bool rotate)
{
    if (image.IsEmpty()) {
        Release();
        return;
    }
    FromPackedDIB(image.GetDIB(), image.GetDIBSize(), rotate);
}

std::string zvkQZRImage::GetAttributesText() const
{
    return m_attributes.IsEmpty() ? std::string() : m_attributes.ToString(false);
}

int zvkQZRImage::GetCenteringMethodsCount()
{
    return zvkQZRCenteringMethodCount;
}

int zvkQZRImage::GetColoringTypesCount()
{
    return zvkQZRColoringTypeCount;
}

void zvkQZRImage::LoadDisplaySettings()
{
    zvkRegFile& settings = displaySettings();
    settings.Open("HKEY_CURRENT_USER", "qzr_image", makerScope, "Common");
    // Each switch is added as false before the load, so one that the registry lacks is saved back
    // as off.
    for (const char* name : displaySettingNames)
        settings.AddBool(name, false);
    settings.Load();
    settings.Save();
}

void zvkQZRImage::ResetDisplaySettings()
{
    displaySettings().Clear();
}

const zvkRegFile& zvkQZRImage::GetDisplaySettings()
{
    return displaySettings();
}

bool zvkQZRImage::IsSplineMode()
{
    return splineMode;
}

void zvkQZRImage::SetSplineMode(bool on)
{
    splineMode = on;
}

void zvkQZRImage::SetSectorSet(const zvkQZRSectorSet& sectorSet)
{
    m_attributes.SetSectorSet(sectorSet);
}

void zvkQZRImage::SetCenteringMethod(const zvkQZRCenteringMethodParameters& centeringMethod)
{
    m_attributes.SetCenteringMethod(centeringMethod);
}

void zvkQZRImage::SetEllipseSemiaxes(int a, int b, std::int32_t byHand)
{
    // Without pixels there is no size to limit by. A 640 by 480 picture turns (400, 300) into
    // (320, 240); only the upper end is limited, so -1 passes through.
    if (!IsEmpty()) {
        a = std::min(a, GetWidth() / 2);
        b = std::min(b, GetHeight() / 2);
    }
    m_attributes.SetEllipseSemiaxes(a, b, byHand);
}

void zvkQZRImage::SetOrientation(double angle)
{
    m_attributes.SetOrientation(zvkNormalizeAngle(angle));
    Process(false);
}

bool zvkQZRImage::isOnSpline(int x, int y) const
{
    const SPLINE_DATA& spline = m_attributes.GetSpline();
    for (std::int32_t i = 0; i < spline.GetCount(); ++i) {
        const SPLINE_POINT* point = spline.GetPoint(i);
        const double dx = point->x - x;
        const double dy = point->y - y;
        // The squared distance is cut to a whole number, so anything below 2 counts as on the
        // spline: an offset of (1, 0) gives 1 and matches, (1, 1) gives 2 and does not.
        if (static_cast<std::int64_t>(dx * dx + dy * dy) <= 1)
            return true;
    }
    return false;
}

bool zvkQZRImage::SetCenter(int x, int y, std::int32_t byHand)
{
    // Tested before anything is stored, so a refused point leaves the centre and the analysis as
    // they were.
    if (splineMode && isOnSpline(x, y))
        return false;
    m_attributes.SetCentre(x, y, byHand);
    Process(x == -1 && y == -1);
    return true;
}

void zvkQZRImage::ResetGeometry()
{
    m_attributes.SetOrientation(m_attributes.HasInitialOrientation() ? m_attributes.GetInitialOrientation() : 0.0);
    m_attributes.SetCentre(-1, -1, 0);
    m_attributes.SetEllipseSemiaxes(-1, -1, 0);
    Process(true);
}

void zvkQZRImage::correctAndProcess()
{
    // The order matters: the first step gives the corrected histogram, the noise level is computed
    // from it, and the pass tells glow from noise by that level.
    ApplyBrightnessCorrection();
    m_attributes.GetNoiseFilter().ComputeNoiseLevel(m_correctedHistogram);
    Process(true);
}

void zvkQZRImage::SetNoiseFilter(const zvkQZRNoiseFilterParameters& noiseFilter)
{
    m_attributes.SetNoiseFilter(noiseFilter);
    if (!m_attributes.IsCentreByHand())
        m_attributes.SetCentre(-1, -1, 0);
    correctAndProcess();
}

void zvkQZRImage::SetCalibration(const zvkQZRCalibration& calibration)
{
    m_attributes.SetCalibration(calibration);
    correctAndProcess();
}

void zvkQZRImage::SetAttributes(const zvkQZRAttributes& attributes)
{
    m_attributes = attributes;
    correctAndProcess();
}

void zvkQZRImage::SetCaptureTime(const boost::posix_time::ptime& captureTime)
{
    if (!zvkIsValidDateTime(captureTime))
        return;
    const boost::posix_time::time_duration timeOfDay = captureTime.time_of_day();
    // The part below a whole second: 12:00:00.5 leaves 500000 microseconds, is cut to 12:00:00 and
    // then raised to 12:00:01. The second is added to the full date and time, so 23:59:59.7
    // becomes midnight of the next day.
    const boost::posix_time::time_duration fraction = boost::posix_time::microseconds(timeOfDay.total_microseconds() %
                                                                                      1000000);
    boost::posix_time::ptime whole = captureTime - fraction;
    if (fraction >= boost::posix_time::microseconds(500000))
        whole += boost::posix_time::seconds(1);
    m_attributes.SetCaptureTime(whole);
}

boost::posix_time::ptime zvkQZRImage::GetCaptureTime() const
{
    return IsEmpty() ? boost::posix_time::ptime(boost::posix_time::not_a_date_time) : m_attributes.GetCaptureTime();
}

std::uint8_t zvkQZRImage::GetIntensity(int x, int y, bool hideNoise) const
{
    const auto value = static_cast<std::uint8_t>(m_glowImage.GetGreyValue(x, y));
    // The level itself still counts as noise: at level 40, a value of 40 gives 0 and 41 stays 41.
    if (hideNoise && value <= GetNoiseLevel())
        return 0;
    return value;
}
