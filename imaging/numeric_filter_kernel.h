#pragma once
#include <cstdint>
#include <vector>

// The weights of a smoothing window of odd width, at least 3.
class zvkFilterKernel {
public:
    static constexpr std::int32_t Box = 0;

    // A width below 3 becomes 3, an even width one less; all weights 0.
    zvkFilterKernel(std::int32_t kind, std::uint32_t width);
    // The box kernel: every weight 1, or 1 / width when normalised.
    static zvkFilterKernel MakeBox(std::uint32_t width, bool normalise);

    // Divides every weight by their sum, unless that sum is 0.
    void Normalize();

    std::int32_t GetKind() const { return m_kind; }
    std::uint32_t GetWidth() const { return m_width; }
    // No index check: the caller keeps i below GetWidth.
    double GetWeight(std::uint32_t i) const { return m_weights[i]; }

private:
    std::uint32_t m_width;
    std::int32_t m_kind;
    std::vector<double> m_weights;
};
