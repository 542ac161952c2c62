/*
 * Keeps one subject's document and reaches into it by slot paths below Captures. Loading merges
 * the file into the document and then repairs what later methods rely on. A whole capture is
 * handled as a value: GetCapture copies it out, the copy is changed, and SetCapture puts it back.
 * Single flags and texts are written straight into the document. Changes that listeners should
 * hear of go through Send, which the mute switch silences.
 */
#include "shell/qzr_capture_storage.h"

#include "foundation/translated_string.h"
#include "shell/storage_events.h"

#include <algorithm>

// A variable shared by the whole process, not a constant: a new value affects every storage at
// once.
int zvkQZRCaptureStorage::MaxFileSets = 2;

namespace {

const char* const captures = "Captures";
const char* const lastCaptureIndex = "LastCaptureIndex";
const char* const isAllowed = "IsAllowed";

} // namespace

// The path is taken by value, so appending leaves the caller's path as it was.
zvkSlotPath zvkQZRCaptureStorage::Below(zvkSlotPath path, const zvkSlotPath& tail)
{
    path.Append(tail);
    return path;
}

// Reaches a capture by its place, whatever its name looks like; loops over all captures use this
// form.
zvkSlotPath zvkQZRCaptureStorage::CaptureAt(std::uint32_t position)
{
    return Below(captures, zvkSlotPath(static_cast<std::int32_t>(position)));
}

zvkQZRCaptureStorage::zvkQZRCaptureStorage(const std::string& subjectFilePath, int eventSourceId)
    : m_subjectFilePath(subjectFilePath)
{
    SetGeneratorId(eventSourceId);
}

void zvkQZRCaptureStorage::Send(wxEventType type, const std::string& text)
{
    // A muted event is dropped, not kept for later.
    if (m_muted)
        return;
    wxCommandEvent event(type);
    event.SetString(wxString::FromUTF8(text));
    SendEvent(event, true);
}

// The name is read as path text here, so this suits single lookups by name; CaptureAt serves the
// walks.
zvkSlotPath zvkQZRCaptureStorage::CapturePath(const std::string& name)
{
    return Below(captures, zvkSlotPath(name));
}

bool zvkQZRCaptureStorage::Load(const std::string& path)
{
    if (!LoadFrameFile(path))
        return false;
    RepairCaptureTimes();
    RepairLastCaptureIndex();
    RepairAllowedCapture();
    return true;
}

bool zvkQZRCaptureStorage::LoadFrameFile(const std::string& path)
{
    const std::string filePath = path.empty() ? m_subjectFilePath : path;
    // The file is read into a separate frame first, so that a failed read leaves the document and
    // the subject file path untouched.
    zvkFrame loaded("Frame");
    if (!loaded.LoadFromFile(filePath, 1))
        return false;
    // The path read from becomes the subject file path, against which the captures' image names
    // are then resolved.
    m_subjectFilePath = filePath;
    m_document.Merge(loaded);
    Send(zvkEVT_STORAGE_LOADED, m_subjectFilePath);
    return true;
}

bool zvkQZRCaptureStorage::Save(const std::string&, bool, wxWindow*, const std::string&)
{
    // The array's Remove goes on only after a true answer, so this value is what lets a subject be
    // removed.
    return true;
}

void zvkQZRCaptureStorage::RepairCaptureTimes()
{
    // By position, so that a capture whose name reads as a path is found.
    const unsigned count = GetCaptureCount();
    for (unsigned position = 0; position < count; ++position) {
        // Only a missing slot is repaired; one with empty text counts as present and stays.
        if (m_document.Exists(Below(CaptureAt(position), zvkSlotPath("CaptureDateTime"))))
            continue;
        // With a program name set, the constructor also adds the program's node to the copy, and
        // the node enters the document along with the time.
        zvkQZRCapture capture(m_document.GetFrame(CaptureAt(position)), m_programName, m_subjectFilePath);
        capture.UpdateCaptureDateTime();
        m_document.SetFrame(CaptureAt(position), capture.GetFrame());
    }
}

void zvkQZRCaptureStorage::RepairLastCaptureIndex()
{
    // With three captures and no index this stores 4, so the next new capture is named Capture4 if
    // that name is free.
    if (!m_document.Exists(lastCaptureIndex))
        m_document.SetUInt(lastCaptureIndex, GetCaptureCount() + 1);
}

void zvkQZRCaptureStorage::RepairAllowedCapture()
{
    const unsigned count = GetCaptureCount();
    // The test for zero also protects count - 1 below, which would wrap round in unsigned
    // arithmetic.
    if (count == 0 || GetAllowedCaptureCount() > 0)
        return;
    m_document.SetBool(Below(CaptureAt(count - 1), zvkSlotPath(isAllowed)), true);
    m_currentCapture = m_document.GetSlotName(CaptureAt(count - 1));
}

