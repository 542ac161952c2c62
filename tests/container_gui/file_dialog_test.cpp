// The file dialog's settings and its runs answered through the modal hook.
#include "container/gui/file_dialog_base.h"
#include "foundation/file_system.h"
#include "foundation/modal_hook.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"
#include "uikit/message_dialog.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Answers each kind of modal request as told and records every request.
class ScriptedHook {
public:
    // The installed lambda holds this, so the object has to stay at its address until the
    // destructor takes the hook out. A kind missing from the map gets a default-constructed
    // answer, since operator[] inserts one.
    explicit ScriptedHook(std::map<std::string, zvkModalAnswer> answers) : m_answers(std::move(answers))
    {
        zvkSetModalHook([this](const zvkModalRequest& request) {
            requests.push_back(request);
            return m_answers[request.kind];
        });
    }
    // Installs an empty hook and not the one set before, so after two nested ScriptedHooks none is
    // left in force.
    ~ScriptedHook() { zvkSetModalHook({}); }

    std::vector<zvkModalRequest> requests;

private:
    std::map<std::string, zvkModalAnswer> m_answers;
};

} // namespace

TEST(FileDialog, SettingsTakeWhatTheyAreGiven)
{
    zvkFileDialogBase dialog(nullptr, "Open", zvkFD_OPEN);
    // The second argument masks the bits to change. All ones replace the whole style; the mask 0x3
    // below clears two bits of 0xA59, giving 0xA58, and puts 0x2 in, giving 0xA5A.
    dialog.SetStyle(0xA59, 0xFFFFFFFF);
    EXPECT_EQ(dialog.GetStyle(), 0xA59u);
    dialog.SetStyle(0x2, 0x3);
    EXPECT_EQ(dialog.GetStyle(), 0xA5Au);
    dialog.SetTitle("Save image");
    EXPECT_EQ(dialog.GetTitle(), "Save image");

    // The path is split in three: the folder keeps its slash, the name loses its extension and the
    // extension loses its dot. A leading dot belongs to the name, so .profile has no extension.
    dialog.SetPath("/data/subject/b.bmp");
    EXPECT_EQ(dialog.GetInitialDirectory(), "/data/subject/");
    EXPECT_EQ(dialog.GetInitialName(), "b");
    EXPECT_EQ(dialog.GetDefaultExtension(), "bmp");
    dialog.SetPath("/data/.profile");
    EXPECT_EQ(dialog.GetInitialName(), ".profile");
    EXPECT_EQ(dialog.GetDefaultExtension(), "");
    dialog.SetPath("");
    EXPECT_EQ(dialog.GetInitialDirectory(), "");
    EXPECT_EQ(dialog.GetInitialName(), "");
    dialog.SetDirectory("/frames");
    EXPECT_EQ(dialog.GetInitialDirectory(), "/frames/");

    // An index is taken only when it names a filter.
    dialog.SetFilterIndex(0);
    dialog.SetFilterIndex(1);
    EXPECT_EQ(dialog.GetFilterIndex(), 0);
    dialog.AddFilter("Images", "*.bmp");
    dialog.AddFilter("Videos", "*.avi");
    // Two filters allow 0 and 1 only; 2 is just past the end. Each refused index leaves the
    // earlier 0 in place.
    for (const int index : {2, -1, 5})
        dialog.SetFilterIndex(index);
    EXPECT_EQ(dialog.GetFilterIndex(), 0);
    dialog.SetFilterIndex(1);
    EXPECT_EQ(dialog.GetFilterIndex(), 1);
    EXPECT_EQ(dialog.GetFilters(), (std::vector<std::string>{"Images|*.bmp", "Videos|*.avi"}));
    // No run has chosen anything yet, and the missing first path reads as an empty string.
    EXPECT_EQ(dialog.GetPath(0), "");
}

