/*
 * Presents one calibration record as two list tables and a plot, or as a centred text when the
 * record is not valid. SetCalibration copies the record, refills the tables and rebuilds the plot
 * from that copy, and only then lets ShowData switch what is visible and place it. The placing is
 * done by hand from the client size and the filled tables, so it has to follow the filling. The
 * row number of the image table is taken as the index into the record's images when an activated
 * row opens its file.
 */
#include "views/qzr_calibration_info_panel.h"

#include "charts/axis.h"
#include "charts/plot_window.h"
#include "charts/points_array.h"
#include "foundation/file_system.h"
#include "foundation/translated_string.h"
#include "foundation/trim.h"
#include "imaging/qzr_attributes.h"
#include "imaging/qzr_image.h"
#include "uikit/application_services.h"
#include "uikit/static_text.h"
#include "uikit/text_extent.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"
#include "views/calibration_info_rows.h"
#include "views/calibration_panel_layout.h"
#include "views/list_column_autosize.h"
#include "views/list_scroll_bars.h"
#include "views/qzr_image_dialog.h"

#include <wx/listctrl.h>
#include <wx/sizer.h>

#include <algorithm>
#include <memory>

namespace {

constexpr const char* dictionary = "tr_QZRCalibrationInfoPanel";
constexpr int spacer = 5;
// Only a starting size for the tables and the plot; LayoutControls gives them their real places.
const wxSize initialSize(50, 50);
// The area axis of a record without areas: a picture of 320 x 240.
constexpr double fallbackArea = 76800;

std::string text(const char* key)
{
    return zvkTranslate(dictionary, key);
}

wxListView* makeTable(wxWindow* parent, wxWindowID id)
{
    auto* table = new wxListView(parent, id, wxDefaultPosition, initialSize, wxLC_REPORT | wxLC_SINGLE_SEL,
                                 wxDefaultValidator, "listCtrl");
    // The columns keep the width of their texts; a narrow panel scrolls them.
    zvkKeepListScrollBarsShown(*table);
    return table;
}

void addColumn(wxListView& table, const char* key, wxListColumnFormat format)
{
    table.AppendColumn(zvkToWxString(text(key)), format);
}

// Appends one row per entry. The columns must already exist, and each entry needs at least one
// cell, since at(0) throws on an empty one.
void fillRows(wxListView& table, const std::vector<zvkCalibrationRow>& rows)
{
    for (const zvkCalibrationRow& row : rows) {
        // Inserting at the current count puts the row at the end and sets its first column only;
        // the index returned is needed to write the other cells.
        const long index = table.InsertItem(table.GetItemCount(), zvkToWxString(row.cells.at(0)));
        for (std::size_t cell = 1; cell < row.cells.size(); ++cell)
            table.SetItem(index, static_cast<int>(cell), zvkToWxString(row.cells[cell]));
        if (row.overLimit) {
            // The text colour is set together with the background, so the row stays readable on
            // red whatever text colour the theme uses.
            table.SetItemBackgroundColour(index, *wxRED);
            table.SetItemTextColour(index, *wxBLACK);
        }
    }
}

// Folders written by the capture program on Windows may use "\".
std::string nativePath(std::string path)
{
    // For example "cal\a\1.bmp" becomes "cal/a/1.bmp". Windows accepts "/" as a separator as well,
    // so the result works on either system.
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

} // namespace

// Only the image table's id is bound to the activation handler; activating a row of the value
// table does nothing here.
wxBEGIN_EVENT_TABLE(zvkQZRCalibrationInfoPanel, zvkPanel)
    EVT_LIST_ITEM_ACTIVATED(zvkIds.CalibrationImageTable.GetId(), zvkQZRCalibrationInfoPanel::OnImageActivated)
    EVT_SIZE(zvkQZRCalibrationInfoPanel::OnSize)
wxEND_EVENT_TABLE()

zvkQZRCalibrationInfoPanel::zvkQZRCalibrationInfoPanel(wxWindow* parent)
    : zvkPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "zvkPanel")
{
    m_valueTable = makeTable(this, wxID_ANY);
    m_imageTable = makeTable(this, zvkIds.CalibrationImageTable.GetId());

    m_plot = new zvkPlotWindow(this, wxID_ANY, text("DependenceOfAreaOnNoiseLevel"), wxDefaultPosition, initialSize,
                               wxNO_BORDER);
    m_plot->SetBackgroundColour(GetBackgroundColour());
    m_plot->SetPlotBackground(*wxWHITE);
    m_plot->EnableZoom(true);
    m_plot->ShowLegend(false);
    m_plot->curveClicks = true;
    m_plot->curveDoubleClicks = true;

    m_message = new zvkStaticText(this, wxID_ANY, text("NoCalibrationData"), 0, wxDefaultSize, false, false);
    m_messageSizer = new wxBoxSizer(wxVERTICAL);
    // The two stretching spacers share the free height equally, which keeps the text halfway down
    // the panel.
    m_messageSizer->Add(spacer, spacer, 1);
    m_messageSizer->Add(m_message, 0, wxALIGN_CENTER_HORIZONTAL);
    m_messageSizer->Add(spacer, spacer, 1);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_messageSizer, 1, wxEXPAND);
    SetSizer(sizer);

    // This hides both tables, as m_dataShown is still false, but it never changes the plot's
    // visibility, so the plot is hidden separately.
    LayoutControls();
    m_plot->Hide();
    UpdatePlot();
}

