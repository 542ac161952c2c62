// A register of many subjects: loading it as one batch tells the other pages
// everything that loading the files one by one tells them and leaves the same
// window; the start-up loads thousands of samples under a painted splash and
// tells of damaged ones once its window shows.
#include "shell/category_ctrl.h"
#include "shell/list_client_data.h"
#include "shell/load_page.h"
#include "shell/load_page_tabs.h"
#include "shell/qzr_capture_storage.h"
#include "shell/qzr_capture_storage_array.h"
#include "shell/rostrix_wizard.h"
#include "shell/storage_events.h"
#include "shell/subject_load_sink.h"
#include "shell/subject_panel_page.h"
#include "shell/subjects_panel.h"
#include "tests/shell_gui/test_application.h"
#include "tests/support/file_bytes.h"
#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"
#include "tools/subject_register/subject_register_files.h"
#include "uikit/advanced_button.h"
#include "uikit/headband.h"
#include "uikit/pictures.h"
#include "uikit/static_text.h"
#include "uikit/window_ids.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/timer.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Starts the application on private folders but leaves building the main window to the test,
// because the window loads the sample folder while it is constructed and the samples must be
// written first.
class SubjectsAtScaleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_application = makeTestApplication();
        ASSERT_TRUE(m_application->Start({"/opt/tamzo/rostrix"}));
        // A sample folder without subjects, unless the test writes some.
        fs::create_directories(samples());
    }
    // The window goes first, while the application it was built on is still running. The splash is
    // reached through a static call and not owned by the window, so it is closed separately and
    // cannot reach into the next test.
    void TearDown() override
    {
        m_window.reset();
        m_application->OnExit();
        zvkHeadband::CloseCurrent();
    }

    fs::path samples() const { return m_folders.data().path() / "tamzo" / "DemoData" / "Eng"; }

    // The main window as the program's start-up builds it, not yet shown.
    RostrixWizard* construct()
    {
        // The pointer handed out is still owned by m_window: it is valid until closeWindow or
        // TearDown, and the caller must not delete it.
        m_window.reset(new RostrixWizard(nullptr));
        return m_window.get();
    }
    void closeWindow() { m_window.reset(); }

    // Records the message boxes and answers them with OK, so a test neither blocks on one nor
    // misses one.
    ModalRecorder boxes{wxID_OK};

private:
    // Declared before the application and the window, so the folders are destroyed after both.
    PrivateFolders m_folders;
    std::unique_ptr<TestApplication, TestApplicationDeleter> m_application;
    ScopedWindow<RostrixWizard> m_window;
};

// Every event the storage array and its storages send, as the last of their
// listeners hears it, so after the main window and the subject page: an
// added subject with the capture and program name it then has.
class EventLog : public wxEvtHandler {
public:
    explicit EventLog(zvkQZRCaptureStorageArray& array) : m_array(array)
    {
        // The types are known only as values in a loop, and wxEventTypeTag gives Bind the event
        // class it needs to match the handler with them.
        for (wxEventType type : {zvkEVT_SUBJECT_ADDED, zvkEVT_SUBJECT_REMOVED, zvkEVT_SUBJECTS_CLEARED,
                                 zvkEVT_SUBJECT_SELECTED, zvkEVT_STORAGE_CHANGED, zvkEVT_STORAGE_CAPTURE_CHANGED,
                                 zvkEVT_STORAGE_LOADED, zvkEVT_STORAGE_BATCH_ENDED})
            Bind(wxEventTypeTag<wxCommandEvent>(type), &EventLog::OnStorageEvent, this);
        for (wxEventType type : {zvkEVT_QUERY_PROCESSED, zvkEVT_SET_PROCESSED})
            Bind(wxEventTypeTag<zvkQZRCaptureProcessEvent>(type), &EventLog::OnProcessEvent, this);
        // Being added after the window was built puts this log behind the window's own listeners.
        // It has to be removed again before it is destroyed.
        m_array.AddListener(this);
    }

    std::vector<std::string> storageEvents;
    std::vector<std::string> processQuestions;
    // Counted apart from storageEvents: loading one by one sends no such event, and an entry for
    // it would make the two event lists differ.
    int batchEnds = 0;

private:
    void OnStorageEvent(wxCommandEvent& event)
    {
        if (event.GetEventType() == zvkEVT_STORAGE_BATCH_ENDED) {
            ++batchEnds;
            return;
        }
        std::string entry = std::to_string(event.GetEventType()) + " " + event.GetString().utf8_string();
        if (event.GetEventType() == zvkEVT_SUBJECT_ADDED) {
            // Looked up while the event is being handled, so the entry holds the state a listener
            // sees at that moment. A batch that set the current subject or its capture too late
            // would end in the same state but log different entries.
            const auto storage = m_array.GetStorage(event.GetString().utf8_string());
            entry += " current " + m_array.GetCurrentKey() + " capture " + storage->GetCurrentCaptureName() +
                " program " + storage->GetProgramName();
        }
        storageEvents.push_back(entry);
    }
    void OnProcessEvent(zvkQZRCaptureProcessEvent& event)
    {
        // An entry joins event type, storage key, capture name and file set index, so equal text
        // means the same question.
        processQuestions.push_back(std::to_string(event.GetEventType()) + " " + event.storageKey + " " +
                                   event.captureName + " " + std::to_string(event.fileSetPath.GetIndex()));
    }

