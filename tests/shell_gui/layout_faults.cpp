#include "tests/shell_gui/layout_faults.h"

#include "uikit/advanced_button.h"

#include <wx/choice.h>
#include <wx/dirctrl.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/statbox.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

void collectLayoutFaults(wxWindow* window, std::vector<std::string>& faults)
{
    const wxRect rect = window->GetRect();
    const wxSize best = window->GetBestSize();
    const std::string name = wxString::Format("%s \"%s\" at %d,%d %dx%d (best %dx%d)",
                                              window->GetClassInfo()->GetClassName(), window->GetLabel(), rect.x,
                                              rect.y, rect.width, rect.height, best.x, best.y)
                                 .utf8_string();
    if (rect.width <= 0 || rect.height <= 0)
        faults.push_back(name + " has no room");
    // A multi-line field or a picture kept to a least size is not squeezed.
    const wxSize minimum = window->GetMinSize();
    if (rect.width < minimum.x || rect.height < minimum.y)
        faults.push_back(name + " is smaller than its least size");
    // A notebook places its pages itself, beside its tabs; a frame its
    // status line below its client area.
    const wxWindow* parent = window->GetParent();
    if (parent && !window->IsTopLevel() && !dynamic_cast<const wxNotebook*>(parent) &&
        !dynamic_cast<const wxStatusBar*>(window) && !wxRect(parent->GetClientSize()).Contains(rect))
        faults.push_back(name + " is cut by its parent");
    // A field shows at least one line of its text; a button its label.
    const auto* text = dynamic_cast<wxTextCtrl*>(window);
    const bool oneLine = (text && !text->IsMultiLine()) || dynamic_cast<wxChoice*>(window);
    if (dynamic_cast<zvkAdvancedButton*>(window) ? rect.width < best.x || rect.height < best.y
                                                 : oneLine && rect.height < window->GetCharHeight() + 4)
        faults.push_back(name + " is smaller than its contents");
    std::vector<wxWindow*> shown;
    for (wxWindow* child : window->GetChildren())
        if (child->IsShown() && !child->IsTopLevel())
            shown.push_back(child);
    for (std::size_t a = 0; a < shown.size(); ++a) {
        for (std::size_t b = a + 1; b < shown.size(); ++b) {
            // A group box surrounds its controls; a notebook's pages share its room.
            if (dynamic_cast<wxStaticBox*>(shown[a]) || dynamic_cast<wxStaticBox*>(shown[b]) ||
                dynamic_cast<wxNotebook*>(window))
                continue;
            if (shown[a]->GetRect().Intersects(shown[b]->GetRect()))
                faults.push_back(name + ": " + wxString(shown[a]->GetClassInfo()->GetClassName()).utf8_string() +
                                 " lies over " + wxString(shown[b]->GetClassInfo()->GetClassName()).utf8_string());
        }
    }
    // The generic list and tree draw their own insides.
    if (dynamic_cast<wxListCtrl*>(window) || dynamic_cast<wxGenericDirCtrl*>(window))
        return;
    for (wxWindow* child : shown)
        collectLayoutFaults(child, faults);
}
