/*
 * Checks a zvkQZRCaptureStorageArray as its listeners see it: which events it sends, in what
 * order, and what the array already holds when they arrive. Subjects writes subject files into a
 * temporary folder and loads them into storages, whose file paths serve as the array's keys.
 * Recorder listens on the array and notes its state during an event, so that a test can compare
 * the notes with a table. Later tests cover sorting by name, the move to a usable current subject,
 * and the processed flags, where QueryAnswerer can answer before the processor does.
 */
#include "shell/capture_processor_kinds.h"
#include "shell/qzr_capture_storage.h"
#include "shell/qzr_capture_storage_array.h"
#include "shell/storage_events.h"
#include "tests/shell/subject_files.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Keys = std::vector<std::string>;

// Subject files named <key>.yeb in one folder, loaded into storages.
class Subjects {
public:
    // One capture C1 whose first file set lists an image, unless told
    // otherwise; IsAllowed is stored only when allowed is 0 or 1.
    std::shared_ptr<zvkQZRCaptureStorage> load(const std::string& key, const std::string& name, int allowed = -1)
    {
        zvkFrame subject("Frame");
        subject.SetString("Name", name);
        // With -1 the slot is left out of the file, so a test can tell an absent flag from a
        // stored false.
        if (allowed >= 0)
            subject.SetBool("IsAllowed", allowed == 1);
        subject.SetFrame("Captures>C1", captureFrame({"a.bmp"}, "20240101T100000"));
        // The storage starts without a path; Load gives it the path of the file just written, and
        // that path is the key the array files it under.
        auto storage = std::make_shared<zvkQZRCaptureStorage>("", -1);
        EXPECT_TRUE(storage->Load(writeSubjectFile(m_folder / (key + ".yeb"), subject)));
        return storage;
    }
    // Builds the same path that load() writes to without touching the disk, so keys can be taken
    // before their files exist.
    std::string key(const std::string& key) const { return (m_folder / (key + ".yeb")).string(); }

private:
    // Holds the subject files, so the Subjects object has to live as long as a test still loads
    // from it.
    TempDir m_folder;
};

// One event together with the array's state while it was being delivered. The expected tables fill
// it by position, so the order of the fields matters; inBatch comes last with a default so that
// rows may omit it.
struct Received {
    wxEventType type;
    int id;
    std::string text;
    // What the listener saw of the array at that moment.
    std::string current;
    std::size_t storages;
    // Whether the event's text was the key of a held storage. It is false for a subject already
    // removed, and for a storage change, whose text is a capture name.
    bool sentKeyRegistered;
    bool inBatch = false;
};

// Reads the array from inside the handler, because the state at delivery is what the tests are
// about and it may differ from the state after the call. It must be declared after the array, so
// that its destructor can still unregister from it.
class Recorder : public wxEvtHandler {
public:
    explicit Recorder(zvkQZRCaptureStorageArray& array) : m_array(array)
    {
        // The type is known only at run time here; the tag tells Bind which event class the
        // handler takes.
        for (wxEventType type : {zvkEVT_SUBJECT_ADDED, zvkEVT_SUBJECT_REMOVED, zvkEVT_SUBJECTS_CLEARED,
                                 zvkEVT_SUBJECT_SELECTED, zvkEVT_STORAGE_CHANGED, zvkEVT_STORAGE_BATCH_ENDED})
            Bind(wxEventTypeTag<wxCommandEvent>(type), &Recorder::OnEvent, this);
        m_array.AddListener(this);
    }
    ~Recorder() override { m_array.RemoveListener(this); }

    std::vector<Received> received;

private:
    void OnEvent(wxCommandEvent& event)
    {
        const std::string text = event.GetString().utf8_string();
        received.push_back({event.GetEventType(), event.GetId(), text, m_array.GetCurrentKey(),
                            m_array.GetStorageNames().size(), m_array.GetStorage(text) != nullptr,
                            m_array.IsInBatch()});
    }

    zvkQZRCaptureStorageArray& m_array;
};

// Keeps the order of the list it is given; the sorting under test was done by the array.
Keys sortedKeys(const std::vector<zvkQZRCaptureStorageRef>& list)
{
    Keys keys;
    for (const zvkQZRCaptureStorageRef& entry : list)
        keys.push_back(entry.key);
    return keys;
}

} // namespace

