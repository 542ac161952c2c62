#pragma once
// Everything that belongs to one finger image besides its pixels and its
// analysis: the settings it is processed and shown with (they stay in the
// program), and the file attributes that travel in the image file as a
// trailer behind its data (capture time, centre, orientation, ellipse,
// spline, calibration, device models and what the capture program passes on).
//
// The trailer is the last bytes of the file: a blob of tagged sections
// ending in the byte 0xFF, the blob's u32 length and the 13 bytes
// "QZRATTRIBUTES". Files of the capture program carry the same trailer, so
// its layout is fixed to the byte.
#include "foundation/geometry.h"
#include "imaging/contour_spline.h"
#include "imaging/qzr_calibration.h"
#include "imaging/qzr_centering_method_parameters.h"
#include "imaging/qzr_device_model.h"
#include "imaging/qzr_noise_filter_parameters.h"
#include "imaging/qzr_sector_set.h"
#include "imaging/qzr_view_scheme_parameters.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class zvkBinaryReader;
class zvkFile;

struct zvkQZREllipseSemiaxes {
    std::int32_t a = 0; // pixels
    std::int32_t b = 0;

    bool operator==(const zvkQZREllipseSemiaxes&) const = default;
};

class zvkQZRAttributes {
public:
    static constexpr std::string_view TrailerMagic = "QZRATTRIBUTES";
    // The blob length and the magic behind the blob.
    static constexpr std::uint64_t TrailerTailSize = 4 + TrailerMagic.size();

    enum SectionTag : std::uint8_t {
        TagCaptureTime = 1,
        TagCentre = 2,
        TagOrientation = 3,
        TagEllipseSemiaxes = 4,
        TagSpline = 5,
        TagCalibration = 6,
        TagDeviceModels = 7,
        TagKeptValue = 8,
        TagInitialOrientation = 9,
        TagPositionMarker = 16,
        TagEnd = 0xFF,
    };

    zvkQZRAttributes();

    // Settings.

    // Each setter stores the record only when it differs from the stored one.
    void SetNoiseFilter(const zvkQZRNoiseFilterParameters& noiseFilter);
    void SetViewScheme(const zvkQZRViewSchemeParameters& viewScheme);
    void SetCenteringMethod(const zvkQZRCenteringMethodParameters& centeringMethod);
    // The scheme as defined, not turned by the orientation; shared with the
    // given set until one of them changes.
    void SetSectorSet(const zvkQZRSectorSet& sectorSet);
    const zvkQZRNoiseFilterParameters& GetNoiseFilter() const { return m_noiseFilter; }
    // For the image's analysis, which keeps the levels and row spans it
    // computes in the record.
    zvkQZRNoiseFilterParameters& GetNoiseFilter() { return m_noiseFilter; }
    const zvkQZRViewSchemeParameters& GetViewScheme() const { return m_viewScheme; }
    const zvkQZRCenteringMethodParameters& GetCenteringMethod() const { return m_centeringMethod; }
    const zvkQZRSectorSet& GetSectorSet() const { return m_sectorSet; }
    // The settings for showing the images of a calibration series; nothing
    // for null.
    static void SetDefaultSettings(zvkQZRAttributes* attributes);

    // File attributes. The setters change nothing when the value is already
    // stored, or when neither the stored nor the new value is present.

    void SetCaptureTime(const boost::posix_time::ptime& captureTime);
    void ClearCaptureTime();
    const boost::posix_time::ptime& GetCaptureTime() const { return m_captureTime; }

    // A centre with a negative coordinate is kept but is not present. It
    // counts as placed by hand only when byHand is 1 and it is present.
    void SetCentre(const zvkPoint& centre, std::int32_t byHand);
    void SetCentre(int x, int y, std::int32_t byHand);
    const zvkPoint& GetCentre() const { return m_centre; }
    bool HasCentre() const { return m_centre.x >= 0 && m_centre.y >= 0; }
    std::int32_t IsCentreByHand() const { return m_centreByHand; }

    // Radians; an angle within a tenth of a degree of 2π is taken as 0. A
    // present orientation of 0 still counts as set.
    void SetOrientation(double orientation);
    void SetInitialOrientation(double orientation);
    bool HasOrientation() const { return m_hasOrientation; }
    double GetOrientation() const { return m_orientation; }
    bool HasInitialOrientation() const { return m_hasInitialOrientation; }
    double GetInitialOrientation() const { return m_initialOrientation; }
    // The angle by which the sector scheme is turned: the orientation, else
    // the initial orientation, else 0.
    double GetAngle() const;

    void SetEllipseSemiaxes(const zvkQZREllipseSemiaxes& semiaxes, std::int32_t byHand);
    void SetEllipseSemiaxes(int a, int b, std::int32_t byHand);
    const zvkQZREllipseSemiaxes& GetEllipseSemiaxes() const { return m_semiaxes; }
    bool HasEllipse() const { return m_semiaxes.a > 0 && m_semiaxes.b > 0; }
    std::int32_t IsEllipseByHand() const { return m_ellipseByHand; }

