/*
 * Supplies what differs between the processor kinds: the default name and the results node that
 * counts as a finished analysis. A name given through SetName wins in GetName, but attaching a
 * storage writes the default name into it all the same.
 */
#include "shell/capture_processor_kinds.h"

zvkDiagramProcessor::zvkDiagramProcessor()
    : zvkQZRCaptureProcessor(zvkDiagramProcessorKind), m_settings("HKEY_CURRENT_USER", "OrvanoProcessor", 0, "Common")
{
    m_settings.AddInt("entropy_intervals", 10, true, 2, 20);
    m_settings.Load();
}

zvkDiagramProcessor::~zvkDiagramProcessor()
{
    // Runs for the special diagram processor too, so even one made just to look up results writes
    // the settings back.
    m_settings.Save();
}

void zvkDiagramProcessor::OnStorageAttached()
{
    WriteProgramName(zvkGetDiagramProcessorName());
}

std::string zvkDiagramProcessor::GetName() const
{
    return m_name.empty() ? zvkGetDiagramProcessorName() : m_name;
}

bool zvkDiagramProcessor::IsProcessed(const std::string& capture) const
{
    return HasResults(capture, "Diagram");
}

void zvkEFProcessor::OnStorageAttached()
{
    WriteProgramName(zvkGetEFProcessorName());
}

std::string zvkEFProcessor::GetName() const
{
    return m_name.empty() ? zvkGetEFProcessorName() : m_name;
}

bool zvkEFProcessor::IsProcessed(const std::string& capture) const
{
    return HasResults(capture, "");
}

void zvkChakraProcessor::OnStorageAttached()
{
    WriteProgramName(zvkGetChakraProcessorName());
}

std::string zvkChakraProcessor::GetName() const
{
    return m_name.empty() ? zvkGetChakraProcessorName() : m_name;
}

bool zvkChakraProcessor::IsProcessed(const std::string& capture) const
{
    return HasResults(capture, "Chakras");
}
