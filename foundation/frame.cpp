/*
 * Keeps a tree of named slots in blocks that handles share until one of them writes. Reads use
 * Resolve to turn a path into the frame holding the slot and a position. Writes resolve the path
 * first and then use MakePathPrivate, so a path that leads nowhere copies nothing. The setters
 * pack their input into a Content and pass it to Set, which replaces, or Create, which adds. Slots
 * and name index must stay in step, so erasing, renaming or moving a slot is followed by
 * RebuildIndex. Storable keeps a frame from ending up inside its own tree.
 */
#include "foundation/frame.h"

#include <utility>

namespace {

// Indexed by zvkFrameSlotKind, so the order must follow the values of that enum. "Error" is what
// GetSlotKindName gives for a path that leads to no slot.
const char* const kindNames[] = {"Empty", "Variant", "Frame", "Error"};

// What a new slot holds beside its content: a value slot's sub-frame, a
// frame slot's value. Slots share these blocks until one is written, instead
// of each making two blocks that nothing reads.
const zvkFrame& emptySubFrame()
{
    static const zvkFrame frame("Frame");
    return frame;
}

const zvkVariant& emptyValue()
{
    static const zvkVariant value;
    return value;
}

// Frames of this many slots or fewer, as most are (a parameter's values, a
// capture's fields), are searched slot by slot: cheaper than a name index,
// which would cost two or three allocations for each slot added.
constexpr std::size_t indexedFrom = 16;

} // namespace

// Held by value, so that a frame given a part of itself as content takes it as
// it was before the write.
struct zvkFrame::Content {
    zvkFrameSlotKind kind;
    zvkVariant value;
    zvkFrame frame;
};

zvkFrameSharedData::zvkFrameSharedData() = default;
// Copies one level only: the sub-frames in the slots are handles, so nested blocks stay shared
// with the original until they are written themselves.
zvkFrameSharedData::zvkFrameSharedData(const zvkFrameSharedData& other) = default;
zvkFrameSharedData::~zvkFrameSharedData() = default;

zvkSharedData* zvkFrameSharedData::Clone() const
{
    return new zvkFrameSharedData(*this);
}

zvkFrame::zvkFrame(const std::string& name)
{
    // Gives the handle its block at once. GetData relies on this, as it dereferences the block
    // without a test.
    m_data.Detach()->name = name;
}

zvkFrame::zvkFrame(const zvkFrame& other) noexcept : m_data(other.m_data)
{
}

zvkFrame& zvkFrame::operator=(const zvkFrame& other)
{
    // Only a frame handed out for writing can sit inside the tree it is given, so other frames
    // skip the search. Both branches assign m_data alone, which leaves the callback and the
    // m_handedOut mark of this frame as they were.
    if (m_handedOut)
        m_data = Storable(other).m_data;
    else
        m_data = other.m_data;
    return *this;
}

zvkFrame::~zvkFrame() = default;

// Example: b is the sub-frame handed out from a slot of a, and a is assigned to b. Sharing a's
// block would make b contain itself. Instead b gets a copy of a, in which that slot holds b's
// content from before the write.
zvkFrame zvkFrame::Storable(const zvkFrame& frame) const
{
    if (!m_handedOut)
        return frame;
    HandleSearch searched;
    BlockCopies copies;
    return frame.CopyAvoiding(this, searched, copies);
}

// Compares addresses of handles, not blocks: a handle lies in the slot list of exactly one block,
// and the question is whether the tree reaches that block. The answers stay in the map for
// CopyAvoiding, which asks again at each level.
bool zvkFrame::LeadsTo(const zvkFrame* handle, HandleSearch& searched) const
{
    // Each block is searched once, however often the tree shares it.
    const zvkFrameSharedData* block = m_data.GetBlock();
    if (!block)
        return false;
    const auto [entry, fresh] = searched.try_emplace(block, false);
    bool& leads = entry->second; // stays valid when the map grows
    if (fresh)
        for (const zvkFrameSlot& slot : block->slots)
            if (&slot.subFrame == handle || slot.subFrame.LeadsTo(handle, searched))
                leads = true;
    return leads;
}