std::string zvkQZRCaptureStorage::GetName() const
{
    return m_document.GetString("Name", "");
}

bool zvkQZRCaptureStorage::IsAllowed() const
{
    // A subject without the flag counts as allowed.
    return m_document.GetBool(isAllowed, true);
}

void zvkQZRCaptureStorage::SetAllowed(bool allowed)
{
    m_document.SetBool(isAllowed, allowed);
}

void zvkQZRCaptureStorage::AddHolderProgram(const std::string& programName)
{
    // Each program is listed once, so that one removal is enough to take it out.
    if (std::find(m_holderPrograms.begin(), m_holderPrograms.end(), programName) == m_holderPrograms.end())
        m_holderPrograms.push_back(programName);
}

int zvkQZRCaptureStorage::RemoveHolderProgram(const std::string& programName)
{
    const auto found = std::find(m_holderPrograms.begin(), m_holderPrograms.end(), programName);
    if (found == m_holderPrograms.end())
        return -1;
    m_holderPrograms.erase(found);
    return 0;
}

unsigned zvkQZRCaptureStorage::GetCaptureCount() const
{
    // A document may have no Captures frame until the first capture is added; that counts as zero
    // captures.
    return m_document.Exists(captures) ? m_document.GetFrame(captures).GetSlotCount() : 0;
}

std::vector<std::string> zvkQZRCaptureStorage::GetCaptureNames() const
{
    std::vector<std::string> names;
    const unsigned count = GetCaptureCount();
    for (unsigned position = 0; position < count; ++position)
        names.push_back(m_document.GetSlotName(CaptureAt(position)));
    return names;
}

bool zvkQZRCaptureStorage::IsCaptureAllowedAt(std::uint32_t position) const
{
    // A capture without the flag counts as allowed, so only an explicit false hides it.
    return m_document.GetBool(Below(CaptureAt(position), zvkSlotPath(isAllowed)), true);
}

std::vector<std::string> zvkQZRCaptureStorage::GetAllowedCaptureNames() const
{
    std::vector<std::string> names;
    const unsigned count = GetCaptureCount();
    for (unsigned position = 0; position < count; ++position) {
        if (IsCaptureAllowedAt(position))
            names.push_back(m_document.GetSlotName(CaptureAt(position)));
    }
    return names;
}

int zvkQZRCaptureStorage::GetAllowedCaptureCount() const
{
    return static_cast<int>(GetAllowedCaptureNames().size());
}

bool zvkQZRCaptureStorage::HasCapture(const std::string& name) const
{
    return m_document.Exists(CapturePath(name));
}

int zvkQZRCaptureStorage::CountCapturesWithImages() const
{
    int withImages = 0;
    const unsigned count = GetCaptureCount();
    for (unsigned position = 0; position < count; ++position) {
        // Only the number of stored names matters here, so no subject file path is needed, and the
        // empty program name keeps a node from being added to the copy.
        const zvkQZRCapture capture(m_document.GetFrame(CaptureAt(position)), "", "");
        withImages += capture.CountFilledFileSets() > 0 ? 1 : 0;
    }
    return withImages;
}

void zvkQZRCaptureStorage::SelectCapture(const std::string& name)
{
    if (HasCapture(name))
        m_currentCapture = name;
}

bool zvkQZRCaptureStorage::IsCaptureAllowed(const std::string& name) const
{
    return m_document.GetBool(Below(CapturePath(name), zvkSlotPath(isAllowed)), true);
}

void zvkQZRCaptureStorage::SetCaptureAllowed(const std::string& name, bool allowed)
{
    if (!HasCapture(name))
        return;
    // The event is sent even when the flag already had this value.
    m_document.SetBool(Below(CapturePath(name), zvkSlotPath(isAllowed)), allowed);
    Send(zvkEVT_STORAGE_CAPTURE_CHANGED, name);
}

void zvkQZRCaptureStorage::EnsureCurrentCaptureAllowed()
{
    // Both tests are needed, since IsCaptureAllowed says true for a name that does not exist.
    if (HasCapture(m_currentCapture) && IsCaptureAllowed(m_currentCapture))
        return;
    const std::vector<std::string> names = GetCaptureNames();
    const auto current = std::find(names.begin(), names.end(), m_currentCapture);
    // A current capture that is not listed counts as standing before the
    // first, so the walk looks at the first one first.
    std::size_t next = current == names.end() ? 0 : std::size_t(current - names.begin()) + 1;
    // With captures A, B and C and B current, next starts at 2 and the walk looks at positions 2,
    // 0 and 1. The remainder brings it back to the start, and the step count ends it after one
    // round.
    for (std::size_t step = 0; step < names.size(); ++step, ++next) {
        const std::size_t position = next % names.size();
        if (IsCaptureAllowedAt(static_cast<std::uint32_t>(position))) {
            m_currentCapture = names[position];
            return;
        }
    }
    // Reached when no capture is allowed or there are none; in the second case the repair does
    // nothing and the current name stays as it was.
    RepairAllowedCapture();
}

