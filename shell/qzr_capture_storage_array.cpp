/*
 * Holds the loaded subjects in a map by subject file path and remembers the key of the current
 * one. Changes to the list are announced through Send, and a batch adds one closing event after a
 * group of them. Whether a file set is processed is first asked of the listeners by an event, and
 * only if none takes the question does the first registered processor answer. That single
 * processor serves every subject, so GetProcessor attaches the wanted storage to it before each
 * use.
 */
#include "shell/qzr_capture_storage_array.h"

#include "platform/case_fold.h"
#include "shell/capture_processor.h"
#include "shell/qzr_capture_storage.h"
#include "shell/storage_events.h"

#include <algorithm>

// Texts that differ only in case count as equal: neither is less than the other, so sorting gives
// them no fixed order.
bool zvkSortTextLess(const std::string& a, const std::string& b)
{
    // Folded UTF-8 compares byte by byte (std::string compares unsigned) in
    // the order of its characters.
    return foldCase(a) < foldCase(b);
}

zvkQZRCaptureStorageArray::zvkQZRCaptureStorageArray(int eventSourceId)
{
    // Set before Clear, which already sends an event.
    SetGeneratorId(eventSourceId);
    Clear();
}

void zvkQZRCaptureStorageArray::Send(wxEventType type, const std::string& text)
{
    if (m_muted)
        return;
    wxCommandEvent event(type);
    event.SetString(wxString::FromUTF8(text));
    // Noted only for events that really go out: a muted one has returned above, and the queries of
    // AskListeners do not pass here.
    m_batchSentEvents = m_batchSentEvents || IsInBatch();
    SendEvent(event, true);
}

void zvkQZRCaptureStorageArray::BeginBatch()
{
    // Batches nest; only the outermost end can send the closing event.
    ++m_batchDepth;
}

void zvkQZRCaptureStorageArray::EndBatch()
{
    // The order of the tests matters. At depth 0 an unmatched end returns before the count could
    // wrap or turn negative. At depth 2 the count drops to 1 and the call returns. At depth 1 it
    // drops to 0, and the closing event follows if anything was sent.
    if (m_batchDepth == 0 || --m_batchDepth > 0 || !m_batchSentEvents)
        return;
    // Cleared before sending, so the next batch starts fresh; the depth is 0 by now, so the
    // closing event does not set it again.
    m_batchSentEvents = false;
    Send(zvkEVT_STORAGE_BATCH_ENDED, "");
}

void zvkQZRCaptureStorageArray::Add(std::shared_ptr<zvkQZRCaptureStorage> storage)
{
    if (!storage)
        return;
    // Walks a copy, because RemoveListener changes the list that is being walked. Afterwards the
    // storage reports to the array's present listeners and no longer to its earlier ones.
    for (wxEvtHandler* listener : std::vector<wxEvtHandler*>(storage->GetListeners()))
        storage->RemoveListener(listener);
    for (wxEvtHandler* listener : GetListeners())
        storage->AddListener(listener);
    storage->SetMute(m_muted);
    // Copied before the pointer is moved away. The key is the path at this moment; a later
    // SetSubjectFilePath on the storage does not change it.
    const std::string key = storage->GetSubjectFilePath();
    // A storage already held under the same path is replaced; whoever still shares it keeps it
    // alive.
    m_storages[key] = std::move(storage);
    m_current = key;
    Send(zvkEVT_SUBJECT_ADDED, key);
}

bool zvkQZRCaptureStorageArray::Remove(const std::string& key)
{
    const auto found = m_storages.find(key);
    if (found == m_storages.end())
        return false;
    // The storage has its say before it is taken out; a false answer leaves the list and the
    // current subject as they were.
    if (!found->second->Save("", true, nullptr, ""))
        return false;
    // erase gives the entry after the removed one, which becomes current. When the removed entry
    // was the last in the map, nothing is current, even if others remain.
    const auto next = m_storages.erase(found);
    m_current = next == m_storages.end() ? std::string() : next->first;
    Send(zvkEVT_SUBJECT_REMOVED, key);
    return true;
}

