// The brightness correction and the processing pass.
#include "imaging/qzr_image.h"

#include "foundation/date_time.h"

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

void zvkQZRImage::Process(bool clearSpline)
{
    if (IsEmpty())
        return;
    if (!zvkIsValidDateTime(m_attributes.GetCaptureTime()))
        SetCaptureTime(zvkNow());

    m_glowHistogram.Clear();
    m_noiseHistogram.Clear();
    if (clearSpline)
        m_attributes.ClearSpline();

    zvkQZRNoiseFilterParameters& noiseFilter = m_attributes.GetNoiseFilter();
    const zvkPoint& centre = m_attributes.GetCentre();
    if (centre == zvkPoint(-1, -1)) {
        m_innerContour.clear();
        noiseFilter.BuildFullRowSpans(GetWidth(), GetHeight());
    } else {
        noiseFilter.BuildRowSpans(GetWidth(), GetHeight(), centre.x, centre.y);
    }
    FindFragments();

    m_glowHistogram.ComputeStatistics();
    m_noiseHistogram = m_correctedHistogram;
    m_noiseHistogram.AbsoluteDifference(m_glowHistogram);
    m_noiseHistogram.ComputeStatistics();
}
