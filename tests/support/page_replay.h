#pragma once
// A recorded page drawn on white, one pixel per logical unit, for tests that
// probe or save what a page shows.
#include "charts/page_record.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

inline wxImage ReplayOnWhite(const zvkPageRecord& page)
{
    wxBitmap bitmap(page.GetWidth(), page.GetHeight(), 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        EXPECT_TRUE(zvkReplayPage(page, dc, 1.0));
    }
    return bitmap.ConvertToImage();
}
