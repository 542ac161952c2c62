#pragma once
// The embossed look of a picture on a disabled button: its dark parts in the
// system's button-shadow colour over a button-highlight edge one pixel down
// and right, everything else transparent.
#include <wx/bitmap.h>

// Pixels brighter than the threshold (with invert: darker than it) drop out,
// and so do those of the top-left pixel's colour and those the bitmap itself
// makes transparent. The null bitmap for a bitmap that is not usable or has
// no pixels.
wxBitmap zvkGenerateDisabledBitmap(const wxBitmap& bitmap, int threshold, bool invertThreshold);