    zvkQZRCaptureStorageArray& m_array;
};

// The questions in the order they were first asked.
std::vector<std::string> firstAsked(const std::vector<std::string>& questions)
{
    // insert reports false for a question already seen, so a, b, a, c becomes a, b, c. How often a
    // question is repeated may differ between the two ways of loading; which are asked, and in
    // what order they first come up, may not.
    std::vector<std::string> order;
    std::set<std::string> seen;
    for (const std::string& question : questions)
        if (seen.insert(question).second)
            order.push_back(question);
    return order;
}

std::vector<std::string> rows(wxListView& list, int columns)
{
    // Each row becomes one string: the cell texts, the image index and the background colour,
    // joined by bars. Two columns A and B with image 1 give "A|B|1|" followed by the colour, so a
    // wrong mark or tint fails the comparison just as a wrong text does.
    std::vector<std::string> texts;
    for (long row = 0; row < list.GetItemCount(); ++row) {
        std::string text;
        for (int column = 0; column < columns; ++column)
            text += list.GetItemText(row, column).utf8_string() + "|";
        wxListItem item;
        item.SetId(row);
        // GetItem fills in only what the mask asks for, so without this the image index would not
        // be read.
        item.SetMask(wxLIST_MASK_IMAGE);
        list.GetItem(item);
        text += std::to_string(item.GetImage()) + "|" + list.GetItemBackgroundColour(row).GetAsString().utf8_string();
        texts.push_back(text);
    }
    return texts;
}

// Everything of the register the user or the other pages can see.
struct RegisterState {
    std::vector<std::string> loadPageRows;
    // -1 is also what the list returns when no row is selected.
    long loadPageSelection = -1;
    std::string status;
    std::vector<std::string> categories;
    std::string current;
    std::vector<std::string> storages;
    std::vector<std::string> panelSubjects;
    std::vector<std::string> panelCaptures;
    long panelSubjectSelection = -1;
    long panelCaptureSelection = -1;
    bool next = false;
    // The default comparison goes through all members, so a field added later is compared without
    // a change here.
    bool operator==(const RegisterState&) const = default;
};

// Copies everything into plain strings and numbers, so the result can still be compared after the
// window it came from is closed.
RegisterState stateOf(RostrixWizard& window)
{
    RegisterState state;
    zvkLoadPage* page = window.GetLoadPage();
    state.loadPageRows = rows(*page->GetSubjectList(), 5);
    state.loadPageSelection = page->GetSubjectList()->GetFirstSelected();
    state.status = page->GetStatusLine()->GetText();
    for (const wxString& category : page->GetPersonalDataTab()->categoryCtrl->GetStrings())
        state.categories.push_back(category.utf8_string());
    const zvkQZRCaptureStorageArray& array = window.GetStorageArray();
    state.current = array.GetCurrentKey();
    // The keys are taken in the array's own order, so a batch that stored the subjects in another
    // order would show up here.
    for (const std::string& key : array.GetStorageNames()) {
        const auto storage = array.GetStorage(key);
        state.storages.push_back(key + "|" + std::to_string(storage->IsAllowed()) + "|" +
                                 storage->GetCurrentCaptureName() + "|" + storage->GetProgramName());
    }
    zvkSubjectsPanel* panel = window.GetSubjectPage()->GetSubjectsPanel();
    state.panelSubjects = rows(*panel->GetSubjectList(), 6);
    state.panelCaptures = rows(*panel->GetCaptureList(), 6);
    state.panelSubjectSelection = panel->GetSubjectList()->GetFirstSelected();
    state.panelCaptureSelection = panel->GetCaptureList()->GetFirstSelected();
    // Next is found by its id among the right-hand buttons; if it is not there, the state stays
    // false.
    for (const zvkWizard::BarButton& entry : window.GetRightButtons())
        if (entry.button->GetId() == zvkIds.WizardNext.GetId())
            state.next = entry.button->IsEnabled();
    return state;
}

} // namespace

