/*
 * Turns pictures drawn as text into image input and turns the resulting labels back into text, so
 * that tests can compare both as drawings. analyseArt runs the whole way in: it sets a fixed noise
 * filter, then passes the text through artRows and greyDib to convertDib. labelArt reads the
 * result from the image afterwards.
 */
#include "tests/imaging/qzr_test_pictures.h"

#include "tests/imaging/bmp_test_writer.h"

#include <algorithm>
#include <memory>

GreyRows artRows(const std::vector<std::string>& art)
{
    GreyRows rows;
    for (const std::string& line : art) {
        std::vector<std::uint8_t> row;
        for (char c : line)
            row.push_back(c == '#' ? brightPixel : 0);
        rows.push_back(row);
    }
    return rows;
}

std::string greyDib(const GreyRows& rowsTopFirst)
{
    // The width is taken from the first row, so there must be at least one row, and the others
    // should be equally long.
    TestDib dib{.width = static_cast<std::int32_t>(rowsTopFirst.front().size()),
                .height = static_cast<std::int32_t>(rowsTopFirst.size()),
                .bitCount = 8};
    for (int i = 0; i < 256; ++i) {
        const auto grey = static_cast<std::uint8_t>(i);
        dib.colors.push_back({grey, grey, grey});
    }
    // Reversed iterators put the last line first, the order in which the bitmap stores its rows.
    dib.rows.assign(rowsTopFirst.rbegin(), rowsTopFirst.rend());
    return packedDib(dib);
}

zvkQZRNoiseFilterParameters fixedNoiseFilter(std::uint32_t noiseLevel, std::uint32_t minimalArea)
{
    zvkQZRNoiseFilterParameters filter;
    filter.useRelativeNoiseLevel = false;
    filter.absoluteNoiseLevel = noiseLevel;
    filter.minimalFragmentArea = minimalArea;
    filter.makeIntensityCorrection = false;
    return filter;
}

void convertDib(zvkQZRImage& image, const std::string& dib, bool rotate)
{
    // The copy lives only until this function returns, so the image must not use the buffer after
    // the conversion.
    auto exact = std::make_unique<std::uint8_t[]>(dib.size());
    std::copy(dib.begin(), dib.end(), exact.get());
    image.FromPackedDIB(exact.get(), dib.size(), rotate);
}

void analyseArt(zvkQZRImage& image, const std::vector<std::string>& art, std::uint32_t minimalArea)
{
    image.SetNoiseFilter(fixedNoiseFilter(artNoiseLevel, minimalArea));
    convertDib(image, greyDib(artRows(art)));
}

std::vector<std::string> labelArt(const zvkQZRImage& image)
{
    std::vector<std::string> art;
    const std::vector<std::uint8_t>& labels = image.GetLabelImage();
    for (int y = 0; y < image.GetHeight(); ++y) {
        std::string line;
        for (int x = 0; x < image.GetWidth(); ++x) {
            // Labels lie row by row without padding: in a picture 5 wide, x = 2 and y = 1 is entry
            // 7.
            const std::uint8_t label = labels[static_cast<std::size_t>(y * image.GetWidth() + x)];
            line += label == zvkQZRImage::NoLabel ? '.' : label < 10 ? static_cast<char>('0' + label) : '*';
        }
        art.push_back(line);
    }
    return art;
}

zvkQZRCalibration calibrationWithNoiseLevel(int noiseLevel)
{
    zvkQZRCalibration calibration;
    calibration.radius = 60;
    calibration.width = 320;
    calibration.height = 240;
    calibration.minimumNoise = 10;
    calibration.maximumNoise = 200;
    // One image entry is added, and its file is only named here, not created.
    calibration.images.push_back({.name = "object.bmp"});
    // The test object's glow ends at the level asked for.
    for (int level = 0; level < noiseLevel; ++level)
        calibration.area[static_cast<std::size_t>(level)] = 1000;
    return calibration;
}
