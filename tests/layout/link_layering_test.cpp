// Libraries linked against the layering of the source tree
// (tests/layout/layers.h), read from the CMake files of every folder.
#include "tests/layout/layers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One call as written in a CMake file. The arguments keep their order, since librariesOf takes the
// first as the target, and they may be empty.
struct Command {
    std::string name;
    std::vector<std::string> arguments;
};

// The commands of a CMake file with their unquoted arguments, comments left
// out; enough for the library and link commands, which take plain names.
std::vector<Command> commandsOf(const std::string& text)
{
    std::vector<Command> commands;
    std::string word;
    Command current;
    bool inside = false;
    // Closes the word being gathered, if there is one, so runs of blanks and line breaks add no
    // empty arguments. Inside the parentheses a word is an argument; outside, it becomes the name,
    // and a later word replaces an earlier one.
    const auto endWord = [&] {
        if (word.empty())
            return;
        if (inside)
            current.arguments.push_back(word);
        else
            current.name = word;
        word.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '#') {
            endWord();
            // Leaves i on the line break, which the loop's own step then passes; the word before
            // the comment was already ended above. A comment on a last line without a break moves
            // i to the end of the text, and the loop stops.
            i = std::min(text.find('\n', i), text.size());
        } else if (c == '(' && !inside) {
            endWord();
            inside = true;
        } else if (c == ')' && inside) {
            endWord();
            commands.push_back(current);
            // The next command must start without the arguments of this one, because endWord only
            // appends.
            current = {};
            inside = false;
        } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '(' || c == ')') {
            endWord();
        } else {
            word += c;
        }
    }
    return commands;
}

// What librariesOf learns about one target. The folder is empty for a library made by the top
// CMake file, and links holds the words as written, keywords such as PRIVATE included.
struct Library {
    std::string folder; // relative to the source folder
    std::vector<std::string> links;
};

// The folder of an add_library's code: that of its first source when it
// names one below the CMake file's folder.
std::string sourceFolder(const std::string& cmakeFolder, const std::vector<std::string>& arguments)
{
    // Argument 0 is the target's own name, so the search for a source starts behind it.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "STATIC" || argument == "SHARED" || argument == "OBJECT" || argument == "INTERFACE")
            continue;
        const std::size_t slash = argument.rfind('/');
        // A path that starts with a variable, such as ${CMAKE_CURRENT_BINARY_DIR}/t.cpp, has a
        // slash but says nothing about a folder of the source tree, so the CMake file's folder
        // stands.
        if (argument.starts_with("$") || slash == std::string::npos)
            return cmakeFolder;
        // For the folder "shell" and the source "program/help_book.cpp" the result is
        // "shell/program". An empty folder must not be joined, as the leading slash would keep
        // layerOf from finding a layer.
        return cmakeFolder.empty() ? argument.substr(0, slash) : cmakeFolder + "/" + argument.substr(0, slash);
    }
    return cmakeFolder;
}

// Every library that the source tree's CMake files make, with the folder of
// its code and what it links.
std::map<std::string, Library> librariesOf(const std::filesystem::path& root)
{
    namespace fs = std::filesystem;
    std::map<std::string, Library> libraries;
    // Links wait here until the walk is over. Directory order is unspecified, so a file may link a
    // library that another file, read later, makes.
    std::vector<std::pair<std::string, std::vector<std::string>>> links;
    forEachSourceTreeFile(root, [&](const fs::path& path, const std::string& relative) {
        if (path.filename() != "CMakeLists.txt")
            return;
        const std::string folder = fs::path(relative).parent_path().generic_string();
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        for (const Command& command : commandsOf(text.str())) {
            if (command.arguments.empty())
                continue;
            const std::string& target = command.arguments.front();
            if (command.name == "rostrix_library") {
                libraries[target].folder = folder;
                const auto first = std::find(command.arguments.begin(), command.arguments.end(), "LINKS");
                // The names between LINKS and PRECOMPILE are the links: "t LINKS a b PRECOMPILE c"
                // gives a and b. Without PRECOMPILE, last is the end and the rest is taken. The
                // max below keeps the range valid, and empty, if PRECOMPILE stands before LINKS.
                const auto last = std::find(command.arguments.begin(), command.arguments.end(), "PRECOMPILE");
                if (first != command.arguments.end())
                    links.emplace_back(target, std::vector<std::string>(first + 1, std::max(first + 1, last)));
            } else if (command.name == "add_library") {
                libraries[target].folder = sourceFolder(folder, command.arguments);
            } else if (command.name == "target_link_libraries") {
                // Keywords such as PRIVATE come along with the names. They do no harm, because the
                // test looks each word up among the libraries and passes over those it does not
                // find.
                links.emplace_back(target,
                                   std::vector<std::string>(command.arguments.begin() + 1, command.arguments.end()));
            }
        }
    });
    for (auto& [target, linked] : links) {
        // Uses find, not the subscript, so that linking an executable does not enter it as a
        // library without a folder. Links of such targets are dropped.
        const auto library = libraries.find(target);
        if (library != libraries.end())
            library->second.links.insert(library->second.links.end(), linked.begin(), linked.end());
    }
    return libraries;
}

TEST(LinkLayering, ReadsTheCommandsOfACMakeFile)
{
    // The comment in the sample ends at its line break, so the argument on the next line still
    // belongs to the first command.
    const auto commands = commandsOf("rostrix_library(rostrix_views LINKS rostrix_charts # media below\n"
                                     "  rostrix_media)\n"
                                     "target_link_libraries(rostrix_views PRIVATE ${X}/a)\n");
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].name, "rostrix_library");
    EXPECT_EQ(commands[0].arguments,
              (std::vector<std::string>{"rostrix_views", "LINKS", "rostrix_charts", "rostrix_media"}));
    EXPECT_EQ(commands[1].arguments, (std::vector<std::string>{"rostrix_views", "PRIVATE", "${X}/a"}));
    EXPECT_EQ(sourceFolder("shell", {"rostrix_help_book", "STATIC", "program/help_book.cpp"}), "shell/program");
    EXPECT_EQ(sourceFolder("resources", {"rostrix_resources", "STATIC", "${CMAKE_CURRENT_BINARY_DIR}/t.cpp"}),
              "resources");
}

TEST(LinkLayering, NoLibraryLinksAgainstTheLayerOrder)
{
    const std::map<std::string, Library> libraries = librariesOf(ROSTRIX_SOURCE_DIR);
    // If the CMake files were not found or not understood, the map would be empty and the loop
    // below would pass without checking anything.
    ASSERT_TRUE(libraries.contains("rostrix_imaging"));
    EXPECT_EQ(libraries.at("rostrix_imaging_gui").folder, "imaging/gui");
    for (const auto& [name, library] : libraries) {
        // Libraries made by the top CMake file only gather outside ones.
        if (library.folder.empty())
            continue;
        // layerOf matches only paths that go on with a slash behind the layer's folder, so "views"
        // alone has no layer and "views/" has one.
        EXPECT_TRUE(layerOf(library.folder + "/")) << name << " lies in no layer";
        for (const std::string& linked : library.links) {
            const auto used = libraries.find(linked);
            // Skips keywords and outside libraries, which are not in the map, and those gathered
            // by the top CMake file, which have no folder to rank.
            if (used == libraries.end() || used->second.folder.empty())
                continue;
            EXPECT_TRUE(mayUse(library.folder + "/", used->second.folder + "/"))
                << name << " (" << library.folder << ") links " << linked << " (" << used->second.folder << ")";
        }
    }
}

} // namespace
