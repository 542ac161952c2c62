// The brightness correction and the processing pass.
#include "imaging/qzr_image.h"

#include "foundation/date_time.h"
#include "imaging/qzr_parameter_options.h"

void zvkQZRImage::ApplyBrightnessCorrection()
{
    m_brightnessOffset = 0;
    m_correctedHistogram = m_sourceHistogram;
    if (!m_attributes.GetNoiseFilter().makeIntensityCorrection || !m_attributes.HasCalibration())
        return;
    // A picture darker than the calibration's reference is brightened by the
    // difference of the two noise levels, a brighter one darkened.
    m_brightnessOffset = static_cast<std::int32_t>(m_attributes.GetCalibration().GetNoiseLevel()) -
        static_cast<std::int32_t>(m_correctedHistogram.GetNoiseLevel());
    m_correctedHistogram.Shift(m_brightnessOffset);
    m_correctedHistogram.ComputeStatistics();
}

namespace {

// The pass computes no optional shape value, so it never reads them: one
// set of default options serves every pass.
const zvkQZRParameterOptions& defaultOptions()
{
    static const zvkQZRParameterOptions options;
    return options;
}

} // namespace

void zvkQZRImage::Process(bool clearSpline)
{
    if (IsEmpty())
        return;
    if (!zvkIsValidDateTime(m_attributes.GetCaptureTime()))
        SetCaptureTime(zvkNow());

    // A centre unset needs a centre cycle first; the contour methods then
    // need a full cycle for the contour and one about its centre.
    const auto unset = [this] { return m_attributes.GetCentre() == zvkPoint(-1, -1); };
    zvkQZRNoiseFilterParameters& noiseFilter = m_attributes.GetNoiseFilter();
    bool redo = false;
    // A contour's centre may itself be the unset point; the centre cycle
    // that follows then asks for no second contour centre, so the pass ends.
    bool contourCentreTaken = false;
    for (;;) {
        m_glowHistogram.Clear();
        m_noiseHistogram.Clear();
        m_noiseIsoline.Clear();
        m_meanIsoline.Clear();
        if (clearSpline)
            m_attributes.ClearSpline();

        if (unset())
            SetInitialCenter();
        if (unset()) {
            m_innerContour.clear();
            noiseFilter.BuildFullRowSpans(GetWidth(), GetHeight());
        } else {
            const zvkPoint& centre = m_attributes.GetCentre();
            noiseFilter.BuildRowSpans(GetWidth(), GetHeight(), centre.x, centre.y);
        }
        const zvkQZRCoordinateSums sums = FindFragments();

        if (unset()) {
            const int method = m_attributes.GetCenteringMethod().method;
            redo = !contourCentreTaken &&
                (method == zvkQZRCenteringMethodByInnerContour || method == zvkQZRCenteringMethodByOuterContour);
            setProvisionalCenter(sums);
            // The middle of a one-pixel picture is the unset centre: no
            // further cycle could find another.
            if (unset())
                break;
            continue;
        }

        m_glowHistogram.ComputeStatistics();
        m_noiseHistogram = m_correctedHistogram;
        m_noiseHistogram.AbsoluteDifference(m_glowHistogram);
        m_noiseHistogram.ComputeStatistics();
        ComputeIsolines(nullptr, defaultOptions(), zvkQZRSectorSet());
        if (IsSplineMode())
            BuildSplineFromContour();
        BuildContour(m_innerContour, m_meanIsoline, &zvkQZRIsoline::GetInnerPoint);
        BuildContour(m_outerContour, m_meanIsoline, &zvkQZRIsoline::GetOuterPoint);
        recolour();
        if (!redo)
            break;
        redo = false;
        contourCentreTaken = true;
        SetCenterFromContour(m_attributes.GetCenteringMethod().method == zvkQZRCenteringMethodByInnerContour
                                 ? m_innerContour
                                 : m_outerContour);
    }
    FitEllipse();
}
