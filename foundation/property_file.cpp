#include "foundation/property_file.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>

zvkPropertyFile::zvkPropertyFile(const std::string& path)
{
    // An empty name would make the configuration class invent a file in the
    // user's home; it names no file, so there is nothing to read.
    if (!path.empty()) {
        // A relative name is taken from the current folder, not from the
        // user's home as the configuration class would otherwise do.
        wxFileName file(wxString::FromUTF8(path));
        file.MakeAbsolute();
        // The file is only read: no system-wide file adds keys behind it, and
        // values are taken as stored, without expanding environment variables.
        wxLogNull quiet;
        m_configuration = std::make_unique<wxFileConfig>(wxEmptyString, wxEmptyString, file.GetFullPath(),
                                                         wxEmptyString, wxCONFIG_USE_LOCAL_FILE, wxConvAuto());
        m_configuration->SetExpandEnvVars(false);
    }
    SetGroup("PROPERTIES");
}

zvkPropertyFile::~zvkPropertyFile() = default;

void zvkPropertyFile::SetGroup(const std::string& name)
{
    if (!m_configuration)
        return;
    m_configuration->SetPath("/" + wxString::FromUTF8(name));
}

std::string zvkPropertyFile::ReadString(const std::string& key, const std::string& defaultValue) const
{
    wxString value;
    if (!m_configuration || !m_configuration->Read(wxString::FromUTF8(key), &value))
        return defaultValue;
    return value.utf8_string();
}

long zvkPropertyFile::ReadLong(const std::string& key, long defaultValue) const
{
    long value = 0;
    if (!m_configuration || !m_configuration->Read(wxString::FromUTF8(key), &value))
        return defaultValue;
    return value;
}
