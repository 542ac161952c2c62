#include "foundation/program_information.h"

#include "foundation/program_info_block.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <cstring>
#include <ctime>

namespace {

std::string fieldText(const char (&field)[128])
{
    return std::string(field, strnlen(field, sizeof field));
}

} // namespace

zvkProgramInformation::zvkProgramInformation(const ProgramInfoSourceBlock& block)
    : m_name(fieldText(block.programName)),
      m_companyName(fieldText(block.companyName)),
      m_shortCompanyName(fieldText(block.shortCompanyName)),
      m_languages(fieldText(block.languages)),
      m_versionMajor(static_cast<std::uint16_t>(block.versionMajor)),
      m_versionMinor(static_cast<std::uint16_t>(block.versionMinor)),
      m_versionBuild(static_cast<std::uint16_t>(block.versionBuild))
{
    try {
        m_buildDateTime = boost::posix_time::from_iso_string(fieldText(block.buildDate));
    } catch (const std::exception&) {
        m_buildDateTime = boost::posix_time::not_a_date_time;
    }
}

std::string zvkProgramInformation::GetVersionText() const
{
    return std::to_string(m_versionMajor) + "." + std::to_string(m_versionMinor) + "." +
           std::to_string(m_versionBuild);
}

std::string zvkProgramInformation::GetBuildDateText() const
{
    if (m_buildDateTime.is_special())
        return {};
    std::tm fields = boost::posix_time::to_tm(m_buildDateTime);
    char text[128];
    // The locale's own date and time form is wanted here, whatever it does
    // with the year.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-y2k"
    const std::size_t length = std::strftime(text, sizeof text, "%c", &fields);
#pragma GCC diagnostic pop
    return std::string(text, length);
}

const zvkProgramInformation& zvkGetProgramInformation()
{
    static const zvkProgramInformation record(programInfoSourceBlock);
    return record;
}