void zvkQZRCaptureStorageArray::Clear()
{
    // Sent while the subjects are still in the list.
    Send(zvkEVT_SUBJECTS_CLEARED, "");
    m_current.clear();
    m_storages.clear();
}

std::shared_ptr<zvkQZRCaptureStorage> zvkQZRCaptureStorageArray::GetStorage(const std::string& key) const
{
    const auto found = m_storages.find(key);
    return found == m_storages.end() ? nullptr : found->second;
}

void zvkQZRCaptureStorageArray::Select(const std::string& key)
{
    if (m_storages.count(key) != 0)
        m_current = key;
}

std::shared_ptr<zvkQZRCaptureStorage> zvkQZRCaptureStorageArray::GetSelected() const
{
    // Null when nothing is current.
    return GetStorage(m_current);
}

std::vector<std::string> zvkQZRCaptureStorageArray::GetStorageNames() const
{
    std::vector<std::string> keys;
    for (const auto& [key, storage] : m_storages)
        keys.push_back(key);
    return keys;
}

std::vector<zvkQZRCaptureStorageRef> zvkQZRCaptureStorageArray::GetAllStorages() const
{
    std::vector<zvkQZRCaptureStorageRef> list;
    // Each entry shares ownership, so it stays usable even if its subject is removed while the
    // list is in use. The name is read once here, not at every comparison.
    for (const auto& [key, storage] : m_storages)
        list.push_back({storage, key, storage->GetName()});
    std::sort(list.begin(), list.end(), [](const zvkQZRCaptureStorageRef& a, const zvkQZRCaptureStorageRef& b) {
        return zvkSortTextLess(a.sortText, b.sortText);
    });
    return list;
}

std::vector<zvkQZRCaptureStorageRef> zvkQZRCaptureStorageArray::GetAllowedStorages() const
{
    std::vector<zvkQZRCaptureStorageRef> list = GetAllStorages();
    // Removing entries keeps the sorted order of the rest.
    std::erase_if(list, [](const zvkQZRCaptureStorageRef& entry) { return !entry.storage->IsAllowed(); });
    return list;
}

int zvkQZRCaptureStorageArray::GetCount() const
{
    // Counts allowed subjects only, so it can be lower than the number of names from
    // GetStorageNames.
    return static_cast<int>(std::count_if(m_storages.begin(), m_storages.end(),
                                          [](const auto& entry) { return entry.second->IsAllowed(); }));
}

void zvkQZRCaptureStorageArray::SetSubjectAllowed(const std::string& key, bool allowed)
{
    const std::shared_ptr<zvkQZRCaptureStorage> storage = GetStorage(key);
    if (!storage)
        return;
    storage->SetAllowed(allowed);
    Send(zvkEVT_SUBJECT_SELECTED, key);
}

bool zvkQZRCaptureStorageArray::IsSubjectAllowed(const std::string& key) const
{
    const std::shared_ptr<zvkQZRCaptureStorage> storage = GetStorage(key);
    // An unknown key gives false here, unlike a storage's IsCaptureAllowed, which gives true for
    // an unknown capture.
    return storage && storage->IsAllowed();
}