    void SetSpline(const SPLINE_DATA& spline);
    void ClearSpline();
    const SPLINE_DATA& GetSpline() const { return m_spline; }

    void SetCalibration(const zvkQZRCalibration& calibration);
    void ClearCalibration();
    const zvkQZRCalibration& GetCalibration() const { return m_calibration; }
    bool HasCalibration() const { return m_calibration.IsValid(); }

    // The device that took the image, and a second one that is only carried.
    void SetDeviceModel(std::uint16_t type, std::uint16_t subtype);
    void SetSecondDeviceModel(std::uint16_t type, std::uint16_t subtype);
    const zvkQZRDeviceModel& GetDeviceModel() const { return m_deviceModel; }
    const zvkQZRDeviceModel& GetSecondDeviceModel() const { return m_secondDeviceModel; }
    bool HasDeviceModel() const { return IsValidDeviceModel(m_deviceModel); }
    bool HasSecondDeviceModel() const { return IsValidDeviceModel(m_secondDeviceModel); }
    static bool IsValidDeviceModel(const zvkQZRDeviceModel& model);

    // Only read and written back: a value of the capture program (-1 when
    // absent) and the position marker that image files must hold to load.
    std::int32_t GetKeptValue() const { return m_keptValue; }
    bool HasPositionMarker() const { return m_hasPositionMarker; }

    // Whole record.

    // No file attribute present.
    bool IsEmpty() const;
    // Every file attribute absent; the settings stay.
    void Reset();
    // Reset, then every file attribute that is present in the other record.
    void SetFrom(const zvkQZRAttributes& other);

    // The blob.

    // Appends the blob of the present file attributes, and unless blobOnly
    // its length and the magic; nothing for an empty record. False (out as
    // it was) when there is no memory for it.
    bool Write(std::vector<std::uint8_t>& out, bool blobOnly) const;
    // The bytes Write gives; empty on failure.
    std::string ToString(bool blobOnly) const;
    // Reads a blob from the reader's position up to its end byte (the
    // reader's positions are the blob offsets the position marker is checked
    // against). False for a damaged blob; the sections before the fault stay
    // read.
    bool Read(zvkBinaryReader& in);
    // Reads the section whose tag byte was just read: its length, then its
    // payload into the record. False for an unknown tag or a bad section.
    bool ReadSection(std::uint8_t tag, zvkBinaryReader& in);
    bool FromString(std::string_view blob);

    // The file.

    // The blob of the trailer at the end of an open file; empty when the file
    // has no trailer that fits it or cannot be read.
    static std::string ReadTrailerBlob(zvkFile& file);
    // Reads the trailer, after undoing an update of it that a crash
    // interrupted. A trailer without a capture time takes the file's
    // creation time.
    bool ReadFromOpenFile(zvkFile& file);
    bool ReadFromFile(const std::string& path);
    // Writes this record's trailer in place of the file's (removes it for an
    // empty record, appends it to a file without one); the file position is
    // left behind the trailer. blobSize receives the new blob's length. When
    // a write fails, the old trailer is put back and the file ends where it
    // did before: false.
    bool WriteTrailer(zvkFile& file, std::uint64_t* blobSize = nullptr) const;
    // Replaces the trailer of an existing regular file, which must be
    // writable; never creates one. A crash at any moment leaves the file with
    // its old trailer or the new one: a BMP still is written anew and renamed
    // over the old file (its folder must be writable too); any other file is
    // updated in place, recoverably (qzr_trailer_undo.h).
    bool WriteToFile(const std::string& path, std::uint64_t* blobSize = nullptr) const;

private:
    bool writeSections(std::vector<std::uint8_t>& out) const;
    bool readCaptureTime(zvkBinaryReader& in);
    bool readCentre(zvkBinaryReader& in);
    bool readOrientation(zvkBinaryReader& in, bool initial);
    bool readEllipseSemiaxes(zvkBinaryReader& in);
    bool readSpline(zvkBinaryReader& in);
    bool readCalibration(zvkBinaryReader& in);
    bool readDeviceModels(zvkBinaryReader& in);
    bool readKeptValue(zvkBinaryReader& in);
    bool readPositionMarker(zvkBinaryReader& in);

    zvkQZRNoiseFilterParameters m_noiseFilter;
    zvkQZRViewSchemeParameters m_viewScheme;
    zvkQZRCenteringMethodParameters m_centeringMethod;
    zvkQZRSectorSet m_sectorSet;

    boost::posix_time::ptime m_captureTime{boost::posix_time::not_a_date_time};
    zvkPoint m_centre{-1, -1};
    std::int32_t m_centreByHand = 0;
    bool m_hasOrientation = false;
    double m_orientation = 0.0;
    bool m_hasInitialOrientation = false;
    double m_initialOrientation = 0.0;
    zvkQZREllipseSemiaxes m_semiaxes;
    std::int32_t m_ellipseByHand = 0;
    SPLINE_DATA m_spline;
    zvkQZRCalibration m_calibration;
    zvkQZRDeviceModel m_deviceModel;
    zvkQZRDeviceModel m_secondDeviceModel;
    std::int32_t m_keptValue = -1;
    bool m_hasPositionMarker = false;
};
