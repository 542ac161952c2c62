/*
 * Binds a registry file to a key path on construction; Save writes it before calling SaveExtra.
 */
#include "foundation/named_parameters.h"

zvkNamedParameters::zvkNamedParameters(const std::string& basePath, const std::string& name, int scope,
                                       const std::string& section)
    : m_basePath(basePath), m_name(name), m_scope(scope), m_section(section)
{
    m_registryFile.Open("HKEY_CURRENT_USER", GetKeyPath(), m_scope, m_section);
}

std::string zvkNamedParameters::GetKeyPath() const
{
    // "Base" and "Main" give "Base\Main"; an empty name adds no trailing separator.
    return m_name.empty() ? m_basePath : m_basePath + "\\" + m_name;
}

void zvkNamedParameters::Save()
{
    m_registryFile.Save();
    SaveExtra();
}
