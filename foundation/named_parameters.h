#pragma once
// Base of a settings object that keeps its values in a key of its own below
// a caller's base path, one key per named set, always for the current user.
// Derived classes declare and load their values on the registry file in
// their constructors; the base owns the key naming and the save order.
#include "foundation/reg_file.h"

#include <string>

class zvkNamedParameters {
public:
    // scope and section as for zvkRegFile; no values are declared here.
    zvkNamedParameters(const std::string& basePath, const std::string& name, int scope, const std::string& section);
    // The copy has its own value objects.
    zvkNamedParameters(const zvkNamedParameters& other) = default;
    zvkNamedParameters& operator=(const zvkNamedParameters&) = delete;
    virtual ~zvkNamedParameters() = default;

    // The base path, then "\" and the name when there is one.
    std::string GetKeyPath() const;
    std::string GetName() const { return m_name; }

    // Writes the registry values, then the derived class's own data.
    void Save();

protected:
    // Runs after the registry values have been written.
    virtual void SaveExtra() { }

    zvkRegFile m_registryFile;

private:
    std::string m_basePath;
    std::string m_name;
    int m_scope;
    std::string m_section;
};
