// The attributes blob and the trailer bytes: what each attribute writes, the
// order of the sections, and which blobs a reader accepts.
#include "imaging/qzr_attributes.h"

#include "foundation/binary_reader.h"
#include "foundation/date_time.h"
#include "tools/synthetic_stills/byte_writer.h"
#include "tools/synthetic_stills/still_attributes.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using boost::posix_time::ptime;

// Bytes from hex digits; blanks only group them.
std::string bytes(const std::string& hex)
{
    // Blanks go first, so groups may have any width: "2C01 C800" and "2C 01 C8 00" give the same
    // four bytes.
    std::string digits;
    for (char c : hex) {
        if (c != ' ')
            digits += c;
    }
    std::string result;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        result += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    // The loop above leaves a lone last digit unread; throwing here keeps a mistyped blob from
    // passing as a shorter one.
    if (digits.size() % 2)
        throw std::invalid_argument(hex);
    return result;
}

// The bytes are taken as unsigned char, because a signed one from 0x80 up would shift to a
// negative index. 0xFE gives digits 15 and 14, "FE".
std::string hex(const std::string& data)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned char c : data) {
        text += digits[c >> 4];
        text += digits[c & 15];
    }
    return text;
}

// The tags of a blob's sections in order, the end byte included.
std::vector<int> tagsOf(const std::string& blob)
{
    // Steps from section to section by the four-byte length behind each tag, without looking at
    // the contents. A tag is listed before its length is read, so a section cut short still
    // appears; "08 04000000 05000000 FF" gives 8 and 255.
    zvkBinaryReader in(blob.data(), blob.size());
    std::vector<int> tags;
    std::uint8_t tag = 0;
    std::uint32_t length = 0;
    while (in.ReadU8(tag)) {
        tags.push_back(tag);
        if (tag == 0xFF || !in.ReadU32(length) || !in.Skip(length))
            break;
    }
    return tags;
}

ptime at(const char* iso)
{
    return zvkDateTimeFromIsoString(iso);
}

zvkQZRCalibration standardCalibration()
{
    // The bytes come from the generator of the synthetic stills, so the class reads a calibration
    // that it did not write itself.
    const std::vector<std::uint8_t> blob = CalibrationBlob(StandardCalibration());
    zvkQZRCalibration calibration;
    EXPECT_TRUE(calibration.FromBinary(std::string(blob.begin(), blob.end())));
    return calibration;
}

// Every attribute, set in an order unlike the blob's. The kept value and the
// marker come from a blob, as they only can.
zvkQZRAttributes fullRecord()
{
    zvkQZRAttributes a;
    // Reading comes first because FromString drops what the object held, which would undo the
    // setters below. The marker stores the offset of its own length field: the section before it
    // takes bytes 0 to 8, its tag is byte 9 and its length starts at byte 10, 0x0A.
    EXPECT_TRUE(a.FromString(bytes("08 04000000 2A000000  10 04000000 0A000000  FF")));
    a.SetSecondDeviceModel(1, 4);
    a.SetDeviceModel(2, 6);
    a.SetCalibration(standardCalibration());
    // Some coordinates have fractions, which the blob does not keep: 200.5 is stored as 200 and
    // 121.9 as 121. Whole numbers come back from reading, so a second writing gives the same
    // bytes.
    SPLINE_DATA spline;
    spline.SetCentre(160, 120, true);
    for (const auto& [x, y] : {std::pair{200.5, 120.0}, {160.0, 60.0}, {100.0, 121.9}, {161.0, 190.0}})
        spline.AddPoint(x, y, true, 0);
    a.SetSpline(spline);
    a.SetEllipseSemiaxes(80, 60, 1);
    a.SetInitialOrientation(0.5);
    a.SetOrientation(1.25);
    a.SetCentre(160, 120, 1);
    a.SetCaptureTime(at("20080226T125756"));
    return a;
}

} // namespace

TEST(QZRAttributesBlob, NothingOrTheEndByteAlone)
{
    // A record without attributes writes nothing at all, not even the end byte, and Write still
    // reports success and leaves the bytes already in the vector alone.
    EXPECT_EQ(zvkQZRAttributes().ToString(false), "");
    std::vector<std::uint8_t> out{1, 2};
    EXPECT_TRUE(zvkQZRAttributes().Write(out, false));
    EXPECT_EQ(out, (std::vector<std::uint8_t>{1, 2}));

    // A centre or semi-axes not placed by hand are attributes but write no
    // section: an 18-byte trailer.
    zvkQZRAttributes automatic;
    automatic.SetCentre(100, 80, 0);
    automatic.SetEllipseSemiaxes(30, 20, 0);
    // One end byte, four bytes of length and thirteen letters make the 18. The stored length of 1
    // counts the blob alone, and with true as argument only that blob is returned.
    EXPECT_EQ(automatic.ToString(false), bytes("FF 01000000") + "QZRATTRIBUTES");
    EXPECT_EQ(automatic.ToString(true), bytes("FF"));
}

