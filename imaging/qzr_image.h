#pragma once
// The analysed finger glow image: an 8-bit grey picture with its attributes
// and everything the analysis finds in it (glow image, fragments and their
// labels, histograms, contours). Whenever its pixels or the settings that the
// analysis depends on change, it runs its processing pass again, so the
// analysis always belongs to the current pixels and settings. GUI thread only.
#include "foundation/frame.h"
#include "foundation/geometry.h"
#include "foundation/reg_file.h"
#include "imaging/image.h"
#include "imaging/qzr_attributes.h"
#include "imaging/qzr_fragment.h"
#include "imaging/qzr_image_histogram.h"
#include "imaging/qzr_isoline.h"
#include "imaging/qzr_sector_result.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Sums of the x and of the y coordinates of a set of pixels.
struct zvkQZRCoordinateSums {
    std::int64_t x = 0;
    std::int64_t y = 0;

    bool operator==(const zvkQZRCoordinateSums&) const = default;
};

class zvkQZRParameterOptions;
class zvkQZRSectorMap;

// The Euclidean distance between two points.
inline double zvkDistance(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

class zvkQZRImage : public zvkImage {
public:
    // Labels run 0..254; this byte marks a pixel of no kept fragment.
    static constexpr std::uint8_t NoLabel = 255;
    // The most fragments an image keeps.
    static constexpr std::size_t MostFragments = 255;
    // Pictures are at most this wide: the rays of the analysis are 16-bit.
    static constexpr int MaximumWidth = 16383;

    // An empty image. The first one loads the class-wide display settings.
    zvkQZRImage();
    zvkQZRImage(const zvkQZRImage& other);
    // Shares the pixels and the fragment records; the glow image becomes a
    // copy of this image's own.
    zvkQZRImage& operator=(const zvkQZRImage& other);
    // As the copy, but the glow image, fragments, labels and contours are
    // taken over rather than copied; other is left without a glow image.
    zvkQZRImage& operator=(zvkQZRImage&& other);
    ~zvkQZRImage() override;

    // The pixels, glow image, fragments and labels go; the centre and the
    // capture time are cleared. Settings, other file attributes and the last
    // histograms stay.
    void Release() override;
    // The pixels change only by a conversion: these do nothing.
    void Fill(std::uint8_t value) override;
    void ZeroPixels() override;
    void FromWxImage(const wxImage& image) override;
    void FromWxBitmap(const wxBitmap& bitmap) override;

    // Converts a packed DIB of length bytes to grey pixels (turned by 180
    // degrees with rotate), then corrects the brightness, finds the noise
    // level and processes. A DIB that the DIB image refuses, or one wider
    // than MaximumWidth, releases the image; a bit count without a grey form
    // leaves a black picture that is not processed.
    void FromPackedDIB(const void* dib, std::size_t length, bool rotate) override;
    // The same with another image's DIB; an empty image releases this one.
    virtual void FromImage(const zvkImage& image, bool rotate);
    // Loads an image file: a BMP file whose trailer holds the position
    // marker. Anything else gives false and an empty image.
    bool LoadFromFile(const std::string& path) override;
    // The complete trailer, or nothing when no file attribute is present.
    std::string GetAttributesText() const override;
    // Takes the file attributes of the open file's trailer (the settings
    // stay); a missing capture time comes from the file's times.
    void ReadAttributes(zvkFile& file) override;
    // The BMP file of the grey pixels with the trailer behind them, written
    // so that a failure leaves any file at path as it was.
    bool zvkSaveImageFile(const std::string& path, std::uint64_t* size = nullptr) const;
    // Turns the picture by 180 degrees and processes it around the centre it
    // had; the centre and the spline are then turned with it.
    void Rotate180();

    static int GetCenteringMethodsCount();
    static int GetColoringTypesCount();
    // Display names of the settings' values; empty for a value out of range.
    static std::string GetCenteringMethodName(int method);
    static std::string GetBaseLevelMethodName(int method);
    static std::string GetColoringTypeName(int type);

    // The seven overlay switches of the current user ("show_min_isoline" and
    // the others), loaded and written back at once so missing ones appear.
    static void LoadDisplaySettings();
    // Forgets them: the next image made loads them again.
    static void ResetDisplaySettings();
    static const zvkRegFile& GetDisplaySettings();
    // Off in this program; when on, SetCenter refuses points on the spline.
    static bool IsSplineMode();
    static void SetSplineMode(bool on);

    // Setters. The sector set, centering method, semi-axes and capture time
    // are only stored; the others end with the processing pass.
    void SetSectorSet(const zvkQZRSectorSet& sectorSet);
    void SetCenteringMethod(const zvkQZRCenteringMethodParameters& centeringMethod);
    // Limited to half the picture's width and height when it has pixels.
    void SetEllipseSemiaxes(int a, int b, std::int32_t byHand);
    // Brought into [0, 2π] first.
    void SetOrientation(double angle);
    // (-1, -1) lets the centering method choose the centre again.
    bool SetCenter(int x, int y, std::int32_t byHand);
    // Orientation back to the initial one, centre and ellipse cleared.
    void ResetGeometry();
    // A centre not placed by hand is found anew.
    void SetNoiseFilter(const zvkQZRNoiseFilterParameters& noiseFilter);
    void SetCalibration(const zvkQZRCalibration& calibration);
    // The whole record, settings included; its spline does not survive.
    void SetAttributes(const zvkQZRAttributes& attributes);
    // Rounded to the whole second; an invalid time changes nothing.
    void SetCaptureTime(const boost::posix_time::ptime& captureTime);
    // Stored, and the glow image recoloured: no processing pass.
    void SetViewScheme(const zvkQZRViewSchemeParameters& viewScheme);

    // Getters.
    const std::string& GetFilePath() const { return m_filePath; }
    const zvkQZRAttributes& GetAttributes() const { return m_attributes; }
    // Changes made here run no processing pass.
    zvkQZRAttributes& GetAttributes() { return m_attributes; }
    int GetCenterX() const { return m_attributes.GetCentre().x; }
    int GetCenterY() const { return m_attributes.GetCentre().y; }
    // Not-a-date-time for an empty image.
    boost::posix_time::ptime GetCaptureTime() const;
    // The glow threshold: values above it are glow.
    std::uint32_t GetNoiseLevel() const { return m_attributes.GetNoiseFilter().noiseLevel; }
    // The glow image's value; 0 outside the picture, and with hideNoise for
    // a value not above the noise level.
    std::uint8_t GetIntensity(int x, int y, bool hideNoise) const;
    const zvkImage& GetGlowImage() const { return m_glowImage; }
    bool GetShowControlPoints() const { return m_showControlPoints; }
    bool GetShowSectorNumbers() const { return m_showSectorNumbers; }
    const zvkQZRBox& GetMinRectangle() const { return m_minRectangle; }
    // Index = label.
    const std::vector<std::shared_ptr<zvkQZRFragment>>& GetKeptFragments() const { return m_keptFragments; }
    // Width × height labels, rows from the top row.
    const std::vector<std::uint8_t>& GetLabelImage() const { return m_labelImage; }
    std::int32_t GetBrightnessOffset() const { return m_brightnessOffset; }
    const zvkFrame& GetResultFrame() const { return m_resultFrame; }
    std::uint32_t GetGlowPixelCount() const { return m_glowPixelCount; }
    const std::vector<zvkPoint>& GetInnerContour() const { return m_innerContour; }
    const std::vector<zvkPoint>& GetOuterContour() const { return m_outerContour; }
    const zvkQZRImageHistogram& GetSourceHistogram() const { return m_sourceHistogram; }
    const zvkQZRImageHistogram& GetCorrectedHistogram() const { return m_correctedHistogram; }
    const zvkQZRImageHistogram& GetGlowHistogram() const { return m_glowHistogram; }
    const zvkQZRImageHistogram& GetNoiseHistogram() const { return m_noiseHistogram; }
    const zvkQZRIsoline& GetNoiseIsoline() const { return m_noiseIsoline; }
    const zvkQZRIsoline& GetMeanIsoline() const { return m_meanIsoline; }
    const std::vector<zvkQZRSectorResult>& GetSectorResults() const { return m_sectorResults; }
    // One per sector of the scheme that ComputeIsolines is given.
    std::vector<zvkQZRSectorResult>& GetSectorResults() { return m_sectorResults; }
    const std::vector<std::int32_t>& GetHighlightedSectors() const { return m_highlightedSectors; }
    std::int32_t GetHighlightedSplinePoint() const { return m_highlightedSplinePoint; }

    // The analysis.

    // The brightness offset that brings the picture's noise level to the
    // calibration's, and the corrected histogram it gives.
    void ApplyBrightnessCorrection();
    // The processing pass; clearSpline empties the attributes' spline.
    void Process(bool clearSpline);
    // Finds, keeps and labels the glow fragments in the noise filter's row
    // spans; returns the coordinate sums of the kept fragments' pixels.
    zvkQZRCoordinateSums FindFragments();

    // The noise and mean isolines over the whole fan, and the isoline of
    // each sector result for the scheme's sectors (turned by the
    // orientation). The optional shape values only with optionalValues, a
    // pointer only tested for presence.
    void ComputeIsolines(const void* optionalValues, const zvkQZRParameterOptions& options,
                         const zvkQZRSectorSet& sectorScheme);

    // The parameters that the options use, for the whole image into its
    // result frame and for each sector of the map's scheme, turned by the
    // orientation, into sector results that replace the earlier ones. The
    // image must be processed and the map built for it. Pixels not 8 bits
    // deep are made grey first. False, nothing computed, for an empty image
    // or without a map.
    bool ComputeSectorParameters(const zvkQZRSectorMap* sectorMap, const zvkQZRParameterOptions& options);

    // Which of an isoline's points a contour follows.
    using IsolinePointReader = void (zvkQZRIsoline::*)(int, int*, int*) const;
    // 360 points round the centre following the isoline's inner points
    // (GetInnerPoint) or outer points (GetOuterPoint), smoothed; empty when
    // the isoline counted nothing. Any other reader does nothing.
    void BuildContour(std::vector<zvkPoint>& contour, const zvkQZRIsoline& isoline, IsolinePointReader reader);

    // The centre of the methods that need no analysis (image middle,
    // specified point); nothing for the others.
    void SetInitialCenter();
    // The centre from a contour's points; false, nothing changed, for an
    // empty contour.
    bool SetCenterFromContour(const std::vector<zvkPoint>& contour);
    // Half-axes of the inner contour seen from (x, y): along the orientation
    // and across it, and how unevenly the contour lies about the point.
    // Nothing is written when the ellipse is placed by hand or the inner
    // contour is empty; each out may be null.
    void MeasureContourAxes(int x, int y, int* across, int* along, double* asymmetry) const;
    // The ellipse from the inner contour's axes about the centre, unless it
    // is placed by hand.
    void FitEllipse();
    // The attributes' spline from the mean isoline's inner points.
    void BuildSplineFromContour();

    // Rewrites the 256 entries of a colour table for the colouring type.
    void ApplyColoring(std::uint8_t* colorTable, int coloringType) const;

    // Drawing.

    // The glow image in its colouring. With highlighted sectors of the
    // image's own set and the sectors shown, the part of the rectangle
    // outside them is filled and the noise isoline drawn across it.
    void Draw(wxDC& dc, int x, int y, int width, int height, bool useDrawDib, bool halftone) const override;
    // The glow image with every overlay that the view scheme and the display
    // settings switch on, clipped to the view: the picture's own proportions
    // centred in rect with fit, else rect. The sector set is in image
    // coordinates at orientation 0; a selected index outside it selects
    // nothing. Built in the imaging GUI library, which has the toolkit.
    void DrawOverlays(wxDC& dc, const zvkRect& rect, const zvkQZRSectorSet& sectors, int selected, bool fit,
                      bool useDrawDib) const;
    // Each point mapped into the view is drawn and joined to the one before;
    // the chain stays open.
    void DrawPointChain(const std::vector<zvkPoint>& points, wxDC& dc, const zvkRect& view) const;

    // Overlays that nothing in the program switches on.
    void SetShowControlPoints(bool show) { m_showControlPoints = show; }
    void SetShowSectorNumbers(bool show) { m_showSectorNumbers = show; }
    void SetHighlightedSectors(const std::vector<std::int32_t>& sectors) { m_highlightedSectors = sectors; }
    void SetHighlightedSplinePoint(std::int32_t point) { m_highlightedSplinePoint = point; }

private:
    class FragmentSearch;

    // The assignments' one list of what an image takes from another: copied
    // from an image that stays, taken over from one that is going.
    template <class Image>
    void assignFrom(Image&& other);

    // Walks the fan's rays over the glow for the noise and mean isolines;
    // false when no ray can reach the glow, leaving their rays empty.
    bool walkIsolineRays();
    // A sector's isoline has the mean isoline's level: each ray of the mean
    // isoline goes to the sector it lies in.
    void spreadRaysToSectors(const zvkQZRSectorSet& sectorScheme, std::size_t sectorCount);
    // Glow pixels, their stored values and fragment labels, per sector.
    void countSectorGlow(const zvkQZRSectorMap& sectorMap);
    // The centre from the fragments of a cycle that had none.
    void setProvisionalCenter(const zvkQZRCoordinateSums& sums);
    void recolour();

    void correctAndProcess();
    bool isOnSpline(int x, int y) const;

    std::string m_filePath;
    zvkQZRAttributes m_attributes;
    zvkImage m_glowImage;
    bool m_showControlPoints = false;
    bool m_showSectorNumbers = true;
    zvkQZRBox m_minRectangle;
    std::vector<std::shared_ptr<zvkQZRFragment>> m_keptFragments;
    std::vector<std::uint8_t> m_labelImage;
    std::int32_t m_brightnessOffset = 0;
    zvkFrame m_resultFrame{"Frame"};
    std::uint32_t m_glowPixelCount = 0;
    std::vector<zvkPoint> m_innerContour;
    std::vector<zvkPoint> m_outerContour;
    zvkQZRImageHistogram m_sourceHistogram;
    zvkQZRImageHistogram m_correctedHistogram;
    zvkQZRImageHistogram m_glowHistogram;
    zvkQZRImageHistogram m_noiseHistogram;
    zvkQZRIsoline m_meanIsoline;
    zvkQZRIsoline m_noiseIsoline;
    // The centre the two isolines' rays were walked from, as long as the
    // glow they were walked over stands.
    std::optional<zvkPoint> m_raysWalkedFrom;
    std::vector<zvkQZRSectorResult> m_sectorResults;
    std::vector<std::int32_t> m_highlightedSectors;
    std::int32_t m_highlightedSplinePoint = -1;
    // Set by ReadAttributes when the trailer it read holds the position
    // marker, so that a load checks this file's marker and no earlier one.
    bool m_positionMarkerRead = false;
};
