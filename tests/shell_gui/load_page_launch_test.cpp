/*
 * Drives the load page inside a main window and checks what its buttons do: the command lines they
 * start programs with, the messages sent to a program already running, and the boxes shown when
 * nothing can start. The registry and the program files have to be prepared before the page is
 * made, because its program choice is filled at that moment; then a subject is loaded and a button
 * clicked. Message boxes and dialogs end up as requests in m_boxes, which the tests compare by
 * text. The second fixture adds subjects with real still files and inspects the capture viewer
 * from inside the modal hook while the click is still being handled.
 */
#include "container/gui/qzr_container.h"
#include "foundation/language.h"
#include "foundation/modal_hook.h"
#include "foundation/reg_file.h"
#include "platform/named_mutex.h"
#include "shell/capture_images_dialog.h"
#include "shell/list_client_data.h"
#include "shell/load_page.h"
#include "shell/load_page_tabs.h"
#include "shell/qzr_capture_storage.h"
#include "tests/shell/subject_files.h"
#include "tests/shell_gui/launch_fixture.h"
#include "tests/support/file_bytes.h"
#include "tools/synthetic_stills/still_attributes.h"
#include "tools/synthetic_stills/still_file.h"
#include "tools/synthetic_stills/still_generator.h"
#include "uikit/choice_ctrl.h"
#include "uikit/message_dialog.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"

#include <gtest/gtest.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/tooltip.h>
#include <wx/uiaction.h>

#include <X11/Xlib.h>
#include <gdk/gdk.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Sent = RecordingWizard::Sent;

namespace {

// stills() takes its file names from the front of this list without a bounds check, so a folder
// can get ten stills at most.
const std::vector<std::string> fingerNames = {"1R.bmp", "2R.bmp", "3R.bmp", "4R.bmp", "5R.bmp",
                                              "1L.bmp", "2L.bmp", "3L.bmp", "4L.bmp", "5L.bmp"};

// The main window with the load page in front, the family installed as the
// machine's keys name it: the capture program under the main window's
// components, the processing siblings under the family's.
class LoadPageLaunchTest : public LaunchTest {
protected:
    void SetUp() override
    {
        // m_bin comes from the base fixture, so the base is set up before the registry is filled
        // from it.
        LaunchTest::SetUp();
        zvkRegFile common("HKEY_LOCAL_MACHINE", "Pelorak\\QZR Software\\Common", 3, "");
        common.AddString("home_directory", "");
        // Program paths are built as home directory, Bin, file name, so the value is the folder
        // above m_bin and not m_bin itself.
        common.SetString("home_directory", m_bin.parent_path().string());
        common.Save();
    }

    // A processing sibling of the family; the recorder is copied to its
    // launch file name unless told otherwise.
    fs::path installSibling(const std::string& name, const std::string& fileName, bool copyProgram = true)
    {
        // Both values are written under the sibling's own name, so that several siblings can be
        // installed side by side.
        zvkRegFile components("HKEY_LOCAL_MACHINE", "Pelorak\\QZR Software\\Components", 3, "");
        components.AddBool("ProcessSubjects", false, name);
        components.AddString("ExecutableFilename", "", name);
        components.SetBool("ProcessSubjects", true, name);
        components.SetString("ExecutableFilename", fileName, name);
        components.Save();
        const fs::path file = m_bin / fileName;
        // copy_file throws when the target exists, so installing a sibling again keeps the file
        // that is there. If a test removed the file in between, it is copied anew.
        if (copyProgram && !fs::exists(file))
            fs::copy_file(recorder, file);
        // The path is returned even when no program was copied, so it may name a file that does
        // not exist.
        return file;
    }

    // The page as the program's main window holds it; the program choice is
    // filled now, from the registry as it is.
    void addPage()
    {
        page = new zvkLoadPage(window, wxID_ANY, "Load");
        // The page is added before the storage arrays are handed out, so that it is among the
        // window's pages when that happens.
        window->AddPage(page, false);
        window->SetStorageArrayOnPages();
        window->ShowPage(page);
        window->Show();
        // Being shown does not mean being laid out, so the wait also asks for a width above 500
        // pixels. A failed ASSERT leaves this method and not the calling test.
        ASSERT_TRUE(WaitFor([this] { return page->IsShownOnScreen() && page->GetSize().x > 500; }));
    }

