#pragma once
// What a batch load of subject files tells its caller as it goes, and asks
// it: how far it got, the files it could not load, and whether the user
// cancelled. The start-up shows it on the splash, the search in its progress
// dialog.
#include <cstddef>
#include <string>
#include <vector>

class zvkSubjectLoadSink {
public:
    virtual ~zvkSubjectLoadSink() = default;

    // Asked before each file; true stops the batch, which keeps what it
    // loaded so far.
    virtual bool IsCancelled() { return false; }
    // After each file: how many were tried so far and how many of them could
    // be read.
    virtual void Progress(std::size_t /*tried*/, std::size_t /*read*/) { }
    // The file is listed already.
    virtual void AlreadyLoaded(const std::string& /*path*/) { }
    // The file cannot be read as a subject file.
    virtual void ReadFailed(const std::string& /*path*/) { }
};

// Keeps the texts of the failures, in loading order, for one message once
// the batch is done rather than a box for each file.
class zvkGatheringLoadSink : public zvkSubjectLoadSink {
public:
    void AlreadyLoaded(const std::string& path) override;
    void ReadFailed(const std::string& path) override;

    const std::vector<std::string>& GetFailures() const { return m_failures; }

private:
    std::vector<std::string> m_failures;
};

// The texts of the two failures, the path escaped for markup.
std::string zvkFileAlreadyLoadedText(const std::string& path);
std::string zvkFileReadErrorText(const std::string& path);
