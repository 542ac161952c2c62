/*
 * Shows the container's item counts and pointer read-out in a status bar, and turns the same bar
 * into a gauge with an optional Cancel button while work runs. StartProgress and EndProgress
 * switch between the two field layouts, and Step must be called in between. Counts that arrive
 * during the work are only stored and appear at its end. Cancel merely raises a flag; the work
 * itself has to look at it and stop.
 */
#include "container/gui/container_status_line.h"

#include "foundation/modal_hook.h"
#include "foundation/translated_string.h"
#include "foundation/trim.h"
#include "uikit/colour_functions.h"
#include "uikit/fonts.h"
#include "uikit/text_extent.h"
#include "uikit/window_housekeeping.h"
#include "uikit/wx_string.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <vector>

namespace {

const char* const dictionary = "tr_QZRContainer";
// What the modal hook answers to cancel the work.
constexpr int cancelAnswer = wxID_CANCEL;
// The gauge stands this far inside its field.
constexpr int gaugeInset = 3;

int fieldWidthFor(const std::string& text)
{
    return zvkGetTextWidth(text, zvkGetDefaultFont()) + 2 * zvkGetBorderSize();
}

} // namespace

// The button is a child of the status bar, but command events travel up through the parents, so
// its click is caught here.
wxBEGIN_EVENT_TABLE(zvkQZRContainerStatusLine, zvkPanel)
    EVT_SIZE(zvkQZRContainerStatusLine::OnSize)
    EVT_BUTTON(wxID_CANCEL, zvkQZRContainerStatusLine::OnCancel)
wxEND_EVENT_TABLE()

zvkQZRContainerStatusLine::zvkQZRContainerStatusLine(wxWindow* parent, wxWindowID id) : zvkPanel(parent, id)
{
    // No size grip: the bar sits inside a panel, not at a window's corner.
    m_statusBar = new wxStatusBar(this, wxID_ANY, wxSTB_SHOW_TIPS | wxSTB_ELLIPSIZE_END | wxFULL_REPAINT_ON_RESIZE,
                                  "statusBar");
    m_statusBar->SetFont(zvkGetDefaultFont());
    m_gauge = new wxGauge(m_statusBar, wxID_ANY, 100, wxDefaultPosition, wxDefaultSize, wxGA_HORIZONTAL,
                          wxDefaultValidator, "gauge");
    m_gauge->Hide();
    m_cancelButton = new wxButton(m_statusBar, wxID_CANCEL, zvkToWxString(zvkTranslate(dictionary, "BtnCancel")));
    m_cancelButton->Hide();

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_statusBar, 1, wxEXPAND);
    SetSizerAndFit(sizer);
    showCounts();
}

std::string zvkQZRContainerStatusLine::GetCountsText() const
{
    if (m_selected != 0) {
        return zvkTranslatedString(dictionary, "MsgTotalAndSelectedItemsNumber")
            .SetArg("TotalItemsNumber", m_total)
            .SetArg("SelectedItemsNumber", m_selected)
            .GetText();
    }
    return zvkTranslatedString(dictionary, "MsgOnlyTotalItemsNumber").SetArg("TotalItemsNumber", m_total).GetText();
}

void zvkQZRContainerStatusLine::showCounts()
{
    const std::string counts = GetCountsText();
    // Setting the fields again for the same text is avoided. Whoever changes the field layout
    // elsewhere must therefore clear m_shownCounts, or the counts would not come back.
    if (counts == m_shownCounts)
        return;
    // The counts get exactly the width they need and the first field, with -1, takes the rest.
    const int widths[] = {-1, fieldWidthFor(counts)};
    m_statusBar->SetFieldsCount(2, widths);
    m_statusBar->SetStatusText(zvkToWxString(counts), 1);
    m_shownCounts = counts;
}

void zvkQZRContainerStatusLine::SetCounts(int total, int selected)
{
    m_total = total;
    m_selected = selected;
    // Showing them during the work would set two fields and take away the gauge's place.
    if (!m_inProgress)
        showCounts();
}

void zvkQZRContainerStatusLine::SetText(const std::string& text)
{
    m_statusBar->SetStatusText(zvkToWxString(zvkTrim(text)), 0);
}

void zvkQZRContainerStatusLine::ClearText()
{
    m_statusBar->SetStatusText(wxString(), 0);
}

void zvkQZRContainerStatusLine::ShowPointer(const zvkContainerPointerReadOut& readOut)
{
    if (readOut.outside) {
        ClearText();
        return;
    }
    // Positions and sectors count from 0 and are shown from 1: the point 0, 0 in sector 0 reads as
    // 1, 1 and sector 1. A negative sector means there is none to show.
    std::string text = zvkTranslatedString(dictionary, "StatusPointXYIntensity")
                           .SetArg("x", readOut.x + 1)
                           .SetArg("y", readOut.y + 1)
                           .SetArg("Intensity", readOut.intensity)
                           .GetText();
    if (readOut.sector >= 0) {
        text += "; ";
        text +=
            zvkTranslatedString(dictionary, "StatusSectorNumber").SetArg("SectorNumber", readOut.sector + 1).GetText();
        if (!readOut.sectorDescription.empty()) {
            text += ": ";
            text += readOut.sectorDescription;
        }
    }
    m_statusBar->SetStatusText(zvkToWxString(text), 0);
}