TEST_F(SubjectsAtScaleTest, ABatchTellsEveryChangeAndLeavesTheWindowAsLoadingOneByOne)
{
    TempDir files;
    const std::vector<std::string> paths = WriteSubjectRegisterFiles(files.path(), 200);
    // The register's order differs from the folder's: subjects come in an order
    // that is neither by path nor by name.
    std::vector<std::string> order = paths;
    // The order now starts with file 77 of the sorted paths and ends with file 76, so file 0 comes
    // at position 123.
    std::rotate(order.begin(), order.begin() + 77, order.end());

    struct Run {
        RegisterState state;
        std::vector<std::string> storageEvents;
        std::vector<std::string> questions;
        int batchEnds = 0;
    };
    // Each run builds a window of its own and loads the same paths in the same order; only the way
    // of loading differs.
    const auto run = [&](bool batch) {
        RostrixWizard* window = construct();
        Run result;
        {
            // The log exists only during the loading and sorting, and leaves this block before the
            // window's state is read.
            EventLog log(window->GetStorageArray());
            zvkLoadPage* page = window->GetLoadPage();
            if (batch) {
                zvkSubjectLoadSink sink;
                EXPECT_EQ(page->LoadSubjectFiles(order, sink), order.size());
            } else {
                for (const std::string& path : order)
                    EXPECT_TRUE(page->LoadSubjectFile(path));
            }
            // Sorting comes after the loading in both runs and while the log still listens, so
            // events it caused would be compared too.
            page->SortSubjectList();
            result.storageEvents = log.storageEvents;
            result.questions = firstAsked(log.processQuestions);
            result.batchEnds = log.batchEnds;
            window->GetStorageArray().RemoveListener(&log);
            // The log also hears the events of the single storages, so it has to leave each of
            // them as well as the array; otherwise they would keep a pointer to a destroyed
            // listener.
            for (const std::string& key : window->GetStorageArray().GetStorageNames())
                window->GetStorageArray().GetStorage(key)->RemoveListener(&log);
        }
        result.state = stateOf(*window);
        // Closing the window here means that the two runs never have windows open at the same
        // time.
        closeWindow();
        return result;
    };
    const Run oneByOne = run(false);
    const Run batched = run(true);

    // One entry for each file. Asserted first, because two empty lists would also compare equal.
    ASSERT_EQ(oneByOne.storageEvents.size(), 200u);
    EXPECT_EQ(batched.storageEvents, oneByOne.storageEvents);
    EXPECT_EQ(batched.questions, oneByOne.questions);
    EXPECT_EQ(oneByOne.batchEnds, 0);
    EXPECT_EQ(batched.batchEnds, 1);

    ASSERT_EQ(oneByOne.state.loadPageRows.size(), 200u);
    ASSERT_EQ(oneByOne.state.panelSubjects.size(), 200u);
    // The fields are compared one by one so that a failure names the part that differs; the
    // comparison of the whole state at the end covers any field not listed here.
    EXPECT_EQ(batched.state.loadPageRows, oneByOne.state.loadPageRows);
    EXPECT_EQ(batched.state.loadPageSelection, oneByOne.state.loadPageSelection);
    EXPECT_EQ(batched.state.status, oneByOne.state.status);
    EXPECT_EQ(batched.state.categories, oneByOne.state.categories);
    EXPECT_EQ(batched.state.current, oneByOne.state.current);
    EXPECT_EQ(batched.state.storages, oneByOne.state.storages);
    EXPECT_EQ(batched.state.panelSubjects, oneByOne.state.panelSubjects);
    EXPECT_EQ(batched.state.panelCaptures, oneByOne.state.panelCaptures);
    EXPECT_EQ(batched.state.panelSubjectSelection, oneByOne.state.panelSubjectSelection);
    EXPECT_EQ(batched.state.panelCaptureSelection, oneByOne.state.panelCaptureSelection);
    EXPECT_EQ(batched.state.next, oneByOne.state.next);
    EXPECT_TRUE(batched.state == oneByOne.state);
}