TEST(QZRAttributesBlob, WhatEachAttributeWrites)
{
    const struct {
        const char* name;
        std::function<void(zvkQZRAttributes&)> set;
        const char* blob;
        std::function<void(const zvkQZRAttributes&)> readBack;
        // Rows that leave this out expect the second writing to match; the centre beyond 16 bits
        // is the one that sets it to false.
        bool writtenAgain = true; // as the same blob
    } cases[] = {
        {"capture time, fraction dropped", [](zvkQZRAttributes& a) { a.SetCaptureTime(at("20080226T125756.789")); },
         "01 0E000000 3230303830323236313235373536 FF",
         [](const zvkQZRAttributes& a) { EXPECT_EQ(a.GetCaptureTime(), at("20080226T125756")); }},
        {"centre beyond 16 bits", [](zvkQZRAttributes& a) { a.SetCentre(40000, 10, 1); }, "02 04000000 409C 0A00 FF",
         [](const zvkQZRAttributes& a) {
             // 40000 is 0x9C40, stored low byte first; read back as a signed 16-bit number it is
             // 40000 - 65536 = -25536. That no longer counts as a centre, so the second writing
             // differs from the first.
             EXPECT_EQ(a.GetCentre(), zvkPoint(-25536, 10));
             EXPECT_FALSE(a.HasCentre());
         },
         false},
        {"orientation near a full turn", [](zvkQZRAttributes& a) { a.SetOrientation(6.2830); },
         "03 08000000 0000000000000000 FF",
         [](const zvkQZRAttributes& a) {
             // 6.2830 is about 0.0002 short of a full turn and is stored as 0. The orientation
             // still counts as set, so an angle of 0 does not mean that there is none.
             EXPECT_TRUE(a.HasOrientation());
             EXPECT_EQ(a.GetAngle(), 0.0);
         }},
        {"initial orientation", [](zvkQZRAttributes& a) { a.SetInitialOrientation(1.25); },
         "09 08000000 000000000000F43F FF",
         [](const zvkQZRAttributes& a) {
             // With no orientation of its own, the record gives the initial one as its angle.
             EXPECT_FALSE(a.HasOrientation());
             EXPECT_EQ(a.GetAngle(), 1.25);
         }},
        {"semi-axes by hand", [](zvkQZRAttributes& a) { a.SetEllipseSemiaxes(300, 200, 1); },
         "04 04000000 2C01 C800 FF",
         [](const zvkQZRAttributes& a) {
             EXPECT_EQ(a.GetEllipseSemiaxes(), (zvkQZREllipseSemiaxes{300, 200}));
             EXPECT_EQ(a.IsEllipseByHand(), 1);
         }},
        {"spline point cut toward zero",
         [](zvkQZRAttributes& a) {
             // The section holds a 16-bit count and two signed 16-bit numbers a point, 2 + 4 = 6
             // bytes here. Cutting toward zero makes -3.7 into -3, FDFF; rounding down would give
             // -4, FCFF.
             SPLINE_DATA spline;
             spline.AddPoint(10.9, -3.7, false, 0);
             a.SetSpline(spline);
         },
         "05 06000000 0100 0A00 FDFF FF",
         [](const zvkQZRAttributes& a) {
             ASSERT_EQ(a.GetSpline().GetCount(), 1);
             EXPECT_EQ(a.GetSpline().GetPoint(0)->x, 10.0);
             EXPECT_EQ(a.GetSpline().GetPoint(0)->y, -3.0);
             EXPECT_TRUE(a.GetSpline().IsCentreFixed());
         }},
        {"second device model only", [](zvkQZRAttributes& a) { a.SetSecondDeviceModel(1, 4); },
         "07 08000000 0000 0000 0100 0400 FF",
         [](const zvkQZRAttributes& a) {
             // Both device models share one section, and a first pair of zeros stands for no first
             // model.
             EXPECT_FALSE(a.HasDeviceModel());
             EXPECT_EQ(a.GetSecondDeviceModel(), zvkQZRDeviceModel(1, 4));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zvkQZRAttributes written;
        c.set(written);
        const std::string blob = written.ToString(true);
        // The expected blob goes through bytes and hex as well, which takes its blanks out; a
        // mismatch is then printed as readable digits.
        EXPECT_EQ(hex(blob), hex(bytes(c.blob)));
        zvkQZRAttributes read;
        ASSERT_TRUE(read.FromString(blob));
        c.readBack(read);
        EXPECT_EQ(read.ToString(true) == blob, c.writtenAgain);
    }
}

TEST(QZRAttributesBlob, FullRecordInTheWritersOrder)
{
    const zvkQZRAttributes written = fullRecord();
    const std::string blob = written.ToString(true);
    // The order is the writer's own and not that of the numbers: 9 stands between 3 and 4. The
    // marker, 16, comes last before the end byte.
    EXPECT_EQ(tagsOf(blob), (std::vector<int>{1, 2, 3, 9, 4, 5, 6, 7, 8, 16, 0xFF}));

    zvkQZRAttributes read;
    ASSERT_TRUE(read.FromString(blob));
    // The marker was set with offset 10, but many sections now stand before it. The blob is
    // accepted only because the writer stores the marker's new offset.
    EXPECT_EQ(read.ToString(true), blob);
    EXPECT_EQ(read.GetCaptureTime(), at("20080226T125756"));
    EXPECT_EQ(read.GetCentre(), zvkPoint(160, 120));
    EXPECT_EQ(read.GetOrientation(), 1.25);
    EXPECT_EQ(read.GetInitialOrientation(), 0.5);
    EXPECT_EQ(read.GetEllipseSemiaxes(), (zvkQZREllipseSemiaxes{80, 60}));
    EXPECT_EQ(read.GetSpline().GetCount(), 4);
    EXPECT_EQ(read.GetCalibration(), standardCalibration());
    EXPECT_EQ(read.GetDeviceModel(), zvkQZRDeviceModel(2, 6));
    EXPECT_EQ(read.GetSecondDeviceModel(), zvkQZRDeviceModel(1, 4));
    EXPECT_EQ(read.GetKeptValue(), 42);
    EXPECT_TRUE(read.HasPositionMarker());

    // The complete trailer, and Write appending behind other bytes.
    ByteWriter trailer;
    trailer.Text(blob);
    trailer.U32(static_cast<std::uint32_t>(blob.size()));
    trailer.Text("QZRATTRIBUTES");
    EXPECT_EQ(written.ToString(false), std::string(trailer.Data().begin(), trailer.Data().end()));
    // The two bytes put in beforehand must stay in front, so the comparison skips them.
    std::vector<std::uint8_t> out{'B', 'M'};
    ASSERT_TRUE(written.Write(out, true));
    EXPECT_EQ(std::string(out.begin() + 2, out.end()), blob);

    // The file's generator wrote the same sections in the same order.
    StillAttributes still = StandardAttributes();
    // The centre has to be one placed by hand, since another kind writes no section. Reading the
    // generator's blob and writing it again must return it byte for byte.
    still.handCentre = StillAttributes::Point{160, 120};
    const std::vector<std::uint8_t> stillBlob = TrailerBlob(still);
    ASSERT_TRUE(read.FromString(std::string(stillBlob.begin(), stillBlob.end())));
    EXPECT_EQ(read.ToString(true), std::string(stillBlob.begin(), stillBlob.end()));
}

TEST(QZRAttributesBlob, CaptureTimeTexts)
{
    // The digits are four for the year and two for each other field, always 14 characters. A sign
    // is taken as part of its field: in "2008022612-100" the minutes are -1, so 12:00 becomes
    // 11:59. Years before 1400 lie outside the date library's range.
    const struct {
        const char* digits;
        const char* time;
    } cases[] = {
        {"20080226125756", "20080226T125756"},
        {"20080226250000", "20080227T010000"}, // the time of day is a duration
        {"2008022612-100", "20080226T115900"},
        {"200802261257+6", "20080226T125706"},
        {"2008022612575x", ""},
        {"20081326125756", ""},
        {"20080230125756", ""},
        {"13990101000000", ""},
        {"2008 226125756", ""},
        {"2008022612-+00", ""},
        {"99991231240000", ""}, // beyond the last day the library holds
    };
    for (const auto& c : cases) {
        zvkQZRAttributes a;
        // A time that makes no sense does not reject the blob; the record is read and just has no
        // capture time.
        ASSERT_TRUE(a.FromString(bytes("01 0E000000") + c.digits + bytes("FF"))) << c.digits;
        if (*c.time)
            EXPECT_EQ(a.GetCaptureTime(), at(c.time)) << c.digits;
        else
            EXPECT_TRUE(a.GetCaptureTime().is_not_a_date_time()) << c.digits;
    }
}

TEST(QZRAttributesBlob, AcceptedBlobs)
{
    zvkQZRAttributes a;
    // The position marker alone: offset 1 is its length field.
    ASSERT_TRUE(a.FromString(bytes("10 04000000 01000000 FF")));
    EXPECT_TRUE(a.HasPositionMarker());
    EXPECT_EQ(a.ToString(true), bytes("10 04000000 01000000 FF"));
    a.Reset();
    EXPECT_EQ(a.ToString(false), "");

    // Any order, the last occurrence wins, bytes after the end are ignored.
    ASSERT_TRUE(a.FromString(bytes("08 04000000 05000000  07 08000000 0200 0600 0000 0000  "
                                   "08 04000000 07000000  FF 01 02")));
    EXPECT_EQ(a.GetKeptValue(), 7);
    EXPECT_EQ(a.GetDeviceModel(), zvkQZRDeviceModel(2, 6));
    // FEFFFFFF is -2 as a signed number and comes back as -1. The valid 5 before it does not
    // survive, as the later section counts.
    ASSERT_TRUE(a.FromString(bytes("08 04000000 05000000  08 04000000 FEFFFFFF FF")));
    EXPECT_EQ(a.GetKeptValue(), -1);

    // A calibration of an old version is no calibration.
    ASSERT_TRUE(a.FromString(bytes("06 01000000 02 FF")));
    // Being empty also shows that reading clears the record: the device model read into the same
    // object earlier is gone.
    EXPECT_TRUE(a.IsEmpty());
    // A spline of no points, read about the centre read before it.
    ASSERT_TRUE(a.FromString(bytes("02 04000000 0500 0600  05 02000000 0000 FF")));
    EXPECT_FALSE(a.GetSpline().ContainsPoints());
    // The only point is (5, 0) and the centre section says (5, 6), so the centre expected below
    // cannot come from the point.
    ASSERT_TRUE(a.FromString(bytes("02 04000000 0500 0600  05 06000000 0100 0500 0000 FF")));
    std::int32_t x = 0, y = 0;
    a.GetSpline().GetCentre(x, y);
    EXPECT_EQ(zvkPoint(x, y), zvkPoint(5, 6));
}

TEST(QZRAttributesBlob, RejectedBlobs)
{
    // A spline of n points needs 2 + 4n bytes: two points take 10, not 6. In the row with count
    // FFFF the length 0x3FFFE, 262142, does agree with 65535 points, so only the end of the blob
    // gives it away. The three orientations are a NaN and the two infinities. In the last row the
    // marker's length field is at offset 10, not 1.
    const char* const blobs[] = {
        "",
        "08 04000000 05000000", // no end byte
        "00 FF",
        "0A 00000000 FF",
        "11 00000000 FF",
        "FE",                                        // unknown tags
        "01 0D000000 32303038303232363132353735 FF", // wrong fixed lengths
        "02 05000000 0000000000 FF",
        "03 04000000 00000000 FF",
        "04 02000000 0000 FF",
        "07 04000000 01000100 FF",
        "08 08000000 0000000000000000 FF",
        "10 05000000 0100000000 FF",
        "03 08000000 000000000000F87F FF", // orientations that are no number
        "09 08000000 000000000000F07F FF",
        "03 08000000 000000000000F0FF FF",
        "05 06000000 0200 0100 0100 FF", // spline length and count disagree
        "05 0A000000 0200 0100 0100",    // spline cut short
        "05 FEFF0300 FFFF 0100 0100 FF", // a count the blob cannot hold
        "06 00000000 FF",                // empty calibration
        "06 FFFFFFFF 04 FF",             // calibration beyond the blob
        "06 05000000 04 00000000 FF",    // calibration that does not read
        "10 04000000 00000000 FF",       // marker at the wrong offset
        "08 04000000 05000000 10 04000000 01000000 FF",
    };
    for (const char* blob : blobs) {
        zvkQZRAttributes a;
        EXPECT_FALSE(a.FromString(bytes(blob))) << blob;
    }

    // Every cut of a full blob fails.
    const std::string full = fullRecord().ToString(true);
    // The longest cut lacks only the end byte, so complete sections without it are refused too.
    for (std::size_t length = 0; length < full.size(); ++length) {
        zvkQZRAttributes a;
        ASSERT_FALSE(a.FromString(full.substr(0, length))) << length;
    }
}