void zvkQZRContainerStatusLine::StartProgress(int range, bool showCancel, const std::string& text)
{
    m_showCancel = showCancel;
    m_cancelled = false;
    m_gauge->SetRange(std::max(range, 0));
    m_gauge->SetValue(0);

    // Negative widths share what the fixed fields leave: with 300 pixels over, the empty first
    // field gets 200 and the gauge's 100. The order is blank, text if given, gauge, button if
    // wanted, and placeGaugeAndButton relies on it.
    std::vector<int> widths = {-2};
    if (!text.empty())
        widths.push_back(fieldWidthFor(text));
    widths.push_back(-1);
    if (showCancel)
        widths.push_back(m_cancelButton->GetBestSize().GetWidth());
    m_statusBar->SetFieldsCount(static_cast<int>(widths.size()), widths.data());
    m_shownCounts.clear();
    for (int field = 0; field < m_statusBar->GetFieldsCount(); ++field)
        m_statusBar->SetStatusText(wxString(), field);
    if (!text.empty())
        m_statusBar->SetStatusText(zvkToWxString(text), 1);

    m_inProgress = true;
    placeGaugeAndButton();

    // Asked last, because the flag is reset at the start and an earlier answer would be lost.
    if (showCancel) {
        const std::optional<zvkModalAnswer> answer = zvkAskModalHook({"status line progress", std::string(), text});
        if (answer && answer->button == cancelAnswer)
            m_cancelled = true;
    }
}

void zvkQZRContainerStatusLine::Step()
{
    // Extra steps stay at the end of the range.
    m_gauge->SetValue(std::min(m_gauge->GetValue() + 1, m_gauge->GetRange()));
    // Painted at once, since the work keeps the event loop from doing it.
    m_gauge->Update();
    if (m_showCancel && m_cancelButton->IsShown()) {
        m_cancelButton->Refresh();
        m_cancelButton->Update();
        // Lets a waiting click on Cancel reach OnCancel.
        zvkYield();
    }
}

void zvkQZRContainerStatusLine::EndProgress()
{
    const int oneField[] = {-1};
    // The gauge's layout is dropped and m_shownCounts emptied before showCounts, which then builds
    // the counts' field anew even if the numbers are the same as before.
    m_statusBar->SetFieldsCount(1, oneField);
    m_shownCounts.clear();
    m_cancelled = false;
    m_cancelButton->Hide();
    m_gauge->Hide();
    m_inProgress = false;
    showCounts();
    placeGaugeAndButton();
}

void zvkQZRContainerStatusLine::placeGaugeAndButton()
{
    if (!m_inProgress) {
        m_gauge->Hide();
        m_cancelButton->Hide();
        return;
    }
    // Counted from the right: with text and button there are four fields, the button in 3 and the
    // gauge in 2; with neither there are two and the gauge is in 1.
    int gaugeField = m_statusBar->GetFieldsCount() - 1;
    if (m_showCancel) {
        wxRect buttonRect;
        if (m_statusBar->GetFieldRect(gaugeField, buttonRect))
            m_cancelButton->SetSize(buttonRect);
        m_cancelButton->Show();
        --gaugeField;
    }
    m_statusBar->SetStatusText(wxString(), gaugeField);
    wxRect gaugeRect;
    if (m_statusBar->GetFieldRect(gaugeField, gaugeRect))
        m_gauge->SetSize(gaugeRect.Deflate(gaugeInset));
    m_gauge->Show();
}

void zvkQZRContainerStatusLine::OnSize(wxSizeEvent& event)
{
    if (m_size.Changes(event.GetSize()))
        zvkPanel::OnSize(event);
    else
        Layout();
    // Comes after the layout, because the field rectangles follow the bar's new size.
    placeGaugeAndButton();
}

void zvkQZRContainerStatusLine::OnCancel(wxCommandEvent&)
{
    m_cancelled = true;
}

// Ties a progress without Cancel to a scope, so that every way out of it, an exception included,
// restores the counts.
zvkStatusLineProgress::zvkStatusLineProgress(zvkQZRContainerStatusLine& statusLine, int range, const std::string& text)
    : m_statusLine(statusLine)
{
    m_statusLine.StartProgress(range, false, std::string());
    // Set after the start, which blanks all fields.
    m_statusLine.SetText(text);
}

zvkStatusLineProgress::~zvkStatusLineProgress()
{
    m_statusLine.ClearText();
    m_statusLine.EndProgress();
}
