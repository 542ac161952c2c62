/*
 * Keeps a processor's record of which file sets of a capture it has processed, inside the attached
 * storage's document. The flags lie under Captures, the capture, the processor's name and the
 * set's name, and the paths are built by chaining below. Reading and counting treat a missing
 * storage or node as not processed, while writing adds nodes only beneath a program node that
 * exists already. The functions at the end supply the fixed processor names.
 */
#include "shell/capture_processor.h"

#include "shell/qzr_capture_storage.h"

namespace {

// The path is taken by value, so the caller's own path stays as it was and calls can be nested to
// go several levels down.
zvkSlotPath below(zvkSlotPath path, const zvkSlotPath& tail)
{
    path.Append(tail);
    return path;
}

} // namespace

void zvkQZRCaptureProcessor::AttachStorage(std::shared_ptr<zvkQZRCaptureStorage> storage)
{
    // The storage is stored before the hook runs, so the hook already finds the new one in
    // m_storage.
    m_storage = std::move(storage);
    OnStorageAttached();
}

void zvkQZRCaptureProcessor::WriteProgramName(const std::string& programName)
{
    if (m_storage)
        m_storage->SetProgramName(programName);
}

zvkSlotPath zvkQZRCaptureProcessor::ProgramNodePath(const std::string& capture) const
{
    // The name is one more text path: an empty name resolves nowhere.
    return below(below(zvkSlotPath("Captures"), zvkSlotPath(capture)), zvkSlotPath(GetName()));
}

// Turns a set's position into its name, since the flags are filed by name. A path of a kind other
// than 0 passes through unchanged. Callers must have checked m_storage, which is dereferenced here
// without a test.
zvkSlotPath zvkQZRCaptureProcessor::ResolveFileSet(const std::string& capture, const zvkSlotPath& fileSet) const
{
    if (fileSet.GetKind() != 0)
        return fileSet;
    const zvkSlotPath sets = below(below(zvkSlotPath("Captures"), zvkSlotPath(capture)), zvkSlotPath("FileSets"));
    // A position past the sets gives an empty name, which resolves nowhere.
    return zvkSlotPath(m_storage->GetDocument().GetSlotName(below(sets, fileSet)));
}

bool zvkQZRCaptureProcessor::IsProcessed(const std::string& capture, const zvkSlotPath& fileSet) const
{
    if (!m_storage)
        return false;
    const zvkSlotPath path = below(below(ProgramNodePath(capture), ResolveFileSet(capture, fileSet)), "IsProcessed");
    return m_storage->GetDocument().GetBool(path, false);
}

void zvkQZRCaptureProcessor::SetProcessed(const std::string& capture, const zvkSlotPath& fileSet, bool processed)
{
    if (!m_storage)
        return;
    zvkFrame& document = m_storage->GetDocument();
    const zvkSlotPath programNode = ProgramNodePath(capture);
    const zvkSlotPath setNode = below(programNode, ResolveFileSet(capture, fileSet));
    // The set's node is added on first use, but only where the program's node is present.
    if (document.Exists(programNode) && !document.Exists(setNode))
        document.SetFrame(setNode, zvkFrame("Frame"), "");
    // Clearing a flag that already reads false writes nothing, so an absent flag is not created
    // just to say false.
    const zvkSlotPath flag = below(setNode, "IsProcessed");
    // Without the set's node the flag is lost: nothing is ever created
    // outside an existing program node.
    if ((document.GetBool(flag, false) || processed) && document.Exists(setNode))
        document.SetBool(flag, processed);
}

unsigned zvkQZRCaptureProcessor::GetProcessedCount(const std::string& capture) const
{
    if (!m_storage)
        return 0;
    const zvkSlotPath sets = below(below(zvkSlotPath("Captures"), zvkSlotPath(capture)), zvkSlotPath("FileSets"));
    const std::uint32_t count = m_storage->GetDocument().GetFrame(sets).GetSlotCount();
    unsigned processed = 0;
    // The positions run over the capture's own sets, and each is resolved to a name: three sets
    // with the first and third flagged give 2.
    for (std::uint32_t i = 0; i < count; ++i)
        processed += IsProcessed(capture, zvkSlotPath(static_cast<std::int32_t>(i))) ? 1 : 0;
    return processed;
}

// This overload reads no flags and answers true even without a storage; the overload that takes a
// file set is the one that looks them up.
bool zvkQZRCaptureProcessor::IsProcessed(const std::string&) const
{
    return true;
}

bool zvkQZRCaptureProcessor::HasResults(const std::string& capture, const std::string& resultsNode) const
{
    if (!m_storage || GetProcessedCount(capture) == 0)
        return false;
    zvkSlotPath path = ProgramNodePath(capture);
    // With an empty resultsNode the program node itself is examined, and the nodes of its
    // processed sets already count as slots there.
    if (!resultsNode.empty())
        path.Append(zvkSlotPath(resultsNode));
    const zvkFrame& document = m_storage->GetDocument();
    return document.Exists(path) && document.GetFrame(path).GetSlotCount() > 0;
}

std::string zvkGetDiagramProcessorName()
{
    return "Orvano6";
}

std::string zvkGetEFProcessorName()
{
    return "Velquists";
}

std::string zvkGetChakraProcessorName()
{
    return "Sindro4";
}

// The first entry equals the name zvkGetDiagramProcessorName returns, so the two must change
// together. Numbers descend from there, and the name without a number comes last.
std::vector<std::string> zvkGetDiagramProcessorNames()
{
    return {"Orvano6", "Orvano5", "Orvano4", "Orvano3", "Orvano2", "Orvano1", "Orvano"};
}

std::vector<std::string> zvkGetChakraProcessorNames()
{
    return {"Sindro4", "Sindro3", "Sindro2", "Sindro"};
}
