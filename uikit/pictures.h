#pragma once
// Pictures stored in the program's resources, by name and toolkit bitmap
// type. The type selects the resource folder: wxBITMAP_TYPE_BMP and
// wxBITMAP_TYPE_BMP_RESOURCE "BITMAP" (bitmaps/), wxBITMAP_TYPE_ICO and
// wxBITMAP_TYPE_ICO_RESOURCE "ICON" (icons/), wxBITMAP_TYPE_TIFF "TIF_IMAGE",
// wxBITMAP_TYPE_GIF "GIF_IMAGE", wxBITMAP_TYPE_PNG "PNG_IMAGE",
// wxBITMAP_TYPE_JPEG "JPEG_IMAGE", wxBITMAP_TYPE_PCX "PCX_IMAGE".
#include <wx/bitmap.h>
#include <wx/image.h>

#include <cstddef>
#include <string>

// Empty for any other type, a missing or empty resource, another module
// (only "" names the program) or bytes that do not decode.
wxImage zvkLoadImage(const std::string& name, wxBitmapType type, const std::string& moduleName = {});
// The image as a bitmap of depth 32 when it has an alpha channel, else 24.
wxBitmap zvkLoadBitmap(const std::string& name, wxBitmapType type, const std::string& moduleName = {});
// The program's own bitmap, transparent where it has the mask colour.
wxBitmap zvkLoadMaskedBitmap(const std::string& name, wxBitmapType type, const wxColour& maskColour);

// Decodes picture bytes held in memory without logging; wxBITMAP_TYPE_ANY
// finds the format from the bytes. Empty when they do not decode.
wxImage zvkDecodeImage(const void* bytes, std::size_t size, wxBitmapType type);
