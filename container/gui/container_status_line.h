#pragma once
// The one-line status bar under the gallery: the item counts, the read-out of
// the pixel under the pointer, and during work on all items the work's text
// with a gauge (and, when asked, a Cancel button).
#include "uikit/panel.h"
#include "uikit/size_tracker.h"

#include <string>

class wxButton;
class wxGauge;
class wxStatusBar;

// What an item's image reports about the pixel under the pointer.
struct zvkContainerPointerReadOut {
    // The pointer left the image.
    bool outside = false;
    int x = 0; // image column, 0-based
    int y = 0; // image row, 0-based
    int intensity = 0;
    int sector = -1; // none below 0
    std::string sectorDescription;
};

class zvkQZRContainerStatusLine : public zvkPanel {
public:
    explicit zvkQZRContainerStatusLine(wxWindow* parent, wxWindowID id = wxID_ANY);

    void SetCounts(int total, int selected);
    // Trimmed, into the first field.
    void SetText(const std::string& text);
    void ClearText();
    void ShowPointer(const zvkContainerPointerReadOut& readOut);

    // A progress never nests: the container starts one per loop over its items.
    void StartProgress(int range, bool showCancel, const std::string& text);
    virtual void Step();
    void EndProgress();
    bool IsCancelled() const { return m_cancelled; }
    bool IsInProgress() const { return m_inProgress; }

    wxStatusBar* GetStatusBar() const { return m_statusBar; }
    wxGauge* GetGauge() const { return m_gauge; }
    wxButton* GetCancelButton() const { return m_cancelButton; }
    // The counts as the status bar shows them outside a progress.
    std::string GetCountsText() const;

private:
    void showCounts();
    void placeGaugeAndButton();
    void OnSize(wxSizeEvent& event);
    void OnCancel(wxCommandEvent& event);

    wxStatusBar* m_statusBar = nullptr;
    zvkSizeTracker m_size;
    wxGauge* m_gauge = nullptr;
    wxButton* m_cancelButton = nullptr;
    bool m_inProgress = false;
    bool m_cancelled = false;
    bool m_showCancel = false;
    int m_total = 0;
    int m_selected = 0;
    // The counts text in the status bar; empty while it shows other fields.
    // The bar paints at once on every new text, so the same counts are not
    // set again.
    std::string m_shownCounts;

    wxDECLARE_EVENT_TABLE();
};

// The status line's part in a loop over the items: the progress with the
// loop's text, one step per item holding an image, and on leaving the loop
// in any way the text cleared and the counts shown again.
class zvkStatusLineProgress {
public:
    zvkStatusLineProgress(zvkQZRContainerStatusLine& statusLine, int range, const std::string& text);
    ~zvkStatusLineProgress();
    zvkStatusLineProgress(const zvkStatusLineProgress&) = delete;
    zvkStatusLineProgress& operator=(const zvkStatusLineProgress&) = delete;

    void Step() { m_statusLine.Step(); }

private:
    zvkQZRContainerStatusLine& m_statusLine;
};
