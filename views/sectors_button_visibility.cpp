/*
 * The strip's own hidden-controls flag serves as the record of the button's state, so repeated
 * calls with an unchanged answer cause no layout.
 */
#include "views/sectors_button_visibility.h"

#include "imaging/gui/qzr_view_scheme_panel.h"
#include "imaging/qzr_sector_set.h"

#include <wx/sizer.h>

void zvkShowSectorsButtonFor(zvkQZRViewSchemePanel& strip, const zvkQZRSectorSet& sectors, wxSizer& extras)
{
    const bool show = sectors.GetCount() > 0;
    const bool shown = (strip.GetHiddenControls() & zvkViewSchemeHideSectors) == 0;
    if (show == shown)
        return;
    strip.ShowSectorsButton(show);
    extras.Layout();
}
