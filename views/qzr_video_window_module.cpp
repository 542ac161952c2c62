/*
 * Loads four button bitmaps into static members when wxWidgets starts its modules and drops them
 * when it ends them; the controller reads these members, so it has to be created in between.
 */
#include "views/qzr_video_window_module.h"

#include "uikit/pictures.h"

#include <wx/imagpng.h>

wxIMPLEMENT_DYNAMIC_CLASS(zvkQZRVideoWindowModule, wxModule);

wxBitmap zvkQZRVideoWindowModule::StartBitmap;
wxBitmap zvkQZRVideoWindowModule::StopBitmap;
wxBitmap zvkQZRVideoWindowModule::PrevFrameBitmap;
wxBitmap zvkQZRVideoWindowModule::NextFrameBitmap;

namespace {

// White is the transparent colour, so white inside a picture shows the background as well.
wxBitmap loadPicture(const char* name)
{
    return zvkLoadMaskedBitmap(name, wxBITMAP_TYPE_BMP_RESOURCE, *wxWHITE);
}

} // namespace

bool zvkQZRVideoWindowModule::OnInit()
{
    // Only StartBitmap is tested: once it is good, none of the four is loaded again.
    if (StartBitmap.IsOk())
        return true;
    // The pictures are PNG, and the program adds its image handlers only
    // after the modules have started.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    StartBitmap = loadPicture("START_BITMAP");
    StopBitmap = loadPicture("STOP_BITMAP");
    PrevFrameBitmap = loadPicture("PREV_FRAME_BITMAP");
    NextFrameBitmap = loadPicture("NEXT_FRAME_BITMAP");
    return true;
}

void zvkQZRVideoWindowModule::OnExit()
{
    StartBitmap = wxNullBitmap;
    StopBitmap = wxNullBitmap;
    PrevFrameBitmap = wxNullBitmap;
    NextFrameBitmap = wxNullBitmap;
}
