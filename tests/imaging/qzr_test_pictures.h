#pragma once
// Small grey pictures for the QZR image's tests, drawn as text: '#' is a
// bright pixel (200), '.' a dark one (0), and a fixed noise level of 100
// separates them.
#include "imaging/qzr_calibration.h"
#include "imaging/qzr_image.h"
#include "imaging/qzr_noise_filter_parameters.h"

#include <cstdint>
#include <string>
#include <vector>

using GreyRows = std::vector<std::vector<std::uint8_t>>;

inline constexpr std::uint8_t brightPixel = 200;
inline constexpr std::uint32_t artNoiseLevel = 100;

// Rows top line first.
GreyRows artRows(const std::vector<std::string>& art);

// An 8-bit packed DIB with the grey ramp, rows stored bottom line first.
std::string greyDib(const GreyRows& rowsTopFirst);

// An absolute noise level, no brightness correction, no work circle.
zvkQZRNoiseFilterParameters fixedNoiseFilter(std::uint32_t noiseLevel, std::uint32_t minimalArea);

// Converts the DIB from a buffer of exactly its length, so that a read past
// its end shows under the address sanitizer.
void convertDib(zvkQZRImage& image, const std::string& dib, bool rotate = false);

// The image's noise filter set, then the picture converted.
void analyseArt(zvkQZRImage& image, const std::vector<std::string>& art, std::uint32_t minimalArea);

// The label image as text: '.' for no label, the label's digit below 10,
// '*' above.
std::vector<std::string> labelArt(const zvkQZRImage& image);

// A valid calibration whose area table gives the noise level asked for
// (1..158).
zvkQZRCalibration calibrationWithNoiseLevel(int noiseLevel);
