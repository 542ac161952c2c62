// The video window's printing: the shown frame on a page of its own, or a
// range of frames as a grid of captioned pictures, always through a preview.
#include "charts/document.h"
#include "charts/page.h"
#include "charts/print_settings.h"
#include "charts/show_print_preview.h"
#include "foundation/path_split.h"
#include "foundation/translated_string.h"
#include "uikit/fonts.h"
#include "uikit/markup_escape.h"
#include "uikit/markup_text_box.h"
#include "uikit/message_boxes.h"
#include "uikit/progress_dialog.h"
#include "uikit/text_extent.h"
#include "uikit/window_housekeeping.h"
#include "uikit/wx_string.h"
#include "views/frame_range_dialog.h"
#include "views/frame_range_panel.h"
#include "views/qzr_video_window.h"
#include "views/video_frame_grid.h"

#include <wx/cmndata.h>

#include <string>

namespace {

constexpr const char* dictionary = "tr_QZRVideoWindow";
constexpr unsigned centred = zvkMarkupAlignCentre;
constexpr unsigned progressLineFlags = 0; // left, top

// "Gg" has capital height and a descender, so the result suits a caption whatever its number, and
// room can be reserved before the text exists.
int captionHeight()
{
    return zvkGetTextHeight("Gg", zvkGetStandardFont());
}

// "Frame #n" under a printed picture; n is 1-based.
void drawCaption(wxDC& dc, const zvkRect& rect, unsigned frameNumber)
{
    const std::string text =
        zvkTranslatedString(dictionary, "PrintedFrame").SetArg("FrameNumber", frameNumber).GetText();
    zvkMarkupTextBox box(text, centred, zvkGetStandardFont(), *wxBLACK, false, *wxBLACK_PEN, wxNullBrush, true);
    box.SetFont(zvkGetStandardFont());
    box.Draw(dc, rect);
}

// The picture with the window's overlays and sectors, its caption under it.
void drawPrintedFrame(wxDC& dc, const zvkQZRImage& image, const zvkQZRSectorSet& sectors, const zvkRect& rect,
                      unsigned frameNumber)
{
    image.DrawOverlays(dc, rect, sectors, -1, true, false);
    const int textHeight = captionHeight();
    drawCaption(dc, zvkGetFrameCaptionRect(rect, image.GetWidth(), image.GetHeight(), textHeight), frameNumber);
}

} // namespace

std::string zvkQZRVideoWindow::videoName() const
{
    std::string name;
    zvkSplitPath(m_videoPath, nullptr, &name, nullptr);
    return name;
}

// The caller owns the returned document until it goes to ShowPreview or previewOrDiscard. The data
// is changed, not just read: it is set to landscape, and the menu handlers pass the same data on
// to the preview.
zvkDocument* zvkQZRVideoWindow::CreateDocument(wxPrintDialogData* data)
{
    if (!data)
        return nullptr;
    data->GetPrintData().SetOrientation(wxLANDSCAPE);
    auto* document = new zvkDocument(data, "zvkDocument");
    // An invalid document is deleted before the message is shown, so callers have only null to
    // test for.
    if (!document->IsValid()) {
        delete document;
        zvkMessageBox(this, zvkTranslate(dictionary, "PrintingError"), zvkICON_ERROR);
        return nullptr;
    }
    document->SetFooterRule(false, *wxBLACK_PEN);
    // The header text is markup, so characters such as & or < in a path are escaped to print as
    // themselves.
    document->SetHeader(zvkMarkupEscape(m_videoPath), centred, zvkGetStandardFont(), *wxBLACK, false, *wxBLACK_PEN);
    document->SetHeaderFont(zvkGetStandardFont());
    document->SetHeaderRule(false, *wxBLACK_PEN);
    return document;
}

// Adds one page or none. When NewPage gives null, the title is set but the document gains no page,
// which previewOrDiscard then notices by the page count.
void zvkQZRVideoWindow::PrintFrame(zvkDocument* document)
{
    if (!document)
        return;
    // The file's name is text, never a format.
    std::string title = videoName();
    title += " (Frame";
    title += std::to_string(m_currentFrame + 1);
    title += ")";
    document->SetTitle(title);

    zvkPage* page = document->NewPage(true, true, true);
    if (!page)
        return;
    const zvkRect rect = zvkGetSingleFrameImageRect(page->GetContentRect(), captionHeight());
    const zvkQZRImage image = GetImage();
    drawPrintedFrame(*page, image, image.GetAttributes().GetSectorSet(), rect, m_currentFrame + 1);
    document->AddPage(page);
}