void zvkQZRCaptureStorageArray::EnsureCurrentAllowed()
{
    const std::shared_ptr<zvkQZRCaptureStorage> current = GetSelected();
    if (!current)
        return;
    if (current->IsAllowed()) {
        // An allowed subject stays current even if all its captures are disallowed; this call then
        // allows its last one.
        current->EnsureCurrentCaptureAllowed();
        return;
    }
    if (m_storages.size() < 2)
        return;
    const std::vector<zvkQZRCaptureStorageRef> list = GetAllStorages();
    const auto found = std::find_if(list.begin(), list.end(),
                                    [this](const zvkQZRCaptureStorageRef& entry) { return entry.key == m_current; });
    // Not found: the walk starts before the first entry.
    std::size_t position = found == list.end() ? list.size() - 1 : std::size_t(found - list.begin());
    // With three entries and the current one at 1, the walk looks at 2, 0 and 1. If none
    // qualifies, the current subject stays.
    for (std::size_t step = 0; step < list.size(); ++step) {
        position = (position + 1) % list.size();
        const zvkQZRCaptureStorageRef& entry = list[position];
        // Asking for an allowed capture as well means that the call below finds one and need not
        // force one.
        if (entry.storage->IsAllowed() && entry.storage->GetAllowedCaptureCount() > 0) {
            m_current = entry.key;
            entry.storage->EnsureCurrentCaptureAllowed();
            return;
        }
    }
}

// Asked at every change of the list: the walk needs no sorted copy, the
// answer being the same in any order.
bool zvkQZRCaptureStorageArray::HasAllowedCaptures() const
{
    return std::any_of(m_storages.begin(), m_storages.end(), [](const auto& entry) {
        return entry.second->IsAllowed() && entry.second->GetAllowedCaptureCount() > 0;
    });
}

bool zvkQZRCaptureStorageArray::HasAllowedCapturesWithImages() const
{
    for (const auto& [key, storage] : m_storages) {
        if (!storage->IsAllowed())
            continue;
        for (const std::string& capture : storage->GetAllowedCaptureNames()) {
            // Looks at all file sets of the capture, without the MaxFileSets limit that
            // CountedFileSets applies.
            if (storage->GetCapture(capture).CountFilledFileSets() > 0)
                return true;
        }
    }
    return false;
}

bool zvkQZRCaptureStorageArray::AllCapturesProcessed()
{
    for (const zvkQZRCaptureStorageRef& entry : GetAllowedStorages()) {
        // Must come before the questions about this subject's captures, since it switches the
        // processor to the subject's storage. Without a processor the first allowed capture makes
        // the answer false; with no allowed captures at all the answer is true.
        const std::shared_ptr<zvkQZRCaptureProcessor> processor = GetProcessor(entry.key);
        for (const std::string& capture : entry.storage->GetAllowedCaptureNames()) {
            if (!processor || !processor->IsProcessed(capture))
                return false;
        }
    }
    return true;
}

std::vector<std::pair<std::string, int>> zvkQZRCaptureStorageArray::CountedFileSets(const zvkQZRCaptureStorage& storage)
{
    std::vector<std::pair<std::string, int>> sets;
    for (const std::string& name : storage.GetAllowedCaptureNames()) {
        const zvkQZRCapture capture = storage.GetCapture(name);
        // With a limit of 2, a capture whose sets 0 and 2 are filled yields only position 0.
        const int count = std::min(zvkQZRCaptureStorage::MaxFileSets, capture.GetFileSetCount());
        for (int position = 0; position < count; ++position) {
            if (capture.IsFileSetFilled(position))
                sets.emplace_back(name, position);
        }
    }
    return sets;
}

bool zvkQZRCaptureStorageArray::AreAllProcessed()
{
    // Asks set by set and lets listeners answer first, whereas AllCapturesProcessed asks the
    // processor about whole captures. Empty sets are not asked about, so they cannot hold up the
    // answer.
    for (const zvkQZRCaptureStorageRef& entry : GetAllowedStorages()) {
        for (const auto& [capture, position] : CountedFileSets(*entry.storage)) {
            if (!IsProcessed(entry.key, capture, zvkSlotPath(position)))
                return false;
        }
    }
    return true;
}

