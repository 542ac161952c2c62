/*
 * Drives the print preview, the printer and the page export with real windows and checks what they
 * show, store and leave behind. The preview tests hand a document to ShowPreview, wait for its
 * frame, inspect the control bar, close the frame and wait until it is gone. They hold the frame
 * in a wxWeakRef, which turns null once the window is destroyed. The program's language and the
 * abort flag of wxPrinterBase belong to the whole process, so the tests that change them put them
 * back at the end.
 */
#include "charts/document.h"
#include "charts/page_record.h"
#include "charts/preview_frame.h"
#include "charts/print_preview.h"
#include "charts/print_settings.h"
#include "charts/printer.h"
#include "foundation/language.h"
#include "foundation/reg_file.h"
#include "tests/charts/print_test_support.h"
#include "tests/support/gui_test.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/cmndata.h>
#include <wx/dcmemory.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* dir = "print_preview_frame";

// Declares the values kept under dir with their defaults, then lets Load put the stored ones over
// them. The names have to match those the preview frame uses, or the test would write and read
// settings that the frame does not see.
zvkRegFile frameSettings()
{
    zvkRegFile settings;
    zvkPrintPreview::DeclareSettings(settings);
    settings.AddBool("is_maximized", true, dir);
    settings.AddRectangle("win_size_pos", zvkRect(0, 0, 600, 500), true, false, dir);
    settings.AddInt("zoom", 35, true, 10, 200, dir);
    settings.Load();
    return settings;
}

fs::path screenshotFolder()
{
    const fs::path folder = fs::path(ROSTRIX_BINARY_DIR) / "screenshots";
    fs::create_directories(folder);
    return folder;
}

TEST(PrintPreview, FrameShowsThePagesUnderTheProgramsBarAndRemembersItself)
{
    ScopedTemporaryFolder temporary;
    zvkRegFile settings = frameSettings();
    settings.SetBool("is_maximized", false, dir);
    settings.SetRectangle("win_size_pos", zvkRect(20, 30, 760, 600), dir);
    // Saved before ShowPreview, so that the values are in place when the frame opens.
    settings.Save();

    // The test gives up ownership here and uses the plain pointer just until the frame is closed.
    zvkDocument* document = MakeDocument(3, true).release();
    wxPrintDialogData data;
    data.GetPrintData().SetOrientation(wxLANDSCAPE);
    ASSERT_TRUE(document->ShowPreview(&data, nullptr));
    wxWeakRef<wxFrame> frame(document->GetPreviewFrame());
    ASSERT_TRUE(frame);
    ASSERT_TRUE(WaitFor([&] { return frame->IsShown(); }));
    auto* bar = static_cast<wxPreviewFrame*>(frame.get())->GetControlBar();
    bar->GetPrintPreview()->SetCurrentPage(2);
    // The text is polled because it may change only after events have run.
    EXPECT_TRUE(WaitFor([&] { return frame->GetStatusBar()->GetStatusText() == "Page 2 of 3"; }))
        << frame->GetStatusBar()->GetStatusText();

    std::vector<int> ids;
    // Hidden controls are skipped, so the list holds what a user sees, in the sizer's order.
    for (const wxSizerItem* item : bar->GetSizer()->GetChildren())
        if (item->IsWindow() && item->GetWindow()->IsShown())
            ids.push_back(item->GetWindow()->GetId());
    EXPECT_EQ(ids,
              (std::vector<int>{wxID_PREVIEW_CLOSE, wxID_PREVIEW_PRINT, wxID_PREVIEW_FIRST, wxID_PREVIEW_PREVIOUS,
                                wxID_PREVIEW_NEXT, wxID_PREVIEW_LAST, zvkID_PREVIEW_SAVE, wxID_PREVIEW_ZOOM}));
    EXPECT_EQ(bar->FindWindow(zvkID_PREVIEW_SAVE)->GetLabel(), "Save to file");
    EXPECT_EQ(bar->FindWindow(wxID_PREVIEW_PRINT)->GetLabel(), "Print...");
    EXPECT_EQ(bar->FindWindow(wxID_PREVIEW_NEXT)->GetToolTipText(), "Show next page");
    const int zoom = bar->GetZoomControl();
    EXPECT_GE(zoom, 10);
    EXPECT_EQ(zoom % 5, 0);
    SaveShot(frame, "print_preview");

    // Rectangle and zoom are read while the window lives. The stored rectangle is later compared
    // with this one and not with the 760 x 600 asked for, since a window manager may place or size
    // the frame differently.
    const wxRect rect = frame->GetRect();
    frame->Close(true);
    // wxWidgets deletes a closed frame later, from the event loop. The stored settings and the
    // page files are looked at after that.
    ASSERT_TRUE(WaitFor([&] { return !frame; }));
    settings.Load();
    EXPECT_FALSE(settings.GetBool("is_maximized", dir));
    EXPECT_EQ(settings.GetRectangle("win_size_pos", dir), zvkRect(rect.x, rect.y, rect.width, rect.height));
    EXPECT_EQ(settings.GetInt("zoom", dir), zoom);
    // Closing the preview has to remove the page files it made in the temporary folder.
    EXPECT_TRUE(temporary.pageFiles().empty());
    // The next document starts from the closed preview's paper.
    EXPECT_EQ(zvkPrintSettings::GetPrintData().GetOrientation(), wxLANDSCAPE);
    // The orientation has to reach both shared objects: the plain print data and the print data
    // inside the dialog data.
    EXPECT_EQ(zvkPrintSettings::GetPrintDialogData().GetPrintData().GetOrientation(), wxLANDSCAPE);
}

