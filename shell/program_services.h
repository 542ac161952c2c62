#pragma once
// What the program sets up for the whole process when it starts. The GUI
// tests start from the same two functions, so that every window they open
// finds what it finds in the program.

// Before the toolkit starts: GTK on X11 unless the user chose a backend
// (pointer warping and window raising need X11).
void zvkPrepareProgramEnvironment();

// Once the toolkit runs, before the first window: every image-file handler
// and the program's file dialog behind zvkRunFileDialog, and the display
// scale by which the work area counts.
void zvkInstallProgramServices();