TEST(FileDialog, HookAnswersStandForTheChoice)
{
    // The answer carries one path per line. The newline at the end adds no empty fourth path.
    ScriptedHook hook({{zvkFileDialogKind, {wxID_OK, "/data/a.bmp\n/data/b.avi\n/data/c.bmp\n"}}});
    zvkFileDialogBase dialog(nullptr, "Add files", 0xA59);
    dialog.AddFilter("Images", "*.bmp");
    dialog.AddFilter("Videos", "*.AVI");
    dialog.SetPath("/data/start.bmp");
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    ASSERT_EQ(hook.requests.size(), 1u);
    EXPECT_EQ(hook.requests[0].caption, "Add files");
    EXPECT_EQ(hook.requests[0].text, "/data/start.bmp");
    EXPECT_EQ(dialog.GetPaths(), (std::vector<std::string>{"/data/a.bmp", "/data/b.avi", "/data/c.bmp"}));
    EXPECT_EQ(dialog.GetDirectory(), "/data/");
    EXPECT_EQ(dialog.GetFilterIndex(), 0);

    // A cancelled run leaves nothing of the earlier one.
    ScriptedHook cancel({{zvkFileDialogKind, {wxID_CANCEL, "/data/a.bmp"}}});
    // The newer hook has replaced the first. Its answer names a path, but with wxID_CANCEL the
    // path is not taken.
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_EQ(dialog.GetPathCount(), 0u);
    EXPECT_EQ(dialog.GetDirectory(), "");
}

TEST(FileDialog, SeamPicksTheFilterByTheChosenName)
{
    ScriptedHook hook({{zvkFileDialogKind, {wxID_OK, "/pages/page.PNG"}}});
    zvkFileDialogRequest request;
    request.title = "Export";
    request.filters = {{"PDF", "*.pdf"}, {"Bitmap", "*.bmp"}, {"PNG", "*.png;*.apng"}};
    // The run starts at Bitmap. The chosen page.PNG fits *.png, the first half of the third
    // filter, with case ignored, so index 2 comes back.
    request.filterIndex = 1;
    const zvkFileDialogResult result = zvkRunFileDialog(request);
    EXPECT_EQ(result.answer, wxID_OK);
    EXPECT_EQ(result.paths, std::vector<std::string>{"/pages/page.PNG"});
    EXPECT_EQ(result.directory, "/pages/");
    EXPECT_EQ(result.filterIndex, 2);
}

TEST(FileDialog, OverwriteIsConfirmedAndTheFileKept)
{
    TempDir folder;
    const std::string path = folder.path() / "page.bmp";
    writeFileBytes(path, "old");
    // The field boxes counts message boxes: the overwrite question, and for the read-only folder
    // an error box after Yes. The file dialog's own request comes before them, hence 1 + boxes
    // requests.
    const struct {
        int button;
        bool readOnlyFolder;
        int answer;
        std::size_t boxes;
    } cases[] = {
        {zvkID_NO, false, wxID_CANCEL, 1},
        {zvkID_YES, false, wxID_OK, 1},
        {zvkID_YES, true, wxID_CANCEL, 2},
    };
    for (const auto& c : cases) {
        // The flag passed is true for a writable folder and false for a read-only one.
        zvkSetReadOnly(folder.path(), !c.readOnlyFolder);
        ScriptedHook hook({{zvkFileDialogKind, {wxID_OK, path}}, {zvkMessageBoxKind, {c.button, {}}}});
        zvkFileDialogBase dialog(nullptr, "Save", 0x2802);
        EXPECT_EQ(dialog.ShowModal(), c.answer);
        ASSERT_EQ(hook.requests.size(), 1 + c.boxes);
        EXPECT_EQ(hook.requests[1].text, "File \"" + path + "\" already exists. Overwrite?");
        if (c.boxes == 2) {
            EXPECT_EQ(hook.requests[2].text, "Error overwriting file \"" + path + "\"");
        }
        // The save that follows replaces the file; the dialog never deletes it.
        EXPECT_EQ(readFileBytes(path), "old");
        // The path stays readable even where the answer is wxID_CANCEL, unlike after a cancel in
        // the dialog itself.
        EXPECT_EQ(dialog.GetPath(0), path);
    }
    // The last case left the folder read-only, and files in it cannot be removed without write
    // access.
    zvkSetReadOnly(folder.path(), true);

    // Without the prompt bit, or for a file that is not there, nothing is asked.
    ScriptedHook quiet({{zvkFileDialogKind, {wxID_OK, path}}});
    // 0x802 is the style above without 0x2000.
    zvkFileDialogBase noPrompt(nullptr, "Save", 0x802);
    EXPECT_EQ(noPrompt.ShowModal(), wxID_OK);
    EXPECT_EQ(quiet.requests.size(), 1u);
}