    // Loaded through the page and selected.
    std::string loadSubject(const std::string& name, const std::optional<zvkFrame>& capture = std::nullopt)
    {
        zvkFrame subject("Frame");
        subject.SetString("Name", name);
        if (capture)
            subject.SetFrame("Captures>Capture1", *capture);
        // The returned path is also the key under which the window's storage array holds the
        // subject; tests pass it to GetStorage.
        const std::string path = writeSubjectFile(m_files / (name + ".yeb"), subject);
        EXPECT_TRUE(page->LoadSubjectFile(path));
        // Loading appends a row and selects nothing, so the new subject is taken from the last
        // place. This holds as long as the list has not been sorted.
        page->SelectSubjectRow(page->GetSubjectList()->GetItemCount() - 1);
        return path;
    }

    // The button's click as the button sends it.
    void click(int id)
    {
        wxWindow* button = page->FindWindow(id);
        ASSERT_TRUE(button) << id;
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        // ProcessEvent runs the handler before it returns, so boxes and dialogs raised by the
        // click are already recorded when the caller goes on.
        button->GetEventHandler()->ProcessEvent(event);
    }
    // Gives the command line of the program that was started, its path first. With expectStart
    // false the tests expect an empty list instead.
    Names runClick(int id, bool expectStart = true)
    {
        return run([&] { click(id); }, expectStart);
    }

    // The texts of the message boxes shown.
    std::vector<std::string> boxTexts() const
    {
        // The requests also hold dialogs such as the capture viewer, hence the filter by kind.
        // They pile up through a test in the order shown until m_boxes is cleared.
        std::vector<std::string> texts;
        for (const zvkModalRequest& request : m_boxes.requests)
            if (request.kind == zvkMessageBoxKind)
                texts.push_back(request.text);
        return texts;
    }

    // The window owns the page as its wx parent. addPage replaces the pointer, so after open() it
    // must be called again before the page is used.
    zvkLoadPage* page = nullptr;
};

// The Meridane logo and Add start the capture program with the same command line, the QZR Software
// logo starts the sibling picked in the program choice, and Edit shows the capture viewer.
const int meridane = zvkIds.MeridaneLogo.GetId();
const int qzrSoftware = zvkIds.QzrSoftwareLogo.GetId();
const int add = zvkIds.CaptureAdd.GetId();
const int edit = zvkIds.CaptureEdit.GetId();

} // namespace

// The capture program's file name holds a space and quotes, which shows that the path arrives as
// one argument, neither split nor unquoted.
TEST_F(LoadPageLaunchTest, TheLogoButtonsAndAddStartTheFamilysProgramsWithTheirCommandLines)
{
    const std::string snapmere = install("Snapmere", "snap mere \"v2\"").string();
    const std::string orvano = installSibling("Orvano", "orvano").string();
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug" : "plain");
        // The plain round uses the window the fixture opened; the debug round opens it again with
        // the argument that has to be passed on.
        if (debug)
            open({"debug"});
        addPage();
        loadSubject("Anna");
        // The sibling is selected without any choice by the test, which gives the QZR Software
        // button something to start.
        ASSERT_EQ(page->GetProgramChoice()->GetStringSelection(), "Orvano");
        const Names tail = debug ? Names{"debug"} : Names{};
        // Takes the names by value and appends the tail to the copy. In the debug round the
        // capture line becomes the program, mode=capture_fingers, request_server=Rostrix, debug;
        // in the plain round nothing is added.
        const auto with = [&](Names names) {
            names.insert(names.end(), tail.begin(), tail.end());
            return names;
        };
        const Names capture = with({snapmere, "mode=capture_fingers", "request_server=Rostrix"});
        EXPECT_EQ(runClick(meridane), capture);
        EXPECT_EQ(runClick(add), capture);
        EXPECT_EQ(runClick(qzrSoftware), with({orvano, "request_server=Rostrix"}));
    }
    EXPECT_EQ(boxTexts(), std::vector<std::string>{});
}

