/*
 * Turns a tree of frames into file content in two layouts that share slot addressing by position
 * ("#0", "#1") and the total from countSlots. The binary path writes a header and one record,
 * which descends into a nested frame right where its slot stands and leaves plain values to
 * writeBinaryVariant. The text path gives each frame a group and each slot a numbered subgroup.
 * The append functions add to the end of the caller's buffer, so call order is file order.
 */
#include "tools/frame_writer/frame_writer.h"

#include "foundation/text_conversion.h"
#include "tools/frame_writer/variant_binary_writer.h"

#include <cctype>
#include <cstring>

namespace {

std::string slotPath(std::uint32_t i)
{
    // Appended: GCC 12's release build sees a false overlap in "#" + text.
    std::string path = "#";
    path += std::to_string(i);
    return path;
}

std::int32_t slotKind(const zvkFrame& frame, std::uint32_t i)
{
    // The binary record stores this number. A kind name other than these two gives 0, after which
    // the record holds no value for the slot.
    const std::string kind = frame.GetSlotKindName(slotPath(i));
    return kind == "Variant" ? 1 : kind == "Frame" ? 2 : 0;
}

// A value as the file configuration writes it after "=".
std::string escapeValue(const std::string& value)
{
    std::string out;
    for (const char c : value) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    // Inner quotes are escaped by now, so the outer pair cannot be confused with them. Tabs and
    // line breaks at the ends are already escapes, and an empty value stays bare.
    if (!out.empty() && (out.front() == ' ' || out.back() == ' '))
        out = '"' + out + '"';
    return out;
}

void appendTextGroup(std::string& text, const zvkFrame& frame, const std::string& group)
{
    // The path is passed on plain and escaped only in headings, so nested calls do not escape it
    // twice. Frame\Slot0 is headed [Frame\\Slot0].
    text += "[" + escapeGroupName(group) + "]\n";
    text += "Name=" + escapeValue(frame.GetName()) + "\n";
    text += "SlotCount=" + std::to_string(frame.GetSlotCount()) + "\n";
    for (std::uint32_t i = 0; i < frame.GetSlotCount(); ++i) {
        const std::string path = slotPath(i);
        const zvkVariant& value = frame.GetValue(path);
        const bool isFrame = slotKind(frame, i) == 2;
        text += '[';
        text += escapeGroupName(group + "\\Slot" + std::to_string(i));
        text += "]\n";
        text += "Name=" + escapeValue(frame.GetSlotName(path)) + "\n";
        text += "Type=" + escapeValue(isFrame ? "Frame" : value.GetTypeName()) + "\n";
        text += "Label=" + escapeValue(frame.GetLabel(path)) + "\n";
        if (!isFrame)
            text += "Data=" + escapeValue(value.ToString("")) + "\n";
    }
    // A second pass keeps this frame's slot sections together before a nested group starts. A
    // frame slot shows up twice: as SlotN without Data, and as a group under its slot name.
    for (std::uint32_t i = 0; i < frame.GetSlotCount(); ++i)
        if (slotKind(frame, i) == 2)
            appendTextGroup(text, frame.GetFrame(slotPath(i)), group + "\\" + frame.GetSlotName(slotPath(i)));
}

} // namespace

void appendBinaryFrameHeader(std::vector<std::uint8_t>& bytes, std::int32_t version, std::int32_t totalSlots)
{
    const char magic[22] = "ZVK_FRAME_BINARY_FILE";
    // 21 letters and the closing zero make the 22 bytes, which is why the length comes from
    // sizeof.
    bytes.insert(bytes.end(), magic, magic + sizeof magic);
    appendU32(bytes, static_cast<std::uint32_t>(version));
    appendU32(bytes, static_cast<std::uint32_t>(totalSlots));
}

void appendBinaryFrameRecord(std::vector<std::uint8_t>& bytes, const zvkFrame& frame)
{
    appendBinaryString(bytes, zvkNarrowToWide(frame.GetName()));
    appendU32(bytes, frame.GetSlotCount());
    for (std::uint32_t i = 0; i < frame.GetSlotCount(); ++i) {
        const std::string path = slotPath(i);
        appendBinaryString(bytes, zvkNarrowToWide(frame.GetSlotName(path)));
        appendBinaryString(bytes, zvkNarrowToWide(frame.GetLabel(path)));
        const std::int32_t kind = slotKind(frame, i);
        appendU32(bytes, static_cast<std::uint32_t>(kind));
        if (kind == 1) {
            const std::vector<std::uint8_t> value = writeBinaryVariant(frame.GetValue(path));
            bytes.insert(bytes.end(), value.begin(), value.end());
        } else if (kind == 2) {
            // No length precedes the nested record, so its end is found only by parsing it.
            appendBinaryFrameRecord(bytes, frame.GetFrame(path));
        }
    }
}

std::string writeBinaryFrameFile(const zvkFrame& frame)
{
    std::vector<std::uint8_t> bytes;
    appendBinaryFrameHeader(bytes, 2, countSlots(frame));
    appendBinaryFrameRecord(bytes, frame);
    return std::string(bytes.begin(), bytes.end());
}

std::string writeTextFrameFile(const zvkFrame& frame, const std::string& rootGroup)
{
    std::string text = "[Root]\nId=ZVK_FRAME_TEXT_FILE\nFrame_version=2\n";
    text += "Total_slot_count=" + std::to_string(countSlots(frame)) + "\n";
    text += "Name=" + escapeValue(rootGroup) + "\n";
    appendTextGroup(text, frame, rootGroup);
    return text;
}

std::string escapeGroupName(const std::string& name)
{
    std::string out;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80 && !std::isalnum(byte) && !std::strchr("@_/-!.*%()", c))
            out += '\\';
        out += c;
    }
    return out;
}

std::int32_t countSlots(const zvkFrame& frame)
{
    std::int32_t count = static_cast<std::int32_t>(frame.GetSlotCount());
    for (std::uint32_t i = 0; i < frame.GetSlotCount(); ++i)
        count += countSlots(frame.GetFrame(slotPath(i)));
    return count;
}
