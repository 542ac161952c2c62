#pragma once
// The range of a video's frames the user works on: the fields "from" and
// "to". Frames are 0-based here and shown 1-based. The panel does not keep
// from <= to; its callers deal with a reversed pair.
#include "uikit/panel.h"

#include <wx/event.h>

#include <cstdint>

class wxStaticBox;
class zvkStaticText;
class zvkULongTextCtrl;

// A command event with the panel's id and the panel as its object, on its
// way up through the parents: either field changed.
wxDECLARE_EVENT(zvkEVT_FRAME_RANGE_CHANGED, wxCommandEvent);

class zvkQZRFrameRangePanel : public zvkPanel {
public:
    // Style bits.
    enum : int {
        WithGroupBox = 0x1, // the fields stand in a box captioned with the range's title
        WithCaption = 0x2,  // the title stands in front of the fields
    };

    zvkQZRFrameRangePanel(wxWindow* parent, wxWindowID id, int style);

    // Both fields take the frames first..last. A reversed pair, or a last
    // frame that is no frame (a count of 0 minus 1), changes nothing.
    void SetRange(std::uint32_t first, std::uint32_t last);
    // Shown limited to the range.
    void SetFromFrame(std::uint32_t frame);
    void SetToFrame(std::uint32_t frame);
    std::uint32_t GetFromFrame();
    std::uint32_t GetToFrame();

    // To the "from" field.
    void SetFocus() override;
    // The fields, the box and the caption; the panel itself stays as it is.
    bool Enable(bool enable = true) override;
    // The caption's text; nothing, and "", without a caption.
    void SetLabel(const wxString& label) override;
    wxString GetLabel() const override;

    zvkULongTextCtrl* GetFromField() const { return m_fromField; }
    zvkULongTextCtrl* GetToField() const { return m_toField; }
    wxStaticBox* GetGroupBox() const { return m_groupBox; }
    zvkStaticText* GetCaption() const { return m_caption; }
    int GetStyle() const { return m_style; }

private:
    void OnFieldChanged(wxCommandEvent& event);

    zvkULongTextCtrl* m_fromField = nullptr;
    zvkULongTextCtrl* m_toField = nullptr;
    wxStaticBox* m_groupBox = nullptr;
    zvkStaticText* m_caption = nullptr;
    int m_style;
};
