/*
 * Decodes the panel's cursors from embedded resources on demand and caches them by enumerator. The
 * cache is filled by the getter and emptied by a wxWidgets module at toolkit shutdown, so
 * references handed out must not be used after that.
 */
#include "views/image_panel_cursors.h"

#include "foundation/resource.h"

#include <wx/imagbmp.h>
#include <wx/image.h>
#include <wx/module.h>
#include <wx/mstream.h>

#include <array>
#include <cstddef>
#include <memory>

namespace {

// Indexed by the value of zvkImagePanelCursor, so the order here must match the enumerators.
constexpr std::array<const char*, 3> resourceNames{"HAND_POINT", "ROTATION", "ELLIPSE_CHANGE"};

std::array<std::unique_ptr<wxCursor>, 3>& cursors()
{
    static std::array<std::unique_ptr<wxCursor>, 3> loaded;
    return loaded;
}

wxCursor loadCursor(const char* name)
{
    std::size_t size = 0;
    const void* bytes = zvkLoadResource(name, "CURSOR", &size);
    if (!bytes)
        return wxNullCursor;
    // The stream reads the resource bytes in place, so they must stay valid until the image is
    // decoded.
    wxMemoryInputStream stream(bytes, size);
    wxImage image;
    // Used directly, so decoding does not depend on a cursor handler being registered with
    // wxImage.
    wxCURHandler handler;
    if (!handler.LoadFile(&image, stream, false) || !image.IsOk())
        return wxNullCursor;
    return wxCursor(image);
}

// Cursors hold display resources: they go before the toolkit closes the
// display, not at static destruction.
class CursorModule : public wxModule {
public:
    bool OnInit() override { return true; }
    void OnExit() override
    {
        for (auto& cursor : cursors())
            cursor.reset();
    }

private:
    wxDECLARE_DYNAMIC_CLASS(CursorModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(CursorModule, wxModule);

} // namespace

const wxCursor& zvkGetImagePanelCursor(zvkImagePanelCursor which)
{
    const auto index = static_cast<std::size_t>(which);
    std::unique_ptr<wxCursor>& cursor = cursors()[index];
    // A failed load leaves a cursor that is not Ok, so the next request tries the resource again
    // instead of keeping the failure.
    if (!cursor || !cursor->IsOk())
        cursor = std::make_unique<wxCursor>(loadCursor(resourceNames[index]));
    return *cursor;
}