TEST(CaptureStorageArray, AddRemoveAndClearTellTheListenersWhatTheyThenSee)
{
    Subjects subjects;
    zvkQZRCaptureStorageArray array(-1);
    Recorder recorder(array);
    const std::string a = subjects.key("a"), b = subjects.key("b"), c = subjects.key("c");

    array.Add(subjects.load("a", "Ann"));
    array.Add(subjects.load("b", "Bob"));
    array.Add(subjects.load("c", "Cid"));
    // The same key again replaces the storage and is announced again.
    auto replacement = subjects.load("b", "Bobby");
    // Key b is held already, so the count stays at 3 in the fourth expected row, while the current
    // key goes from c back to b.
    array.Add(replacement);
    EXPECT_EQ(array.GetStorage(b), replacement);
    EXPECT_EQ(array.GetStorageNames(), (Keys{a, b, c}));

    // The storage tells the array's listeners of its own changes.
    ASSERT_TRUE(replacement->AddCapture("C2", zvkQZRCapture("")));

    // Removing a subject that is not current still moves the current one on;
    // after the last key there is none.
    array.Select(c);
    // The key after the removed one becomes current. With c selected, removing a makes b current;
    // removing c then finds no later key, so the current key is empty although b is still held.
    EXPECT_TRUE(array.Remove(a));
    // A key that is no longer held gives false and sends no event, which is why the table has one
    // row for the removal of a.
    EXPECT_FALSE(array.Remove(a));
    EXPECT_TRUE(array.Remove(c));
    array.Clear();

    // An added subject is registered and current by the time its event arrives, and a removed one
    // is already gone. The clearing event comes earlier in its own work: b is still counted when
    // it is delivered. Select(c) has no row, as selecting sends nothing here. The id is the -1 the
    // array was made with.
    const Received expected[] = {
        {zvkEVT_SUBJECT_ADDED, -1, a, a, 1, true},       {zvkEVT_SUBJECT_ADDED, -1, b, b, 2, true},
        {zvkEVT_SUBJECT_ADDED, -1, c, c, 3, true},       {zvkEVT_SUBJECT_ADDED, -1, b, b, 3, true},
        {zvkEVT_STORAGE_CHANGED, -1, "C2", b, 3, false}, {zvkEVT_SUBJECT_REMOVED, -1, a, b, 2, false},
        {zvkEVT_SUBJECT_REMOVED, -1, c, "", 1, false},   {zvkEVT_SUBJECTS_CLEARED, -1, "", "", 1, false},
    };
    // The loop below indexes both lists by the same number, so a difference in length has to end
    // the test first.
    ASSERT_EQ(recorder.received.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Received& got = recorder.received[i];
        EXPECT_EQ(got.type, expected[i].type) << i;
        EXPECT_EQ(got.id, expected[i].id) << i;
        EXPECT_EQ(got.text, expected[i].text) << i;
        EXPECT_EQ(got.current, expected[i].current) << i;
        EXPECT_EQ(got.storages, expected[i].storages) << i;
        EXPECT_EQ(got.sentKeyRegistered, expected[i].sentKeyRegistered) << i;
    }
    EXPECT_TRUE(array.GetStorageNames().empty());
    EXPECT_EQ(array.GetCurrentKey(), "");
    EXPECT_EQ(array.GetSelected(), nullptr);
}

TEST(CaptureStorageArray, MutedItChangesButTellsNobodyNorDoItsStorages)
{
    Subjects subjects;
    zvkQZRCaptureStorageArray array(-1);
    Recorder recorder(array);
    // Added before the mute, so that the test also covers a storage the array already holds when
    // SetMute is called.
    array.Add(subjects.load("a", "Ann"));
    // Drops the event of the first Add; from here an empty list means silence.
    recorder.received.clear();

    array.SetMute(true);
    auto added = subjects.load("b", "Bob");
    array.Add(added);
    EXPECT_TRUE(added->IsMuted());
    EXPECT_TRUE(array.GetStorage(subjects.key("a"))->IsMuted());
    // A storage change normally reaches the array's listeners as well, so a muted array has to
    // silence its storages too.
    ASSERT_TRUE(added->AddCapture("C2", zvkQZRCapture("")));
    array.SetSubjectAllowed(subjects.key("b"), false);
    EXPECT_FALSE(array.IsSubjectAllowed(subjects.key("b")));
    EXPECT_TRUE(array.Remove(subjects.key("a")));
    array.Clear();
    EXPECT_TRUE(recorder.received.empty());
    EXPECT_TRUE(array.GetStorageNames().empty());

    array.SetMute(false);
    array.Add(subjects.load("c", "Cid"));
    // The change of the flag is announced as a selection event that carries the subject's key.
    // Together with the Add before it that makes the two events counted next.
    array.SetSubjectAllowed(subjects.key("c"), false);
    ASSERT_EQ(recorder.received.size(), 2u);
    EXPECT_EQ(recorder.received[1].type, zvkEVT_SUBJECT_SELECTED);
    EXPECT_EQ(recorder.received[1].text, subjects.key("c"));
    // A storage added after the mute is lifted starts out unmuted.
    EXPECT_FALSE(array.GetStorage(subjects.key("c"))->IsMuted());
}