std::string zvkQZRCaptureStorage::GetCaptureLabel(const std::string& name) const
{
    const std::string label = m_document.GetLabel(CapturePath(name));
    return label.empty() ? name : label;
}

void zvkQZRCaptureStorage::SetCaptureLabel(const std::string& name, const std::string& label)
{
    m_document.SetLabel(CapturePath(name), label);
}

std::string zvkQZRCaptureStorage::GetCaptureTitle(const std::string& name) const
{
    return GetName() + " - " + GetCaptureLabel(name);
}

std::string zvkQZRCaptureStorage::NewCaptureName() const
{
    // Wider than the stored index, so that the search cannot wrap round.
    std::uint64_t number = m_document.GetUInt(lastCaptureIndex, 1);
    // With index 3 and Capture3 and Capture4 taken, the result is Capture5. The stored index is
    // only read; IncrementLastCaptureIndex moves it.
    while (HasCapture("Capture" + std::to_string(number)))
        ++number;
    return "Capture" + std::to_string(number);
}

std::string zvkQZRCaptureStorage::NewCaptureLabel() const
{
    // The label takes the stored index itself, without the search for a free name, so its number
    // can differ from the one in the name.
    return zvkTranslatedString("tr_CaptureStorage", "CaptureN")
        .SetArg("index", static_cast<unsigned>(m_document.GetUInt(lastCaptureIndex, 1)))
        .ToString();
}

void zvkQZRCaptureStorage::IncrementLastCaptureIndex()
{
    // Without an index the count stands in for it: three captures give 4, the same value the
    // repair would store.
    m_document.SetUInt(lastCaptureIndex, m_document.GetUInt(lastCaptureIndex, GetCaptureCount()) + 1);
}

bool zvkQZRCaptureStorage::AddCapture(const std::string& name, const zvkQZRCapture& capture)
{
    // The parent frame must exist before a capture can be put below it. It stays even if the
    // capture is then refused.
    if (!m_document.Exists(captures))
        m_document.SetFrame(captures, zvkFrame(captures), "");
    // The name is tested first, and the short circuit keeps an existing capture from being
    // overwritten.
    if (HasCapture(name) || m_document.SetFrame(CapturePath(name), capture.GetFrame(), "") != zvkFrameDone)
        return false;
    // The flag and the current name are set before the event goes out, so that listeners find the
    // new capture complete. LastCaptureIndex is not moved here.
    m_document.SetBool(Below(CapturePath(name), zvkSlotPath(isAllowed)), true);
    m_currentCapture = name;
    Send(zvkEVT_STORAGE_CHANGED, name);
    return true;
}

zvkQZRCapture zvkQZRCaptureStorage::GetCapture(const std::string& name) const
{
    if (!HasCapture(name))
        return zvkQZRCapture("");
    return zvkQZRCapture(m_document.GetFrame(CapturePath(name)), m_programName, m_subjectFilePath);
}

void zvkQZRCaptureStorage::SetCapture(const std::string& name, const zvkQZRCapture& capture)
{
    // An unknown name is ignored, and no event is sent for a replaced capture.
    if (HasCapture(name))
        m_document.SetFrame(CapturePath(name), capture.GetFrame());
}

boost::posix_time::ptime zvkQZRCaptureStorage::GetCaptureDateTime(const std::string& name) const
{
    return GetCapture(name).GetCaptureDateTime();
}

void zvkQZRCaptureStorage::UpdateCaptureDateTime(const std::string& name)
{
    // The time is worked out on a copy and counts only once SetCapture stores it; for an unknown
    // name the copy is simply dropped.
    zvkQZRCapture capture = GetCapture(name);
    capture.UpdateCaptureDateTime();
    SetCapture(name, capture);
}

void zvkQZRCaptureStorage::SetRemark(const std::string& name, const std::string& remark)
{
    if (HasCapture(name))
        m_document.SetString(Below(CapturePath(name), zvkSlotPath("Remark")), remark);
}

const zvkFileSetNames& zvkQZRCaptureStorage::GetStandardFileSets()
{
    // The two lists run in parallel by position: 0 is the set without filter, 1 the one with
    // filter. New captures take their sets from the first list, display names their fallback from
    // the second.
    static const zvkFileSetNames standard{{"WithoutFilter", "WithFilter"},
                                          {zvkTranslate("tr_CaptureStorage", "QZRCaptureWithoutFilter"),
                                           zvkTranslate("tr_CaptureStorage", "QZRCaptureWithFilter")}};
    return standard;
}
