#pragma once
// The view-scheme strip of the image and video windows offers its sectors
// button only while the image on view has sectors.
class wxSizer;
class zvkQZRSectorSet;
class zvkQZRViewSchemePanel;

// Shows or hides the strip's sectors button for the set; the window's extras
// are laid out again only when the button's state changes.
void zvkShowSectorsButtonFor(zvkQZRViewSchemePanel& strip, const zvkQZRSectorSet& sectors, wxSizer& extras);