// Subtrees that do not reach the handle are shared as they are, so the cost is limited to the
// blocks on the way to it.
zvkFrame zvkFrame::CopyAvoiding(const zvkFrame* handle, HandleSearch& searched, BlockCopies& copies) const
{
    if (!LeadsTo(handle, searched))
        return *this;
    const zvkFrameSharedData* block = m_data.GetBlock();
    // A block that the tree shares in several places is copied once, and the copy is shared in the
    // same places.
    if (const auto made = copies.find(block); made != copies.end())
        return made->second;
    zvkFrame copy(*this);
    // Shared with this frame, so detaching makes a new block.
    for (zvkFrameSlot& slot : copy.Detach().slots)
        slot.subFrame.m_data = slot.subFrame.CopyAvoiding(handle, searched, copies).m_data;
    copies.emplace(block, copy);
    return copy;
}

const zvkFrameSharedData& zvkFrame::GetData() const
{
    return *m_data.GetBlock();
}

// Where the block is shared, this handle moves to a new one. References taken from GetData before
// the call may then belong to the old block, which other holders still read.
zvkFrameSharedData& zvkFrame::Detach()
{
    return *m_data.Detach();
}

const std::string& zvkFrame::GetName() const
{
    return GetData().name;
}

void zvkFrame::SetName(const std::string& name)
{
    Detach().name = name;
}

std::uint32_t zvkFrame::GetSlotCount() const
{
    return static_cast<std::uint32_t>(GetData().slots.size());
}

void zvkFrame::Clear()
{
    zvkCowHandle<zvkFrameSharedData> fresh;
    // GetName still reads the old block here, so the new block must be complete before the handle
    // is switched to it.
    fresh.Detach()->name = GetName();
    m_data = fresh;
}

// Leaves position untouched when the name is not found. With several slots of one name both
// searches give the first: the scan runs upwards, and emplace keeps the entry already in the
// index.
bool zvkFrame::FindSlot(const std::string& name, std::uint32_t& position) const
{
    const zvkFrameSharedData& data = GetData();
    if (data.slots.size() <= indexedFrom) {
        for (std::uint32_t i = 0; i < data.slots.size(); ++i) {
            if (data.slots[i].name == name) {
                position = i;
                return true;
            }
        }
        return false;
    }
    const auto found = data.nameIndex.find(name);
    if (found == data.nameIndex.end())
        return false;
    position = found->second;
    return true;
}

// Does not look for an existing slot of the same name; Create and CreateNamed do that before they
// call it.
void zvkFrame::AppendSlot(zvkFrameSlot slot)
{
    zvkFrameSharedData& data = Detach();
    const auto position = static_cast<std::uint32_t>(data.slots.size());
    data.slots.push_back(std::move(slot));
    // Up to 16 slots the index stays empty. The 17th slot brings in all 17 names at once, and
    // later slots add just their own.
    if (data.slots.size() == indexedFrom + 1)
        RebuildIndex();
    else if (data.slots.size() > indexedFrom)
        data.nameIndex.emplace(data.slots.back().name, position);
}

void zvkFrame::ReserveSlots(std::uint32_t count)
{
    Detach().slots.reserve(count);
}

void zvkFrame::RebuildIndex()
{
    zvkFrameSharedData& data = Detach();
    data.nameIndex.clear();
    // A frame that shrinks to 16 slots is left with an empty index, which matches the slot-by-slot
    // search FindSlot then uses.
    if (data.slots.size() <= indexedFrom)
        return;
    for (std::uint32_t i = 0; i < data.slots.size(); ++i)
        data.nameIndex.emplace(data.slots[i].name, i);
}

