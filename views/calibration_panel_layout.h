#pragma once
// Where the calibration panel puts its value table, its image table and its
// plot, one under the other across the whole width with 5 pixels between
// them. The plot keeps at least 140 pixels and the image table five text
// lines; the value table gives way first.
#include "foundation/geometry.h"

struct zvkCalibrationPanelPlaces {
    zvkRect valueTable;
    zvkRect imageTable;
    zvkRect plot;
};

// lineHeight: the height of "Gg" in the tables' font; valueRows and imageRows:
// the tables' item counts. No height is ever negative: in a panel too low for
// the minimums the value table is 0 high and the rest reaches below the panel.
zvkCalibrationPanelPlaces zvkPlaceCalibrationControls(int clientWidth, int clientHeight, int lineHeight, int valueRows,
                                                      int imageRows);
