/*
 * Sets the font before fitting, because the best size depends on it.
 */
#include "uikit/choice_ctrl.h"

#include "uikit/fonts.h"

zvkChoiceCtrl::zvkChoiceCtrl(wxWindow* parent, wxWindowID id) : zvkCtrlWithAttachments<wxChoice>(parent, id)
{
    SetFont(zvkGetDefaultFont());
    FitToMinSize();
}
