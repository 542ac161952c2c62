#pragma once
// A picture (its pixels shared) that writes the given attributes trailer
// behind them, so that one save writes both.
#include "imaging/image.h"

#include <string>
#include <utility>

class zvkImageWithTrailer : public zvkImage {
public:
    zvkImageWithTrailer(const zvkImage& picture, std::string trailer) : zvkImage(picture), m_trailer(std::move(trailer))
    {
    }
    std::string GetAttributesText() const override { return m_trailer; }

private:
    std::string m_trailer;
};
