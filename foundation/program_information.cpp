/*
 * Converts the stamped block into strings, 16-bit version numbers and a date-time. The shared
 * record is built on the first call of zvkGetProgramInformation, and later calls return the same
 * object.
 */
#include "foundation/program_information.h"

#include "foundation/date_time.h"
#include "foundation/program_info_block.h"

#include <cstring>

namespace {

// The bound lets a field that uses all 128 bytes, with no NUL, be read without running into the
// next one.
std::string fieldText(const char (&field)[128])
{
    return std::string(field, strnlen(field, sizeof field));
}

} // namespace

// Copies everything out of the block, so the record does not refer to it afterwards. Version parts
// keep their low 16 bits.
zvkProgramInformation::zvkProgramInformation(const ProgramInfoSourceBlock& block)
    : m_name(fieldText(block.programName)),
      m_companyName(fieldText(block.companyName)),
      m_shortCompanyName(fieldText(block.shortCompanyName)),
      m_languages(fieldText(block.languages)),
      m_versionMajor(static_cast<std::uint16_t>(block.versionMajor)),
      m_versionMinor(static_cast<std::uint16_t>(block.versionMinor)),
      m_versionBuild(static_cast<std::uint16_t>(block.versionBuild)),
      m_buildDateTime(zvkDateTimeFromIsoString(fieldText(block.buildDate)))
{
}

std::string zvkProgramInformation::GetVersionText() const
{
    return std::to_string(m_versionMajor) + "." + std::to_string(m_versionMinor) + "." + std::to_string(m_versionBuild);
}

std::string zvkProgramInformation::GetBuildDateText() const
{
    return zvkDateTimeToText(m_buildDateTime);
}

const zvkProgramInformation& zvkGetProgramInformation()
{
    // A local static is initialised once, even when several threads make the first call together.
    static const zvkProgramInformation record(programInfoSourceBlock);
    return record;
}
