#pragma once
// What the rows of the subject lists carry besides their texts.
#include <wx/clntdata.h>
#include <wx/listctrl.h>

#include <string>

// One row of the load page's subject list.
class zvkYEBFileListClientData : public wxClientData {
public:
    zvkYEBFileListClientData(std::string path, std::string name, std::string categoryName, std::string captures)
        : filePath(std::move(path)),
          subjectName(std::move(name)),
          category(std::move(categoryName)),
          captureCount(std::move(captures))
    {
    }

    // The subject file's full path, also the storage's key in the array.
    std::string filePath;
    std::string subjectName;
    std::string category;
    // "<captures with images>/<captures>", the text of the fourth column.
    std::string captureCount;
};

// Ties a row or item to a registered storage and one of its captures (an
// empty capture name stands for the whole subject).
class zvkCaptureStorageClientData : public wxClientData {
public:
    zvkCaptureStorageClientData() = default;
    zvkCaptureStorageClientData(std::string storage, std::string capture)
        : storageName(std::move(storage)), captureName(std::move(capture))
    {
    }

    // The subject file path under which the storage is registered.
    std::string storageName;
    std::string captureName;
    // The subjects panel keeps a row's allowed state here.
    bool allowed = true;
};

// The data of a list row, which the lists keep as the row's item data; null
// for a row without it.
template <class Data>
Data* zvkListRowData(const wxListCtrl* list, long row)
{
    return reinterpret_cast<Data*>(list->GetItemData(row));
}
