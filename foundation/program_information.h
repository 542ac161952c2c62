#pragma once
// The program's identity: names, enabled languages, version and build date,
// read once from the block that the build stamps.
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <cstdint>
#include <string>

struct ProgramInfoSourceBlock;

class zvkProgramInformation {
public:
    // Builds the record from a source block; the program has exactly one,
    // reached through zvkGetProgramInformation.
    explicit zvkProgramInformation(const ProgramInfoSourceBlock& block);

    std::string GetName() const { return m_name; }
    std::string GetCompanyName() const { return m_companyName; }
    std::string GetShortCompanyName() const { return m_shortCompanyName; }
    std::string GetLanguages() const { return m_languages; }
    std::uint16_t GetVersionMajor() const { return m_versionMajor; }
    std::uint16_t GetVersionMinor() const { return m_versionMinor; }
    std::uint16_t GetVersionBuild() const { return m_versionBuild; }
    const boost::posix_time::ptime& GetBuildDateTime() const { return m_buildDateTime; }

    // "major.minor.build" in decimal.
    std::string GetVersionText() const;
    // The build date-time as the current locale's date and time text ("%c");
    // empty when the build date could not be read.
    std::string GetBuildDateText() const;

private:
    std::string m_name;
    std::string m_companyName;
    std::string m_shortCompanyName;
    std::string m_languages;
    std::uint16_t m_versionMajor = 0;
    std::uint16_t m_versionMinor = 0;
    std::uint16_t m_versionBuild = 0;
    boost::posix_time::ptime m_buildDateTime; // not-a-date-time until read
};

// The program's record, built on first use and kept until exit.
const zvkProgramInformation& zvkGetProgramInformation();
