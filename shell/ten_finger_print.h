#pragma once
// The ten-finger page of a file set of ten analysed images: a header with
// the capture and the file set, each finger's picture with its sectors and
// its file name, and the sector descriptions between the two hands.
#include "imaging/qzr_sector_set.h"
#include "shell/ten_finger_print_layout.h"

#include <array>
#include <optional>
#include <string>

class zvkDocument;
class zvkQZRImage;

// One line per sector, "k. description" with k from 1 ("-" for a sector
// without description), joined by line feeds; empty when the set has no
// sector with a description.
std::string GetSectorDescriptions(const zvkQZRSectorSet& sectors);

struct zvkTenFingerPrintItem {
    // Not owned, used only while the page is drawn. Null or an empty image
    // leaves the item's place on the page blank.
    const zvkQZRImage* image = nullptr;
    // The image file's path; its caption is the name without folder and
    // extension.
    std::string fileName;
    // Drawn over the picture.
    zvkQZRSectorSet sectors;
    // The item's sector descriptions (GetSectorDescriptions of its set).
    std::string descriptions;
};

struct zvkTenFingerPrintContent {
    // The first header line; none leaves it out.
    std::optional<std::string> captureText;
    // The file set's label, the second header line.
    std::string tabLabel;
    // In container order: 0..4 the right hand from the thumb, 5..9 the left.
    std::array<zvkTenFingerPrintItem, zvkTenFingerItems> items;

    // Whether an item that holds an image has descriptions, without which
    // the page is not worth printing this way.
    bool HasDescriptions() const;
};

// Draws the page on a new page of the document and adds it to the
// document; false when the document gives no page.
bool zvkPrintTenFingerPage(zvkDocument& document, const zvkTenFingerPrintContent& content);
