// Loading frames from binary and text frame files.
#include "foundation/frame.h"

#include "foundation/binary_reader.h"
#include "foundation/buffer.h"
#include "foundation/file.h"
#include "foundation/property_file.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace {

const char binaryMagic[22] = "ZVK_FRAME_BINARY_FILE"; // with its NUL byte
const char* const textId = "ZVK_FRAME_TEXT_FILE";
constexpr std::int32_t frameVersion = 2;

// Frames nest at most this deep (the root being level 1): a deeper file is
// damaged, and deep recursion could otherwise overflow the stack.
constexpr int maximumDepth = 256;

} // namespace

// What one text load carries through its frame groups.
struct zvkFrame::TextLoad {
    zvkPropertyFile& file;
    std::int32_t total;
    std::int32_t done;
    const LoadProgress& progress;
    // Several frame slots can name one frame group (a repeated slot name,
    // names that differ in case only), and reading it again for each would
    // make the work grow exponentially with the nesting. Each group is read
    // once (and reports its slots once); its frame is then shared.
    struct GroupRead {
        zvkFrame frame;
        int height;
        std::uint64_t slots;
    };
    std::map<std::wstring, GroupRead> groupsRead;
    // Slots of the tree as loaded, shared frames counted wherever they stand.
    // A file whose groups each give one slot never holds more slots than
    // groups; one whose slots name the same group again and again would
    // unfold into a tree far beyond its size, which is damage.
    std::uint64_t slots;
    bool addSlots(std::uint64_t count)
    {
        slots += count;
        return slots <= file.GetGroupCount();
    }
};

// Only regular files are read, in both forms: anything else at the path (a
// folder, a pipe, a device) is no existing file and leaves the frame as it is.
bool zvkFrame::LoadFromFile(const std::string& path, std::int32_t fileType)
{
    zvkFrame result("Frame");

    if (fileType == 1) {
        zvkBuffer<std::uint8_t> bytes;
        if (!zvkReadRegularFile(path, bytes))
            return false;
        zvkBinaryReader input(bytes.GetData(), bytes.GetCount(), maximumDepth);
        char magic[sizeof binaryMagic];
        std::int32_t version = 0;
        if (!input.ReadBytes(magic, sizeof magic) || std::memcmp(magic, binaryMagic, sizeof magic) != 0 ||
            !input.ReadI32(version) || version != frameVersion)
            return false;
        std::int32_t total = 0;
        std::int32_t done = 0;
        if (input.ReadI32(total) && result.ReadBinary(input, total, done, m_loadProgress)) {
            *this = result;
            return true;
        }
        Clear();
        return false;
    }

    zvkPropertyFile file(path);
    file.SetGroup("Root");
    const std::string rootGroup = file.ReadString("Name", "");
    if (file.ReadString("Id", "") != textId || file.ReadLong("Frame_version", 0) != frameVersion || rootGroup.empty())
        return false;
    TextLoad load{file, static_cast<std::int32_t>(file.ReadLong("Total_slot_count", 0)), 0, m_loadProgress, {}, 0};
    int height = 0;
    if (result.ReadText(load, rootGroup, 1, height)) {
        *this = result;
        return true;
    }
    Clear();
    return false;
}

namespace {

// Holds the reader at the depth where a slot lands: a stored name with '>'
// creates the slot that many frames further down.
class DepthHold {
public:
    DepthHold(zvkBinaryReader& input, std::size_t levels) : m_input(input)
    {
        while (m_entered < levels && m_input.Enter())
            ++m_entered;
        m_ok = m_entered == levels;
    }
    ~DepthHold()
    {
        for (std::size_t i = 0; i < m_entered; ++i)
            m_input.Leave();
    }
    DepthHold(const DepthHold&) = delete;
    DepthHold& operator=(const DepthHold&) = delete;
    bool ok() const { return m_ok; }

private:
    zvkBinaryReader& m_input;
    std::size_t m_entered = 0;
    bool m_ok = false;
};

} // namespace

