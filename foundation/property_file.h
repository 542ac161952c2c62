#pragma once
// Read-only access to a sectioned key-value text file (INI style): a current
// group and typed reads of its keys.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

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

    // How many groups the file holds, at all levels.
    std::size_t GetGroupCount() const { return m_groupCount; }
    // The numbers n, ascending, for which the file holds a group named
    // prefix + n (decimal without leading zeros), names compared as the
    // configuration compares them. Lets a reader of numbered groups visit only
    // those that are there.
    std::vector<long> GetGroupNumbers(const std::string& prefix) const;
    // Equal for names that select the same group (the configuration resolves
    // "." and ".." and compares names without regard to case).
    static std::wstring GetGroupIdentity(const std::string& name);

private:
    void IndexGroups();

    // None when the path names no readable file.
    std::unique_ptr<wxFileConfig> m_configuration;
    std::size_t m_groupCount = 0;
    // Group path without its trailing number, in lower case -> the numbers.
    std::map<std::wstring, std::vector<long>> m_numberedGroups;
};