void zvkQZRCalibrationInfoPanel::SetCalibration(const zvkQZRCalibration& calibration)
{
    // The copy comes first because the methods below read m_calibration and not the argument.
    m_calibration = calibration;
    FillValueTable();
    FillImageTable();
    UpdatePlot();
    ShowData(m_calibration.IsValid());
}

void zvkQZRCalibrationInfoPanel::ShowData(bool show)
{
    // Set before LayoutControls, which reads it to decide whether the tables may appear. The
    // record's validity is not checked here; that is left to the caller.
    m_dataShown = show;
    m_plot->Show(show);
    GetSizer()->Show(m_messageSizer, !show, true);
    LayoutControls();
}

bool zvkQZRCalibrationInfoPanel::SetBackgroundColour(const wxColour& colour)
{
    const bool changed = zvkPanel::SetBackgroundColour(colour);
    // The plot is null until the constructor has made it; a colour set before that reaches the
    // panel alone.
    if (m_plot)
        m_plot->SetBackgroundColour(colour);
    return changed;
}

bool zvkQZRCalibrationInfoPanel::SetForegroundColour(const wxColour& colour)
{
    const bool changed = zvkPanel::SetForegroundColour(colour);
    if (m_plot)
        m_plot->SetForegroundColour(colour);
    return changed;
}

void zvkQZRCalibrationInfoPanel::FillValueTable()
{
    // ClearAll drops the columns along with the rows, so both are built anew on every call and an
    // invalid record leaves neither.
    m_valueTable->ClearAll();
    if (!m_calibration.IsValid())
        return;
    addColumn(*m_valueTable, "LblHeaderParameter", wxLIST_FORMAT_LEFT);
    addColumn(*m_valueTable, "LblHeaderValue", wxLIST_FORMAT_LEFT);
    fillRows(*m_valueTable, zvkCalibrationValueRows(m_calibration, zvkIsDebugMode()));
    zvkAutoSizeListColumns(*m_valueTable);
}

void zvkQZRCalibrationInfoPanel::FillImageTable()
{
    m_imageTable->ClearAll();
    if (!m_calibration.IsValid())
        return;
    // fillRows writes cell n into column n, so the columns must keep the order of the cells in the
    // image rows.
    addColumn(*m_imageTable, "LblQZRImageFileName", wxLIST_FORMAT_LEFT);
    addColumn(*m_imageTable, "LblQZRImageCaptureDateTime", wxLIST_FORMAT_CENTRE);
    addColumn(*m_imageTable, "LblQZRImageRadiusRelError", wxLIST_FORMAT_CENTRE);
    addColumn(*m_imageTable, "LblQZRImageSectorAreaRelError", wxLIST_FORMAT_CENTRE);
    addColumn(*m_imageTable, "LblQZRImageSectorIntensityRelError", wxLIST_FORMAT_CENTRE);
    m_imageTable->AppendColumn(wxString(), wxLIST_FORMAT_LEFT);
    fillRows(*m_imageTable, zvkCalibrationImageRows(m_calibration));
    zvkAutoSizeListColumns(*m_imageTable);
}

