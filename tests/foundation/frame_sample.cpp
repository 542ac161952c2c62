/*
 * Builds the frame slot by slot in a fixed order through the setters, with no input from outside,
 * so each call returns a new frame with the same content.
 */
#include "tests/foundation/frame_sample.h"

#include "foundation/binary_reader.h"

#include <cstdint>

zvkFrame sampleFrame()
{
    zvkFrame frame("Subject");
    frame.SetString("Name", "\xD0\x98\xD0\xBC\xD1\x8F", "label \xE2\x82\xAC");
    frame.SetLong("Long", -7);
    frame.SetUInt("UInt", 4000000000u);
    frame.SetDouble("Double", 0.1, "");
    frame.SetBool("Bool", true);
    frame.SetString("Empty text", "");
    // ChangeType converts an existing value, so each starts as 100, small enough for the narrowest
    // type here. The type name also names the slot.
    for (const char* type : {"Int", "Char", "Short", "Float", "Byte", "Unsigned Short"}) {
        zvkVariant value(std::int32_t{100});
        value.ChangeType(type);
        frame.SetValue(type, value);
    }
    // No change of type makes an "Unsigned Long"; only the binary form does.
    const std::uint8_t unsignedLong[] = {10, 0, 0, 0, 0x78, 0x56, 0x34, 0x12};
    zvkBinaryReader input(unsignedLong, sizeof unsignedLong);
    zvkVariant value;
    value.ReadBinary(input);
    frame.SetValue("Unsigned Long", value);
    zvkVariant doubles;
    doubles.SetDoubleArray(3, 1.5);
    frame.SetValue("Doubles", doubles);
    zvkVariant texts;
    texts.SetStringArray(2, "a");
    texts.SetArrayString(1, "b|c");
    frame.SetValue("Texts", texts);
    frame.SetValue("Nothing", zvkVariant());

    zvkFrame capture("Capture");
    capture.SetString("Date", "2020-01-02", "");
    // Inner frames are filled before they are set, because a slot never sees later writes to the
    // frame it was given.
    zvkFrame files("Files");
    files.SetString("F1", "a.bmp");
    capture.SetFrame("Files", files, "files");
    frame.SetFrame("Capture", capture, "first capture");
    return frame;
}