zvkFrame::Location<const zvkFrame> zvkFrame::Resolve(const zvkSlotPath& path) const
{
    Location<const zvkFrame> location;
    const zvkFrameSharedData& data = GetData();
    // Comes before any look at the path, so a frame without slots answers zvkFrameNoSlots even for
    // an empty path.
    if (data.slots.empty()) {
        location.code = zvkFrameNoSlots;
        return location;
    }
    switch (path.GetKind()) {
    case zvkSlotPathElement::kName:
        if (path.GetName().empty() || !FindSlot(path.GetName(), location.position))
            return location;
        break;
    case zvkSlotPathElement::kIndex:
        if (path.GetIndex() >= data.slots.size())
            return location;
        location.position = path.GetIndex();
        break;
    // For a path of several elements the first is looked up here and the rest in that slot's
    // sub-frame. The location returned then names the innermost holder, not this frame.
    default: {
        if (path.GetElementCount() == 0)
            return location;
        const Location<const zvkFrame> first = Resolve(path.GetElementPath(0));
        if (first.code != zvkFrameDone)
            return location;
        // Any failure deeper down reads as "no slot".
        const Location<const zvkFrame> rest = data.slots[first.position].subFrame.Resolve(path.GetTail(1));
        if (rest.code != zvkFrameDone)
            return location;
        return rest;
    }
    }
    location.code = zvkFrameDone;
    location.holder = this;
    return location;
}

zvkFrame::Location<zvkFrame> zvkFrame::ResolveForWriting(const zvkSlotPath& path)
{
    // The read-only lookup comes first so that a failure leaves shared blocks shared and the frame
    // unchanged.
    const Location<const zvkFrame> found = Resolve(path);
    if (found.code != zvkFrameDone) {
        Location<zvkFrame> location;
        location.code = found.code;
        return location;
    }
    return MakePathPrivate(path);
}

zvkFrame::Location<zvkFrame> zvkFrame::MakePathPrivate(const zvkSlotPath& path)
{
    // Called only for paths that lead to a slot: each level is made private
    // before the next is reached through it.
    zvkFrameSharedData& data = Detach();
    if (path.GetElementCount() == 1) {
        Location<zvkFrame> location;
        location.code = zvkFrameDone;
        location.holder = this;
        location.position = Resolve(path).position;
        return location;
    }
    // The step down must go through data, the private block: the sub-frame in the former shared
    // block belongs to the other holders too, and detaching it there would change their tree. The
    // clone keeps the slot order, so the position is the same in both.
    const std::uint32_t first = Resolve(path.GetElementPath(0)).position;
    return data.slots[first].subFrame.MakePathPrivate(path.GetTail(1));
}

bool zvkFrame::Exists(const zvkSlotPath& path, std::uint32_t* position) const
{
    const Location<const zvkFrame> found = Resolve(path);
    if (found.code != zvkFrameDone)
        return false;
    if (position)
        *position = found.position;
    return true;
}

std::string zvkFrame::GetSlotName(const zvkSlotPath& path) const
{
    const Location<const zvkFrame> found = Resolve(path);
    return found.code == zvkFrameDone ? found.holder->GetData().slots[found.position].name : std::string();
}

// A missing slot and the first slot both give 0; Exists tells them apart and can return the
// position as well.
std::uint32_t zvkFrame::GetSlotIndex(const zvkSlotPath& path) const
{
    const Location<const zvkFrame> found = Resolve(path);
    return found.code == zvkFrameDone ? found.position : 0;
}

std::string zvkFrame::GetSlotKindName(const zvkSlotPath& path) const
{
    const Location<const zvkFrame> found = Resolve(path);
    if (found.code != zvkFrameDone)
        return kindNames[zvkFrameSlotError];
    return kindNames[found.holder->GetData().slots[found.position].kind];
}

std::string zvkFrame::GetLabel(const zvkSlotPath& path) const
{
    const Location<const zvkFrame> found = Resolve(path);
    return found.code == zvkFrameDone ? found.holder->GetData().slots[found.position].label : std::string();
}

std::int32_t zvkFrame::SetLabel(const zvkSlotPath& path, const std::string& label)
{
    const Location<zvkFrame> found = ResolveForWriting(path);
    if (found.code == zvkFrameDone)
        found.holder->Detach().slots[found.position].label = label;
    return found.code;
}

const zvkFrame& zvkFrame::GetFrame(const zvkSlotPath& path) const
{
    static zvkFrame missing("Frame");
    if (path.GetElementCount() == 0)
        return *this;
    const Location<const zvkFrame> found = Resolve(path);
    if (found.code == zvkFrameDone)
        return found.holder->GetData().slots[found.position].subFrame;
    missing = zvkFrame("Frame");
    return missing;
}

