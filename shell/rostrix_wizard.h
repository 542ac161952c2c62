#pragma once
// The program's main window: the subject programs' main window in the
// program's colours and pictures, with the load page as its only page and the
// sample subjects loaded at every start.
#include "foundation/reg_file.h"
#include "shell/qzr_wizard.h"

class zvkLoadPage;

class RostrixWizard : public zvkQZRWizard {
public:
    explicit RostrixWizard(wxWindow* parent);
    // Saves the settings; the base then keeps the window's geometry.
    ~RostrixWizard() override;

    zvkLoadPage* GetLoadPage() const { return m_loadPage; }

private:
    void dress();
    void keepRoomForTheLoadPage();
    void loadSampleSubjects();

    zvkRegFile m_settings;
    zvkLoadPage* m_loadPage = nullptr;
};