bool zvkFrame::ReadBinary(zvkBinaryReader& input, std::int32_t total, std::int32_t& done, const LoadProgress& progress)
{
    const DepthHold level(input, 1);
    if (!level.ok())
        return false;
    std::string name;
    std::uint32_t count = 0;
    if (!zvkReadBinaryString(input, name) || !input.ReadU32(count))
        return false;
    if (count == 0)
        return true; // the stored name is not taken: such a frame reads as "Frame"
    zvkFrame read(name.empty() ? "Frame" : name);
    // Room for the slots the file can still hold: a slot record takes at
    // least its name of one unit, the label's count, the kind and 4 bytes of
    // content.
    constexpr std::uint64_t smallestSlotRecord = 4 + 2 + 4 + 4 + 4;
    const std::uint64_t room = input.GetRemaining() / smallestSlotRecord;
    read.ReserveSlots(static_cast<std::uint32_t>(std::min<std::uint64_t>(count, room)));

    // Each value read takes a block of its own; the slot shares it.
    zvkVariant value;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string slotName;
        std::string label;
        std::int32_t kind = 0;
        if (!zvkReadBinaryString(input, slotName) || slotName.empty() || !zvkReadBinaryString(input, label) ||
            !input.ReadI32(kind))
            return false;
        // Nearly every stored name is plain: neither a path with '>' nor
        // '#' with a position. It names a slot of this frame as it stands.
        const bool plainName = slotName.front() != '#' && slotName.find('>') == std::string::npos;
        const zvkSlotPath slotPath = plainName ? zvkSlotPath() : zvkSlotPath(slotName);
        const DepthHold slotLevel(input, plainName ? 0 : slotPath.GetElementCount() - 1);
        if (!slotLevel.ok())
            return false;
        if (kind == zvkFrameSlotVariant) {
            if (!value.ReadBinary(input))
                return false;
            if (plainName)
                read.CreateNamed(std::move(slotName), value, std::move(label));
            else
                read.SetValue(slotPath, value, label);
        } else if (kind == zvkFrameSlotFrame) {
            zvkFrame nested("Frame");
            if (!nested.ReadBinary(input, total, done, progress))
                return false;
            if (plainName)
                read.CreateNamed(std::move(slotName), nested, std::move(label));
            else
                read.SetFrame(slotPath, nested, label);
        } else {
            return false;
        }
        if (progress && !progress(total, done)) {
            Clear();
            return false;
        }
        ++done;
    }
    *this = read;
    return true;
}

bool zvkFrame::ReadText(TextLoad& load, const std::string& group, int depth, int& height)
{
    if (depth > maximumDepth)
        return false;
    zvkPropertyFile& file = load.file;
    file.SetGroup(group);
    const std::string name = file.ReadString("Name", "");
    SetName(name.empty() ? "Frame" : name);
    const long slotCount = file.ReadLong("SlotCount", 0);

    // Slot groups that the file does not hold have no name and would be
    // skipped: only those it holds are visited, however large the count.
    height = 0;
    const std::string slotPrefix = group + "\\Slot";
    for (const long i : file.GetGroupNumbers(slotPrefix)) {
        if (i >= slotCount)
            break;
        file.SetGroup(slotPrefix + std::to_string(i));
        const std::string slotName = file.ReadString("Name", "");
        if (slotName.empty())
            continue;
        const std::string type = file.ReadString("Type", "");
        const std::string label = file.ReadString("Label", "");
        const zvkSlotPath slotPath(slotName);
        // A name with '>' creates the slot that many frames further down.
        const int levels = static_cast<int>(std::min<std::size_t>(slotPath.GetElementCount() - 1, maximumDepth));
        if (depth + levels > maximumDepth) {
            Clear();
            return false;
        }
        if (type == "Frame") {
            zvkFrame nested("Frame");
            int nestedHeight = 0;
            const std::uint64_t slotsBefore = load.slots;
            if (!nested.ReadNestedText(load, group + "\\" + slotName, depth + levels + 1, nestedHeight)) {
                Clear();
                return false;
            }
            height = std::max(height, levels + 1 + nestedHeight);
            if (SetFrame(slotPath, nested, label) != zvkFrameDone) {
                load.slots = slotsBefore;
            } else if (!load.addSlots(1)) {
                Clear();
                return false;
            }
        } else {
            height = std::max(height, levels);
            zvkVariant value(file.ReadString("Data", ""));
            if (value.ChangeType(type) && SetValue(slotPath, value, label) == zvkFrameDone && !load.addSlots(1)) {
                Clear();
                return false;
            }
        }
        if (load.progress && !load.progress(load.total, load.done)) {
            Clear();
            return false;
        }
        ++load.done;
    }
    return true;
}

bool zvkFrame::ReadNestedText(TextLoad& load, const std::string& group, int depth, int& height)
{
    const std::wstring identity = zvkPropertyFile::GetGroupIdentity(group);
    if (const auto read = load.groupsRead.find(identity); read != load.groupsRead.end()) {
        // Read again, it would fail exactly when it reaches too deep here.
        height = read->second.height;
        if (depth + height > maximumDepth)
            return false;
        *this = read->second.frame;
        load.slots += read->second.slots;
        return true;
    }
    const std::uint64_t slotsBefore = load.slots;
    if (!ReadText(load, group, depth, height))
        return false;
    load.groupsRead.emplace(identity, TextLoad::GroupRead{*this, height, load.slots - slotsBefore});
    return true;
}