TEST_F(SubjectsAtScaleTest, TwoThousandSamplesLoadWhileTheSplashStaysPainted)
{
    constexpr unsigned count = 2000;
    WriteSubjectRegisterFiles(samples(), count);

    // What the screen shows of the splash while the loading is under way, up
    // to its half: the loading lets the splash's events through, and with
    // them this timer. The first progress shown is always caught.
    wxImage duringLoad;
    unsigned doneAtShot = 0;
    wxPoint pictureOrigin;
    wxTimer watcher;
    watcher.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        zvkHeadband* splash = zvkHeadband::GetCurrent();
        if (!splash)
            return;
        const unsigned done = splash->GetProgressDone();
        // Skips a splash without progress, a count already photographed and anything past half.
        // With 2000 samples a picture is taken at up to 1000 done, and each later one replaces the
        // one before.
        if (done == 0 || done == doneAtShot || done > splash->GetProgressTotal() / 2)
            return;
        doneAtShot = done;
        // The picture is drawn in the client area while the grab covers the frame, so this offset
        // is needed to find the same point in both.
        pictureOrigin = splash->GetFrame()->GetClientAreaOrigin();
        duringLoad = GrabOnScreen(splash->GetFrame());
    });
    // The interval is the shortest possible, so the timer is due whenever the loading lets events
    // through. It must run before the window is constructed, as the whole loading happens inside
    // that call.
    watcher.Start(1);
    RostrixWizard* window = construct();
    watcher.Stop();

    ASSERT_TRUE(duringLoad.IsOk()) << "the splash was not on the screen while the samples loaded";
    SaveScreenshot(duringLoad, "startup_splash_loading");
    EXPECT_GT(doneAtShot, 0u);
    EXPECT_LT(doneAtShot, count);
    // Above the progress strip, the screen shows the splash picture.
    const wxImage picture = zvkLoadBitmap("HEADBAND_BMP", wxBITMAP_TYPE_PNG).ConvertToImage();
    ASSERT_TRUE(picture.IsOk());
    // The points are spread over the picture, the last one 10 pixels from its right edge. Each
    // channel may be off by 3, which allows for small colour differences on the way to the screen
    // and back.
    for (const wxPoint at :
         {wxPoint(10, 10), wxPoint(100, 120), wxPoint(300, 115), wxPoint(picture.GetWidth() - 10, 30)}) {
        const wxPoint shown = pictureOrigin + at;
        EXPECT_NEAR(duringLoad.GetRed(shown.x, shown.y), picture.GetRed(at.x, at.y), 3) << at.x << "," << at.y;
        EXPECT_NEAR(duringLoad.GetGreen(shown.x, shown.y), picture.GetGreen(at.x, at.y), 3) << at.x << "," << at.y;
        EXPECT_NEAR(duringLoad.GetBlue(shown.x, shown.y), picture.GetBlue(at.x, at.y), 3) << at.x << "," << at.y;
    }

    // The splash stayed for the whole loading and counts its time from its end.
    zvkHeadband* splash = zvkHeadband::GetCurrent();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->GetProgressDone(), count);
    EXPECT_EQ(splash->GetProgressTotal(), count);
    // Samples that load without error leave no message, not even one waiting for the window.
    EXPECT_TRUE(boxes.requests.empty());

    window->Show();
    zvkLoadPage* page = window->GetLoadPage();
    EXPECT_EQ(page->GetSubjectList()->GetItemCount(), static_cast<int>(count));
    // The number is written out in the text, so it has to be changed together with count.
    EXPECT_EQ(page->GetStatusLine()->GetText(), "Loaded YEB-files number: 2000");
    EXPECT_EQ(window->GetSubjectPage()->GetSubjectsPanel()->GetSubjectList()->GetItemCount(), static_cast<int>(count));
    // The wait may take up to ten seconds, because the splash closes by itself only some time
    // after the loading.
    EXPECT_TRUE(WaitFor([] { return zvkHeadband::GetCurrent() == nullptr; }, 10000));
}

TEST_F(SubjectsAtScaleTest, DamagedSamplesAreToldInOneMessageOnceTheWindowShows)
{
    WriteSubjectRegisterFiles(samples(), 3);
    std::vector<std::string> damaged;
    for (int index = 0; index < 17; ++index) {
        // The leading zero keeps the order by name equal to the order by index, 00 to 16, which
        // the expected message relies on.
        const fs::path path = samples() /
            ("damaged " + std::string(index < 10 ? "0" : "") + std::to_string(index) + ".yeb");
        // Two kinds of damage take turns: files with even numbers hold text that is no subject,
        // those with odd numbers are empty.
        writeFileBytes(path, index % 2 == 0 ? "not a subject" : "");
        damaged.push_back(path.string());
    }

    RostrixWizard* window = construct();
    EXPECT_TRUE(boxes.requests.empty()) << "no box on an empty desktop";
    // The damaged files do not stop the loading: the three good subjects are in the list.
    EXPECT_EQ(window->GetLoadPage()->GetSubjectList()->GetItemCount(), 3);
    window->Show();
    ASSERT_TRUE(WaitFor([&] { return !boxes.requests.empty(); }));
    // Whatever else the showing queued has run too.
    Settle();
    ASSERT_EQ(boxes.requests.size(), 1u);

    std::string expected;
    // The message names 15 files and only counts the rest: 17 damaged less 15 named leaves the 2
    // of its last line.
    for (int index = 0; index < 15; ++index)
        expected += "File read error: " + damaged[static_cast<std::size_t>(index)] + "!\n";
    expected += "...and 2 more.";
    EXPECT_EQ(boxes.requests[0].text, expected);
}
