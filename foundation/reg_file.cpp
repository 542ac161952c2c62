/*
 * Builds one registry path from root, path, scope and section, and binds each declared value
 * object to that path as it is added. The calls run in order: Open, the Add methods, Load, then
 * getters and setters, then Save. Load and Save pass over the shared list inside a single registry
 * transaction, while the getters and setters search the same list by name, dir and type and touch
 * only memory. A value added after Load holds its default until the next Load.
 */
#include "foundation/reg_file.h"

#include "foundation/program_information.h"
#include "foundation/trim.h"

#include <algorithm>

namespace {

// The comparison is case-sensitive, and anything unrecognised, such as "hklm" or an empty text,
// becomes the current user's root.
std::string normalizeRoot(const std::string& root)
{
    if (root == "HKCU" || root == "HKEY_CURRENT_USER")
        return "HKEY_CURRENT_USER";
    if (root == "HKLM" || root == "HKEY_LOCAL_MACHINE")
        return "HKEY_LOCAL_MACHINE";
    return "HKEY_CURRENT_USER";
}

} // namespace

zvkRegFile::zvkRegFile(const std::string& root, const std::string& path, int scope, const std::string& section)
{
    Open(root, path, scope, section);
}

zvkRegFile::zvkRegFile(const zvkRegFile& other)
    : m_root(other.m_root), m_path(other.m_path), m_scope(other.m_scope), m_section(other.m_section)
{
    // The list holds unique pointers to a polymorphic base, so each value is duplicated through
    // its virtual Clone, which keeps its concrete type and order.
    for (const auto& value : other.m_values)
        m_values.push_back(value->Clone());
}

void zvkRegFile::Open(const std::string& root, const std::string& path, int scope, const std::string& section)
{
    // Values already declared are bound to the old path, and FindValue would no longer match them
    // under the new one, so they go first.
    Clear();
    m_root = normalizeRoot(root);
    m_path = path;
    m_scope = scope;
    m_section = section;
}

void zvkRegFile::Clear()
{
    m_values.clear();
    m_root.clear();
    m_path.clear();
    m_scope = 0;
    m_section.clear();
}

// With scope 1, section "S" and path "P" the result is root\Software\short company\company\S\P\.
// Scope 0 and the default case ignore the section. Empty section and path are skipped so that they
// leave no doubled backslash.
std::string zvkRegFile::GetKeyPath(bool withRoot) const
{
    const zvkProgramInformation& program = zvkGetProgramInformation();
    std::string key;
    if (withRoot)
        key = m_root + "\\";
    key += "Software\\";
    switch (m_scope) {
    case 0:
        key += program.GetShortCompanyName() + "\\" + program.GetCompanyName() + "\\" + program.GetName() + "\\";
        break;
    case 1:
        key += program.GetShortCompanyName() + "\\" + program.GetCompanyName();
        if (!m_section.empty())
            key += "\\" + m_section;
        key += "\\";
        break;
    case 2:
        key += program.GetShortCompanyName();
        if (!m_section.empty())
            key += "\\" + m_section;
        key += "\\";
        break;
    default:
        break;
    }
    if (!m_path.empty())
        key += m_path + "\\";
    return key;
}

void zvkRegFile::AddString(const std::string& name, const std::string& defaultValue, const std::string& dir)
{
    m_values.push_back(std::make_unique<zvkRegString>(GetKeyPath(true), name, dir, defaultValue));
}

void zvkRegFile::AddInt(const std::string& name, int defaultValue, bool hasRange, int minimum, int maximum,
                        const std::string& dir)
{
    m_values.push_back(
        std::make_unique<zvkRegInt>(GetKeyPath(true), name, dir, defaultValue, hasRange, minimum, maximum));
}

void zvkRegFile::AddBool(const std::string& name, bool defaultValue, const std::string& dir)
{
    m_values.push_back(std::make_unique<zvkRegBool>(GetKeyPath(true), name, dir, defaultValue));
}

void zvkRegFile::AddRectangle(const std::string& name, const zvkRect& defaultValue, bool keepOnScreen,
                              bool centerOnWorkArea, const std::string& dir)
{
    m_values.push_back(
        std::make_unique<zvkRegRectangle>(GetKeyPath(true), name, dir, defaultValue, keepOnScreen, centerOnWorkArea));
}

