/*
 * Checks the two ways into zvkShowPrintPreview: with a document, which opens a preview frame, and
 * with a finished preview that reports itself unusable, which must end in a message and no frame.
 * Both take over the objects passed in, so the tests allocate documents with new, never delete
 * them, and follow their lifetime through a counter kept outside. Titles and messages depend on
 * the current language and on the dictionary named in the call.
 */
#include "charts/show_print_preview.h"

#include "charts/document.h"
#include "charts/page.h"
#include "charts/print_preview.h"
#include "foundation/language.h"
#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"
#include "uikit/message_dialog.h"

#include <gtest/gtest.h>
#include <wx/cmndata.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/prntbase.h>
#include <wx/weakref.h>

#include <string>

namespace {

// Counts the documents alive, so a test sees which ones were deleted.
class CountedDocument : public zvkDocument {
public:
    // The counter is held by reference, so it has to outlive the documents and can still be read
    // when they are gone.
    CountedDocument(const wxPrintDialogData& data, int& alive) : zvkDocument(&data, "Frames"), m_alive(alive)
    {
        ++m_alive;
    }
    ~CountedDocument() override { --m_alive; }

private:
    int& m_alive;
};

// Gives each page one rectangle as large as its content area, drawn before the page is added to
// the document.
void addPages(zvkDocument& document, int pages)
{
    for (int i = 0; i < pages; ++i) {
        zvkPage* page = document.NewPage(true, true, true);
        const zvkRect content = page->GetContentRect();
        page->DrawRectangle(content.position.x, content.position.y, content.size.x, content.size.y);
        document.AddPage(page);
    }
}

// A preview that cannot be shown.
class UnusablePreview : public zvkPrintPreview {
public:
    using zvkPrintPreview::zvkPrintPreview;
    // Forces the failure path whatever printers the machine has.
    bool IsOk() const override { return false; }
};

// GetPrintData returns a reference, so the orientation is changed inside the data that is
// returned.
wxPrintDialogData landscape()
{
    wxPrintDialogData data;
    data.GetPrintData().SetOrientation(wxLANDSCAPE);
    return data;
}

TEST(ShowPrintPreview, OpensOverTheDialogParentWithThePrintingWindowsTitle)
{
    struct Case {
        int language;
        const char* dictionary;
        const char* title;
    };
    const Case cases[] = {
        {0, "tr_QZRImageWindow", "Print preview"},
        {0, "tr_QZRVideoWindow", "Print preview"},
        {1, "tr_QZRVideoWindow", "Предварительный просмотр"},
    };
    ModalRecorder recorder;
    for (const Case& c : cases) {
        ASSERT_TRUE(zvkSetLanguage(c.language));
        ScopedWindow<wxFrame> owner(new wxFrame(nullptr, wxID_ANY, "Owner"));
        // Two panels deep, so the frame's parent can only be the owner if the call climbs to the
        // top-level window.
        auto* window = new wxPanel(new wxPanel(owner.get()));
        owner->Show();

        int alive = 0;
        const wxPrintDialogData data = landscape();
        auto* document = new CountedDocument(data, alive);
        addPages(*document, 2);
        // The weak reference turns null when the frame is destroyed, which makes its end visible
        // without touching a dead pointer.
        wxWeakRef<wxFrame> frame(zvkShowPrintPreview(window, document, data, c.dictionary));
        ASSERT_TRUE(frame) << c.dictionary;
        EXPECT_EQ(frame->GetTitle().utf8_string(), c.title);
        EXPECT_EQ(frame->GetParent(), owner.get());
        EXPECT_EQ(frame->GetName(), "frame");
        EXPECT_TRUE(frame->IsShown());

        // The preview shows the document and prints a copy of its pages.
        wxPrintPreviewBase* preview = static_cast<wxPreviewFrame*>(frame.get())->GetControlBar()->GetPrintPreview();
        // The printout on screen is the very document passed in.
        EXPECT_EQ(preview->GetPrintout(), document);
        auto* printing = dynamic_cast<zvkDocument*>(preview->GetPrintoutForPrinting());
        ASSERT_TRUE(printing);
        // They must be two objects, because a wxPrintPreview deletes both of its printouts.
        EXPECT_NE(printing, document);
        EXPECT_EQ(printing->GetPageCount(), 2);

        // A forced close cannot be refused, but a frame is destroyed later by the event loop,
        // hence the wait before the documents are counted.
        frame->Close(true);
        ASSERT_TRUE(WaitFor([&] { return !frame; }));
        EXPECT_EQ(alive, 0);
    }
    ASSERT_TRUE(zvkSetLanguage(0));
    EXPECT_TRUE(recorder.requests.empty());
}

TEST(ShowPrintPreview, AnUnusablePreviewGoesWithItsDocumentsAndReportsInTheDictionarysWords)
{
    struct Case {
        int language;
        const char* dictionary;
        const char* message;
    };
    const Case cases[] = {
        {0, "tr_QZRImageWindow", "Printing error"},
        {0, "tr_QZRVideoWindow", "Printing error"},
        {1, "tr_QZRVideoWindow", "Ошибка печати"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(zvkSetLanguage(c.language));
        ScopedWindow<wxFrame> owner(new wxFrame(nullptr, wxID_ANY, "Owner"));
        // Counted after the owner exists, so an equal number afterwards means that no preview
        // frame was left behind.
        const std::size_t windows = wxTopLevelWindows.size();
        int alive = 0;
        const wxPrintDialogData data = landscape();
        // The preview owns both documents: the counter stands at 2 here and must be 0 after the
        // call, so the preview is not to be used again.
        auto* preview = new UnusablePreview(new CountedDocument(data, alive), new CountedDocument(data, alive), &data);
        // New for each case, so exactly one request is expected every time.
        ModalRecorder recorder(wxID_OK);
        EXPECT_EQ(zvkShowPrintPreview(owner.get(), preview, c.dictionary), nullptr);
        EXPECT_EQ(alive, 0);
        EXPECT_EQ(wxTopLevelWindows.size(), windows);
        ASSERT_EQ(recorder.requests.size(), 1u) << c.dictionary;
        EXPECT_EQ(recorder.requests[0].kind, zvkMessageBoxKind);
        EXPECT_EQ(recorder.requests[0].text, c.message);
    }
    ASSERT_TRUE(zvkSetLanguage(0));
}

} // namespace
