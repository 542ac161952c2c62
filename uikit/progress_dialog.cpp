/*
 * Runs the window of a long job that keeps the GUI thread to itself. Adding a text or a gauge
 * appends it to the text column and ends in relayout, which fits the dialog to its content. All
 * texts share one wrapping width, worked out again by setManagedText whenever a text changes. With
 * a Cancel button present, relayout and redrawGauge may yield, which gives a click or the Escape
 * key the chance to reach this object and set the flag that the job polls. Close clears m_dialog,
 * and the other calls test it before they touch a control.
 */
#include "uikit/progress_dialog.h"

#include "foundation/modal_hook.h"
#include "foundation/translated_string.h"
#include "foundation/trim.h"
#include "uikit/buttons.h"
#include "uikit/colour_functions.h"
#include "uikit/fonts.h"
#include "uikit/headband.h"
#include "uikit/panel.h"
#include "uikit/static_text.h"
#include "uikit/text_extent.h"
#include "uikit/window_housekeeping.h"
#include "uikit/window_ids.h"
#include "uikit/work_area.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <climits>

namespace {

constexpr int defaultWidth = 300;
// The dialog's border: twice the standard one.
const int border = 2 * zvkGetBorderSize();
// What the modal hook answers to cancel the job.
constexpr int cancelAnswer = 5101;
// A job that moves its gauge many times a second has it drawn, and yields,
// only this often: drawing at once waits for the display each time, and a
// yield runs the idle handlers of every window. It is enough for the eye and
// for Cancel to be seen.
constexpr std::chrono::milliseconds gaugeDrawingInterval(100);

// Gauges take int, so larger values stop at INT_MAX instead of turning negative in the cast:
// 3000000000 gives 2147483647.
int toInt(unsigned value)
{
    return static_cast<int>(std::min<unsigned>(value, INT_MAX));
}

// One clock for all dialogs, handed out by reference so that SetClockForTesting can replace it. An
// empty function tests false, and now() then reads the steady clock.
zvkProgressDialog::Clock& clockForTesting()
{
    static zvkProgressDialog::Clock clock;
    return clock;
}

std::chrono::steady_clock::time_point now()
{
    return clockForTesting() ? clockForTesting()() : std::chrono::steady_clock::now();
}

} // namespace

// The object is an event handler but no window, so this table has no effect until AddCancelButton
// pushes it onto the dialog's handler chain.
wxBEGIN_EVENT_TABLE(zvkProgressDialog, wxEvtHandler)
    EVT_BUTTON(zvkIds.ProgressCancel.GetId(), zvkProgressDialog::OnCancel)
    EVT_CHAR_HOOK(zvkProgressDialog::OnCharHook)
wxEND_EVENT_TABLE()

zvkProgressDialog::zvkProgressDialog(wxWindow* parent, int width, int maximumWidth)
    : m_width(width > 0 ? width : defaultWidth), m_maximumWidth(std::max(maximumWidth, 0))
{
    // No style bits at all: no caption, no frame.
    m_dialog = new wxDialog(zvkGetDialogParent(parent), wxID_ANY, wxString(), wxDefaultPosition,
                            wxSize(m_width, wxDefaultCoord), 0, "dialog");
    // The nearest to a dialog frame that GTK draws.
    m_panel = new zvkPanel(m_dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_RAISED);

    m_textColumn = new wxBoxSizer(wxVERTICAL);
    m_textColumn->SetMinSize(m_width, 0);
    m_buttonRow = new wxBoxSizer(wxHORIZONTAL);
    m_column = new wxBoxSizer(wxVERTICAL);
    m_column->Add(m_textColumn, 0, wxEXPAND);
    m_column->Add(m_buttonRow, 0, wxEXPAND);
    // A hidden row takes no space in the column; AddCancelButton shows it once there is a button.
    m_column->Show(m_buttonRow, false);
    m_panelRow = new wxBoxSizer(wxHORIZONTAL);
    // No border at the bottom: the texts, the gauges and the button each bring their own below
    // them, and another one here would widen the last gap.
    m_panelRow->Add(m_column, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, border);
    m_panel->SetSizer(m_panelRow);

    auto* dialogSizer = new wxBoxSizer(wxVERTICAL);
    dialogSizer->Add(m_panel, 1, wxEXPAND);
    m_dialog->SetSizer(dialogSizer);
    m_dialog->Layout();
}

