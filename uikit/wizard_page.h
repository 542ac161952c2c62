#pragma once
// One page of a wizard window. The wizard shows one page at a time and asks
// the current page, through the hooks below, whether it may change pages
// and which command buttons the bottom bar holds. Pages live in the wizard's
// page panel and die with it.
#include "uikit/panel.h"

#include <wx/bitmap.h>

#include <string>

class zvkWizard;

// Back and Next that are not allowed are shown disabled instead of left out.
inline constexpr int zvkWizardPageShowDisabledNavigation = 0x01;
// The page's right-hand buttons come before Back instead of after it.
inline constexpr int zvkWizardPageRightButtonsFirst = 0x02;

class zvkWizardPage : public zvkPanel {
public:
    // Created in the wizard's page panel, in the wizard's page colours.
    zvkWizardPage(zvkWizard* wizard, wxWindowID id, const std::string& title, int flags);

    virtual bool CanShow() { return true; }
    virtual bool CanGoNext() { return true; }
    virtual bool CanGoBack() { return true; }
    virtual void OnEnter() { }
    virtual void OnShown() { }
    virtual void OnLeave() { }
    virtual bool CanLeave() { return true; }
    // The page adds its buttons here with zvkWizard::AddLeftButton and
    // zvkWizard::AddRightButton.
    virtual void AddLeftButtons() { }
    virtual void AddRightButtons() { }
    // True when the page handled the key.
    virtual bool OnCharHook(wxKeyEvent& event);

    // The wizard hands the focus to its buttons, not to the page.
    void SetFocus() override { }

    zvkWizard* GetWizard() const { return m_wizard; }
    // Change it through zvkWizard::SetPageTitle, which also shows it.
    const std::string& GetTitle() const { return m_title; }
    void SetTitleText(const std::string& title) { m_title = title; }

    // Owners write these directly. A disabled page is stepped over by Back
    // and Next, gets no menu item and its page button is disabled.
    bool enabled = true;
    int flags;
    // The picture of the page's button.
    wxBitmap bitmap;

private:
    zvkWizard* m_wizard;
    std::string m_title;
};
