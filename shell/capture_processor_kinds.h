#pragma once
// The three sibling programs' processors, and the diagram processor whose
// name is given from outside.
#include "foundation/reg_file.h"
#include "shell/capture_processor.h"

// The diagram program: results under <name>>Diagram.
class zvkDiagramProcessor : public zvkQZRCaptureProcessor {
public:
    // Loads the program's settings; the destructor writes them back.
    zvkDiagramProcessor();
    ~zvkDiagramProcessor() override;

    using zvkQZRCaptureProcessor::IsProcessed;
    void OnStorageAttached() override;
    // The name set, else "Orvano6".
    std::string GetName() const override;
    bool IsProcessed(const std::string& capture) const override;

private:
    zvkRegFile m_settings;
};

// A diagram processor named exactly as set: empty until then.
class zvkSpecialDiagramProcessor : public zvkDiagramProcessor {
public:
    std::string GetName() const override { return m_specialName; }
    void SetName(const std::string& name) override { m_specialName = name; }

private:
    std::string m_specialName;
};

// The energy-field program: its results are the program node itself.
class zvkEFProcessor : public zvkQZRCaptureProcessor {
public:
    zvkEFProcessor() : zvkQZRCaptureProcessor(zvkEFProcessorKind) { }

    using zvkQZRCaptureProcessor::IsProcessed;
    void OnStorageAttached() override;
    // The name set, else "Velquists".
    std::string GetName() const override;
    bool IsProcessed(const std::string& capture) const override;
};

// The chakra program: results under <name>>Chakras.
class zvkChakraProcessor : public zvkQZRCaptureProcessor {
public:
    zvkChakraProcessor() : zvkQZRCaptureProcessor(zvkChakraProcessorKind) { }

    using zvkQZRCaptureProcessor::IsProcessed;
    void OnStorageAttached() override;
    // The name set, else "Sindro4".
    std::string GetName() const override;
    bool IsProcessed(const std::string& capture) const override;
};