zvkProgressDialog::~zvkProgressDialog()
{
    // A handler must leave the window's chain before it dies, and Close sees to that. After an
    // earlier Close this does nothing.
    Close();
}

int zvkProgressDialog::AddText(const std::string& text, bool wordWrap, unsigned flags)
{
    if (!m_dialog)
        return -1;
    auto* line = new zvkStaticText(m_panel, wxID_ANY, std::string(), flags, wxDefaultSize, wordWrap);
    // The line must be in the managed list before setManagedText runs, because that is where it
    // gets its width hint. Its text stays empty until then.
    m_widthManagedTexts.push_back(line);
    setManagedText(line, text, flags);
    m_textColumn->Add(line, 0, wxEXPAND | wxBOTTOM, border);
    m_lines.push_back(line);
    relayout();
    return static_cast<int>(m_lines.size()) - 1;
}

int zvkProgressDialog::AddPleaseWait(unsigned flags)
{
    return AddText(zvkTranslate("tr_ProgressDialog", "PleaseWait"), false, flags);
}

int zvkProgressDialog::AddGauge(unsigned range, const std::string& label, unsigned flags)
{
    if (!m_dialog)
        return -1;
    zvkStaticText* labelText = nullptr;
    const std::string trimmed = zvkTrim(label);
    if (!trimmed.empty()) {
        labelText = new zvkStaticText(m_panel, wxID_ANY, std::string(), flags, wxDefaultSize, true);
        m_widthManagedTexts.push_back(labelText);
        setManagedText(labelText, trimmed, flags);
        m_textColumn->Add(labelText, 0, wxEXPAND | wxBOTTOM, 2);
    }
    const int height = zvkGetTextHeight("Gg", zvkGetDefaultFont()) + 8;
    auto* gauge = new wxGauge(m_panel, wxID_ANY, range == 0 ? 10 : toInt(range), wxDefaultPosition,
                              wxSize(wxDefaultCoord, height), wxGA_HORIZONTAL, wxDefaultValidator, "gauge");
    m_textColumn->Add(gauge, 0, wxEXPAND | wxBOTTOM, border);
    m_gauges.push_back({gauge, labelText, range, 0});
    relayout();
    return static_cast<int>(m_gauges.size()) - 1;
}

void zvkProgressDialog::AddCancelButton(const std::string& caption)
{
    if (!m_dialog || m_cancelButton)
        return;
    // Trimming only decides whether the caption is blank; any other caption is used with its
    // blanks.
    const std::string text = zvkTrim(caption).empty() ? zvkTranslate("tr_ProgressDialog", "BtnCancel") : caption;
    m_cancelButton = zvkCreateButton(m_panel, zvkIds.ProgressCancel.GetId(), text);
    // From here on the dialog's events pass through this object first, among them the button's
    // click, which travels up from the panel. The push and m_cancelButton go together: hide()
    // takes the handler out exactly when the button exists.
    m_dialog->PushEventHandler(this);
    // Two stretching spacers of equal weight, one on each side, keep the button centred.
    m_buttonRow->Add(border, border, 1);
    m_buttonRow->Add(m_cancelButton, 0, wxBOTTOM, border);
    m_buttonRow->Add(border, border, 1);
    m_column->Show(m_buttonRow, true);
    relayout();
}

void zvkProgressDialog::SetLastText(const std::string& text, unsigned flags)
{
    if (!m_dialog || m_lines.empty())
        return;
    setManagedText(m_lines.back(), text, flags);
    relayout();
}