// The theme may draw a button's label wider than the default font measures
// it: Save keeps its whole label in either language.
TEST(PrintPreview, SaveShowsItsWholeLabel)
{
    ScopedTemporaryFolder temporary;
    for (const int language : {0, 1}) {
        ASSERT_TRUE(zvkSetLanguage(language));
        zvkDocument* document = MakeDocument(1, true).release();
        wxPrintDialogData data;
        ASSERT_TRUE(document->ShowPreview(&data, nullptr));
        wxWeakRef<wxFrame> frame(document->GetPreviewFrame());
        ASSERT_TRUE(frame);
        ASSERT_TRUE(WaitFor([&] { return frame->IsShownOnScreen(); }));
        wxWindow* save = static_cast<wxPreviewFrame*>(frame.get())->GetControlBar()->FindWindow(zvkID_PREVIEW_SAVE);
        ASSERT_NE(save, nullptr);
        // The best size is what the control itself asks for under the current theme and language,
        // so a smaller width would cut the label.
        EXPECT_GE(save->GetSize().x, save->GetBestSize().x) << save->GetLabel();
        SaveShot(frame, std::string("print_preview_bar_") + (language == 0 ? "en" : "ru"));
        frame->Close(true);
        ASSERT_TRUE(WaitFor([&] { return !frame; }));
    }
    // Other tests compare English labels, so the language must not stay Russian.
    zvkSetLanguage(0);
}

// The hook answers the dialog with cancel. A single recorded request shows that no error message
// followed it. The printer gets a plain pointer, and the document stays with the test.
TEST(Printer, CancelledPrintDialogPrintsNothing)
{
    ScopedTemporaryFolder temporary;
    std::unique_ptr<zvkDocument> document = MakeDocument(1, false);
    PrintHook hook("", wxID_CANCEL);
    zvkPrinter printer(nullptr);
    EXPECT_FALSE(printer.Print(nullptr, document.get(), true));
    ASSERT_EQ(hook.requests.size(), 1u);
    EXPECT_EQ(hook.requests[0].kind, "print dialog");
}

