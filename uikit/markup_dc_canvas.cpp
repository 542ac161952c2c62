/*
 * Measures and draws marked-up text on a device context, one character at a time. Each change of
 * state builds a font from the base font, sets it with the colour on the DC, and then looks up the
 * table of extents for this font and surface. Measuring fills that table as characters are first
 * met, and drawing advances by the same numbers, so text ends where it was measured to end. While
 * the canvas is in use nothing else may change the DC's font, colour or scale, since an unchanged
 * state neither sets them again nor looks for another table.
 */
#include "uikit/markup_dc_canvas.h"

#include "platform/unicode.h"

#include <cairo.h>
#include <wx/dc.h>
#include <wx/graphics.h>

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

namespace {

// What the font system measures a character by: the font, and the surface's
// kind, font options, device scale and transformation less its offset.
struct MeasuringContext {
    std::string font;
    int surfaceType = 0;
    unsigned long surfaceOptions = 0;
    unsigned long contextOptions = 0;
    std::array<double, 2> deviceScale{};
    std::array<double, 4> scale{};

    // Compares every field: two contexts that differ in one left out would share a table and read
    // each other's widths.
    bool operator<(const MeasuringContext& other) const
    {
        return std::tie(font, surfaceType, surfaceOptions, contextOptions, deviceScale, scale) <
            std::tie(other.font, other.surfaceType, other.surfaceOptions, other.contextOptions, other.deviceScale,
                     other.scale);
    }
};

unsigned long fontOptionsHash(void (*get)(cairo_t*, cairo_font_options_t*), cairo_t* context)
{
    cairo_font_options_t* options = cairo_font_options_create();
    get(context, options);
    const unsigned long hash = cairo_font_options_hash(options);
    cairo_font_options_destroy(options);
    return hash;
}

void getSurfaceFontOptions(cairo_t* context, cairo_font_options_t* options)
{
    cairo_surface_get_font_options(cairo_get_target(context), options);
}

// The program's measurements of the DC's current font; null when the DC is
// not drawn through cairo. Used on the GUI thread only.
zvkFontMeasurements* sharedMeasurements(const wxDC& dc)
{
    wxGraphicsContext* graphics = dc.GetGraphicsContext();
    if (!graphics || graphics->GetRenderer() != wxGraphicsRenderer::GetCairoRenderer())
        return nullptr;
    auto* context = static_cast<cairo_t*>(graphics->GetNativeContext());
    if (!context)
        return nullptr;
    const wxFont& font = dc.GetFont();
    MeasuringContext key;
    key.font = font.GetNativeFontInfoDesc().utf8_string();
    cairo_surface_t* surface = cairo_get_target(context);
    key.surfaceType = cairo_surface_get_type(surface);
    cairo_surface_get_device_scale(surface, &key.deviceScale[0], &key.deviceScale[1]);
    key.surfaceOptions = fontOptionsHash(getSurfaceFontOptions, context);
    key.contextOptions = fontOptionsHash(cairo_get_font_options, context);
    cairo_matrix_t matrix;
    cairo_get_matrix(context, &matrix);
    // x0 and y0 stay out, so that text moved elsewhere on the surface finds the same table.
    key.scale = {matrix.xx, matrix.yx, matrix.xy, matrix.yy};
    // A map keeps its elements in place as others are added, so the pointers that canvases hold
    // stay valid; no entry is erased.
    static std::map<MeasuringContext, zvkFontMeasurements> tables;
    return &tables[key];
}

// Calls visit(c) for each character of UTF-8 text; a byte that forms no
// character is U+FFFD.
template <class Visit>
void forEachCharacter(std::string_view text, Visit visit)
{
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t length = decodeUtf8(text, i, c);
        visit(length ? c : U'\uFFFD');
        i += length ? length : 1;
    }
}

zvkMarkupSlant slantOf(wxFontStyle style)
{
    switch (style) {
    case wxFONTSTYLE_ITALIC:
        return zvkMarkupSlant::Italic;
    case wxFONTSTYLE_SLANT:
        return zvkMarkupSlant::Slant;
    default:
        return zvkMarkupSlant::Upright;
    }
}

