/*
 * Constructs a page inside the wizard's page panel, taking the page colours as they stand at that
 * moment; the default key hook declines each key, so the wizard goes on to handle it.
 */
#include "uikit/wizard_page.h"

#include "uikit/wizard.h"

zvkWizardPage::zvkWizardPage(zvkWizard* wizard, wxWindowID id, const std::string& title, int pageFlags)
    : zvkPanel(wizard->GetPagePanel(), id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "zvkPanel"),
      flags(pageFlags),
      m_wizard(wizard),
      m_title(title)
{
    // Unset page colours leave the page panel's.
    if (wizard->GetPageBackgroundColour().IsOk())
        SetBackgroundColour(wizard->GetPageBackgroundColour());
    if (wizard->GetPageForegroundColour().IsOk())
        SetForegroundColour(wizard->GetPageForegroundColour());
}

bool zvkWizardPage::OnCharHook(wxKeyEvent&)
{
    return false;
}