TEST_F(LoadPageLaunchTest, CapturingForASubjectHeldByOtherProgramsIsRefused)
{
    install("Snapmere", "snapmere");
    addPage();
    const std::string key = loadSubject("Ann ~b~Lee");
    // Holders are entered straight into the storage, which has the same effect on the page as
    // other programs having the subject open.
    const auto storage = window->GetStorageArray().GetStorage(key);
    storage->AddHolderProgram("Orvano");
    storage->AddHolderProgram("Sindro");
    const std::string refusal = "It is impossible to capture QZR images since\nthe data of Ann \u223C"
                                "b\u223CLee\nis opened also in the following programs:\n"
                                "~t(8)~Orvano\n~t(8)~Sindro\n\nFor capturing QZR images close listed programs first.";
    for (const int button : {meridane, add}) {
        // Cleared for each button, so that the comparison below sees one refusal and not the sum
        // of both.
        m_boxes.clear();
        EXPECT_EQ(runClick(button, false), Names{});
        EXPECT_EQ(boxTexts(), std::vector<std::string>{refusal});
    }
    // Once the others let go, the capture starts; the refusals started nothing.
    storage->RemoveHolderProgram("Orvano");
    storage->RemoveHolderProgram("Sindro");
    EXPECT_FALSE(runClick(meridane).empty());
    // Runs 0 and 1 are the two refused clicks. They are checked after a start that worked, since a
    // program started by them would have reported by then.
    expectNoStart({0, 1});
}

// Covers two different failures: Sindro's file is gone, while Snapmere's file exists but cannot be
// run. Each has its own box text with the full path.
TEST_F(LoadPageLaunchTest, AProgramThatCannotStartIsNamedWithTheFileLookedFor)
{
    const fs::path sindro = installSibling("Sindro", "sindro");
    addPage();
    loadSubject("Anna");
    // Both are gone after the choice listed Sindro; a text file stands where
    // Snapmere should be.
    fs::remove(sindro);
    install("Snapmere", "snapmere.exe");
    // The copied program is removed first because writing into it would keep its execute
    // permission. The file created next has none.
    fs::remove(m_bin / "snapmere.exe");
    std::ofstream(m_bin / "snapmere.exe") << "MZ";
    EXPECT_EQ(runClick(qzrSoftware, false), Names{});
    EXPECT_EQ(runClick(meridane, false), Names{});
    EXPECT_EQ(boxTexts(),
              (std::vector<std::string>{
                  "Sindro is not installed on this computer:\nthe program file " + sindro.string() + " was not found.",
                  "Snapmere could not be started:\nthe file " + (m_bin / "snapmere.exe").string() +
                      " is not a program that can be run.",
              }));
    // A start seen through shows that the two before started nothing.
    installSibling("Sindro", "sindro");
    // The page still lists Sindro with the same path, so putting the file back is enough and the
    // page need not be made again.
    EXPECT_FALSE(runClick(qzrSoftware).empty());
    expectNoStart({0, 1});
}

// Two reasons for having nothing to start, each with its own text: no sibling is installed, or one
// is installed but not selected.
TEST_F(LoadPageLaunchTest, TheProgramChoiceSaysWhenThereIsNothingToStart)
{
    // Nothing installed: the choice's tooltip says so, and so does the button.
    addPage();
    const std::string none = "No processing program of QZR Software is installed on this computer.";
    zvkChoiceCtrl* choice = page->GetProgramChoice();
    EXPECT_TRUE(choice->IsEmpty());
    ASSERT_TRUE(choice->GetToolTip());
    EXPECT_EQ(choice->GetToolTip()->GetTip().utf8_string(), none);
    click(qzrSoftware);

    // Installed, but no item chosen.
    installSibling("Orvano", "orvano");
    zvkRegFile settings("HKEY_CURRENT_USER", "RostrixWizard\\LoadPage", 0, "Common");
    settings.AddInt("qzr_program_selection", 0);
    // With one sibling installed index 0 is the single valid selection, so 5 leaves the choice
    // without one. It has to be saved before addPage, which reads it.
    settings.SetInt("qzr_program_selection", 5);
    settings.Save();
    open({});
    addPage();
    choice = page->GetProgramChoice();
    EXPECT_EQ(choice->GetCount(), 1u);
    EXPECT_FALSE(choice->GetToolTip());
    click(qzrSoftware);
    // Both clicks are compared together, as the boxes were not cleared in between.
    EXPECT_EQ(boxTexts(),
              (std::vector<std::string>{none,
                                        "Choose the program in the list under the QZR Software "
                                        "button first."}));
}

