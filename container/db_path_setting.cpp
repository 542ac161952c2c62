#include "container/db_path_setting.h"

#include "foundation/reg_file.h"

#include <wx/utils.h>

namespace {

// Declared on first use, so that the program's identity is known by then.
zvkRegFile& dbPathSetting()
{
    static zvkRegFile setting;
    if (setting.GetRoot().empty()) {
        setting.Open("HKEY_CURRENT_USER", "", 1, "Common");
        setting.AddString("DB_path", wxGetHomeDir().utf8_string() + "/QZRData");
    }
    return setting;
}

} // namespace

std::string zvkGetDBPath()
{
    zvkRegFile& setting = dbPathSetting();
    setting.Load();
    return setting.GetString("DB_path");
}

void zvkSaveDBPathSetting()
{
    dbPathSetting().Save();
}
