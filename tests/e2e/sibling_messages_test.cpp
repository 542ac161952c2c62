// The family's messages that the installed program sends to a sibling that
// runs beside it, heard by a stand-in for the sibling: a process serving
// under the sibling's name, while the test holds the sibling's running mark.
#include "foundation/reg_file.h"
#include "platform/named_mutex.h"
#include "tests/e2e/installed_program.h"
#include "tests/e2e/screen_text.h"
#include "tests/foundation_gui/ipc_peer.h"
#include "tests/support/gui_test.h"

#include <wx/colour.h>
#include <wx/defs.h>
#include <wx/image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr const char* sibling = "Orvano";

// The family installed in the test's files: the sibling under the family's
// components, processing subjects, its program file in <home>/Bin.
class SiblingMessages : public InstalledProgramTest {
protected:
    void SetUp() override
    {
        InstalledProgramTest::SetUp();
        const fs::path bin = files / "tamzo" / "Bin";
        fs::create_directories(bin);
        std::ofstream(bin / "orvano") << "#!/bin/sh\n";
        fs::permissions(bin / "orvano", fs::perms::owner_all);
        zvkRegFile common("HKEY_LOCAL_MACHINE", "Pelorak\\QZR Software\\Common", 3, "");
        common.AddString("home_directory", "");
        common.SetString("home_directory", bin.parent_path().string());
        common.Save();
        zvkRegFile components("HKEY_LOCAL_MACHINE", "Pelorak\\QZR Software\\Components", 3, "");
        components.AddBool("ProcessSubjects", false, sibling);
        components.AddString("ExecutableFilename", "", sibling);
        components.SetBool("ProcessSubjects", true, sibling);
        components.SetString("ExecutableFilename", "orvano", sibling);
        components.Save();
    }

    // The installed sample subject files, as the program registers them.
    static std::set<std::string> sampleSubjects()
    {
        std::set<std::string> paths;
        for (const auto& entry : fs::recursive_directory_iterator(samples()))
            if (entry.path().extension() == ".yeb")
                paths.insert(entry.path().string());
        return paths;
    }
};

// The picture with the lightness of the ink colour made black and that of
// the ground white: a light coloured writing then reads as dark writing.
wxImage deepened(const wxImage& picture, const wxColour& ink, const wxColour& ground)
{
    const auto lightness = [](int red, int green, int blue) { return (red * 3 + green * 6 + blue) / 10; };
    const int dark = lightness(ink.Red(), ink.Green(), ink.Blue());
    const int light = lightness(ground.Red(), ground.Green(), ground.Blue());
    wxImage result = picture.Copy();
    unsigned char* rgb = result.GetData();
    for (int i = 0; i < result.GetWidth() * result.GetHeight(); ++i, rgb += 3) {
        const int value = std::clamp((lightness(rgb[0], rgb[1], rgb[2]) - dark) * 255 / (light - dark), 0, 255);
        rgb[0] = rgb[1] = rgb[2] = static_cast<unsigned char>(value);
    }
    return result;
}

// The logo buttons' labels, in the load page's colours.
const wxColour logoColour(228, 151, 113);
const wxColour pageColour(244, 230, 199);

std::set<std::string> split(const std::string& list)
{
    std::set<std::string> members;
    std::size_t start = 0;
    for (std::size_t end; (end = list.find('|', start)) != std::string::npos; start = end + 1)
        members.insert(list.substr(start, end - start));
    members.insert(list.substr(start));
    return members;
}

} // namespace

TEST_F(SiblingMessages, QzrSoftwareHandsTheSubjectsToTheRunningSiblingThatEndsHearingOfTheQuit)
{
    IpcPeer orvano;
    ASSERT_EQ(orvano.Ask(std::string("server\t") + sibling), "server\t1");
    bool alreadyRunning = false;
    const NamedMutex running(sibling, alreadyRunning);
    ASSERT_TRUE(running.IsHeld());
    ASSERT_NO_FATAL_FAILURE(startAndWait());

    // The sibling chosen beneath the QZR Software button, then the button.
    std::optional<wxPoint> logo;
    ASSERT_TRUE(WaitFor(
        [&] {
            return (logo = findText(deepened(desktop->grabSettled(mainWindow), logoColour, pageColour), "QZR Software"))
                .has_value();
        },
        userPatience));
    // The choice stands right under the button, below the button's label by
    // half the button and half the choice.
    desktop->click(mainWindow, *logo + wxPoint(0, 45));
    // The sibling is the one program listed; its row opens under the
    // pointer, lit (a tooltip may show beside it).
    const wxPoint pointer = desktop->rectOf(mainWindow).GetPosition() + *logo + wxPoint(0, 45);
    std::optional<Window> menu;
    ASSERT_TRUE(WaitFor(
        [&] {
            for (const Window popup : desktop->popupsOf(program->pid()))
                if (desktop->rectOf(popup).Contains(pointer))
                    menu = popup;
            return menu.has_value();
        },
        userPatience));
    desktop->grabSettled(*menu);
    desktop->click(*menu, pointer - desktop->rectOf(*menu).GetPosition());
    ASSERT_TRUE(WaitFor([&] { return !desktop->popupOf(program->pid()); }, userPatience));
    EXPECT_TRUE(WaitFor([&] { return findText(desktop->grabSettled(mainWindow), sibling).has_value(); }, userPatience));
    shot("e2e_sibling_chosen");
    desktop->click(mainWindow, *logo);

    EXPECT_EQ(orvano.Take("message\t"), "message\t4242\tClient created\tRostrix");
    const std::string prefix = "message\t4242\tLoad Subject and show window\t";
    const std::string load = orvano.Take("message\t");
    ASSERT_EQ(load.rfind(prefix, 0), 0u) << load;
    EXPECT_EQ(split(load.substr(prefix.size())), sampleSubjects());

    // The program ends its conversation with the sibling as it quits.
    ASSERT_TRUE(WaitFor([&] { return desktop->isInFront(mainWindow); }, userPatience));
    desktop->press(WXK_F4, wxMOD_ALT);
    EXPECT_TRUE(program->endsWithin(userPatience));
    EXPECT_EQ(orvano.Take("disconnect\t"), std::string("disconnect\t4242\t0\t") + sibling);
}
