#pragma once
// GTK's entries, choices, spin buttons and notebook tabs pad their contents
// for touch and large screens; forms laid out for the classic desktop
// metrics do not fit in their windows with them. A window marked compact
// gives every such control inside it (made before or after) only the room
// its text needs, with a thin frame around it.
class wxWindow;

void zvkUseCompactStyle(wxWindow* window);