zvkFrame& zvkFrame::GetFrame(const zvkSlotPath& path)
{
    static zvkFrame scratch("Frame");
    if (path.GetElementCount() == 0)
        return *this;
    const Location<zvkFrame> found = ResolveForWriting(path);
    if (found.code == zvkFrameDone) {
        // The path is private by now, so this Detach copies nothing. The reference points into the
        // holder's slot vector and is good only until slots are added to, removed from or moved
        // within that holder.
        zvkFrame& subFrame = found.holder->Detach().slots[found.position].subFrame;
        // From here on, assigning to this frame or storing frames in it goes through the search in
        // Storable.
        subFrame.m_handedOut = true;
        return subFrame;
    }
    // Misses share one scratch frame, emptied each time: a reference kept from an earlier miss
    // loses what was written through it.
    scratch = zvkFrame("Frame");
    return scratch;
}

const zvkVariant& zvkFrame::GetValue(const zvkSlotPath& path) const
{
    static const zvkVariant missing;
    const Location<const zvkFrame> found = Resolve(path);
    return found.code == zvkFrameDone ? found.holder->GetData().slots[found.position].value : missing;
}

zvkVariant& zvkFrame::GetValue(const zvkSlotPath& path)
{
    static zvkVariant scratch;
    const Location<zvkFrame> found = ResolveForWriting(path);
    // Writing through this reference leaves the slot's kind as it is; SetValue sets the kind along
    // with the value.
    if (found.code == zvkFrameDone)
        return found.holder->Detach().slots[found.position].value;
    scratch.Reset();
    return scratch;
}

bool zvkFrame::GetBool(const zvkSlotPath& path, bool defaultValue) const
{
    // Being const, this picks the const GetValue, so a read makes no block private. A missing slot
    // yields the shared empty value, and with it the default.
    return GetValue(path).GetBool(defaultValue);
}

std::int32_t zvkFrame::GetLong(const zvkSlotPath& path, std::int32_t defaultValue) const
{
    return GetValue(path).GetLong(defaultValue);
}

std::uint32_t zvkFrame::GetUInt(const zvkSlotPath& path, std::uint32_t defaultValue) const
{
    return GetValue(path).GetUInt(defaultValue);
}

double zvkFrame::GetDouble(const zvkSlotPath& path, double defaultValue) const
{
    return GetValue(path).GetDouble(defaultValue);
}

std::string zvkFrame::GetString(const zvkSlotPath& path, const std::string& defaultValue) const
{
    return GetValue(path).GetString(defaultValue);
}

std::string zvkFrame::GetArrayString(const zvkSlotPath& path, std::int32_t element,
                                     const std::string& defaultValue) const
{
    return GetValue(path).GetArrayString(element, defaultValue);
}

std::int32_t zvkFrame::Create(const zvkSlotPath& path, const Content& content, const std::string& label)
{
    switch (path.GetKind()) {
    // An index can address a slot but gives no name for a new one.
    case zvkSlotPathElement::kIndex:
        return zvkFrameBadName;
    case zvkSlotPathElement::kName: {
        const std::string& name = path.GetName();
        if (name.empty())
            return zvkFrameBadName;
        std::uint32_t position = 0;
        if (FindSlot(name, position))
            return zvkFrameSlotExists;
        const bool isFrame = content.kind == zvkFrameSlotFrame;
        // The half that the kind does not use gets the shared empty block, whatever the Content
        // holds there.
        AppendSlot({name, content.kind, isFrame ? emptyValue() : content.value,
                    isFrame ? content.frame : emptySubFrame(), label});
        return zvkFrameDone;
    }
    default: {
        if (path.GetElementCount() == 0)
            return zvkFrameBadName;
        const zvkSlotPath first = path.GetElementPath(0);
        // A missing leading name is created as a frame slot on the way; a missing leading index
        // cannot be, and ends with zvkFrameBadPosition.
        if (!Exists(first)) {
            if (first.GetKind() == zvkSlotPathElement::kIndex)
                return zvkFrameBadPosition;
            // Frames made on the way take the same label: creating "b" under a missing "a" with
            // the label "L" gives both slots the label "L".
            const std::int32_t code = Create(first, {zvkFrameSlotFrame, emptyValue(), emptySubFrame()}, label);
            if (code != zvkFrameDone)
                return code;
        }
        return GetFrame(first).Create(path.GetTail(1), content, label);
    }
    }
}

