#pragma once
// Where the glow above one level lies along a fan of rays from the image
// centre: for each covered ray the nearest and the farthest counted pixel
// with their whole distances from the centre, and the shape values computed
// from them. A plain value record.
#include "foundation/geometry.h"
#include "imaging/numeric_sample.h"

#include <cstdint>
#include <vector>

class zvkQZRParameterOptions;

class zvkQZRIsoline {
public:
    // Everything empty or 0.
    zvkQZRIsoline() = default;

    // Vectors emptied, level, rays and every value 0.
    void Clear();
    // Cleared, then one entry per covered ray: rays firstRay..endRay - 1, or
    // firstRay..fanSize - 1 and 0..endRay - 1 when firstRay > endRay. Equal
    // rays give fanSize entries that cover no ray. Distances -1 and points at
    // the centre until a pixel is counted.
    void Init(std::uint8_t level, std::uint16_t firstRay, std::uint16_t endRay, std::uint16_t fanSize, int centreX,
              int centreY);

    // Takes over the rays an earlier walk stored in an isoline of the same
    // level and rays from the same centre, as if this one, just initialised,
    // had been walked again. False, taking nothing, for another level or
    // other rays.
    bool TakeRays(zvkQZRIsoline&& walked);

    std::uint32_t GetEntryCount() const { return static_cast<std::uint32_t>(m_innerDistances.size()); }
    // The entry of ray k of the fan; -1 when the record does not cover it.
    std::int32_t GetEntry(std::uint32_t ray) const;
    // Stores what one ray's walk counted in its entry, and grows the
    // maximal distance to the outer distance.
    void StoreRay(std::uint32_t entry, int innerDistance, const zvkPoint& innerPoint, int outerDistance,
                  const zvkPoint& outerPoint);
    // Stores an entry of another isoline in an entry of this one, as
    // StoreRay.
    void CopyRay(std::uint32_t entry, const zvkQZRIsoline& source, std::uint32_t sourceEntry);

    // 0.0 for an entry that does not exist.
    double GetOuterRadius(int i) const;
    // With wrap, i is first brought into 0..n - 1 by whole turns of n.
    double GetInnerRadius(int i, bool wrap) const;
    // Nothing is written for an entry that does not exist; either out may be
    // null.
    void GetInnerPoint(int i, int* x, int* y) const;
    void GetOuterPoint(int i, int* x, int* y) const;

    // The shape values. The optional ones (form coefficient, entropy,
    // fractality) only with optionalValues, and only those the options use;
    // the pointer is only tested for presence. Once per Init. The optional
    // values are worked out when first read: the fractal dimension is
    // costly, and the noise isoline's, for one, is never read.
    void ComputeShape(const void* optionalValues, const zvkQZRParameterOptions& options);

    // Which optional values the options ask for, read once for all the
    // isolines of one computation: reading them takes paths apart.
    struct OptionalChoice {
        bool formCoefficient = false;
        bool entropy = false;
        // The entropy over intervalCount intervals, else the search's.
        bool specifiedIntervals = false;
        std::int32_t intervalCount = 0;
        bool fractality = false;

        static OptionalChoice Read(const zvkQZRParameterOptions& options);
    };
    // The same with the options read beforehand; without a choice no
    // optional values.
    void ComputeShape(const OptionalChoice* choice);

    std::uint8_t GetLevel() const { return m_level; }
    std::uint16_t GetFirstRay() const { return m_firstRay; }
    std::uint16_t GetEndRay() const { return m_endRay; }
    std::uint16_t GetFanSize() const { return m_fanSize; }
    const std::vector<double>& GetInnerDistances() const { return m_innerDistances; }
    const std::vector<double>& GetOuterDistances() const { return m_outerDistances; }
    const std::vector<zvkPoint>& GetInnerPoints() const { return m_innerPoints; }
    const std::vector<zvkPoint>& GetOuterPoints() const { return m_outerPoints; }
    const zvkDataSample& GetWidthSample() const { return m_widths; }
    // The largest outer distance stored; 0 when none.
    double GetMaximalDistance() const { return m_maximalDistance; }

    double GetIsolineLength() const { return m_isolineLength; }
    double GetMeanIsolineRadius() const { return m_meanIsolineRadius; }
    double GetNormRMSIsolineRadius() const { return m_normRMSIsolineRadius; }
    double GetFormCoefficient() const { return optionalValues().formCoefficient; }
    double GetEntropy() const { return optionalValues().entropy; }
    std::int32_t GetEntropyIntervals() const { return optionalValues().entropyIntervals; }
    double GetFractality() const { return optionalValues().fractality; }
    double GetFractalityError() const { return optionalValues().fractalityError; }
    double GetAverageRadius() const { return m_averageRadius; }

private:
    struct OptionalValues {
        double formCoefficient = 0;
        double entropy = 0;
        std::int32_t entropyIntervals = 0;
        double fractality = 0;
        double fractalityError = 0;
    };

    void clearValues();
    // Length of the open polyline of the widths laid out round the centre.
    double widthProfileLength() const;
    // The optional values, worked out first when they are still to come.
    const OptionalValues& optionalValues() const;

    std::vector<double> m_innerDistances;
    std::vector<double> m_outerDistances;
    zvkDataSample m_widths;
    std::vector<zvkPoint> m_innerPoints;
    std::vector<zvkPoint> m_outerPoints;
    std::uint8_t m_level = 0;
    std::uint16_t m_firstRay = 0;
    std::uint16_t m_endRay = 0;
    std::uint16_t m_fanSize = 0;
    double m_isolineLength = 0;
    double m_meanIsolineRadius = 0;
    double m_normRMSIsolineRadius = 0;
    // Worked out from the widths when first read.
    mutable OptionalValues m_optional;
    mutable bool m_optionalToCome = false;
    // What the last ComputeShape asked for.
    OptionalChoice m_optionalChoice;
    double m_averageRadius = 0;
    double m_maximalDistance = 0;
};
