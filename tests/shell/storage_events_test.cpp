/*
 * Checks the events by which a capture storage reports its changes: the order of their types, the
 * cloning of the event that carries processing data, and what listeners receive. A listener copies
 * the events it gets into a list, which the storage test compares with the calls it made. The same
 * calls are then repeated muted, where the storage must change without telling anyone.
 */
#include "shell/qzr_capture_storage.h"
#include "shell/storage_events.h"
#include "tests/shell/subject_files.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The parts of an event that the checks need, copied because the event itself does not outlive its
// dispatch.
struct Received {
    wxEventType type;
    int id;
    std::string text;
};

class Listener : public wxEvtHandler {
public:
    Listener()
    {
        // The types are known only at run time; the tag gives Bind the event class that goes with
        // them.
        for (wxEventType type : {zvkEVT_STORAGE_LOADED, zvkEVT_STORAGE_CHANGED, zvkEVT_STORAGE_CAPTURE_CHANGED})
            Bind(wxEventTypeTag<wxCommandEvent>(type), &Listener::OnEvent, this);
    }

    std::vector<Received> received;

private:
    void OnEvent(wxCommandEvent& event)
    {
        received.push_back({event.GetEventType(), event.GetId(), event.GetString().utf8_string()});
    }
};

} // namespace

TEST(StorageEvents, TypesAreTakenInTheirListedOrder)
{
    const wxEventType types[] = {zvkEVT_SUBJECT_ADDED,      zvkEVT_SUBJECT_REMOVED,         zvkEVT_SUBJECTS_CLEARED,
                                 zvkEVT_SUBJECT_SELECTED,   zvkEVT_QUERY_PROCESSED,         zvkEVT_SET_PROCESSED,
                                 zvkEVT_STORAGE_CHANGED,    zvkEVT_STORAGE_CAPTURE_CHANGED, zvkEVT_STORAGE_LOADED,
                                 zvkEVT_STORAGE_BATCH_ENDED};
    // Strictly greater, so two equal types fail as well.
    for (std::size_t i = 1; i < std::size(types); ++i)
        EXPECT_GT(types[i], types[i - 1]) << i;
}

TEST(StorageEvents, ProcessEventClonesEveryField)
{
    zvkQZRCaptureProcessEvent event(zvkEVT_QUERY_PROCESSED, 7);
    event.storageKey = "/data/S01.yeb";
    event.captureName = "Capture1";
    event.fileSetPath = zvkSlotPath("#1");
    event.flag = true;
    event.handled = 1;
    wxEvent* clone = event.Clone();
    // A cast to a reference throws when the types do not match, so a clone cut down to its base
    // class fails here.
    const auto& copy = dynamic_cast<const zvkQZRCaptureProcessEvent&>(*clone);
    EXPECT_EQ(copy.GetEventType(), zvkEVT_QUERY_PROCESSED);
    EXPECT_EQ(copy.GetId(), 7);
    EXPECT_EQ(copy.storageKey, "/data/S01.yeb");
    EXPECT_EQ(copy.captureName, "Capture1");
    EXPECT_EQ(copy.fileSetPath.GetKind(), 0);
    EXPECT_EQ(copy.fileSetPath.GetIndex(), 1u);
    EXPECT_TRUE(copy.flag);
    EXPECT_EQ(copy.handled, 1);
    delete clone;
}

TEST(StorageEvents, StorageTellsItsListenersUnlessMuted)
{
    TempDir temp;
    zvkFrame subject("Frame");
    subject.SetFrame("Captures>Capture1", captureFrame({}, "x"));
    const std::string path = writeSubjectFile(temp / "S01.yeb", subject);

    zvkQZRCaptureStorage storage("", 42);
    Listener listener;
    storage.AddListener(&listener);

    ASSERT_TRUE(storage.Load(path));
    ASSERT_TRUE(storage.AddCapture("Capture2", zvkQZRCapture("")));
    storage.SetCaptureAllowed("Capture1", false);
    storage.SetCaptureAllowed("Absent", false);
    // Four calls but three events: the capture "Absent" does not exist, so nothing is told about
    // it. The loop below indexes the list, hence the assertion.
    ASSERT_EQ(listener.received.size(), 3u);
    // The id is the one given to the storage's constructor. The text is the path for a load and
    // the capture's name otherwise.
    const Received expected[] = {{zvkEVT_STORAGE_LOADED, 42, path},
                                 {zvkEVT_STORAGE_CHANGED, 42, "Capture2"},
                                 {zvkEVT_STORAGE_CAPTURE_CHANGED, 42, "Capture1"}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(listener.received[i].type, expected[i].type) << i;
        EXPECT_EQ(listener.received[i].id, expected[i].id) << i;
        EXPECT_EQ(listener.received[i].text, expected[i].text) << i;
    }

    // Muted, the document still changes.
    listener.received.clear();
    storage.SetMute(true);
    ASSERT_TRUE(storage.Load(path));
    ASSERT_TRUE(storage.AddCapture("Capture3", zvkQZRCapture("")));
    storage.SetCaptureAllowed("Capture3", false);
    EXPECT_TRUE(listener.received.empty());
    EXPECT_FALSE(storage.IsCaptureAllowed("Capture3"));
    // Locals are destroyed in reverse order, so the listener goes before the storage. Removing it
    // first leaves the storage no pointer to a destroyed listener.
    storage.RemoveListener(&listener);
}
