#pragma once
// The embossed look of a picture on a disabled button: its dark parts in the
// system's button-shadow colour over a button-highlight edge one pixel down
// and right, everything else transparent.
#include <wx/bitmap.h>

// Pixels brighter than the threshold (with invert: darker than it) drop out,
// and so does the background: the pixels the bitmap makes transparent and,
// when its top-left pixel is opaque, every pixel of that pixel's colour. The
// null bitmap for a bitmap that is not usable or has no pixels.
wxBitmap zvkGenerateDisabledBitmap(const wxBitmap& bitmap, int threshold, bool invertThreshold);