// Holding the mutex with the sibling's name makes it count as running. The button then opens a
// connection and sends messages instead of starting the program.
TEST_F(LoadPageLaunchTest, ARunningSiblingGetsTheSubjectsInsteadOfASecondCopy)
{
    installSibling("Orvano", "orvano");
    addPage();
    const std::string a = loadSubject("a");
    const std::string b = loadSubject("b");
    // Drops whatever was sent while the subjects were loaded, so that the list below holds the
    // click's messages alone.
    window->sent.clear();
    bool running = false;
    NamedMutex orvanoRuns("Orvano", running);
    ASSERT_TRUE(orvanoRuns.IsHeld());
    EXPECT_EQ(runClick(qzrSoftware, false), Names{});
    EXPECT_EQ(window->opened, Names{"Orvano"});
    // The client announces itself before it sends the subjects. Both loaded paths go in one
    // message, joined by "|" in load order, although b alone is selected.
    EXPECT_EQ(window->sent,
              (std::vector<Sent>{{"Orvano", "Client created", "Rostrix"},
                                 {"Orvano", "Load Subject and show window", a + "|" + b}}));
    EXPECT_TRUE(boxTexts().empty());
}

namespace {

// Subjects whose captures hold QZR stills, and the viewer that Edit shows,
// looked at while it is up.
class CaptureViewerTest : public LoadPageLaunchTest {
protected:
    void SetUp() override
    {
        LoadPageLaunchTest::SetUp();
        // Set after the base set-up so that this hook is the one in force. It keeps recording into
        // m_boxes for boxTexts, and it answers after look has returned, so the viewer still exists
        // while look reads it.
        zvkSetModalHook([this](const zvkModalRequest& request) {
            m_boxes.requests.push_back(request);
            if (request.kind == zvkCaptureImagesDialogKind)
                for (wxWindow* top : wxTopLevelWindows)
                    if (auto* viewer = dynamic_cast<zvkCaptureImagesDialog*>(top))
                        look(*viewer);
            return zvkModalAnswer{wxID_OK, {}};
        });
    }

    // Stills as the capture program writes them, in a folder beside the
    // subject files; the names as a subject file stores them.
    std::vector<std::string> stills(const std::string& folder, std::size_t count)
    {
        // Static, so the still is generated once and shared by later calls. The files differ in
        // name and not in content.
        static const std::vector<std::uint8_t> bytes = StillFileBytes(GenerateStill(StandardStill(160, 120)),
                                                                      StandardAttributes());
        fs::create_directories(m_files / folder);
        std::vector<std::string> names;
        for (std::size_t i = 0; i < count; ++i) {
            writeFileBytes(m_files / folder / fingerNames[i], std::string(bytes.begin(), bytes.end()));
            // A stored name is relative to the subject file taken as a folder: "../plain/1R.bmp"
            // in m_files/Vera.yeb leads through m_files/Vera.yeb/../plain to m_files/plain/1R.bmp.
            names.push_back("../" + folder + "/" + fingerNames[i]);
        }
        return names;
    }

    // A capture whose file sets list the names (an empty list: no images).
    static zvkFrame capture(const std::vector<std::string>& withoutFilter, const std::vector<std::string>& withFilter)
    {
        zvkFrame frame = captureFrame(withoutFilter, "20080226T125756");
        zvkVariant names;
        // The array gets its size first; the loop then fills the places by index.
        names.SetStringArray(static_cast<std::uint32_t>(withFilter.size()), "");
        for (std::size_t i = 0; i < withFilter.size(); ++i)
            names.SetArrayString(static_cast<std::int64_t>(i), withFilter[i]);
        // Without names the WithFilter key is left out altogether instead of holding an empty
        // array.
        if (!withFilter.empty())
            frame.SetValue("FileSets>WithFilter>Filenames", names);
        return frame;
    }

