#include "tests/scaled_display/window_fit.h"

#include "tests/scaled_display/picture_ink.h"
#include "tests/shell_gui/layout_faults.h"
#include "tests/support/gui_test.h"
#include "uikit/markup_text_box.h"
#include "uikit/paint_buffer.h"
#include "uikit/static_text.h"
#include "uikit/text_extent.h"
#include "uikit/work_area.h"
#include "views/notebook_tabs_width.h"

#include <gtest/gtest.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace {

// Each notebook in the window, itself included, shows all its tabs, none
// behind scroll arrows.
void expectTabsShown(wxWindow* window)
{
    if (auto* notebook = dynamic_cast<wxNotebook*>(window); notebook && notebook->IsShownOnScreen()) {
        EXPECT_GE(notebook->GetSize().x, zvkGetNotebookTabsWidth(*notebook)) << notebook->GetName();
    }
    for (wxWindow* child : window->GetChildren())
        expectTabsShown(child);
}

// Each shown enabled one-line field in the window shows the whole of its
// value in the window's picture: its digits are not cut at the field's edge.
// The focused field is left out: its value shows selected, light on dark.
void expectValuesWhole(wxWindow* window, wxWindow* top, const wxImage& picture)
{
    if (auto* field = dynamic_cast<wxTextCtrl*>(window); field && field->IsShownOnScreen() && field->IsEnabled() &&
        !field->IsMultiLine() && !field->IsEmpty() && wxWindow::FindFocus() != field) {
        // Inside the field's frame.
        wxRect area(top->ScreenToClient(field->GetScreenPosition()), field->GetSize());
        const wxRect ink = inkWithin(picture, area.Deflate(2));
        EXPECT_GE(ink.width, zvkGetTextWidth(field->GetValue().utf8_string(), field->GetFont()) - 4)
            << field->GetValue() << " at " << where(area);
    }
    for (wxWindow* child : window->GetChildren())
        if (!child->IsTopLevel())
            expectValuesWhole(child, top, picture);
}

// The room the label needs for its widest word, measured as the label lays
// its text out: letter by letter, in its font and margins, on a paint
// buffer of its own.
int widestWordRoom(const zvkStaticText& label)
{
    zvkPaintBufferDC dc(label);
    zvkMarkupTextBox word = label.GetTextBox();
    std::istringstream words(label.GetText());
    int widest = 0;
    for (std::string text; words >> text;) {
        word.SetText(text);
        widest = std::max(widest, word.GetExtent(dc, zvkRect(0, 0, 0, 0)).x);
    }
    return widest;
}

} // namespace

std::string textScale()
{
    const char* scale = std::getenv("GDK_DPI_SCALE");
    return scale ? scale : "1";
}

void expectWordsWhole(wxWindow* window)
{
    if (auto* label = dynamic_cast<zvkStaticText*>(window); label && label->IsShownOnScreen()) {
        EXPECT_GE(label->GetSize().x, widestWordRoom(*label))
            << '"' << label->GetText() << "\" at " << where(label->GetScreenRect());
    }
    for (wxWindow* child : window->GetChildren())
        if (!child->IsTopLevel())
            expectWordsWhole(child);
}

wxImage expectFits(wxTopLevelWindow* window, const std::string& name, const std::string& language)
{
    SCOPED_TRACE(name);
    if (!WaitFor([&] { return window->IsShownOnScreen(); })) {
        ADD_FAILURE() << "not shown";
        return {};
    }
    Settle();
    EXPECT_TRUE(zvkGetWorkAreaRect().Contains(window->GetScreenRect())) << where(window->GetScreenRect());
    std::vector<std::string> faults;
    collectLayoutFaults(window, faults);
    EXPECT_EQ(faults, std::vector<std::string>{});
    expectTabsShown(window);
    expectWordsWhole(window);
    const wxImage picture = SaveShot(window, "scaled_" + name + "_" + language + "_text" + textScale());
    EXPECT_TRUE(picture.IsOk());
    if (picture.IsOk())
        expectValuesWhole(window, window, picture);
    return picture;
}