bool zvkFrame::CreateNamed(std::string&& name, const zvkVariant& value, std::string&& label)
{
    std::uint32_t position = 0;
    if (FindSlot(name, position))
        return false;
    // The texts are moved only after the name was found to be free, so a caller that gets false
    // still has them.
    AppendSlot({std::move(name), zvkFrameSlotVariant, value, emptySubFrame(), std::move(label)});
    return true;
}

bool zvkFrame::CreateNamed(std::string&& name, const zvkFrame& frame, std::string&& label)
{
    std::uint32_t position = 0;
    if (FindSlot(name, position))
        return false;
    AppendSlot({std::move(name), zvkFrameSlotFrame, emptyValue(), Storable(frame), std::move(label)});
    return true;
}

std::int32_t zvkFrame::Set(const zvkSlotPath& path, const Content& content)
{
    const Location<zvkFrame> found = ResolveForWriting(path);
    if (found.code != zvkFrameDone)
        return Create(path, content, std::string());
    zvkFrameSlot& slot = found.holder->Detach().slots[found.position];
    // Both halves are emptied before one is filled, so a slot that changes its kind keeps nothing
    // of its former content.
    slot.value.Reset();
    slot.subFrame.Clear();
    slot.kind = content.kind;
    if (content.kind == zvkFrameSlotFrame)
        slot.subFrame.m_data = content.frame.m_data;
    else
        slot.value = content.value;
    return zvkFrameDone;
}

std::int32_t zvkFrame::SetValue(const zvkSlotPath& path, const zvkVariant& value)
{
    return Set(path, {zvkFrameSlotVariant, value, emptySubFrame()});
}

std::int32_t zvkFrame::SetValue(const zvkSlotPath& path, const zvkVariant& value, const std::string& label)
{
    return Create(path, {zvkFrameSlotVariant, value, emptySubFrame()}, label);
}

std::int32_t zvkFrame::SetFrame(const zvkSlotPath& path, const zvkFrame& frame)
{
    // Storable must see the tree before Set detaches anything, as it searches for this very
    // handle. The Content also keeps the given frame's block alive if the slot being replaced was
    // its last holder.
    return Set(path, {zvkFrameSlotFrame, emptyValue(), Storable(frame)});
}

std::int32_t zvkFrame::SetFrame(const zvkSlotPath& path, const zvkFrame& frame, const std::string& label)
{
    return Create(path, {zvkFrameSlotFrame, emptyValue(), Storable(frame)}, label);
}

std::int32_t zvkFrame::SetBool(const zvkSlotPath& path, bool value)
{
    // The parameter's type decides which zvkVariant is built, and the strict reads compare that
    // stored type, so each setter has to match its getter.
    return SetValue(path, zvkVariant(value));
}

std::int32_t zvkFrame::SetBool(const zvkSlotPath& path, bool value, const std::string& label)
{
    return SetValue(path, zvkVariant(value), label);
}

std::int32_t zvkFrame::SetLong(const zvkSlotPath& path, std::int32_t value)
{
    return SetValue(path, zvkVariant(value));
}

std::int32_t zvkFrame::SetUInt(const zvkSlotPath& path, std::uint32_t value)
{
    return SetValue(path, zvkVariant(value));
}

std::int32_t zvkFrame::SetDouble(const zvkSlotPath& path, double value, const std::string& label)
{
    return SetValue(path, zvkVariant(value), label);
}

std::int32_t zvkFrame::SetString(const zvkSlotPath& path, const std::string& value)
{
    return SetValue(path, zvkVariant(value));
}

std::int32_t zvkFrame::SetString(const zvkSlotPath& path, const std::string& value, const std::string& label)
{
    return SetValue(path, zvkVariant(value), label);
}

