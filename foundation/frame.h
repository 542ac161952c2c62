#pragma once
// The program's generic document: a named, ordered list of slots, each with a
// name, a label and either a typed value or a nested frame. A frame is a
// copy-on-write handle: copies share the content, and a write through one
// handle copies only the blocks on the written path, so other holders never
// see the change.
#include "foundation/cow_handle.h"
#include "foundation/shared_data.h"
#include "foundation/slot_path.h"
#include "foundation/variant.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

class zvkBinaryReader;
struct zvkFrameSlot;

enum zvkFrameSlotKind : std::int32_t {
    zvkFrameSlotEmpty = 0,
    zvkFrameSlotVariant = 1,
    zvkFrameSlotFrame = 2,
    zvkFrameSlotError = 3, // a name only; no slot is ever stored with it
};

// Result codes of the slot operations.
enum zvkFrameResult : std::int32_t {
    zvkFrameDone = 0,
    zvkFrameBadName = 1,     // no new slot can be named so
    zvkFrameSlotExists = 2,  // creating or renaming onto an existing slot
    zvkFrameNoSlot = 3,      // the path leads to no slot
    zvkFrameNoSlots = 4,     // the frame has no slots at all
    zvkFrameBadPosition = 6, // no slot at a leading index; a move beyond the end
};

// The frame's content block. Slots are incomplete here; the block's members
// that touch them are defined where they are complete.
class zvkFrameSharedData : public zvkSharedData {
public:
    zvkFrameSharedData();
    zvkFrameSharedData(const zvkFrameSharedData& other);
    ~zvkFrameSharedData() override;
    zvkSharedData* Clone() const override;

    std::string name;
    std::vector<zvkFrameSlot> slots;
    // Slot name -> position; the first of equal names wins.
    std::map<std::string, std::uint32_t> nameIndex;
};

class zvkFrame {
public:
    using zvkFrameSharedData = ::zvkFrameSharedData;
    // (total, done) -> false to cancel a load.
    using LoadProgress = std::function<bool(std::int32_t total, std::int32_t done)>;

    explicit zvkFrame(const std::string& name);
    // Shares the other's content; the load-progress callback is not copied.
    // Cannot fail, so that a list of slots grows by moving them.
    zvkFrame(const zvkFrame& other) noexcept;
    // Shares the other's content and keeps this frame's own callback.
    zvkFrame& operator=(const zvkFrame& other);
    ~zvkFrame();

    void SetLoadProgress(LoadProgress callback) { m_loadProgress = std::move(callback); }

    const std::string& GetName() const;
    void SetName(const std::string& name);
    std::uint32_t GetSlotCount() const;
    // A fresh block with the same name and no slots; other holders keep theirs.
    void Clear();
    // Takes over the other frame's slots by name (recursively for frame slots)
    // and their labels; slots the other frame lacks stay.
    void Merge(const zvkFrame& other);

    // File type 1 reads a binary frame file, any other a text frame file. On
    // success this frame shares what was read; a file that is not a frame file
    // of that type leaves it unchanged; a damaged file or a cancelled load
    // clears it.
    bool LoadFromFile(const std::string& path, std::int32_t fileType);

    bool Exists(const zvkSlotPath& path, std::uint32_t* position = nullptr) const;
    std::string GetSlotName(const zvkSlotPath& path) const;
    std::uint32_t GetSlotIndex(const zvkSlotPath& path) const;
    std::string GetSlotKindName(const zvkSlotPath& path) const;
    std::string GetLabel(const zvkSlotPath& path) const;
    std::int32_t SetLabel(const zvkSlotPath& path, const std::string& label);

    // The slot's sub-frame; the frame itself for a path without elements; an
    // empty frame named "Frame" when the path leads nowhere. The writable form
    // makes every frame on the path private first; for a path that leads
    // nowhere it gives a scratch frame whose content is kept nowhere. A frame
    // written into the sub-frame that holds it (or a part of it) is written
    // as a copy of its content before the write, as SetFrame writes it.
    const zvkFrame& GetFrame(const zvkSlotPath& path) const;
    zvkFrame& GetFrame(const zvkSlotPath& path);
    // The slot's value; an empty value when the path leads nowhere (the
    // writable form then gives a scratch value kept nowhere).
    const zvkVariant& GetValue(const zvkSlotPath& path) const;
    zvkVariant& GetValue(const zvkSlotPath& path);

    // Strict reads: the default unless the stored type matches exactly.
    bool GetBool(const zvkSlotPath& path, bool defaultValue) const;
    std::int32_t GetLong(const zvkSlotPath& path, std::int32_t defaultValue) const;
    std::uint32_t GetUInt(const zvkSlotPath& path, std::uint32_t defaultValue) const;
    double GetDouble(const zvkSlotPath& path, double defaultValue) const;
    std::string GetString(const zvkSlotPath& path, const std::string& defaultValue) const;
    std::string GetArrayString(const zvkSlotPath& path, std::int32_t element, const std::string& defaultValue) const;

