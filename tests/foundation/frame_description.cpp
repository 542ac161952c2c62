/*
 * Turns a frame tree into indented text by visiting the slots in order and going down into nested
 * frames, with all levels appending to one string.
 */
#include "tests/foundation/frame_description.h"

namespace {

void describe(std::string& out, const zvkFrame& frame, const std::string& indent)
{
    out += indent + "frame '" + frame.GetName() + "'\n";
    for (std::uint32_t i = 0; i < frame.GetSlotCount(); ++i) {
        // Addressing slots by index keeps a slot's name from being read as a path.
        const std::string path = "#" + std::to_string(i);
        const std::string kind = frame.GetSlotKindName(path);
        out += indent + "  " + frame.GetSlotName(path) + " [" + frame.GetLabel(path) + "] " + kind;
        if (kind == "Frame") {
            out += "\n";
            // A nested frame stands four blanks deeper than its parent, and its slots two more.
            describe(out, frame.GetFrame(path), indent + "    ");
            continue;
        }
        const zvkVariant& value = frame.GetValue(path);
        out += " " + value.GetTypeName() + " ";
        out += value.GetTypeIndex() == 15 ? value.ToText() : value.ToString("");
        out += "\n";
    }
}

} // namespace

std::string describeFrame(const zvkFrame& frame)
{
    std::string out;
    describe(out, frame, "");
    return out;
}
