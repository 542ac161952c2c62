// Until the main window exists, the program shows its identity and ends.
#include "foundation/program_information.h"

#include <cstdio>

int main()
{
    const zvkProgramInformation& info = zvkGetProgramInformation();
    std::printf("Program:        %s\n", info.GetName().c_str());
    std::printf("Company:        %s\n", info.GetCompanyName().c_str());
    std::printf("Short company:  %s\n", info.GetShortCompanyName().c_str());
    std::printf("Version:        %s\n", info.GetVersionText().c_str());
    std::printf("Build date:     %s\n", info.GetBuildDateText().c_str());
    std::printf("Languages:      %s\n", info.GetLanguages().c_str());
    return 0;
}