void zvkQZRCaptureStorageArray::ResetProcessed()
{
    for (const zvkQZRCaptureStorageRef& entry : GetAllowedStorages()) {
        const std::shared_ptr<zvkQZRCaptureProcessor> processor = GetProcessor(entry.key);
        // There is no processor for one subject only when there is none for any, so the loop can
        // end here.
        if (!processor)
            return;
        // Goes straight to the processor, without offering the change to listeners as SetProcessed
        // does.
        for (const auto& [capture, position] : CountedFileSets(*entry.storage))
            processor->SetProcessed(capture, zvkSlotPath(position), false);
    }
}

bool zvkQZRCaptureStorageArray::AskListeners(wxEventType type, const std::string& key, const std::string& capture,
                                             const zvkSlotPath& fileSet, bool& flag)
{
    zvkQZRCaptureProcessEvent event(type, GetGeneratorId());
    event.storageKey = key;
    event.captureName = capture;
    event.fileSetPath = fileSet;
    event.flag = flag;
    // The answer is read right after this call, so a listener has to fill it in before the call
    // returns. The mute switch does not hold these events back.
    SendEvent(event, true);
    // Copied back whether or not a listener took the event; callers use the flag only when the
    // result is true.
    flag = event.flag;
    return event.handled == 1;
}

bool zvkQZRCaptureStorageArray::IsProcessed(const std::string& key, const std::string& capture,
                                            const zvkSlotPath& fileSet)
{
    bool answer = false;
    if (AskListeners(zvkEVT_QUERY_PROCESSED, key, capture, fileSet, answer))
        return answer;
    const std::shared_ptr<zvkQZRCaptureProcessor> processor = GetProcessor(key);
    // A key that names no subject has attached a null storage, so the storage is tested before the
    // processor is asked.
    return processor && processor->GetStorage() && processor->IsProcessed(capture, fileSet);
}

void zvkQZRCaptureStorageArray::SetProcessed(const std::string& key, const std::string& capture,
                                             const zvkSlotPath& fileSet, bool processed)
{
    bool flag = processed;
    // A listener that takes the event has dealt with the change, and the processor is then left
    // alone.
    if (AskListeners(zvkEVT_SET_PROCESSED, key, capture, fileSet, flag))
        return;
    const std::shared_ptr<zvkQZRCaptureProcessor> processor = GetProcessor(key);
    if (processor && processor->GetStorage())
        processor->SetProcessed(capture, fileSet, processed);
}

void zvkQZRCaptureStorageArray::AddProcessor(std::shared_ptr<zvkQZRCaptureProcessor> processor)
{
    // More than one can be added, but GetProcessor uses only the first.
    if (processor)
        m_processors.push_back(std::move(processor));
}

std::shared_ptr<zvkQZRCaptureProcessor> zvkQZRCaptureStorageArray::GetProcessor(const std::string& key)
{
    if (m_processors.empty())
        return nullptr;
    const std::shared_ptr<zvkQZRCaptureProcessor>& processor = m_processors.front();
    // This changes the shared processor: a pointer got for one subject works on another after the
    // next call with a different key. An empty key means the current subject.
    processor->AttachStorage(GetStorage(key.empty() ? m_current : key));
    return processor;
}

void zvkQZRCaptureStorageArray::SetMute(bool muted)
{
    m_muted = muted;
    // Passed on to the storages held now; those added later take the setting over in Add.
    for (const auto& [key, storage] : m_storages)
        storage->SetMute(muted);
}

bool zvkQZRCaptureStorageArray::SaveAll(wxWindow*, int, bool, bool)
{
    // True without writing, in line with the storage's own Save.
    return true;
}

// Ties a batch to a scope, so that it is closed on an early return or an exception too. A null
// array is accepted and makes both ends do nothing.
zvkStorageArrayBatch::zvkStorageArrayBatch(zvkQZRCaptureStorageArray* array) : m_array(array)
{
    if (m_array)
        m_array->BeginBatch();
}

zvkStorageArrayBatch::~zvkStorageArrayBatch()
{
    if (m_array)
        m_array->EndBatch();
}