TEST(CaptureStorageArray, ABatchTellsEveryChangeAsItComesAndItsEndOnce)
{
    Subjects subjects;
    const std::string a = subjects.key("a"), b = subjects.key("b"), c = subjects.key("c");
    // Each case runs on a fresh array with its own Recorder; the lambda makes the calls and
    // expected lists what the listener should have got.
    struct Case {
        const char* what;
        std::function<void(zvkQZRCaptureStorageArray&)> run;
        // Of each event received: its type and whether a batch was open.
        std::vector<std::pair<wxEventType, bool>> expected;
    } cases[] = {
        {"nested batches end once, at the outer end",
         [&](zvkQZRCaptureStorageArray& array) {
             const zvkStorageArrayBatch outer(&array);
             {
                 const zvkStorageArrayBatch inner(&array);
                 array.Add(subjects.load("a", "Ann"));
                 array.Add(subjects.load("b", "Bob"));
             }
             // The inner batch is closed by now but the outer one is not, so this removal must
             // still be seen inside a batch. The end event follows when outer goes out of scope,
             // and by then IsInBatch() is already false.
             array.Remove(a);
         },
         {{zvkEVT_SUBJECT_ADDED, true},
          {zvkEVT_SUBJECT_ADDED, true},
          {zvkEVT_SUBJECT_REMOVED, true},
          {zvkEVT_STORAGE_BATCH_ENDED, false}}},
        {"a batch that changed nothing says nothing",
         [&](zvkQZRCaptureStorageArray& array) {
             const zvkStorageArrayBatch batch(&array);
             // Key c was never added to this array, so the removal changes nothing and the batch
             // has no end to announce.
             array.Remove(c);
         },
         {}},
        {"a muted batch says nothing",
         [&](zvkQZRCaptureStorageArray& array) {
             array.SetMute(true);
             {
                 // The inner scope closes the batch while the array is still muted. Lifting the
                 // mute first would put the end of the batch outside the muted stretch, and the
                 // case would check something else.
                 const zvkStorageArrayBatch batch(&array);
                 array.Add(subjects.load("c", "Cid"));
             }
             array.SetMute(false);
         },
         {}},
        {"an end without a batch is nothing",
         [&](zvkQZRCaptureStorageArray& array) {
             // The unmatched end must leave no trace: the Add after it is reported as outside a
             // batch, and no end event appears.
             array.EndBatch();
             array.Add(subjects.load("b", "Bob"));
             // The guard accepts a null array and then has nothing to open or close.
             const zvkStorageArrayBatch noArray(nullptr);
         },
         {{zvkEVT_SUBJECT_ADDED, false}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        zvkQZRCaptureStorageArray array(-1);
        Recorder recorder(array);
        test.run(array);
        // Catches a batch left open by the case, which the list of events alone might not show.
        EXPECT_FALSE(array.IsInBatch());
        std::vector<std::pair<wxEventType, bool>> got;
        for (const Received& received : recorder.received)
            got.emplace_back(received.type, received.inBatch);
        EXPECT_EQ(got, test.expected);
    }
    // A batch changes what the array holds exactly as the same calls without one.
    zvkQZRCaptureStorageArray batched(-1);
    {
        const zvkStorageArrayBatch batch(&batched);
        batched.Add(subjects.load("b", "Bob"));
        batched.Add(subjects.load("a", "Ann"));
    }
    // Names come back in key order although b was added first; the current key is the one added
    // last, a.
    EXPECT_EQ(batched.GetStorageNames(), (Keys{a, b}));
    EXPECT_EQ(batched.GetCurrentKey(), a);
}

TEST(CaptureStorageArray, ListsSortByNameWithoutRegardToCase)
{
    struct Case {
        std::string a, b;
        // The comparison is made in both directions: two false values mean that the names rank as
        // equal, as for "alpha" and "Alpha", where neither comes before the other.
        bool aFirst, bFirst;
    };
    const Case cases[] = {
        {"alpha", "Alpha", false, false}, {"Al", "alpha", true, false},   {"alpha", "Beta", true, false},
        {"анна", "Анна", false, false},   {"Анна", "Борис", true, false}, {"Zed", "анна", true, false},
        {"", "a", true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zvkSortTextLess(c.a, c.b), c.aFirst) << c.a << " " << c.b;
        EXPECT_EQ(zvkSortTextLess(c.b, c.a), c.bFirst) << c.a << " " << c.b;
    }

    // Key order stays byte order; lists follow the names.
    Subjects subjects;
    zvkQZRCaptureStorageArray array(-1);
    // The file names and subject names are chosen to sort differently. Keys run 1, 2, 3, B, while
    // the names Al, alpha, beta, Zed put the keys in the order 2, 3, 1, B.
    array.Add(subjects.load("1", "beta"));
    array.Add(subjects.load("2", "Al", 0));
    array.Add(subjects.load("3", "alpha", 1));
    array.Add(subjects.load("B", "Zed"));
    EXPECT_EQ(array.GetStorageNames(),
              (Keys{subjects.key("1"), subjects.key("2"), subjects.key("3"), subjects.key("B")}));
    EXPECT_EQ(sortedKeys(array.GetAllStorages()),
              (Keys{subjects.key("2"), subjects.key("3"), subjects.key("1"), subjects.key("B")}));
    // An absent IsAllowed is allowed; only allowed subjects count.
    EXPECT_EQ(sortedKeys(array.GetAllowedStorages()), (Keys{subjects.key("3"), subjects.key("1"), subjects.key("B")}));
    // Four subjects are held, but subject 2 was stored as not allowed, which leaves 3.
    EXPECT_EQ(array.GetCount(), 3);
    // The sort text keeps the case of the name; case is ignored in the comparison, not removed
    // from the text.
    EXPECT_EQ(array.GetAllStorages()[0].sortText, "Al");
    EXPECT_FALSE(array.IsSubjectAllowed(subjects.key("2")));
    EXPECT_FALSE(array.IsSubjectAllowed("unknown"));
}

TEST(CaptureStorageArray, EnsureCurrentAllowedMovesToTheNextUsableSubject)
{
    Subjects subjects;
    {
        // The current one not allowed, the other allowed without an allowed
        // capture: nothing changes.
        zvkQZRCaptureStorageArray array(-1);
        auto other = subjects.load("a", "Ann");
        // Done after loading on purpose: Load allows a capture again when a document has none
        // allowed, so a flag written into the file would not survive.
        other->SetCaptureAllowed("C1", false);
        array.Add(other);
        array.Add(subjects.load("b", "Bob", 0));
        array.EnsureCurrentAllowed();
        EXPECT_EQ(array.GetCurrentKey(), subjects.key("b"));
    }
    {
        // The walk goes on from the current subject in name order and wraps.
        zvkQZRCaptureStorageArray array(-1);
        array.Add(subjects.load("a", "Ann"));
        array.Add(subjects.load("b", "Bob", 0));
        array.Add(subjects.load("c", "Cid", 0));
        array.Select(subjects.key("b"));
        // From b the walk meets c, which is not allowed, then wraps to a, which is allowed and has
        // an allowed capture.
        array.EnsureCurrentAllowed();
        EXPECT_EQ(array.GetCurrentKey(), subjects.key("a"));
        EXPECT_EQ(array.GetSelected()->GetCurrentCaptureName(), "C1");
    }
    {
        // A single subject stays current, allowed or not.
        zvkQZRCaptureStorageArray array(-1);
        array.Add(subjects.load("d", "Dan", 0));
        array.EnsureCurrentAllowed();
        EXPECT_EQ(array.GetCurrentKey(), subjects.key("d"));
        array.Clear();
        // An array without subjects has nowhere to move to, and the call leaves the current key
        // empty.
        array.EnsureCurrentAllowed();
        EXPECT_EQ(array.GetCurrentKey(), "");
    }
    {
        // The allowed current subject gets an allowed current capture.
        zvkQZRCaptureStorageArray array(-1);
        auto storage = subjects.load("e", "Eve");
        // Adding C2 also makes it the storage's current capture, so forbidding it next leaves the
        // storage on a capture that is not allowed until the walk moves it to C1.
        ASSERT_TRUE(storage->AddCapture("C2", zvkQZRCapture("")));
        storage->SetCaptureAllowed("C2", false);
        array.Add(storage);
        array.EnsureCurrentAllowed();
        EXPECT_EQ(storage->GetCurrentCaptureName(), "C1");
        EXPECT_TRUE(array.HasAllowedCaptures());
        EXPECT_TRUE(array.HasAllowedCapturesWithImages());
    }
}

namespace {

// Answers every processed query with its answer, or lets it pass.
class QueryAnswerer : public wxEvtHandler {
public:
    QueryAnswerer() { Bind(zvkEVT_QUERY_PROCESSED, &QueryAnswerer::OnQuery, this); }

    bool answers = false;
    bool answer = false;
    // One entry for each query in the form key|capture|set index|event id, in the order received.
    std::vector<std::string> asked;

private:
    void OnQuery(zvkQZRCaptureProcessEvent& event)
    {
        asked.push_back(event.storageKey + "|" + event.captureName + "|" +
                        std::to_string(event.fileSetPath.GetIndex()) + "|" + std::to_string(event.GetId()));
        if (answers) {
            event.flag = answer;
            // Marks the query as answered. Without it a false answer could not be told from no
            // answer, and the array would go on to ask its processor.
            event.handled = 1;
        }
    }
};

} // namespace

TEST(CaptureStorageArray, ProcessedFlagsComeFromListenersElseFromTheProcessor)
{
    Subjects subjects;
    zvkQZRCaptureStorageArray array(-1);
    const std::string key = subjects.key("a");
    auto storage = subjects.load("a", "Ann");
    // A filled, unprocessed third set is not counted.
    zvkFrame& document = storage->GetDocument();
    // Copies the image list of the first set into a set named Third, so that it is filled.
    // AreAllProcessed() further down still turns true with only slot 0 marked.
    document.SetValue("Captures>C1>FileSets>Third>Filenames",
                      document.GetValue("Captures>C1>FileSets>WithoutFilter>Filenames"));
    array.Add(storage);

    // Without a processor nothing is processed and nothing can be set.
    EXPECT_EQ(array.GetProcessor(), nullptr);
    EXPECT_FALSE(array.IsProcessed(key, "C1", zvkSlotPath(0)));
    array.SetProcessed(key, "C1", zvkSlotPath(0), true);
    EXPECT_FALSE(array.AreAllProcessed());
    EXPECT_FALSE(array.AllCapturesProcessed());

    auto processor = std::make_shared<zvkDiagramProcessor>();
    array.AddProcessor(processor);
    // The processor added first stays the one in use: the next lines get it back, and the storage
    // carries its program name.
    array.AddProcessor(std::make_shared<zvkChakraProcessor>());
    EXPECT_EQ(array.GetProcessor(key), processor);
    EXPECT_EQ(storage->GetProgramName(), "Orvano6");
    // The processor comes back attached to the storage asked for: to none when the key is unknown,
    // and to the current subject's storage when no key is given.
    EXPECT_EQ(array.GetProcessor("unknown")->GetStorage(), nullptr);
    EXPECT_EQ(array.GetProcessor()->GetStorage(), storage);

    // Gives the capture the node named after the program. The node's presence does not yet count
    // as processed; the flag set next does.
    document.SetFrame("Captures>C1>Orvano6", zvkFrame("Orvano6"));
    EXPECT_FALSE(array.AreAllProcessed());
    array.SetProcessed(key, "C1", zvkSlotPath(0), true);
    EXPECT_TRUE(array.IsProcessed(key, "C1", zvkSlotPath(0)));
    EXPECT_TRUE(array.AreAllProcessed());
    EXPECT_FALSE(array.IsProcessed("unknown", "C1", zvkSlotPath(0)));

    // A listener that answers is believed.
    QueryAnswerer answerer;
    array.AddListener(&answerer);
    answerer.answers = true;
    // The stored flag is true at this point, so the false can only come from the listener.
    EXPECT_FALSE(array.IsProcessed(key, "C1", zvkSlotPath(0)));
    answerer.answer = true;
    // The listener is asked before the key is looked up in earnest: the same unknown key gave
    // false a moment ago without a listener.
    EXPECT_TRUE(array.IsProcessed("unknown", "C1", zvkSlotPath(1)));
    EXPECT_EQ(answerer.asked, (Keys{key + "|C1|0|-1", "unknown|C1|1|-1"}));
    answerer.answers = false;
    // An unanswered query falls back to the processor. The flag is still true, as the listener's
    // earlier false was an answer and not a change.
    EXPECT_TRUE(array.IsProcessed(key, "C1", zvkSlotPath(0)));
    // The answerer is destroyed before the array, which must not be left with a pointer to it.
    array.RemoveListener(&answerer);

    array.ResetProcessed();
    EXPECT_FALSE(array.IsProcessed(key, "C1", zvkSlotPath(0)));
    EXPECT_FALSE(array.AreAllProcessed());
    EXPECT_TRUE(array.SaveAll(nullptr));

    // With no allowed subject everything is processed.
    array.SetSubjectAllowed(key, false);
    // Subjects that are not allowed are passed over, so nothing unprocessed remains even though
    // the flags were just reset.
    EXPECT_TRUE(array.AreAllProcessed());
    EXPECT_TRUE(array.AllCapturesProcessed());
}
