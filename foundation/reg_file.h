#pragma once
// One registry key and the typed settings that its owner declares on it.
// The owner declares every value with its default, loads them once, reads
// and changes them in memory and saves them explicitly: nothing is ever
// saved implicitly. Reading never fails (a value that cannot be read holds
// its default); only Save tells whether it stored what it had to.
#include "foundation/geometry.h"
#include "foundation/reg_value.h"

#include <memory>
#include <string>
#include <vector>

class zvkRegFile {
public:
    zvkRegFile() = default;
    // root: "HKCU"/"HKEY_CURRENT_USER" or "HKLM"/"HKEY_LOCAL_MACHINE".
    // scope: 0 per program, 1 per maker company (+ section), 2 per maker
    // (+ section), 3 or any other: path directly below "Software".
    zvkRegFile(const std::string& root, const std::string& path, int scope, const std::string& section);
    // The copy has its own value objects.
    zvkRegFile(const zvkRegFile& other);
    zvkRegFile& operator=(const zvkRegFile&) = delete;
    virtual ~zvkRegFile() = default;

    // Describes a new key; declared values are dropped.
    void Open(const std::string& root, const std::string& path, int scope, const std::string& section);
    void Clear();

    const std::string& GetRoot() const { return m_root; }
    // "Software\...\" with every level followed by "\"; the root and a "\"
    // in front when asked.
    std::string GetKeyPath(bool withRoot) const;

    void AddString(const std::string& name, const std::string& defaultValue, const std::string& dir = "");
    void AddInt(const std::string& name, int defaultValue, bool hasRange = false, int minimum = 0, int maximum = 0,
                const std::string& dir = "");
    void AddBool(const std::string& name, bool defaultValue, const std::string& dir = "");
    void AddRectangle(const std::string& name, const zvkRect& defaultValue, bool keepOnScreen, bool centerOnWorkArea,
                      const std::string& dir = "");

    // Every value in declaration order, reading one consistent state.
    void Load();
    // In one transaction, the values set to something new since they were
    // last loaded or saved, and the defaults of values the store holds in no
    // readable form: other holders of the key keep what they stored. Nothing
    // is written when nothing changed. A busy store is waited for; false
    // when the changes could not be stored (they stay to be saved again).
    bool Save();

    // The first value declared with this name and dir; none when there is none.
    zvkRegValue* FindValue(const std::string& name, const std::string& dir = "") const;

    // A name not declared with the type reads as false, 0, "" or all zero.
    bool GetBool(const std::string& name, const std::string& dir = "") const;
    int GetInt(const std::string& name, const std::string& dir = "") const;
    std::string GetString(const std::string& name, const std::string& dir = "") const;
    zvkRect GetRectangle(const std::string& name, const std::string& dir = "") const;

    // In memory only; nothing when the name is not declared with the type.
    void SetBool(const std::string& name, bool value, const std::string& dir = "");
    void SetInt(const std::string& name, int value, const std::string& dir = "");
    void SetString(const std::string& name, const std::string& value, const std::string& dir = "");
    void SetRectangle(const std::string& name, const zvkRect& value, const std::string& dir = "");

    // Names of the key's direct sub-keys; empty when it cannot be read.
    std::vector<std::string> GetSubKeyNames() const;

private:
    template <class Value>
    Value* Find(const std::string& name, const std::string& dir) const;

    std::string m_root;
    std::string m_path;
    int m_scope = 0;
    std::string m_section;
    std::vector<std::unique_ptr<zvkRegValue>> m_values;
};
