#pragma once
// Where the file dialog's preview goes, from the dialog's own controls: the
// picture in the right column below the file-type box with the video's
// controls under it, and the information list in the band below the
// standard controls.
#include "foundation/geometry.h"

struct zvkFilePreviewLayout {
    // 4:3, as wide as the column allows.
    zvkRect picture;
    zvkRect frameBox;
    zvkRect slider;
    zvkRect previousFrame;
    zvkRect playStop;
    zvkRect nextFrame;
    zvkRect extract;
    zvkRect list;
};

// Every rectangle in the dialog's client coordinates: its client area, the
// file-type box, the name box and the standard controls' area. The two rows
// under the picture are 20 pixels high, or as high as the controls need when
// that is more (the frame buttons stay square).
zvkFilePreviewLayout zvkLayOutFilePreview(const zvkRect& client, const zvkRect& typeBox, const zvkRect& nameBox,
                                          const zvkRect& placeholder, int controlHeight = 20);
