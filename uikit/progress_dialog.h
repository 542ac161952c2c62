#pragma once
// The window in which long jobs run on the GUI thread: a small borderless
// dialog with a stack of text lines and gauges and an optional Cancel button.
// The object is not the window: it owns it, and while there is a Cancel
// button it sits on the window's chain of event handlers to see the click and
// the Escape key. Cancel only sets a flag that the job polls.
//
// Callers construct it, add lines, gauges and the Cancel button, Show it,
// then update it from the job's loop, test IsCancelled, and Close it or let
// it die.
#include <wx/dialog.h>
#include <wx/event.h>
#include <wx/weakref.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class wxBoxSizer;
class wxButton;
class wxGauge;
class wxSizer;
class wxWindow;
class wxWindowDisabler;
class zvkPanel;
class zvkStaticText;

class zvkProgressDialog : public wxEvtHandler {
public:
    // The window is made for the parent's dialog parent and stays hidden. A
    // width of 0 or less means 300 pixels; a maximum width of 0 or less means
    // half the work area's width.
    zvkProgressDialog(wxWindow* parent, int width, int maximumWidth);
    ~zvkProgressDialog() override;
    zvkProgressDialog(const zvkProgressDialog&) = delete;
    zvkProgressDialog& operator=(const zvkProgressDialog&) = delete;

    // Text flags are the markup text box's alignment flags; the text may hold
    // markup. Each returns the new line's index.
    int AddText(const std::string& text, bool wordWrap, unsigned flags);
    // The line "Please wait...", not wrapped.
    int AddPleaseWait(unsigned flags);
    // A gauge with its label above it (none when the label is blank); the
    // gauge's index. A gauge of range 0 stays at 0 until SetGaugeRange.
    int AddGauge(unsigned range, const std::string& label, unsigned flags);
    // A blank caption means "Cancel". There is never more than one.
    void AddCancelButton(const std::string& caption);

    // The last line's text (gauge labels are no lines); nothing without lines.
    void SetLastText(const std::string& text, unsigned flags);
    // Out-of-range indexes are ignored. Ranges and values above the largest
    // int count as that int.
    void SetGaugeRange(int index, unsigned range);
    // The value is limited to the gauge's range.
    void SetGauge(int index, unsigned value);
    void SetLastGauge(unsigned value);

    // Closes the splash window first. With disableOthers every other
    // top-level window is disabled until Close.
    void Show(bool disableOthers);
    bool IsCancelled() const { return m_cancelled; }
    // Hides and destroys the window, enabling the other windows again.
    void Close();

    // The window, null after Close. Without it every change above does
    // nothing, and each Add gives -1.
    wxDialog* GetWindow() const { return m_dialog.get(); }

    // The clock that paces gauge drawing; tests keep the time themselves (an
    // empty function puts the steady clock back).
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static void SetClockForTesting(Clock clock);

private:
    struct Gauge {
        wxGauge* gauge;
        zvkStaticText* label; // or none
        unsigned range;
        unsigned value;
    };

    int borderExtra() const;
    int neededWidth(zvkStaticText* text, const std::string& content) const;
    void setManagedText(zvkStaticText* text, const std::string& content, unsigned flags);
    void relayout();
    void redrawGauge(wxGauge* gauge);
    void cancel();
    void hide();

    void OnCancel(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);

    wxWeakRef<wxDialog> m_dialog;
    std::unique_ptr<wxWindowDisabler> m_disabler;
    zvkPanel* m_panel = nullptr;
    wxBoxSizer* m_textColumn = nullptr;
    wxBoxSizer* m_column = nullptr;
    wxBoxSizer* m_panelRow = nullptr;
    wxBoxSizer* m_buttonRow = nullptr;
    bool m_cancelled = false;
    wxButton* m_cancelButton = nullptr;
    std::vector<zvkStaticText*> m_lines;
    std::vector<Gauge> m_gauges;
    std::vector<zvkStaticText*> m_widthManagedTexts;
    int m_width;
    int m_maximumWidth;
    std::chrono::steady_clock::time_point m_lastGaugeDrawing;

    wxDECLARE_EVENT_TABLE();
};
