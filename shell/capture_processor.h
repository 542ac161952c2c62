#pragma once
// A capture processor stands for one sibling analysis program of the family.
// It analyses nothing: it keeps, in a subject document, which file sets of a
// capture that program has processed, and tells whether the program's results
// for a capture are there. All of it lives in the capture's node named after
// the processor: Captures><capture>><name>><file set>>IsProcessed and the
// program's results nodes.
#include "foundation/slot_path.h"

#include <memory>
#include <string>
#include <vector>

class zvkQZRCaptureStorage;

enum zvkQZRCaptureProcessorKind : int {
    zvkDiagramProcessorKind = 1,
    zvkEFProcessorKind = 2,
    zvkChakraProcessorKind = 3,
};

class zvkQZRCaptureProcessor {
public:
    virtual ~zvkQZRCaptureProcessor() = default;

    // Replaces the storage (an empty one is allowed), then lets the kind
    // write its default name into it.
    void AttachStorage(std::shared_ptr<zvkQZRCaptureStorage> storage);
    virtual void OnStorageAttached() = 0;
    virtual std::string GetName() const = 0;
    virtual void SetName(const std::string& name) { m_name = name; }
    int GetKind() const { return m_kind; }
    const std::shared_ptr<zvkQZRCaptureStorage>& GetStorage() const { return m_storage; }

    // The file set is a path inside the capture's FileSets; a single
    // position #n stands for the n-th set's name.
    virtual bool IsProcessed(const std::string& capture, const zvkSlotPath& fileSet) const;
    // Writes only into an existing program node; clearing a flag that was
    // never set writes nothing.
    virtual void SetProcessed(const std::string& capture, const zvkSlotPath& fileSet, bool processed);
    virtual unsigned GetProcessedCount(const std::string& capture) const;
    // Whether the program's results for the capture are there.
    virtual bool IsProcessed(const std::string& capture) const;

protected:
    explicit zvkQZRCaptureProcessor(int kind) : m_kind(kind) { }

    // The kind's default name into the storage's program name.
    void WriteProgramName(const std::string& programName);
    // Some set processed, and the results node (the program node itself for
    // an empty name) holds at least one slot.
    bool HasResults(const std::string& capture, const std::string& resultsNode) const;

    std::string m_name;

private:
    zvkSlotPath ProgramNodePath(const std::string& capture) const;
    zvkSlotPath ResolveFileSet(const std::string& capture, const zvkSlotPath& fileSet) const;

    int m_kind;
    std::shared_ptr<zvkQZRCaptureStorage> m_storage;
};

std::string zvkGetDiagramProcessorName();
std::string zvkGetEFProcessorName();
std::string zvkGetChakraProcessorName();
// The names under which the program's versions stored their results, newest
// first.
std::vector<std::string> zvkGetDiagramProcessorNames();
std::vector<std::string> zvkGetChakraProcessorNames();