    // Expects the subject to be the one loaded last. The capture is made current in the storage
    // before the row is selected again, because the page reads it when it shows the subject; tab 1
    // holds the captures.
    void selectCapture(const std::string& key)
    {
        const auto storage = window->GetStorageArray().GetStorage(key);
        storage->SetCaptureLabel("Capture1", "Morning");
        storage->SelectCapture("Capture1");
        page->SelectSubjectRow(page->GetSubjectList()->GetItemCount() - 1);
        page->GetNotebook()->SetSelection(1);
    }

    // Does nothing unless a test replaces it. A replacement that captures locals by reference must
    // not be called after they are gone.
    std::function<void(zvkCaptureImagesDialog&)> look = [](zvkCaptureImagesDialog&) {};
};

// Copies of what the viewer showed, since the dialog cannot be asked after the click. The vectors
// have one entry for each tab or image container, in the viewer's order.
struct ViewerSeen {
    std::string title;
    std::vector<std::string> tabs;
    std::vector<int> items;
    std::vector<int> loaded;
    std::vector<std::set<std::string>> files;
};

} // namespace

TEST_F(CaptureViewerTest, EditShowsTheSelectedCapturesImagesInTheGallery)
{
    addPage();
    const std::vector<std::string> without = stills("plain", 10);
    const std::vector<std::string> with = stills("filtered", 4);
    const std::string key = loadSubject("Vera", capture(without, with));
    selectCapture(key);
    ViewerSeen seen;
    look = [&seen](zvkCaptureImagesDialog& viewer) {
        seen.title = viewer.GetTitle().utf8_string();
        for (std::size_t tab = 0; tab < viewer.GetNotebook()->GetPageCount(); ++tab)
            seen.tabs.push_back(viewer.GetNotebook()->GetPageText(tab).utf8_string());
        for (zvkQZRContainer* container : viewer.GetContainers()) {
            seen.items.push_back(container->GetItemCount());
            seen.loaded.push_back(container->GetLoadedItemCount());
            std::vector<std::string> names;
            container->GetFileNames(names, true);
            std::set<std::string> files;
            // The names may still contain "..", so they are normalised before being compared with
            // plain paths. A set makes the order of the files irrelevant.
            for (const std::string& name : names)
                files.insert(fs::path(name).lexically_normal().string());
            seen.files.push_back(files);
        }
    };
    // look runs inside this call, so seen is filled when it returns.
    click(edit);

    const auto resolved = [&](const std::string& folder, std::size_t count) {
        std::set<std::string> paths;
        for (std::size_t i = 0; i < count; ++i)
            paths.insert((m_files / folder / fingerNames[i]).string());
        return paths;
    };
    EXPECT_EQ(seen.title, "Vera - Morning");
    EXPECT_EQ(seen.tabs, (std::vector<std::string>{"QZR-images without filter", "QZR-images with filter"}));
    EXPECT_EQ(seen.items, (std::vector<int>{10, 4}));
    // Equal to the item counts, so the listed files were found and read, not just named.
    EXPECT_EQ(seen.loaded, (std::vector<int>{10, 4}));
    EXPECT_EQ(seen.files, (std::vector<std::set<std::string>>{resolved("plain", 10), resolved("filtered", 4)}));
    EXPECT_TRUE(boxTexts().empty());
    // Only looked at: the images are as they were written.
    const std::vector<std::uint8_t> bytes = StillFileBytes(GenerateStill(StandardStill(160, 120)),
                                                           StandardAttributes());
    // The generator gives the same bytes for the same input, so a fresh still serves as the
    // expected content.
    EXPECT_EQ(readFileBytes(m_files / "plain" / "1R.bmp"), std::string(bytes.begin(), bytes.end()));
}

TEST_F(CaptureViewerTest, EditWithoutACaptureOrImagesSaysWhy)
{
    addPage();
    // No subject, then a subject whose capture lists no images.
    click(edit);
    const std::string key = loadSubject("Empty", capture({}, {}));
    selectCapture(key);
    click(edit);
    EXPECT_EQ(boxTexts(),
              (std::vector<std::string>{"Choose a QZR capture in the list first.",
                                        "The capture Morning holds no QZR images."}));
}