void zvkRegFile::Load()
{
    if (m_values.empty())
        return;
    // Held until the loop ends, so that all values are read under the same transaction. A value
    // that fails to load does not stop the others.
    const RegistryTransaction transaction(zvkRootKeyFromName(m_root), RegistryTransaction::Kind::Read);
    for (const auto& value : m_values)
        value->Load();
}

bool zvkRegFile::Save()
{
    // Skips opening a write transaction when no value is set and each has a known stored form.
    if (std::none_of(m_values.begin(), m_values.end(), [](const auto& value) { return value->MayNeedSaving(); }))
        return true;
    RegistryTransaction transaction(zvkRootKeyFromName(m_root), RegistryTransaction::Kind::Write);
    bool saved = true;
    // SaveIfNeeded stands left of the && so that it still runs for the remaining values after one
    // has failed.
    for (const auto& value : m_values)
        saved = value->SaveIfNeeded() && saved;
    // Without a commit nothing counts as stored: returning before ConfirmSaved keeps the values
    // marked as set, so the next Save tries them again.
    if (!transaction.commit())
        return false;
    // Values whose own write failed have nothing pending and stay marked, even though the others
    // are confirmed. The result is then false although part of the changes is stored.
    for (const auto& value : m_values)
        value->ConfirmSaved();
    return saved;
}

// Names are compared as declared, with case. A value declared as "a\b" is found by "a\b" and the
// same dir, not by "b" with dir "a".
zvkRegValue* zvkRegFile::FindValue(const std::string& name, const std::string& dir) const
{
    const std::string fullKey = GetKeyPath(true);
    const std::string trimmedName = zvkTrim(name);
    const std::string trimmedDir = zvkTrim(dir);
    for (const auto& value : m_values) {
        if (value->GetFullKey() == fullKey && value->GetDir() == trimmedDir && value->GetDeclaredName() == trimmedName)
            return value.get();
    }
    return nullptr;
}

template <class Value>
Value* zvkRegFile::Find(const std::string& name, const std::string& dir) const
{
    // The cast gives null both for a missing value and for one of another type. Only the first
    // declaration of a name and dir is looked at, so it hides a later one of a different type.
    return dynamic_cast<Value*>(FindValue(name, dir));
}

bool zvkRegFile::GetBool(const std::string& name, const std::string& dir) const
{
    const auto* value = Find<zvkRegBool>(name, dir);
    return value ? value->GetValue() : false;
}

int zvkRegFile::GetInt(const std::string& name, const std::string& dir) const
{
    const auto* value = Find<zvkRegInt>(name, dir);
    return value ? value->GetValue() : 0;
}

std::string zvkRegFile::GetString(const std::string& name, const std::string& dir) const
{
    const auto* value = Find<zvkRegString>(name, dir);
    return value ? value->GetValue() : std::string();
}

zvkRect zvkRegFile::GetRectangle(const std::string& name, const std::string& dir) const
{
    const auto* value = Find<zvkRegRectangle>(name, dir);
    return value ? value->GetValue() : zvkRect();
}

void zvkRegFile::SetBool(const std::string& name, bool value, const std::string& dir)
{
    if (auto* found = Find<zvkRegBool>(name, dir))
        found->SetValue(value);
}

void zvkRegFile::SetInt(const std::string& name, int value, const std::string& dir)
{
    if (auto* found = Find<zvkRegInt>(name, dir))
        found->SetValue(value);
}

void zvkRegFile::SetString(const std::string& name, const std::string& value, const std::string& dir)
{
    if (auto* found = Find<zvkRegString>(name, dir))
        found->SetValue(value);
}

void zvkRegFile::SetRectangle(const std::string& name, const zvkRect& value, const std::string& dir)
{
    if (auto* found = Find<zvkRegRectangle>(name, dir))
        found->SetValue(value);
}

std::vector<std::string> zvkRegFile::GetSubKeyNames() const
{
    // The root goes in as a separate argument, so the path is asked for without it.
    const std::optional<RegistryKey> key = RegistryKey::open(zvkRootKeyFromName(m_root), GetKeyPath(false));
    return key ? key->subKeyNames() : std::vector<std::string>();
}
