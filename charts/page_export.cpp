// Saving the pages of a document to files: the file choice of the preview
// and the writing of one file per page.
#include "charts/document.h"
#include "charts/page_geometry.h"
#include "charts/print_preview.h"
#include "foundation/atomic_file_writer.h"
#include "foundation/path_split.h"
#include "foundation/translated_string.h"
#include "platform/case_fold.h"
#include "uikit/file_dialog_seam.h"
#include "uikit/message_boxes.h"
#include "uikit/progress_dialog.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// One file type of the export. The extension serves as dialog filter, as default for a typed name
// and as the key of findFormat; write returns false when the page was not saved.
struct ExportFormat {
    const char* extension;
    const char* descriptionKey;
    bool (*write)(const zvkPageRecord& page, const std::string& path);
};

// The page file is already the page as a PDF: copy it when it was written.
bool writePdf(const zvkPageRecord& page, const std::string& path)
{
    // Without a complete page file the PDF is made again from the recording.
    if (page.HasFile()) {
        std::ifstream in(page.GetFileName(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // If the file could not be opened, the stream has failed without reaching its end, so
        // neither test holds and the page is rendered below. A failed write is returned as it is,
        // with no second attempt.
        if (in.good() || in.eof())
            return zvkWriteFileAtomically(path, bytes.data(), bytes.size());
    }
    return zvkWritePagePdf(page, path);
}

// In the order of the file dialog's filters.
const std::array<ExportFormat, 2> formats{{
    {"pdf", "PDFFile", writePdf},
    {"bmp", "BMPFile", zvkWritePageBmp},
}};

// The result points into the static table, so it stays valid and must not be deleted; null means
// no format has the extension.
const ExportFormat* findFormat(const std::string& extension)
{
    for (const ExportFormat& format : formats)
        if (equalsFolded(extension, format.extension))
            return &format;
    return nullptr;
}

// The format of the extension; for any other, says so over the parent
// rather than writing nothing without a word.
const ExportFormat* formatOrMessage(const std::string& extension, wxWindow* parent)
{
    const ExportFormat* format = findFormat(extension);
    if (!format)
        zvkMessageBox(
            parent, zvkTranslatedString("tr_Printing", "UnsupportedFileType").SetArg("Extension", extension).GetText(),
            zvkICON_ERROR);
    return format;
}

// Whether a file of an export to folder/name.extension is there already.
bool exportFileExists(const std::string& folder, const std::string& name, const std::string& extension)
{
    std::error_code error;
    // The folder is searched because an export of several pages writes numbered names, not the
    // chosen one. The error code forms do not throw: a folder that cannot be read ends the loop
    // and counts as holding no such file.
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end;
         it.increment(error))
        if (zvkIsPageExportFile(it->path().filename().string(), name, extension))
            return true;
    return false;
}

} // namespace

void zvkPrintPreview::SaveToFiles(wxWindow* parent)
{
    // The cast also gives null when there is no printout, and then nothing is asked.
    auto* document = dynamic_cast<zvkDocument*>(m_printPrintout);
    if (!document)
        return;
    zvkFileDialogRequest request;
    request.parent = parent;
    request.title = zvkTranslate("tr_Printing", "SaveFile");
    request.style = zvkFD_SAVE | zvkFD_CENTRE_ON_OWNER;
    for (const ExportFormat& format : formats)
        request.filters.emplace_back(zvkTranslate("tr_Printing", format.descriptionKey),
                                     std::string("*.") + format.extension);
    request.path = document->GetDocumentTitle();
    request.directory = m_settings.GetString("save_path", "print_preview_frame");
    request.filterIndex = m_settings.GetInt("file_type", "print_preview_frame");
    const zvkFileDialogResult result = zvkRunFileDialog(request);
    // Cancelling leaves the stored settings as they were.
    if (result.answer != 5100 || result.paths.empty())
        return;

    std::string path = result.paths.front();
    std::string folder, name, extension;
    zvkSplitPath(path, &folder, &name, &extension);
    if (extension.empty()) {
        // An index outside the table falls back to the first format: -1 gives pdf, 1 gives bmp.
        const int index = result.filterIndex >= 0 && result.filterIndex < int(formats.size()) ? result.filterIndex : 0;
        path += std::string(".") + formats[index].extension;
        // Split again so that the three parts match the completed path: "plan" with index 1 is now
        // "plan.bmp", and the checks below need that extension.
        zvkSplitPath(path, &folder, &name, &extension);
    }
    // Tested before the overwrite question, so nobody confirms an export that cannot be written.
    // SavePages tests again because it takes any path.
    if (!formatOrMessage(extension, parent))
        return;
    if (exportFileExists(folder, name, extension)) {
        const std::string question =
            zvkTranslatedString("tr_Printing", "FileAlreadyExistsOverwrite").SetArg("FileName", path).GetText();
        if (zvkMessageBoxYesNo(parent, question, zvkICON_QUESTION) != zvkID_YES)
            return;
    }
    // Stored once the choice is final and before writing, so the next dialog opens with this
    // folder and type even if pages fail to save.
    m_settings.SetString("save_path", folder, "print_preview_frame");
    m_settings.SetInt("file_type", result.filterIndex, "print_preview_frame");
    m_settings.Save();
    document->SavePages(path, parent);
}

// Writes the pages one after another in the format the path's extension selects. A single page
// gets the name in the path; several get their index added by zvkPageExportFileName.
void zvkDocument::SavePages(const std::string& path, wxWindow* parent)
{
    if (path.empty())
        return;
    std::string folder, name, extension;
    zvkSplitPath(path, &folder, &name, &extension);
    const ExportFormat* format = formatOrMessage(extension, parent);
    if (!format)
        return;
    zvkProgressDialog progress(parent, 0, 0);
    progress.AddText(zvkTranslate("tr_Printing", "SavingFiles"), false, 0);
    progress.AddPleaseWait(0);
    const int gauge = progress.AddGauge(unsigned(GetPageCount()), "", 0);
    progress.Show(false);

    std::string notSaved;
    for (int i = 0; i < GetPageCount(); ++i) {
        const std::string fileName = zvkPageExportFileName(folder, name, extension, i, GetPageCount());
        // A page that fails does not stop the others; its file name joins the list shown at the
        // end.
        if (!format->write(GetPage(i), fileName))
            notSaved += (notSaved.empty() ? "" : "\n") + fileName;
        // The page index starts at 0, so i + 1 fills the gauge on the last page.
        progress.SetGauge(gauge, unsigned(i + 1));
    }
    // Closed before the message box, so the two are not open together.
    progress.Close();
    if (!notSaved.empty())
        zvkMessageBox(parent,
                      zvkTranslatedString("tr_Printing", "PagesNotSaved").SetArg("FileNames", notSaved).GetText(),
                      zvkICON_ERROR);
}
