#pragma once
// A wizard page that works on the main window's list of loaded subjects.
#include "uikit/wizard_page.h"

class zvkQZRCaptureStorageArray;

class zvkQZRCaptureStorageWizardPage : public zvkWizardPage {
public:
    using zvkWizardPage::zvkWizardPage;

    // The main window hands its array to every page at start-up and again
    // each time a page is entered; pages keep the pointer and rebuild their
    // view from it.
    virtual void SetStorageArray(zvkQZRCaptureStorageArray* array) { m_storageArray = array; }

    zvkQZRCaptureStorageArray* GetStorageArray() const { return m_storageArray; }

private:
    zvkQZRCaptureStorageArray* m_storageArray = nullptr;
};