void zvkQZRVideoWindow::PrintFrames(zvkDocument* document, unsigned first, unsigned last)
{
    if (!document || last < first || !m_video.IsFileSet())
        return;
    const unsigned count = GetFrameCount();
    // With 100 frames, 95 to 200 becomes 95 to 99, five pictures; 120 to 150 becomes 120 to 99 and
    // is dropped by the next test.
    if (last >= count)
        last = count - 1;
    // A range that starts past the end is empty once cut.
    if (last < first)
        return;
    const unsigned frames = last - first + 1;
    const zvkVideoFrameGrid grid(frames);

    zvkProgressDialog progress(this, 0, 0);
    progress.AddText(zvkTranslate(dictionary, "PrintingFramesInProgress"), true, progressLineFlags);
    progress.AddPleaseWait(progressLineFlags);
    const int gauge = progress.AddGauge(frames, "", progressLineFlags);
    progress.Show(true);

    std::string title = videoName();
    title += " (Frames";
    title += std::to_string(first + 1);
    title += "-";
    title += std::to_string(last + 1);
    title += ")";
    document->SetTitle(title);

    const int textHeight = captionHeight();
    // Sectors and view scheme are taken once, from what the window shows now, and used for each
    // picture, so the pages look alike whatever frames they hold.
    const zvkQZRSectorSet sectors = GetImage().GetAttributes().GetSectorSet();
    const zvkQZRViewSchemeParameters viewScheme = *GetViewScheme();
    unsigned i = first;
    // The inner loop moves i on, so each page starts with the first frame that the page before had
    // no room for. The last page may be partly filled.
    while (i <= last) {
        zvkPage* page = document->NewPage(true, true, true);
        // Pages added so far stay in the document and can still be previewed.
        if (!page)
            break;
        const zvkRect content = page->GetContentRect();
        // Counts the frames from 1 for the gauge and carries on across pages: with first at 95,
        // frame index 97 sets it to 3. Unreadable frames count too.
        unsigned c = i - first + 1;
        for (unsigned cell = 0; cell < zvkVideoFrameGrid::framesPerPage && i <= last; ++cell, ++i, ++c) {
            zvkQZRImage image = GetFrameImage(i);
            // A frame that cannot be read leaves its cell empty.
            if (!image.IsEmpty()) {
                image.SetViewScheme(viewScheme);
                drawPrintedFrame(*page, image, sectors, grid.GetImageRect(content, cell, textHeight), i + 1);
            }
            progress.SetGauge(gauge, c);
        }
        document->AddPage(page);
    }
    progress.Close();
}

void zvkQZRVideoWindow::ShowPreview(const wxPrintDialogData& data, zvkDocument* document)
{
    zvkShowPrintPreview(this, document, data, dictionary);
}

// Ends the caller's ownership either way: the preview takes the document or it is deleted here, so
// the caller must not use it afterwards.
void zvkQZRVideoWindow::previewOrDiscard(const wxPrintDialogData& data, zvkDocument* document)
{
    if (document->GetPageCount() > 0)
        ShowPreview(data, document);
    else
        delete document;
}

void zvkQZRVideoWindow::OnPrintCurrentFrame(wxCommandEvent&)
{
    // A local copy, so that the landscape setting made by CreateDocument leaves the stored print
    // settings alone.
    wxPrintDialogData data(zvkPrintSettings::GetPrintData());
    zvkDocument* document = CreateDocument(&data);
    if (!document)
        return;
    PrintFrame(document);
    previewOrDiscard(data, document);
}

void zvkQZRVideoWindow::OnPrintSelectedFrames(wxCommandEvent&)
{
    const unsigned count = GetFrameCount();
    // Without this test, count - 1 below would wrap around to a huge upper limit.
    if (count == 0)
        return;
    auto* dialog = new zvkQZRFrameRangeDialog(zvkGetDialogParent(this));
    dialog->SetTitle(zvkToWxString(zvkTranslate(dictionary, "TitlePrintFrameRangeDialog")));
    zvkQZRFrameRangePanel* range = dialog->GetPanel();
    range->SetRange(0, count - 1);
    // The range is 0-based here as in PrintFrames, so the answers need no conversion. Both ends at
    // 0 offer just the first frame.
    range->SetFromFrame(0);
    range->SetToFrame(0);
    if (RunFrameRangeDialog(*dialog) == wxID_OK) {
        wxPrintDialogData data(zvkPrintSettings::GetPrintData());
        if (zvkDocument* document = CreateDocument(&data)) {
            PrintFrames(document, range->GetFromFrame(), range->GetToFrame());
            previewOrDiscard(data, document);
        }
    }
    // The panel belongs to the dialog, so its range is read before the dialog goes. Destroy,
    // unlike delete, lets wxWidgets handle events still pending for the dialog.
    dialog->Hide();
    dialog->Destroy();
}

int zvkQZRVideoWindow::RunFrameRangeDialog(zvkQZRFrameRangeDialog& dialog)
{
    return dialog.ShowModal();
}
