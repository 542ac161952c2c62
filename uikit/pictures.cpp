/*
 * Turns resource bytes into images and bitmaps in layers: the toolkit type picks a resource folder
 * and a decoder, the bytes become a wxImage, and that becomes a bitmap, with a mask if wanted.
 * Failure at any stage travels up as an empty object, so callers test IsOk().
 */
#include "uikit/pictures.h"

#include "foundation/resource.h"

#include <wx/log.h>
#include <wx/mstream.h>

namespace {

struct PictureResource {
    const char* resourceType;
    // Our bitmaps and icons are stored as PNG pictures, so those folders are
    // decoded by their content.
    wxBitmapType decodeAs;
};

// Returns false for a type with no folder and then leaves found untouched.
bool findPictureResource(wxBitmapType type, PictureResource& found)
{
    switch (type) {
    case wxBITMAP_TYPE_BMP:
    case wxBITMAP_TYPE_BMP_RESOURCE:
        found = {"BITMAP", wxBITMAP_TYPE_ANY};
        return true;
    case wxBITMAP_TYPE_ICO:
    case wxBITMAP_TYPE_ICO_RESOURCE:
        found = {"ICON", wxBITMAP_TYPE_ANY};
        return true;
    case wxBITMAP_TYPE_TIFF:
        found = {"TIF_IMAGE", type};
        return true;
    case wxBITMAP_TYPE_GIF:
        found = {"GIF_IMAGE", type};
        return true;
    case wxBITMAP_TYPE_PNG:
        found = {"PNG_IMAGE", type};
        return true;
    case wxBITMAP_TYPE_JPEG:
        found = {"JPEG_IMAGE", type};
        return true;
    case wxBITMAP_TYPE_PCX:
        found = {"PCX_IMAGE", type};
        return true;
    default:
        return false;
    }
}

} // namespace

wxImage zvkDecodeImage(const void* bytes, std::size_t size, wxBitmapType type)
{
    if (!bytes || size == 0)
        return wxImage();
    // A damaged picture is an empty image here, never a message to the user.
    wxLogNull noLog;
    // The stream reads the caller's memory in place, so the bytes must stay valid until LoadFile()
    // returns. Decoding also needs the format's wxImage handler to be registered.
    wxMemoryInputStream stream(bytes, size);
    wxImage image;
    if (!image.LoadFile(stream, type))
        return wxImage();
    return image;
}

wxImage zvkLoadImage(const std::string& name, wxBitmapType type, const std::string& moduleName)
{
    PictureResource resource{};
    if (!findPictureResource(type, resource))
        return wxImage();
    std::size_t size = 0;
    const void* bytes = zvkLoadResource(name, resource.resourceType, &size, moduleName);
    // A resource that gives no bytes needs no test here, because zvkDecodeImage() turns null or
    // size 0 into an empty image.
    return zvkDecodeImage(bytes, size, resource.decodeAs);
}

wxBitmap zvkLoadBitmap(const std::string& name, wxBitmapType type, const std::string& moduleName)
{
    const wxImage image = zvkLoadImage(name, type, moduleName);
    if (!image.IsOk())
        return wxBitmap();
    return wxBitmap(image, image.HasAlpha() ? 32 : 24);
}

wxBitmap zvkLoadMaskedBitmap(const std::string& name, wxBitmapType type, const wxColour& maskColour)
{
    wxBitmap bitmap = zvkLoadBitmap(name, type);
    // The mask is built from the bitmap's own pixels, so the bitmap must be valid. SetMask() takes
    // ownership of the new mask.
    if (bitmap.IsOk())
        bitmap.SetMask(new wxMask(bitmap, maskColour));
    return bitmap;
}
