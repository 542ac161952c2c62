#pragma once
// Checking and unchecking a radio button by program. GTK keeps one button
// of every radio group checked, so the toolkit's own SetValue(false) does
// nothing there; this one also clears a button that stands alone.
class wxRadioButton;

void zvkSetRadioButtonValue(wxRadioButton* button, bool checked);