void zvkQZRCalibrationInfoPanel::UpdatePlot()
{
    // Must be matched by the EndUpdate at the end; an early return added in between would leave
    // the update open.
    m_plot->BeginUpdate();
    m_plot->RemoveAllCurves(false);

    auto levels = std::make_unique<zvkNumericAxis>(text("NoiseLevelAxisTitle"), 0, 255, 16, 0, 0, false);
    levels->ShowGrid(true);
    levels->ShowLabels(true);
    levels->SetMinZoomSpan(10);
    m_plot->SetXAxis(std::move(levels));

    // A zero area would give an axis of no length, hence the fallback. The top lies 10% above the
    // largest area: 76800 gives 84480, and a smallest zoom span of 844.8.
    const double largestArea = m_calibration.GetZeroLevelArea() != 0 ? m_calibration.GetZeroLevelArea() : fallbackArea;
    const double top = 1.1 * largestArea;
    auto areas = std::make_unique<zvkNumericAxis>(text("TestObjectAreaAxisTitle"), 0, top, 5, 0, 0, false);
    areas->ShowGrid(true);
    areas->ShowLabels(true);
    areas->SetMinZoomSpan(top / 100);
    m_plot->SetYAxis(std::move(areas));

    if (m_calibration.IsValid()) {
        auto* curve = new zvkPointsArray(std::string(), wxPen(*wxBLUE, 1, wxPENSTYLE_SOLID),
                                         wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
        curve->Reserve(zvkQZRCalibration::LevelCount);
        // The areas are requested at the record's own picture size, the same scale as the zero
        // level area that sets the axis.
        const int width = static_cast<int>(m_calibration.width);
        const int height = static_cast<int>(m_calibration.height);
        for (int level = 0; level < zvkQZRCalibration::LevelCount; ++level)
            curve->AddPoint(m_calibration.GetScaledArea(level, width, height), level, 0, 0);
        m_plot->AddCurve(curve, false);
    }
    m_plot->EndUpdate();
}

void zvkQZRCalibrationInfoPanel::LayoutControls()
{
    // GTK's list rows are taller than a line of text: a filled table counts
    // in its rows.
    int lineHeight = zvkGetTextHeight("Gg", m_valueTable->GetFont());
    wxRect row;
    // An empty table has no row 0 to measure, so the text height stands. With text of 17 and rows
    // of 24 pixels, 24 is used.
    if (m_valueTable->GetItemCount() > 0 && m_valueTable->GetItemRect(0, row))
        lineHeight = std::max(lineHeight, row.height);
    const wxSize client = GetClientSize();
    const zvkCalibrationPanelPlaces places = zvkPlaceCalibrationControls(client.x, client.y, lineHeight,
                                                                         m_valueTable->GetItemCount(),
                                                                         m_imageTable->GetItemCount());
    const auto place = [](wxWindow* window, const zvkRect& rect) {
        window->SetSize(rect.position.x, rect.position.y, rect.size.x, rect.size.y);
    };
    // A table with no room for its scroll bars gives way altogether, as it
    // does before the panel has its size.
    const auto placeTable = [&](wxListView* table, const zvkRect& rect) {
        const wxSize least = zvkGetListLeastSize(*table);
        const bool fits = rect.size.x >= least.x && rect.size.y >= least.y;
        // Tested again at each layout, so a table hidden for lack of room returns once the panel
        // has grown enough.
        table->Show(m_dataShown && fits);
        place(table, rect);
    };
    placeTable(m_valueTable, places.valueTable);
    placeTable(m_imageTable, places.imageTable);
    place(m_plot, places.plot);
    // Moves only the no-data text, as the tables and the plot are not in the sizer.
    Layout();
}

void zvkQZRCalibrationInfoPanel::OnImageActivated(wxListEvent& event)
{
    const long index = event.GetIndex();
    if (index < 0 || index >= static_cast<long>(m_calibration.images.size()))
        return;
    const std::string path = nativePath(m_calibration.GetImagePath(static_cast<int>(index)));
    const std::string folder = nativePath(zvkTrim(m_calibration.path));
    // A record without a folder, or with a folder or image that is gone, ends here without a
    // message.
    if (folder.empty() || !zvkFileExists(folder) || !zvkFileExists(path))
        return;
    zvkQZRAttributes attributes;
    // The image is shown with the default settings, applied before it is loaded.
    zvkQZRAttributes::SetDefaultSettings(&attributes);
    zvkQZRImage image;
    image.SetAttributes(attributes);
    if (!image.LoadFromFile(path))
        return;
    // The dialog is modal and lives on the stack, declared after the image, so the image outlives
    // it.
    zvkQZRImageDialog dialog(this, path, image);
    dialog.ShowModal();
}

void zvkQZRCalibrationInfoPanel::OnSize(wxSizeEvent& /*event*/)
{
    // The column widths are renewed before LayoutControls checks whether each table fits its
    // place.
    zvkAutoSizeListColumns(*m_valueTable);
    zvkAutoSizeListColumns(*m_imageTable);
    LayoutControls();
}
