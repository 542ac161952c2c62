#pragma once
// Read-only access to a sectioned key-value text file (INI style): a current
// group and typed reads of its keys.
#include <memory>
#include <string>

class wxFileConfig;

class zvkPropertyFile {
public:
    explicit zvkPropertyFile(const std::string& path);
    virtual ~zvkPropertyFile();
    zvkPropertyFile(const zvkPropertyFile&) = delete;
    zvkPropertyFile& operator=(const zvkPropertyFile&) = delete;

    // The whole name is one group, backslashes included.
    void SetGroup(const std::string& name);
    std::string ReadString(const std::string& key, const std::string& defaultValue) const;
    long ReadLong(const std::string& key, long defaultValue) const;

private:
    // None when the path names no file at all.
    std::unique_ptr<wxFileConfig> m_configuration;
};
