#pragma once
// A gallery container as the container page makes it, whose own popup menu
// is recorded instead of shown, with stills and videos to load and scripted
// answers to its questions.
#include "container/gui/qzr_container.h"

#include "container/gui/gallery_item_area.h"
#include "foundation/modal_hook.h"
#include "tests/imaging/bmp_test_writer.h"
#include "tests/media/avi_test_writer.h"
#include "tests/support/file_bytes.h"
#include "tests/support/gui_test.h"
#include "tests/support/temp_dir.h"
#include "tools/synthetic_stills/still_file.h"
#include "tools/synthetic_stills/still_generator.h"
#include "uikit/file_dialog_seam.h"
#include "uikit/menu.h"
#include "uikit/message_dialog.h"
#include "uikit/window_ids.h"
#include "views/popup_menu.h"
#include "views/qzr_data_window.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

// A small still with the capture program's attributes.
inline std::string stillOfSize(int width, int height)
{
    const std::vector<std::uint8_t> file = StillFileBytes(GenerateStill(StandardStill(width, height)),
                                                          StandardAttributes());
    return std::string(file.begin(), file.end());
}

inline const std::string& smallStill()
{
    static const std::string bytes = stillOfSize(48, 36);
    return bytes;
}

inline std::vector<std::string> writeFiles(const TempDir& dir, const std::vector<std::string>& names,
                                           const std::string& bytes)
{
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        writeFileBytes(dir / name, bytes);
        paths.push_back((dir / name).string());
    }
    return paths;
}

// A 24-bit video of that many grey 32 × 24 frames.
inline std::string videoBytes(unsigned frames)
{
    TestAvi avi{.format = packedDib({.width = 32, .height = 24, .bitCount = 24})};
    avi.frames.assign(frames, std::string(32 * 3 * 24, '\x60'));
    return aviFile(avi);
}

inline const std::vector<std::string>& tenFingers()
{
    static const std::vector<std::string> names = {"1R.bmp", "2R.bmp", "3R.bmp", "4R.bmp", "5R.bmp",
                                                   "1L.bmp", "2L.bmp", "3L.bmp", "4L.bmp", "5L.bmp"};
    return names;
}

// The labels of a menu in order; a separator is "".
inline std::vector<std::string> menuLabels(const wxMenu& menu)
{
    std::vector<std::string> labels;
    for (const wxMenuItem* item : menu.GetMenuItems())
        labels.push_back(item->IsSeparator() ? std::string() : item->GetItemLabelText().utf8_string());
    return labels;
}

// Records the free area's menus; a test may choose an entry from within.
class RecordingContainer : public zvkQZRContainer {
public:
    using zvkQZRContainer::zvkQZRContainer;

    std::vector<std::string> lastMenu;
    int menusShown = 0;
    std::function<void(zvkMenu&)> whileOpen;

protected:
    void PopupMenuAt(zvkMenu* menu, const wxPoint&) override
    {
        ++menusShown;
        lastMenu = menuLabels(*menu);
        if (whileOpen)
            whileOpen(*menu);
    }
};

struct CommandsGallery {
    explicit CommandsGallery(bool videoMode = false, const zvkQZRContainerOptions& extra = {})
    {
        frame.reset(new wxFrame(nullptr, wxID_ANY, "Container", wxPoint(10, 10), wxSize(1000, 440)));
        container = new RecordingContainer(frame.get(), wxID_ANY, "WithoutFilter", 0x19, zvkQZRNoiseFilterParameters(),
                                           zvkQZRViewSchemeParameters(), zvkQZRCenteringMethodParameters());
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(container, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Show();
        EXPECT_TRUE(WaitFor([this] { return container->IsShownOnScreen(); }));
        frame->Layout();
        zvkQZRContainerOptions options = extra;
        options.videoMode = videoMode;
        container->SetOptions(options);
        container->AddPreferredLayout(10, 5);
        frame->Bind(zvkEVT_CONTAINER_ITEMS_REMOVED,
                    [this](wxCommandEvent& event) { removed.push_back(event.GetString().utf8_string()); });
    }

    // The command as the menu sends it, from the window whose menu it is.
    void choose(const zvkWindowID& id, wxWindow* from = nullptr)
    {
        wxCommandEvent command(wxEVT_MENU, id.GetId());
        command.SetEventObject(from ? from : container);
        (from ? from : container)->GetEventHandler()->ProcessEvent(command);
    }

    // The item's popup as the item opens it; the menu stays open until
    // closeItemPopup.
    std::vector<std::string> openItemPopup(zvkQZRDataWindow* item)
    {
        itemMenu = zvkCreatePopupMenu();
        wxCommandEvent opening(zvkEVT_POPUP_MENU_OPENING, item->GetId());
        opening.SetEventObject(item);
        opening.SetClientData(itemMenu.get());
        item->GetParent()->GetEventHandler()->ProcessEvent(opening);
        itemMenu->TidySeparators();
        return menuLabels(*itemMenu);
    }

    void closeItemPopup(zvkQZRDataWindow* item)
    {
        wxCommandEvent closed(zvkEVT_POPUP_MENU_CLOSED, item->GetId());
        closed.SetEventObject(item);
        item->GetParent()->GetEventHandler()->ProcessEvent(closed);
    }

    ScopedWindow<wxFrame> frame;
    RecordingContainer* container = nullptr;
    std::shared_ptr<zvkMenu> itemMenu;
    std::vector<std::string> removed;
};

// Answers the message boxes in turn, the last answer repeating, and keeps
// them; file dialogs get the chosen path, progress windows run on.
class Answers {
public:
    explicit Answers(std::deque<int> answers, std::string chosenPath = {}) : m_answers(std::move(answers))
    {
        zvkSetModalHook([this, chosenPath](const zvkModalRequest& request) {
            requests.push_back(request);
            if (request.kind == zvkFileDialogKind)
                return zvkModalAnswer{5100, chosenPath};
            if (request.kind != zvkMessageBoxKind)
                return zvkModalAnswer{0, {}};
            const int button = m_answers.front();
            if (m_answers.size() > 1)
                m_answers.pop_front();
            return zvkModalAnswer{button, {}};
        });
    }
    ~Answers() { zvkSetModalHook({}); }
    Answers(const Answers&) = delete;
    Answers& operator=(const Answers&) = delete;

    std::vector<std::string> boxTexts() const
    {
        std::vector<std::string> texts;
        for (const zvkModalRequest& request : requests) {
            if (request.kind == zvkMessageBoxKind)
                texts.push_back(request.text);
        }
        return texts;
    }

    std::vector<zvkModalRequest> requests;

private:
    std::deque<int> m_answers;
};