void zvkFrame::ClearSlot(const zvkSlotPath& path)
{
    const Location<zvkFrame> found = ResolveForWriting(path);
    if (found.code != zvkFrameDone)
        return;
    zvkFrameSlot& slot = found.holder->Detach().slots[found.position];
    slot.value.Reset();
    slot.subFrame.Clear();
    // The slot keeps its place and name, so the name index stays valid and needs no rebuild,
    // unlike after Remove.
    slot.kind = zvkFrameSlotEmpty;
}

std::int32_t zvkFrame::Remove(const zvkSlotPath& path)
{
    const Location<zvkFrame> found = ResolveForWriting(path);
    if (found.code != zvkFrameDone)
        return found.code;
    auto& slots = found.holder->Detach().slots;
    slots.erase(slots.begin() + found.position);
    // The slots behind the removed one have moved down by one: with 20 slots, removing position 5
    // puts the former slot 6 at 5, while the index still says 6.
    found.holder->RebuildIndex();
    return zvkFrameDone;
}

std::int32_t zvkFrame::RenameSlot(const zvkSlotPath& path, const std::string& newName)
{
    if (newName.empty())
        return zvkFrameBadName;
    // The checks use the read-only lookup, so a refused rename, or one to the same name, leaves
    // shared blocks shared.
    const Location<const zvkFrame> found = Resolve(path);
    if (found.code != zvkFrameDone)
        return zvkFrameNoSlot;
    // Must come before the test for an existing slot, which would find this very slot and refuse.
    if (found.holder->GetData().slots[found.position].name == newName)
        return zvkFrameDone;
    if (found.holder->Exists(zvkSlotPath(newName)))
        return zvkFrameSlotExists;
    // The holder found above may lie in a block that others share, so the write uses the location
    // in the private copy.
    const Location<zvkFrame> target = MakePathPrivate(path);
    target.holder->Detach().slots[target.position].name = newName;
    target.holder->RebuildIndex();
    return zvkFrameDone;
}

std::int32_t zvkFrame::MoveSlot(const zvkSlotPath& path, std::uint32_t newPosition)
{
    const Location<const zvkFrame> found = Resolve(path);
    if (found.code != zvkFrameDone)
        return found.code;
    // The highest position allowed is the count less one, which after the erase below is the end
    // of the list, where insert may still add.
    if (newPosition >= found.holder->GetSlotCount())
        return zvkFrameBadPosition;
    const Location<zvkFrame> target = MakePathPrivate(path);
    auto& slots = target.holder->Detach().slots;
    // With slots a, b, c, d, moving position 0 to 2 leaves b, c, d after the erase and b, c, a, d
    // after the insert, so a ends at exactly 2.
    zvkFrameSlot slot = std::move(slots[target.position]);
    slots.erase(slots.begin() + target.position);
    slots.insert(slots.begin() + newPosition, std::move(slot));
    target.holder->RebuildIndex();
    return zvkFrameDone;
}

void zvkFrame::Merge(const zvkFrame& other)
{
    // A copy, so that merging a frame into itself, or into a part of itself,
    // reads the slots as they were.
    const zvkFrame source = Storable(other);
    for (const zvkFrameSlot& slot : source.GetData().slots) {
        const std::string& name = slot.name;
        std::uint32_t position = 0;
        // A slot without a name goes to the branches below, where Create refuses it, so it is not
        // taken over.
        if (!name.empty() && FindSlot(name, position)) {
            // A value replaces whatever is there, and a frame replaces a value, but two frames are
            // merged slot by slot: x=1, y=2 merged with y=3 gives x=1, y=3.
            if (slot.kind == zvkFrameSlotVariant)
                SetValue(name, slot.value);
            else if (GetData().slots[position].kind == zvkFrameSlotVariant)
                SetFrame(name, slot.subFrame);
            else
                GetFrame(name).Merge(slot.subFrame);
        } else if (slot.kind == zvkFrameSlotVariant) {
            SetValue(name, slot.value, std::string());
        } else {
            SetFrame(name, slot.subFrame, std::string());
        }
        // New slots were made with an empty label and existing ones kept theirs, so the label is
        // carried over here for both. The test leaves out slots that could not be created.
        if (Exists(name))
            SetLabel(name, slot.label);
    }
}
