#pragma once
// The facts the analysis panel's information list shows about an image:
// capture time and device model when known, size, centre (1-based),
// orientation in whole degrees, and the ellipse's semi-axes when it has
// them (the one along the height first).
#include "imaging/qzr_attributes.h"

#include <boost/date_time/posix_time/ptime.hpp>

#include <string>
#include <vector>

struct zvkInformationRow {
    std::string name;
    std::string value;
};

std::vector<zvkInformationRow> zvkImageInformationRows(const zvkQZRAttributes& attributes,
                                                       const boost::posix_time::ptime& captureTime, int width,
                                                       int height);