wxFontStyle styleOf(zvkMarkupSlant slant)
{
    switch (slant) {
    case zvkMarkupSlant::Italic:
        return wxFONTSTYLE_ITALIC;
    case zvkMarkupSlant::Slant:
        return wxFONTSTYLE_SLANT;
    default:
        return wxFONTSTYLE_NORMAL;
    }
}

} // namespace

zvkMarkupDCCanvas::zvkMarkupDCCanvas(wxDC& dc, const wxFont& baseFont, const wxColour& colour)
    : m_dc(dc), m_baseFont(baseFont.IsOk() ? baseFont : *wxNORMAL_FONT)
{
    m_baseState.pointSize = m_baseFont.GetPointSize();
    m_baseState.weight = m_baseFont.GetNumericWeight();
    m_baseState.slant = slantOf(m_baseFont.GetStyle());
    m_baseState.underlined = m_baseFont.GetUnderlined();
    if (colour.IsOk())
        m_baseState.colour = {colour.Red(), colour.Green(), colour.Blue(), colour.Alpha()};
    m_state = m_baseState;
    // Called directly, since SetState would return at once for a state equal to m_state.
    apply();
}

void zvkMarkupDCCanvas::SetState(const zvkMarkupFontState& state)
{
    if (state == m_state)
        return;
    m_state = state;
    apply();
}

void zvkMarkupDCCanvas::apply()
{
    // Starts from the base font each time and sets only what differs, so that anything the state
    // cannot hold, such as a fraction of a point in the size, survives.
    wxFont font = m_baseFont;
    if (m_state.pointSize != m_baseState.pointSize)
        font.SetPointSize(m_state.pointSize);
    if (m_state.weight != m_baseState.weight)
        font.SetNumericWeight(m_state.weight);
    if (m_state.slant != m_baseState.slant)
        font.SetStyle(styleOf(m_state.slant));
    if (m_state.underlined != m_baseState.underlined)
        font.SetUnderlined(m_state.underlined);
    m_dc.SetFont(font);
    const zvkMarkupColour& colour = m_state.colour;
    m_dc.SetTextForeground(wxColour(colour.red, colour.green, colour.blue, colour.alpha));
    // Comes after SetFont, because the table is chosen by the font the DC then has.
    m_measurements = sharedMeasurements(m_dc);
    if (!m_measurements) {
        // Emptied at every change, as this table has no key to tell one font's extents from
        // another's.
        m_ownMeasurements = zvkFontMeasurements();
        m_measurements = &m_ownMeasurements;
    }
}

const zvkPoint& zvkMarkupDCCanvas::characterExtent(char32_t c)
{
    // Looks up and inserts in one step; a new entry is filled at once. The returned reference
    // stays good when the table grows, as unordered_map does not move its elements.
    const auto [found, added] = m_measurements->extents.try_emplace(c);
    if (added) {
        wxCoord width = 0;
        wxCoord height = 0;
        m_dc.GetTextExtent(wxString(wxUniChar(c)), &width, &height);
        found->second = {width, height};
    }
    return found->second;
}

int zvkMarkupDCCanvas::GetCharacterHeight()
{
    if (m_measurements->characterHeight < 0)
        m_measurements->characterHeight = m_dc.GetCharHeight();
    return m_measurements->characterHeight;
}

zvkPoint zvkMarkupDCCanvas::GetTextExtent(std::string_view text)
{
    // Widths add up and heights do not: characters of 7 by 15 and 5 by 12 give 12 by 15.
    zvkPoint extent;
    forEachCharacter(text, [&](char32_t c) {
        const zvkPoint& character = characterExtent(c);
        extent.x += character.x;
        extent.y = std::max(extent.y, character.y);
    });
    return extent;
}

void zvkMarkupDCCanvas::DrawText(std::string_view text, int x, int y)
{
    forEachCharacter(text, [&](char32_t c) {
        m_dc.DrawText(wxString(wxUniChar(c)), x, y);
        x += characterExtent(c).x;
    });
}
