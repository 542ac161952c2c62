// Printing every image of the gallery: pages of at most four rows of five
// captioned pictures, under a heading that names the images' folder.
#include "container/gui/qzr_container.h"

#include "charts/document.h"
#include "charts/page.h"
#include "charts/print_settings.h"
#include "charts/show_print_preview.h"
#include "foundation/translated_string.h"
#include "uikit/colour_functions.h"
#include "uikit/fonts.h"
#include "uikit/markup_escape.h"
#include "uikit/markup_text_box.h"
#include "uikit/progress_dialog.h"
#include "uikit/text_extent.h"
#include "views/qzr_data_window.h"
#include "views/qzr_video_window.h"
#include "views/video_frame_grid.h"

#include <wx/cmndata.h>

namespace {

const char* const dictionary = "tr_QZRContainer";
// The printing layer's own texts of the preview and its error.
const char* const printingDictionary = "tr_Printing";
constexpr unsigned headingFlags = zvkMarkupAlignCentre;
constexpr unsigned captionFlags = zvkMarkupAlignRight;
constexpr unsigned progressLineFlags = 0; // left, top
constexpr int headingPointSize = 14;

// The item's title (its path without the extension), less the common folder
// it starts with.
std::string captionPath(const std::string& title, const std::string& commonFolder)
{
    // With the common folder "D:/a/", the title "D:/a/b/x" becomes "b/x". A title that does not
    // begin with the folder is returned whole.
    if (!commonFolder.empty() && title.compare(0, commonFolder.size(), commonFolder) == 0)
        return title.substr(commonFolder.size());
    return title;
}

// "Frame #n from m" of a video item; both 0 when its video is not open.
std::string frameLine(zvkQZRDataWindow& item)
{
    unsigned current = 0;
    unsigned total = 0;
    auto* video = dynamic_cast<zvkQZRVideoWindow*>(&item);
    if (video && item.GetAVIFile()) {
        // The window counts frames from 0 and the caption from 1, so the first of 240 frames reads
        // as 1 from 240.
        current = video->GetCurrentFrame() + 1;
        total = video->GetFrameCount();
    }
    return zvkTranslatedString(dictionary, "PrintFrame")
        .SetArg("CurrentFrame", current)
        .SetArg("TotalFramesNumber", total)
        .GetText();
}

} // namespace

// Draws all items into the document and returns false for a null document, an empty gallery or a
// page that cannot be made. The document is not freed here on failure; that stays with the caller,
// as OnPrintAllImages does.
bool zvkQZRContainer::Print(zvkDocument* document, const std::string& heading)
{
    if (!document || m_items.empty())
        return false;
    const unsigned itemCount = static_cast<unsigned>(m_items.size());
    // Splits the items over the pages: with 20 to a page, 45 items give pages of 20, 20 and 5.
    const zvkVideoFrameGrid grid(itemCount);

    zvkProgressDialog progress(this, 0, 0);
    progress.AddText(zvkTranslate(dictionary, "PrintProgress"), true, progressLineFlags);
    progress.AddPleaseWait(progressLineFlags);
    const int gauge = progress.AddGauge(itemCount, "", progressLineFlags);
    progress.Show(true);

    std::string headingText;
    // A heading from the caller wins over the folder line, and with neither the pages carry no
    // heading. The heading is passed on as markup, while the folder is escaped so that special
    // characters in a path print as they are.
    if (!heading.empty()) {
        headingText = "\n";
        headingText += heading;
    } else if (!m_commonFolder.empty()) {
        headingText = "\n";
        headingText += zvkTranslatedString(dictionary, "QZRImagesPathWithLabel")
                           .SetArg("path", zvkMarkupEscape(m_commonFolder))
                           .GetText();
    }
    wxFont headingFont = zvkGetStandardFont();
    headingFont.SetPointSize(headingPointSize);
    headingFont.SetWeight(wxFONTWEIGHT_NORMAL);
    const wxFont captionFont = zvkGetStandardFont();
    const int lineHeight = zvkGetTextHeight("Gg", captionFont);
    // Video captions get a second line from frameLine, so the height reserved must match the line
    // break added below: a line height of 16 reserves 32.
    const int captionHeight = m_options.videoMode ? 2 * lineHeight : lineHeight;

    unsigned done = 0;
    for (unsigned pageIndex = 0; pageIndex < grid.GetPages(); ++pageIndex) {
        zvkPage* page = document->NewPage(true, true, true);
        if (!page)
            return false;
        // A fresh copy for each page, since the heading cuts a strip off it below.
        zvkRect content = page->GetContentRect();
        if (!headingText.empty()) {
            zvkMarkupTextBox box(headingText, headingFlags, headingFont, *wxBLACK, false, *wxBLACK_PEN, wxNullBrush,
                                 true);
            const int height = box.GetExtent(*page, content).y;
            box.Draw(*page, zvkRect(content.position.x, content.position.y, content.size.x, height));
            // The pictures share what the heading leaves: a content area at 10 with height 500 and
            // a heading of 40 becomes one at 50 with height 460.
            content.position.y += height;
            content.size.y -= height;
        }
        const unsigned cells = grid.GetFramesOnPage(pageIndex);
        for (unsigned cell = 0; cell < cells; ++cell, ++done) {
            // The index runs on across pages: with 20 to a page, cell 3 of page 1 is item 23.
            zvkQZRDataWindow& item = *m_items[pageIndex * zvkVideoFrameGrid::framesPerPage + cell];
            const zvkQZRImage image = item.GetImage();
            // An item without an image leaves its cell blank, yet keeps its place in the grid and
            // still moves the gauge, so the gauge ends at the item count.
            if (!image.IsEmpty()) {
                const zvkRect imageRect = grid.GetImageRect(content, cell, captionHeight);
                image.DrawOverlays(*page, imageRect, image.GetAttributes().GetSectorSet(), -1, true, false);
                // The path is escaped because the box reads its text as markup.
                std::string caption = zvkMarkupEscape(captionPath(item.GetTitle(), m_commonFolder));
                if (m_options.videoMode) {
                    caption += "\n";
                    caption += frameLine(item);
                }
                zvkMarkupTextBox box(caption, captionFlags, captionFont, *wxBLACK, false, *wxBLACK_PEN, wxNullBrush,
                                     true);
                box.Draw(*page, zvkGetFrameCaptionRect(imageRect, image.GetWidth(), image.GetHeight(), captionHeight));
            }
            progress.SetGauge(gauge, done + 1);
        }
        // The page joins the document only after all its cells are drawn.
        document->AddPage(page);
    }
    return true;
}

void zvkQZRContainer::OnPrintAllImages(wxCommandEvent&)
{
    wxPrintDialogData data = zvkPrintSettings::GetPrintDialogData();
    // Set before the document is created, since the same settings go to the document and later to
    // the preview.
    data.GetPrintData().SetOrientation(wxLANDSCAPE);
    zvkDocument* document = zvkCreateStandardDocument(&data, GetName().utf8_string(), this);
    if (!document)
        return;
    // After a successful Print the document goes on to the preview and must not be deleted here.
    // After a failed one nobody else has received it, so it is deleted here.
    if (Print(document, std::string()))
        zvkShowPrintPreview(this, document, data, printingDictionary);
    else
        delete document;
}