    // Without a label: create or replace (name and label of an existing slot
    // stay). With a label: create only, zvkFrameSlotExists when it is there.
    std::int32_t SetValue(const zvkSlotPath& path, const zvkVariant& value);
    std::int32_t SetValue(const zvkSlotPath& path, const zvkVariant& value, const std::string& label);
    std::int32_t SetFrame(const zvkSlotPath& path, const zvkFrame& frame);
    std::int32_t SetFrame(const zvkSlotPath& path, const zvkFrame& frame, const std::string& label);
    std::int32_t SetBool(const zvkSlotPath& path, bool value);
    std::int32_t SetBool(const zvkSlotPath& path, bool value, const std::string& label);
    std::int32_t SetLong(const zvkSlotPath& path, std::int32_t value);
    std::int32_t SetUInt(const zvkSlotPath& path, std::uint32_t value);
    std::int32_t SetDouble(const zvkSlotPath& path, double value, const std::string& label);
    std::int32_t SetString(const zvkSlotPath& path, const std::string& value);
    std::int32_t SetString(const zvkSlotPath& path, const std::string& value, const std::string& label);

    // Empties the slot (kind "Empty"); name and label stay.
    void ClearSlot(const zvkSlotPath& path);
    std::int32_t Remove(const zvkSlotPath& path);
    std::int32_t RenameSlot(const zvkSlotPath& path, const std::string& newName);
    // Puts the slot at exactly the new position, counted after taking it out.
    std::int32_t MoveSlot(const zvkSlotPath& path, std::uint32_t newPosition);

private:
    // Where a path leads: the frame holding the slot and its position there.
    template <class Frame>
    struct Location {
        std::int32_t code = zvkFrameNoSlot;
        Frame* holder = nullptr;
        std::uint32_t position = 0;
    };

    const zvkFrameSharedData& GetData() const;
    zvkFrameSharedData& Detach();
    Location<const zvkFrame> Resolve(const zvkSlotPath& path) const;
    // The same, after making every frame on the path private.
    Location<zvkFrame> ResolveForWriting(const zvkSlotPath& path);
    Location<zvkFrame> MakePathPrivate(const zvkSlotPath& path);
    bool FindSlot(const std::string& name, std::uint32_t& position) const;
    void AppendSlot(zvkFrameSlot slot);
    void ReserveSlots(std::uint32_t count);
    void RebuildIndex();

    // A slot's content as given to the setters.
    struct Content;
    std::int32_t Create(const zvkSlotPath& path, const Content& content, const std::string& label);
    // For the file readers, which make thousands of slots: a new slot under
    // a plain name (no path), taking over the texts; false, and nothing
    // made, when the frame has a slot of that name.
    bool CreateNamed(std::string&& name, const zvkVariant& value, std::string&& label);
    bool CreateNamed(std::string&& name, const zvkFrame& frame, std::string&& label);
    std::int32_t Set(const zvkSlotPath& path, const Content& content);

    // The frame as this one may hold it: itself, unless its tree holds this
    // handle (only a sub-frame handed out for writing can be so placed);
    // then a copy whose blocks on the way to this handle are copies too, so
    // that no tree ever holds itself.
    zvkFrame Storable(const zvkFrame& frame) const;
    using HandleSearch = std::unordered_map<const zvkFrameSharedData*, bool>;
    using BlockCopies = std::unordered_map<const zvkFrameSharedData*, zvkFrame>;
    bool LeadsTo(const zvkFrame* handle, HandleSearch& searched) const;
    zvkFrame CopyAvoiding(const zvkFrame* handle, HandleSearch& searched, BlockCopies& copies) const;

    bool ReadBinary(zvkBinaryReader& input, std::int32_t total, std::int32_t& done, const LoadProgress& progress);
    struct TextLoad;
    // Height: how many levels below the group's own the reading reached.
    bool ReadText(TextLoad& load, const std::string& group, int depth, int& height);
    bool ReadNestedText(TextLoad& load, const std::string& group, int depth, int& height);

    zvkCowHandle<zvkFrameSharedData> m_data;
    LoadProgress m_loadProgress;
    // A sub-frame that the writable GetFrame has handed out: it may be given
    // its own tree. Belongs to this handle object; copies start without it.
    bool m_handedOut = false;
};

struct zvkFrameSlot {
    std::string name;
    zvkFrameSlotKind kind = zvkFrameSlotEmpty;
    zvkVariant value;
    zvkFrame subFrame{"Frame"};
    std::string label;
};