void zvkProgressDialog::SetGaugeRange(int index, unsigned range)
{
    if (!m_dialog || index < 0 || index >= static_cast<int>(m_gauges.size()))
        return;
    Gauge& record = m_gauges[index];
    record.gauge->SetRange(toInt(range));
    // A new range starts the gauge again from 0, in the control and in the record alike.
    record.gauge->SetValue(0);
    record.range = range;
    record.value = 0;
    redrawGauge(record.gauge);
}

void zvkProgressDialog::SetGauge(int index, unsigned value)
{
    if (!m_dialog || index < 0 || index >= static_cast<int>(m_gauges.size()))
        return;
    Gauge& record = m_gauges[index];
    // Limited first to the range and then to int: with a range of 50, a value of 80 shows as 50.
    record.value = std::min(value, record.range);
    record.gauge->SetValue(toInt(record.value));
    redrawGauge(record.gauge);
}

void zvkProgressDialog::SetLastGauge(unsigned value)
{
    if (!m_gauges.empty())
        SetGauge(static_cast<int>(m_gauges.size()) - 1, value);
}

void zvkProgressDialog::Show(bool disableOthers)
{
    if (!m_dialog)
        return;
    // A splash left open would cover the dialog of a job the user must be
    // able to follow and cancel.
    zvkHeadband::CloseCurrent();
    m_dialog->CentreOnParent();

    // The hook gets the text lines joined by line breaks. Gauge labels are not in m_lines and so
    // are left out.
    std::string lines;
    for (const zvkStaticText* line : m_lines) {
        if (!lines.empty())
            lines += '\n';
        lines += line->GetText();
    }
    // A cancelling answer counts only when there is a button, since cancel() uses it without a
    // test. The window is shown even then; the job learns of it from IsCancelled.
    const std::optional<zvkModalAnswer> answer = zvkAskModalHook({"progress dialog", std::string(), lines});
    if (answer && answer->button == cancelAnswer && m_cancelButton)
        cancel();

    m_dialog->Show();
    zvkRedrawWindow(m_dialog, false);
    // The old disabler must go before a new one is made. An assignment alone would destroy it
    // after the new one had disabled the windows, and its destructor would enable them again.
    m_disabler.reset();
    if (disableOthers)
        m_disabler = std::make_unique<wxWindowDisabler>(m_dialog.get());
}

void zvkProgressDialog::Close()
{
    if (!m_dialog)
        return;
    hide();
    m_dialog->Destroy();
    // Destroying a top-level window normally just queues its deletion, so the weak reference would
    // stay set for a while. Clearing it here makes later calls see a closed dialog at once.
    m_dialog = nullptr;
}

void zvkProgressDialog::hide()
{
    // The handler is taken out wherever it stands in the chain, so handlers pushed after it do no
    // harm. The other windows are enabled before this one is hidden, so that one of them can
    // become active.
    if (m_cancelButton)
        m_dialog->RemoveEventHandler(this);
    m_disabler.reset();
    m_dialog->Hide();
    zvkRedrawWindow(m_dialog->GetParent(), false);
}

// The width that the frames and the left and right borders of m_panelRow take from the text.
int zvkProgressDialog::borderExtra() const
{
    const int dialogFrame = m_dialog->GetSize().x - m_dialog->GetClientSize().x;
    const int panelFrame = m_panel->GetSize().x - m_panel->GetClientSize().x;
    return dialogFrame + panelFrame + 2 * border;
}

