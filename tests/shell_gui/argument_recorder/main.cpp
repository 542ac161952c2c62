// A stand-in for the family's programs: writes its arguments, one a line,
// to the file that ROSTRIX_ARGUMENT_FILE names. The file appears whole.
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    const char* target = std::getenv("ROSTRIX_ARGUMENT_FILE");
    if (!target)
        return 1;
    const std::string partial = std::string(target) + ".partial";
    std::FILE* file = std::fopen(partial.c_str(), "w");
    if (!file)
        return 1;
    for (int i = 0; i < argc; ++i)
        std::fprintf(file, "%s\n", argv[i]);
    std::fclose(file);
    return std::rename(partial.c_str(), target) == 0 ? 0 : 1;
}
