#pragma once
// Subject files and their images for the shell's tests: subject documents
// built through the frame and written by the test frame writer, and one-pixel
// BMP images with or without an attributes trailer.
#include "foundation/frame.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <filesystem>
#include <string>
#include <vector>

// Writes the frame as a binary frame file; the path as text.
std::string writeSubjectFile(const std::filesystem::path& path, const zvkFrame& subject);

// A BMP whose trailer holds the capture time; without a valid time, no trailer.
void writeImage(const std::filesystem::path& path, const boost::posix_time::ptime& captureTime);

boost::posix_time::ptime at(const std::string& isoText);

// A capture frame with the two standard file sets listing the names as
// stored in subject files, and a capture time unless it is empty.
zvkFrame captureFrame(const std::vector<std::string>& storedNames, const std::string& captureDateTime);