TEST(Printer, ProgressWindowHasTheProgramsLayoutAndCancelStopsTheRun)
{
    wxPrintDialogData data;
    zvkDocument document(&data, "t");
    zvkPrinter printer(nullptr);
    // The flag is static and shared by all printers. It has to be false before the click, or the
    // click could not be seen to set it.
    wxPrinterBase::sm_abortIt = false;
    printer.ShowAbortWindow(&document);
    wxWeakRef<wxWindow> dialog(wxPrinterBase::sm_abortWindow);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->GetClientSize().x, 200);
    std::vector<std::string> texts;
    // Starting at -1 lets the first child sit at 0. From then on a child must lie lower than the
    // one before it, so two controls in one row would fail.
    int lastY = -1;
    wxButton* cancel = nullptr;
    for (wxWindow* child : dialog->GetChildren()) {
        EXPECT_GT(child->GetPosition().y, lastY);
        lastY = child->GetPosition().y;
        texts.push_back(child->GetLabel().utf8_string());
        if (child->GetId() == wxID_CANCEL)
            cancel = static_cast<wxButton*>(child);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Printing is in progress...", "Please wait...", "Cancel"}));
    ASSERT_TRUE(cancel);
    SaveShot(dialog, "print_progress");

    // The event is sent by hand and its handler runs at once, so the flag can be checked directly
    // afterwards, while the window's destruction has to be waited for.
    wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
    click.SetEventObject(cancel);
    cancel->ProcessWindowEvent(click);
    EXPECT_TRUE(wxPrinterBase::sm_abortIt);
    EXPECT_TRUE(WaitFor([&] { return !dialog; }));
    // The dialog has already gone by now, so this is a call with no window left to close.
    printer.CloseAbortWindow();
    wxPrinterBase::sm_abortIt = false;
}

TEST(PrintPictures, StandardDocumentAndItsBitmapExport)
{
    ScopedTemporaryFolder temporary;
    std::unique_ptr<zvkDocument> document = MakeDocument(2, true);
    const zvkPageRecord& first = document->GetPage(0);
    const int width = first.GetWidth(), height = first.GetHeight();
    // Both pages side by side, each scaled to half, on grey.
    wxBitmap sheet(width + 30, height / 2 + 20, 24);
    {
        // The block ends the memory DC before the bitmap is converted: a bitmap should not be read
        // while it is still selected into a DC.
        wxMemoryDC dc(sheet);
        dc.SetBackground(wxBrush(wxColour(128, 128, 128)));
        dc.Clear();
        for (int i = 0; i < 2; ++i) {
            // Gaps of 10 pixels lie left of, between and right of the pages, which are the 30
            // added to the sheet's width. The second page starts at 10 + width / 2 + 10.
            dc.SetDeviceOrigin(10 + i * (width / 2 + 10), 10);
            dc.SetUserScale(0.5, 0.5);
            dc.SetBrush(*wxWHITE_BRUSH);
            dc.SetPen(*wxTRANSPARENT_PEN);
            // The sheet is grey, so the white paper is painted before the page is replayed onto
            // it.
            dc.DrawRectangle(0, 0, width, height);
            ASSERT_TRUE(zvkReplayPage(document->GetPage(i), dc, 1));
        }
    }
    sheet.ConvertToImage().SaveFile((screenshotFolder() / "standard_document.png").string(), wxBITMAP_TYPE_PNG);

    // Kept for looking at through pdftoppm.
    EXPECT_TRUE(zvkWritePagePdf(first, (screenshotFolder() / "page_export.pdf").string()));
    TempDir target;
    ASSERT_TRUE(zvkWritePageBmp(first, (target / "page.bmp").string()));
    wxImage bmp((target / "page.bmp").string());
    ASSERT_TRUE(bmp.IsOk());
    bmp.SaveFile((screenshotFolder() / "page_export_bmp.png").string(), wxBITMAP_TYPE_PNG);
    // The header's rule inside the printable area, nothing in the margins.
    EXPECT_TRUE(IsWhite(bmp, 10, 400));
    bool rule = false;
    // Column 600 is searched downwards for a dark pixel. A red value below 64 is enough, so the
    // rule need not be pure black.
    for (int y = 38; y < 120; ++y)
        rule = rule || bmp.GetRed(600, y) < 64;
    EXPECT_TRUE(rule);
}

} // namespace