namespace {

// Whether a small window that bypasses the window manager, as a tooltip
// does, is on the screen.
bool tooltipOnScreen()
{
    // Asks the X server over a connection of its own, so windows of the toolkit and of other
    // programs are seen alike.
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    bool found = false;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i) {
            XWindowAttributes attributes;
            // The size limits leave out large windows that bypass the window manager too: one of
            // 300 by 30 counts, one 800 wide does not.
            found = XGetWindowAttributes(display, children[i], &attributes) && attributes.override_redirect &&
                attributes.map_state == IsViewable && attributes.width < 800 && attributes.height < 200;
        }
        XFree(children);
    }
    XCloseDisplay(display);
    return found;
}

// What the screen shows over the window, windows above it (a tooltip)
// included.
wxImage screenOver(wxWindow* window)
{
    const wxRect rect = window->GetScreenRect();
    // Reads the root window, because a tooltip is a window of its own and would be missing from a
    // picture of the main window.
    GdkPixbuf* pixels = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), rect.x, rect.y, rect.width,
                                                   rect.height);
    if (!pixels)
        return {};
    const int channels = gdk_pixbuf_get_n_channels(pixels);
    // A row may be padded, so rows are found by the stride and not by width times channels: 5
    // pixels of 3 bytes take 15 bytes, but the next row may start at 16. A fourth channel is
    // stepped over.
    const int stride = gdk_pixbuf_get_rowstride(pixels);
    const guchar* rows = gdk_pixbuf_read_pixels(pixels);
    wxImage image(gdk_pixbuf_get_width(pixels), gdk_pixbuf_get_height(pixels), false);
    for (int y = 0; y < image.GetHeight(); ++y) {
        const guchar* pixel = rows + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < image.GetWidth(); ++x, pixel += channels)
            image.SetRGB(x, y, pixel[0], pixel[1], pixel[2]);
    }
    // The pixels belong to the pixbuf, so it is released after they have been copied into the
    // image.
    g_object_unref(pixels);
    return image;
}

} // namespace

TEST_F(CaptureViewerTest, ScreenshotsOfTheProgramChoiceAndTheCaptureViewer)
{
    const std::vector<std::string> without = stills("plain", 10);
    const std::vector<std::string> with = stills("filtered", 10);
    const char* const languages[] = {"eng", "rus"};
    // Nothing installed: the empty choice with its tooltip under the pointer.
    for (const char* language : languages) {
        SCOPED_TRACE(language);
        open({std::string("lang=") + language});
        addPage();
        loadSubject("Вера Петрова");
        wxChoice* choice = page->GetProgramChoice();
        wxUIActionSimulator pointer;
        MovePointer(pointer, choice->GetScreenRect().GetLeftTop() + wxPoint(10, choice->GetSize().y / 2));
        EXPECT_TRUE(WaitFor(tooltipOnScreen));
        Settle();
        SaveScreenshot(screenOver(window), std::string("load_page_programs_empty_") + language);
        // Takes the pointer off the choice, so that the next language does not find this round's
        // tooltip still on the screen.
        MovePointer(pointer, wxPoint(0, 0));
    }
    // Installed after the first loop, which needs the choice to be empty, and before the pages
    // below are made.
    installSibling("Orvano", "orvano");
    installSibling("Velquist", "velquist");
    for (const char* language : languages) {
        SCOPED_TRACE(language);
        open({std::string("lang=") + language});
        addPage();
        const std::string key = loadSubject("Вера Петрова", capture(without, with));
        selectCapture(key);
        // Nothing was chosen while the choice was empty.
        page->GetProgramChoice()->SetSelection(0);
        Settle();
        EXPECT_TRUE(SaveShot(window, std::string("load_page_programs_") + language).IsOk());
        // The viewer takes the main window's size up to its own: the size
        // the main window is built with, and the whole screen.
        for (const wxSize& size : {wxSize(750, 550), wxGetClientDisplayRect().GetSize()}) {
            window->SetSize(size);
            Settle();
            bool shown = false;
            // Set anew for both sizes, since it names the picture after the current one. It runs
            // during click(edit), so shown tells afterwards whether the viewer really came up.
            look = [&](zvkCaptureImagesDialog& viewer) {
                shown = WaitFor([&] { return viewer.IsShownOnScreen(); });
                Settle();
                SaveShot(&viewer,
                         "capture_viewer_" + std::string(language) + "_" + std::to_string(size.x) + "x" +
                             std::to_string(size.y));
            };
            click(edit);
            EXPECT_TRUE(shown);
        }
    }
}
