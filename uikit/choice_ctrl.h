#pragma once
// The toolkit's choice field, with a label and attachments like every entry
// field.
#include "uikit/ctrl_with_attachments.h"

class zvkChoiceCtrl : public zvkCtrlWithAttachments<wxChoice> {
public:
    // Without items; in the default font, at its best size.
    zvkChoiceCtrl(wxWindow* parent, wxWindowID id);
};
