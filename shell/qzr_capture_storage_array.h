#pragma once
// The subjects loaded in the program: one storage per subject file, keyed by
// its path, with the current subject, questions about every allowed subject
// and capture, and the processed flags of the sibling programs. Its listeners
// hear of subjects added, removed, cleared and selected; the storages added
// tell the same listeners of their own changes. Additions that belong
// together (the sample subjects, a search's matches) form a batch: every
// event is still sent as it happens, and the end of the batch is announced
// once, so that views which waited rebuild once.
#include "foundation/slot_path.h"
#include "uikit/event_generator.h"

#include <wx/event.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class wxWindow;
class zvkQZRCaptureProcessor;
class zvkQZRCaptureStorage;

// One entry of a storage list, with the name it is sorted by as it was when
// the entry was made.
struct zvkQZRCaptureStorageRef {
    std::shared_ptr<zvkQZRCaptureStorage> storage;
    std::string key;
    std::string sortText;
};

// Case-insensitive, character by character, whatever the C library's locale;
// a text that begins another comes first.
bool zvkSortTextLess(const std::string& a, const std::string& b);

class zvkQZRCaptureStorageArray : public zvkEventGenerator {
public:
    explicit zvkQZRCaptureStorageArray(int eventSourceId);

    // The storage takes the array's listeners (in place of its own) and mute
    // flag, replaces one under the same key and becomes current.
    void Add(std::shared_ptr<zvkQZRCaptureStorage> storage);
    // The key that follows becomes current (none after the last), whichever
    // subject was current; false for an unknown key or a refused save.
    bool Remove(const std::string& key);
    // Announced first, so that listeners still see every subject.
    void Clear();

    // Empty for an unknown key.
    std::shared_ptr<zvkQZRCaptureStorage> GetStorage(const std::string& key) const;
    // Nothing for an unknown key.
    void Select(const std::string& key);
    std::shared_ptr<zvkQZRCaptureStorage> GetSelected() const;
    const std::string& GetCurrentKey() const { return m_current; }
    std::vector<std::string> GetStorageNames() const;
    // Sorted by subject name.
    std::vector<zvkQZRCaptureStorageRef> GetAllStorages() const;
    std::vector<zvkQZRCaptureStorageRef> GetAllowedStorages() const;
    // Allowed subjects only.
    int GetCount() const;

    void SetSubjectAllowed(const std::string& key, bool allowed);
    bool IsSubjectAllowed(const std::string& key) const;
    // Leaves the current subject allowed with an allowed capture current,
    // moving on to the next such subject when it is not allowed.
    void EnsureCurrentAllowed();

    bool HasAllowedCaptures() const;
    bool HasAllowedCapturesWithImages() const;
    // Whether the sibling program's results are there for every allowed
    // capture of every allowed subject; true when there is none.
    bool AllCapturesProcessed();
    // Whether every filled file set the program works with, of every allowed
    // capture of every allowed subject, is processed; true when there is none.
    bool AreAllProcessed();
    // Clears the processed flag of the same file sets, telling no listener.
    void ResetProcessed();

    // Listeners answer first (handled 1); else the processor. False without
    // a processor or for an unknown key.
    bool IsProcessed(const std::string& key, const std::string& capture, const zvkSlotPath& fileSet);
    // Listeners carry it out first; else the processor; else nothing.
    void SetProcessed(const std::string& key, const std::string& capture, const zvkSlotPath& fileSet, bool processed);

    // Only the first processor added is ever asked.
    void AddProcessor(std::shared_ptr<zvkQZRCaptureProcessor> processor);
    // The first processor, attached to the key's storage (empty key: the
    // current subject; an unknown key: none); none while no processor is
    // registered.
    std::shared_ptr<zvkQZRCaptureProcessor> GetProcessor(const std::string& key = "");

    // Batches nest; the outermost end sends zvkEVT_STORAGE_BATCH_ENDED when
    // the batch sent any event.
    void BeginBatch();
    void EndBatch();
    bool IsInBatch() const { return m_batchDepth > 0; }

    bool IsMuted() const { return m_muted; }
    // Every storage follows.
    void SetMute(bool muted);

    // Subject files are never written: true, writing nothing.
    bool SaveAll(wxWindow* parent, int closeCode = 0, bool closing = false, bool quiet = false);

private:
    void Send(wxEventType type, const std::string& text);
    // The question or command to the listeners; whether one handled it.
    bool AskListeners(wxEventType type, const std::string& key, const std::string& capture, const zvkSlotPath& fileSet,
                      bool& flag);
    // The filled file sets the program works with (capture name, position)
    // of every allowed capture, in slot order.
    static std::vector<std::pair<std::string, int>> CountedFileSets(const zvkQZRCaptureStorage& storage);

    std::string m_current;
    std::map<std::string, std::shared_ptr<zvkQZRCaptureStorage>> m_storages;
    std::vector<std::shared_ptr<zvkQZRCaptureProcessor>> m_processors;
    bool m_muted = false;
    int m_batchDepth = 0;
    bool m_batchSentEvents = false;
};

// A batch for the life of the object; nothing without an array.
class zvkStorageArrayBatch {
public:
    explicit zvkStorageArrayBatch(zvkQZRCaptureStorageArray* array);
    ~zvkStorageArrayBatch();
    zvkStorageArrayBatch(const zvkStorageArrayBatch&) = delete;
    zvkStorageArrayBatch& operator=(const zvkStorageArrayBatch&) = delete;

private:
    zvkQZRCaptureStorageArray* m_array;
};