// The natural, unwrapped width of the content, held between two bounds. With a width of 300, no
// maximum, 24 pixels of frames and borders and a work area 1920 wide, the bounds are 276 and 960 -
// 24 = 936: a text of 100 gets 276, one of 1200 gets 936. A bound too small for the frames falls
// back to a quarter of the work area.
int zvkProgressDialog::neededWidth(zvkStaticText* text, const std::string& content) const
{
    const int extra = borderExtra();
    const int workAreaWidth = zvkGetWorkAreaSize().x;
    const int lowerBound = m_width < extra ? workAreaWidth / 4 : m_width - extra;
    const int maximum = m_maximumWidth == 0 ? workAreaWidth / 2 : m_maximumWidth;
    const int upperBound = maximum < extra ? workAreaWidth / 4 : maximum - extra;

    // Measures a copy, so the label keeps its present text.
    zvkMarkupTextBox box = text->GetTextBox();
    box.SetText(content);
    wxClientDC dc(m_dialog);
    const int width = box.GetExtent(dc, zvkRect(0, 0, 0, 0)).x;
    if (width < lowerBound)
        return lowerBound;
    return width > upperBound ? upperBound : width;
}

// Gives every managed text the largest width that any of them needs: needs of 276, 350 and 400
// make all three 400 wide. The changed text is measured with its new content, the others with what
// they show. Callers must call relayout afterwards, since this changes hints and text but no
// sizes.
void zvkProgressDialog::setManagedText(zvkStaticText* text, const std::string& content, unsigned flags)
{
    int layoutWidth = neededWidth(text, content);
    for (zvkStaticText* other : m_widthManagedTexts)
        if (other != text)
            layoutWidth = std::max(layoutWidth, neededWidth(other, other->GetText()));
    for (zvkStaticText* managed : m_widthManagedTexts) {
        managed->bestWidthHint = layoutWidth;
        // The toolkit caches best sizes; without this the sizers would go on using heights
        // measured for the old width.
        managed->InvalidateBestSize();
    }
    // Setting the flags repaints nothing, so they come before SetText, whose repaint then shows
    // both.
    text->SetTextFlags(flags);
    text->SetText(content, false);
}

void zvkProgressDialog::relayout()
{
    const wxSize panelFrame = m_panel->GetSize() - m_panel->GetClientSize();
    const wxSize before = m_dialog->GetSize();
    // The row's minimum size covers the panel's inside only, so the panel's own frame is added.
    // The dialog's layout then sizes the panel, and after it the panel's layout places the lines
    // within that size.
    m_dialog->SetClientSize(m_panelRow->GetMinSize() + panelFrame);
    m_dialog->Layout();
    m_panel->Layout();
    // Centred again only when the size changed, so that a new text of the same size does not move
    // a window the user has dragged away.
    if (m_dialog->GetSize() != before) {
        m_dialog->CentreOnParent();
        if (m_dialog->IsShown())
            zvkRedrawWindow(m_dialog, false);
    }
    if (m_dialog->IsShown() && m_cancelButton)
        zvkYield();
}

void zvkProgressDialog::SetClockForTesting(Clock clock)
{
    clockForTesting() = std::move(clock);
}

// The control already holds its new value, so a skipped drawing loses nothing. After a drawing at
// 0 ms, calls at 40 and 99 ms are skipped and one at 100 ms draws. All gauges share the one time
// stamp.
void zvkProgressDialog::redrawGauge(wxGauge* gauge)
{
    const std::chrono::steady_clock::time_point time = now();
    if (time - m_lastGaugeDrawing < gaugeDrawingInterval)
        return;
    // Stored before the yield, so that a gauge update made by a handler running inside it is paced
    // too.
    m_lastGaugeDrawing = time;
    gauge->Refresh(false);
    // Refresh only marks the gauge as stale; Update paints it now, without waiting for the job to
    // return to the event loop.
    gauge->Update();
    if (m_cancelButton)
        zvkYield();
}

// Needs the button, which callers make sure of. Nothing here resets the flag, so a cancelled
// dialog stays cancelled.
void zvkProgressDialog::cancel()
{
    m_cancelButton->Disable();
    m_cancelled = true;
}

void zvkProgressDialog::OnCancel(wxCommandEvent&)
{
    cancel();
}

void zvkProgressDialog::OnCharHook(wxKeyEvent& event)
{
    // Other keys stop here too: the job's window takes no input.
    if (event.GetKeyCode() == WXK_ESCAPE && m_cancelButton)
        cancel();
}
