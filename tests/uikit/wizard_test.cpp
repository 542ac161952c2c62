/*
 * Drives a real wizard window and checks its page navigation, button bar, menus, keys, closing,
 * title bar and stored geometry. The fixture builds a ClosingWizard holding DemoPages, whose hooks
 * append to one shared log, so a test can compare the order of calls across pages as well as the
 * resulting state. Clicks, keys and menu commands are mostly sent straight into the window's
 * handlers, while dragging and double clicks use simulated pointer input and have to wait for its
 * effect. A test builds its wizard first, through makeDemo or by hand, because the helpers use it
 * without a check.
 */
#include "uikit/wizard.h"

#include "foundation/program_environment.h"
#include "foundation/reg_file.h"
#include "platform/registry_store.h"
#include "platform/work_area.h"
#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"
#include "uikit/about_dialog.h"
#include "uikit/advanced_button.h"
#include "uikit/application_services.h"
#include "uikit/menu.h"
#include "uikit/menu_bar.h"
#include "uikit/pictures.h"
#include "uikit/static_bitmap.h"
#include "uikit/static_text.h"
#include "uikit/window_ids.h"
#include "uikit/wizard_page.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// Fixed for each test, so that results can be computed: a 640 by 440 window is centred at ((1024 -
// 640) / 2, (738 - 440) / 2) = (192, 149).
const wxRect workArea(0, 0, 1024, 738);
// Leaves out wxCAPTION on purpose: with that flag added, the wizard hides its own title bar
// buttons, as TitleBarButtonsFollowStyleAndKind shows.
constexpr long skinnedStyle = wxRESIZE_BORDER | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxCLOSE_BOX;
const int nextId = zvkIds.WizardNext.GetId();
const int backId = zvkIds.WizardBack.GetId();
const int pageMenuId = zvkIds.WizardMenuPage.GetId();
const int actionMenuId = zvkIds.WizardMenuAction.GetId();

// A page that records its hooks and the events handed to it, and answers as
// told.
class DemoPage : public zvkWizardPage {
public:
    DemoPage(zvkWizard* wizard, const std::string& title, int pageFlags, std::vector<std::string>& log)
        : zvkWizardPage(wizard, wxID_ANY, title, pageFlags), m_log(log)
    {
        // Neither command handler calls Skip, so a command that gets here counts as handled and
        // goes no further.
        Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) { commands.push_back(event.GetId()); });
        Bind(wxEVT_MENU, [this](wxCommandEvent& event) { commands.push_back(event.GetId()); });
        Bind(zvkEVT_MENU_OPENING, [this](wxCommandEvent& event) { openings.push_back(event.GetInt()); });
    }

    bool CanGoNext() override { return canGoNext; }
    void OnEnter() override { m_log.push_back("enter " + GetTitle()); }
    void OnShown() override { m_log.push_back("shown " + GetTitle()); }
    void OnLeave() override { m_log.push_back("leave " + GetTitle()); }
    // Logs before it answers, so a refused leave still shows up as a lone "can leave" entry.
    bool CanLeave() override
    {
        m_log.push_back("can leave " + GetTitle());
        return canLeave;
    }
    // True claims the key for the page and keeps the wizard from acting on it. The initial 0
    // matches none of the keys the tests send.
    bool OnCharHook(wxKeyEvent& event) override { return event.GetKeyCode() == handledKey; }

    // The wizard asks for this when it works out its buttons, so a test that changes it on the
    // current page has to call UpdateButtons afterwards.
    bool canGoNext = true;
    bool canLeave = true;
    int handledKey = 0;
    std::vector<int> commands;
    std::vector<int> openings;

private:
    // A reference to the fixture's log, shared by the pages of a test; the log must outlive them.
    std::vector<std::string>& m_log;
};

// Counts the close requests and answers them from mayClose, so a test can tell a refused close
// from one that was never asked for.
class ClosingWizard : public zvkWizard {
public:
    using zvkWizard::zvkWizard;
    // mayClose counts only while a veto is possible: with canVeto true and mayClose false the
    // answer is false, with canVeto false it is true regardless.
    bool CanClose(bool canVeto) override
    {
        ++closeRequests;
        return !canVeto || mayClose;
    }
    bool mayClose = true;
    int closeRequests = 0;
};

// Help and exit code as the application would take them.
struct RecordingServices : zvkApplicationServices {
    // Installs itself on construction and leaves no services at all on destruction, so two of
    // these must not overlap: the end of one would also uninstall the other.
    RecordingServices() { zvkSetApplicationServices(this); }
    ~RecordingServices() override { zvkSetApplicationServices(nullptr); }
    void ShowHelp() override { ++helpRequests; }
    void SetExitCode(int code) override { exitCode = code; }
    bool IsDebugMode() const override { return false; }
    int helpRequests = 0;
    // Optional, so that "no code handed over" differs from a code of 0.
    std::optional<int> exitCode;
};

// Holds the wizard, its pages and their log, and offers helpers that act on the wizard as a user
// would. Each helper works on whichever wizard is current, so a test may build several in turn.
class WizardTest : public testing::Test {
protected:
    void SetUp() override
    {
        zvkInitProgram(0);
        setWorkAreaForTesting(workArea.x, workArea.y, workArea.width, workArea.height);
    }
    void TearDown() override { zvkShutdownProgram(); }

    // Pages "First", "Second" (disabled) and "Third", the first current.
    void makeDemo(long style = skinnedStyle, bool isDialog = true, const std::string& name = "", int mode = 1,
                  const std::function<void()>& beforePages = {})
    {
        // The old wizard goes in a step of its own. In a single reset(new ...) the new window
        // would be constructed first, before the old one had stored its geometry on destruction,
        // and a named wizard would read stale values.
        wizard.reset();
        wizard.reset(new ClosingWizard(nullptr, name, 0, isDialog, wxSize(640, 440), mode, style));
        wizard->SetTitle("Demo wizard");
        // Runs once the wizard exists but has no pages yet, so colours set here are in place when
        // the page buttons are made.
        if (beforePages)
            beforePages();
        first = addPage("First");
        second = addPage("Second");
        // A plain assignment that tells the wizard nothing; it is made before ShowPage below so
        // that the first page comes up with the second already off.
        second->enabled = false;
        third = addPage("Third");
        wizard->ShowPage(first);
        wizard->Show();
        WaitFor([this] { return wizard->IsShownOnScreen(); });
        // Drops the entries caused by showing the first page, so a test's log starts with its own
        // actions.
        log.clear();
    }

    DemoPage* addPage(const std::string& title, int flags = 0)
    {
        // Pages are windows and are destroyed along with the window that holds them, so the tests
        // do not delete them. The pointers kept here are stale once the wizard is gone.
        auto* page = new DemoPage(wizard.get(), title, flags, log);
        wizard->AddPage(page, true);
        return page;
    }

    // Returns a pointer into the wizard's own list, so look it up again after UpdateButtons or a
    // page change. Null means that the bar has no such button, which some tests expect.
    const zvkWizard::BarButton* rightButton(int id) const
    {
        for (const zvkWizard::BarButton& record : wizard->GetRightButtons()) {
            if (record.button->GetId() == id)
                return &record;
        }
        return nullptr;
    }

    std::vector<std::string> rightLabels() const
    {
        std::vector<std::string> labels;
        for (const zvkWizard::BarButton& record : wizard->GetRightButtons())
            labels.push_back(record.button->GetLabelMarkup());
        return labels;
    }

    // The button must be in the bar, since a null from rightButton is not handled here.
    void click(int id) { rightButton(id)->button->Click(); }

    // Hands a key event directly to the wizard, so the result is there on return and does not
    // depend on which window has the focus.
    void pressKey(int key)
    {
        wxKeyEvent event(wxEVT_CHAR_HOOK);
        event.m_keyCode = key;
        event.SetEventObject(wizard.get());
        wizard->ProcessWindowEvent(event);
    }

    // Fills the menu as the menu bar does before it opens, without opening it.
    zvkMenu* openMenu(int id)
    {
        zvkMenu* menu = wizard->GetPanelMenuBar()->FindMenu(id);
        // Filling appends to the menu, so what an earlier opening left has to go first.
        menu->Reset();
        wxCommandEvent opening(zvkEVT_MENU_OPENING, wizard->GetPanelMenuBar()->GetId());
        opening.SetInt(id);
        // The event starts at the bar's parent, and its integer tells which menu is about to open.
        // Handling is synchronous, so the menu is filled when this returns.
        wizard->GetPanelMenuBar()->GetParent()->GetEventHandler()->ProcessEvent(opening);
        // Comes last, because which groups ended up with items, and so which separators are
        // needed, is known only after filling.
        menu->TidySeparators();
        return menu;
    }

    struct Item {
        std::string label;
        bool enabled;
        bool checked;
        // Compares all three members, which lets the tests compare whole menus as vectors.
        bool operator==(const Item&) const = default;
    };
    static std::vector<Item> itemsOf(zvkMenu* menu)
    {
        std::vector<Item> items;
        // A separator is recorded as "-". IsChecked is asked only of checkable items; the others
        // count as unchecked.
        for (wxMenuItem* item : menu->GetMenuItems())
            items.push_back({item->IsSeparator() ? "-" : item->GetItemLabel().utf8_string(), item->IsEnabled(),
                             item->IsCheckable() && item->IsChecked()});
        return items;
    }

    void chooseMenuItem(zvkMenu* menu, int id)
    {
        // Sent to the menu bar itself, from where a command event travels up through the parents
        // as a real choice would.
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(menu);
        wizard->GetPanelMenuBar()->GetEventHandler()->ProcessEvent(command);
    }

    // Declared before the wizard, so it is destroyed after it: the pages write to this log through
    // a reference.
    std::vector<std::string> log;
    ScopedWindow<ClosingWizard> wizard;
    // Null until makeDemo sets them, and replaced each time it runs again.
    DemoPage* first = nullptr;
    DemoPage* second = nullptr;
    DemoPage* third = nullptr;
};

// ---- Pages and navigation ----

TEST_F(WizardTest, NextStepsOverDisabledPageAndBackReturns)
{
    makeDemo();
    // With no page before the first and no flag asking for disabled buttons, Back is left out
    // altogether.
    EXPECT_EQ(rightLabels(), (std::vector<std::string>{"Next >>"}));
    click(nextId);
    EXPECT_EQ(wizard->GetCurrentPage(), third);
    EXPECT_TRUE(third->IsShown());
    EXPECT_FALSE(first->IsShown());
    EXPECT_EQ(wizard->GetPageTitleText()->GetText(), "Third");
    // The old page is asked, then left, before the new one is entered and shown. The disabled
    // second page is passed without any hook being called.
    EXPECT_EQ(log, (std::vector<std::string>{"can leave First", "leave First", "enter Third", "shown Third"}));
    // The last page has Back only, and it is the default button.
    EXPECT_EQ(rightLabels(), (std::vector<std::string>{"<< Back"}));
    EXPECT_EQ(wizard->GetDefaultItem(), rightButton(backId)->button);

    click(backId);
    EXPECT_EQ(wizard->GetCurrentPage(), first);
    // The page buttons follow the current page.
    EXPECT_TRUE(wizard->GetPageButtons()[0]->IsToggled());
    EXPECT_FALSE(wizard->GetPageButtons()[2]->IsToggled());
    EXPECT_FALSE(wizard->GetPageButtons()[1]->IsEnabled());
}

TEST_F(WizardTest, RefusedLeaveKeepsThePageAndTouchesNoOther)
{
    makeDemo();
    first->canLeave = false;
    click(nextId);
    EXPECT_EQ(wizard->GetCurrentPage(), first);
    EXPECT_TRUE(first->IsShown());
    EXPECT_FALSE(third->IsShown());
    // The log ends with the question: the first page's leave hook does not run and the third page
    // is not entered.
    EXPECT_EQ(log, (std::vector<std::string>{"can leave First"}));
    // A click on the refused page's button leaves it up.
    wizard->GetPageButtons()[2]->Click();
    EXPECT_FALSE(wizard->GetPageButtons()[2]->IsToggled());
    EXPECT_TRUE(wizard->GetPageButtons()[0]->IsToggled());
}

TEST_F(WizardTest, NavigationNotAllowedIsShownDisabledOnlyWhenThePageAsks)
{
    for (const int flags : {0, zvkWizardPageShowDisabledNavigation}) {
        SCOPED_TRACE(flags);
        makeDemo();
        first->flags = flags;
        first->canGoNext = false;
        // Flags and canGoNext are plain fields, so the bar keeps its old state until it is
        // updated. The button is looked up after this call, not before.
        wizard->UpdateButtons();
        const zvkWizard::BarButton* next = rightButton(nextId);
        if (flags == 0) {
            EXPECT_EQ(next, nullptr);
            EXPECT_TRUE(wizard->GetRightButtons().empty());
        } else {
            ASSERT_NE(next, nullptr);
            EXPECT_FALSE(next->allowed);
            EXPECT_FALSE(next->button->IsEnabled());
            // Back has no page before the first: disabled too.
            ASSERT_NE(rightButton(backId), nullptr);
            EXPECT_FALSE(rightButton(backId)->button->IsEnabled());
        }
        wizard.reset();
    }
}

TEST_F(WizardTest, ArrowsStandInForMissingPictures)
{
    makeDemo();
    wizard->ShowPage(third);
    // On the last page Next would be missing; the flag keeps it in the bar, disabled, so both
    // labels can be checked at once.
    third->flags = zvkWizardPageShowDisabledNavigation;
    wizard->UpdateButtons();
    EXPECT_EQ(rightLabels(), (std::vector<std::string>{"<< Back", "Next >>"}));

    // The content of the picture does not matter. Having one is enough for the label to lose its
    // arrow signs.
    wxImage arrow(12, 12);
    wizard->backBitmap = wxBitmap(arrow);
    wizard->nextBitmap = wxBitmap(arrow);
    wizard->UpdateButtons();
    EXPECT_EQ(rightLabels(), (std::vector<std::string>{"Back", "Next"}));
}

TEST_F(WizardTest, PageButtonsAndTheAddedTwiceRule)
{
    makeDemo();
    ASSERT_EQ(wizard->GetPageButtons().size(), 3u);
    // Ids follow the order of adding: 7057, 7058, 7059. The disabled page has a button too and
    // takes its number like the others.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(wizard->GetPageButtons()[static_cast<size_t>(i)]->GetId(), 7057 + i);
    // A page already in the wizard is refused, and neither the buttons nor the page list grows.
    EXPECT_FALSE(wizard->AddPage(third, true));
    EXPECT_EQ(wizard->GetPageButtons().size(), 3u);
    EXPECT_EQ(wizard->GetPages().size(), 3u);

    // A page button shows its page.
    wizard->GetPageButtons()[2]->Click();
    EXPECT_EQ(wizard->GetCurrentPage(), third);
    EXPECT_TRUE(wizard->RemovePage(second));
    // The page is no longer in the list, so a second removal reports false.
    EXPECT_FALSE(wizard->RemovePage(second));
    EXPECT_EQ(wizard->GetPageAfter(first), third);
    click(backId);
    EXPECT_EQ(wizard->GetCurrentPage(), first);
}

TEST_F(WizardTest, PageMenuButtonOnlyWithMoreThanOneEnabledPage)
{
    makeDemo();
    EXPECT_TRUE(wizard->GetPanelMenuBar()->IsMenuShown(pageMenuId));
    // Leaves the first page as the only enabled one. The menu still stays visible below, because
    // assigning the field triggers no update and the page does not change.
    third->enabled = false;
    wizard->ShowPage(first); // the current page: nothing is redone
    wizard->GetPageButtons()[0]->Click();
    EXPECT_TRUE(wizard->GetPanelMenuBar()->IsMenuShown(pageMenuId));

    wizard.reset();
    // Built by hand because makeDemo adds three pages, two of them enabled, and one enabled page
    // is wanted here.
    wizard.reset(new ClosingWizard(nullptr, "", 0, true, wxSize(500, 400), 1, skinnedStyle));
    DemoPage* only = addPage("Only");
    addPage("Off")->enabled = false;
    EXPECT_TRUE(wizard->ShowPage(only));
    EXPECT_FALSE(wizard->GetPanelMenuBar()->IsMenuShown(pageMenuId));
    EXPECT_TRUE(wizard->GetPanelMenuBar()->IsMenuShown(actionMenuId));
}

TEST_F(WizardTest, MenusAreFilledBeforeTheyOpen)
{
    makeDemo();
    // Reading the expected list: no Previous on the first page, no entry for the disabled second
    // page, and a check mark on the current one.
    EXPECT_EQ(
        itemsOf(openMenu(pageMenuId)),
        (std::vector<Item>{{"Next", true, false}, {"-", true, false}, {"First", true, true}, {"Third", true, false}}));
    first->flags = zvkWizardPageShowDisabledNavigation;
    // With the flag set, Previous is listed as well but disabled, and moves the separator from
    // position 1 to 2.
    EXPECT_EQ(itemsOf(openMenu(pageMenuId)).at(1), (Item{"Previous", false, false}));

    zvkMenu* action = openMenu(actionMenuId);
    ASSERT_EQ(action->GetMenuItemCount(), 1u);
    EXPECT_EQ(action->FindItemByPosition(0)->GetId(), zvkIds.WizardExitProgram.GetId());
    EXPECT_EQ(action->FindItemByPosition(0)->GetItemLabel(), "Close the program");
    // The application's items go before the exit item's group.
    action->Reset();
    // Added by hand before the opening event. openMenu would not do here, since its Reset would
    // drop this item before the wizard adds its own.
    wxMenuItem* own = action->Append(4242, "Own command", zvkIds.WizardActionGroup1.GetId());
    wxCommandEvent opening(zvkEVT_MENU_OPENING);
    opening.SetInt(actionMenuId);
    wizard->GetPanelMenuBar()->GetParent()->GetEventHandler()->ProcessEvent(opening);
    action->TidySeparators();
    EXPECT_EQ(action->FindItemByPosition(0), own);
    // Position 0 is the own command, 1 the separator between the two groups, 2 the exit item.
    EXPECT_EQ(action->FindItemByPosition(2)->GetId(), zvkIds.WizardExitProgram.GetId());

    // The current page sees every opening after the wizard.
    EXPECT_EQ(first->openings, (std::vector<int>{pageMenuId, pageMenuId, actionMenuId, actionMenuId}));
}

TEST_F(WizardTest, MenuCommandsShowPagesByTitleAndReachThePage)
{
    makeDemo();
    third->SetTitleText("Twin");
    DemoPage* twin = addPage("Twin");
    // Filled after both titles are set. The last entry is chosen by position below and still leads
    // to the third page, because the page is looked up by its title.
    zvkMenu* pages = openMenu(pageMenuId);
    // The first page of a shared title is the one shown.
    const int lastItem = pages->FindItemByPosition(pages->GetMenuItemCount() - 1)->GetId();
    chooseMenuItem(pages, lastItem);
    EXPECT_EQ(wizard->GetCurrentPage(), third);
    EXPECT_NE(wizard->GetCurrentPage(), twin);
    EXPECT_TRUE(first->commands.empty()); // the page menu is the wizard's own

    zvkMenu* action = openMenu(actionMenuId);
    action->Append(4242, "Own command", zvkIds.WizardActionGroup2.GetId());
    chooseMenuItem(action, 4242);
    // The wizard has no use for id 4242 and passes the command to the current page, which is the
    // third one by now.
    EXPECT_EQ(third->commands, (std::vector<int>{4242}));
    // This menu was filled while the first page was current, so it has no Back entry; the command
    // works by its id alone.
    chooseMenuItem(pages, backId);
    EXPECT_EQ(wizard->GetCurrentPage(), first);
}

TEST_F(WizardTest, KeysHelpEscapeAndThePagesOwn)
{
    RecordingServices services;
    makeDemo();
    pressKey(WXK_F1);
    EXPECT_EQ(services.helpRequests, 1);

    // The page is asked before the wizard acts, so an Escape it claims does not even become a
    // close request.
    first->handledKey = WXK_ESCAPE;
    pressKey(WXK_ESCAPE);
    EXPECT_EQ(wizard->closeRequests, 0);

    first->handledKey = 0;
    wizard->mayClose = false;
    pressKey(WXK_ESCAPE);
    // One request, and it was refused: the earlier Escape did not count.
    EXPECT_EQ(wizard->closeRequests, 1);
    EXPECT_TRUE(wizard->IsShown());
    EXPECT_FALSE(services.exitCode);

    wizard->mayClose = true;
    pressKey(WXK_ESCAPE);
    EXPECT_FALSE(wizard->IsShown());
    EXPECT_FALSE(services.exitCode); // a dialog hands no code to the application
}

TEST_F(WizardTest, MainWindowClosesWithItsCodeForTheApplication)
{
    RecordingServices services;
    makeDemo(skinnedStyle, false);
    EXPECT_TRUE(wizard->FindWindow(zvkIds.WizardHelp.GetId())->IsShown());
    static_cast<zvkAdvancedButton*>(wizard->FindWindow(zvkIds.WizardHelp.GetId()))->Click();
    EXPECT_EQ(services.helpRequests, 1);

    // Becomes null when the window is really destroyed, which is how the end of the test notices
    // it.
    wxWeakRef<zvkWizard> alive(wizard.get());
    wizard->mayClose = false;
    chooseMenuItem(openMenu(actionMenuId), zvkIds.WizardExitProgram.GetId());
    // A refused close must not hand over a code, or the application would have an exit code while
    // its window stays open.
    EXPECT_FALSE(services.exitCode);
    wizard->mayClose = true;
    chooseMenuItem(openMenu(actionMenuId), zvkIds.WizardExitProgram.GetId());
    EXPECT_EQ(services.exitCode, 1);
    // The closed main window destroys itself, so the fixture has to give up ownership first or it
    // would be deleted twice. The destruction comes later, hence the wait.
    wizard.release();
    EXPECT_TRUE(WaitFor([&] { return !alive; }));
}

TEST_F(WizardTest, ModalRunEndsWithTheButtonsCode)
{
    makeDemo();
    // makeDemo leaves the window shown, whereas ShowModal is meant to show it itself.
    wizard->Hide();
    // Queued, so that it runs inside the modal loop. A direct click would come before ShowModal,
    // with no modal run to end.
    wizard->CallAfter([this] { wizard->AddRightButton(zvkIds.WizardOk.GetId(), "OK", wxNullBitmap, 0)->Click(); });
    EXPECT_EQ(wizard->ShowModal(), wxID_OK);
}

// ---- Chrome ----

TEST_F(WizardTest, TitleBarButtonsFollowStyleAndKind)
{
    const struct {
        long style;
        bool isDialog;
        bool help, iconize, maximize, close;
    } cases[] = {
        {skinnedStyle, true, false, true, true, true},
        {skinnedStyle, false, true, true, true, true},
        {wxCLOSE_BOX, true, false, false, false, true},
        {skinnedStyle | wxCAPTION, false, false, false, false, false},
    };
    // The rows show that Help depends on the kind of window and the other three on the style
    // flags, while wxCAPTION in the last row hides all four.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        wizard.reset();
        wizard.reset(new ClosingWizard(nullptr, "", 0, c.isDialog, wxSize(500, 400), 2, c.style));
        // IsShown tells the button's own state, so the wizard need not be on screen for this.
        const auto shown = [this](const zvkWindowID& id) { return wizard->FindWindow(id.GetId())->IsShown(); };
        EXPECT_EQ(shown(zvkIds.WizardHelp), c.help);
        EXPECT_EQ(shown(zvkIds.WizardIconize), c.iconize);
        EXPECT_EQ(shown(zvkIds.WizardMaximize), c.maximize);
        EXPECT_EQ(shown(zvkIds.WizardClose), c.close);
        // A main window is destroyed through Destroy, which defers the deletion; the idle call
        // after the loop then carries it out.
        if (!c.isDialog)
            wizard.release()->Destroy();
    }
    wxTheApp->ProcessIdle();
}

TEST_F(WizardTest, MaximiseFillsTheWorkAreaAndRestoresTheFirstRectangle)
{
    makeDemo();
    wizard->SetSize(100, 80, 640, 440);
    const wxRect normal = wizard->GetRect();
    auto* button = static_cast<zvkAdvancedButton*>(wizard->FindWindow(zvkIds.WizardMaximize.GetId()));
    EXPECT_EQ(button->GetToolTipText(), "Maximize window");

    wizard->Maximize(true);
    EXPECT_EQ(wizard->GetRect(), workArea);
    EXPECT_TRUE(wizard->IsMaximized());
    EXPECT_EQ(button->GetToolTipText(), "Restore window size");
    // Maximising twice must not take the work area as the rectangle to restore, so the next line
    // still has to give back the first one.
    wizard->Maximize(true);
    wizard->Maximize(false);
    EXPECT_EQ(wizard->GetRect(), normal);
    EXPECT_FALSE(wizard->IsMaximized());

    // Sized by hand to the work area, the window counts as maximised.
    wizard->SetSize(workArea);
    // The size change may reach the wizard later than the call, so the state is waited for.
    EXPECT_TRUE(WaitFor([this] { return wizard->IsMaximized(); }));
    EXPECT_EQ(button->GetToolTipText(), "Restore window size");
}

TEST_F(WizardTest, ContentBorderAloneLeavesTheOthersAtZero)
{
    makeDemo();
    // Finds the sizer item that holds the window, since the border belongs to the item and not to
    // the window.
    const auto border = [](wxWindow* window) { return window->GetContainingSizer()->GetItem(window)->GetBorder(); };
    EXPECT_EQ(border(wizard->GetCaption()), 5);
    EXPECT_EQ(border(wizard->GetPagePanel()->GetParent()->GetChildren().front()), 0); // the title bar

    wizard->SetContentBorder(8);
    EXPECT_EQ(border(wizard->GetCaption()), 0);
    EXPECT_EQ(border(wizard->GetLogo()), 0);
    EXPECT_EQ(border(wizard->GetTitleBar()), 0);
    wxSizer* outer = wizard->GetTitleBar()->GetContainingSizer();
    // Reaches items of the outer sizer by position; the indexes below have to change if a row is
    // added to the wizard's layout.
    const auto itemBorder = [outer](size_t index) { return outer->GetItem(index)->GetBorder(); };
    EXPECT_EQ(itemBorder(1), 8); // the menu line
    EXPECT_EQ(itemBorder(3), 8); // the page area
    wxSizer* buttonBar = outer->GetItem(5)->GetSizer();
    // The type is spelled out because a plain 0 could also mean a null window or sizer pointer,
    // making the GetItem call ambiguous.
    EXPECT_EQ(buttonBar->GetItem(size_t{0})->GetBorder(), 0);
    EXPECT_EQ(buttonBar->GetItem(size_t{2})->GetBorder(), 0);
    // The caption still sits inside the title bar's own border.
    EXPECT_GT(wizard->GetCaption()->GetPosition().y, -1);
}

TEST_F(WizardTest, CaptionDragsTheWindowUnlessMaximised)
{
    makeDemo();
    wizard->Move(100, 80);
    WaitFor([this] { return wizard->GetScreenPosition() == wxPoint(100, 80); });
    // In screen coordinates, as the simulator needs them, and taken once the move to (100, 80) has
    // arrived.
    const wxPoint start = wizard->GetTitleBar()->GetScreenPosition() + wxPoint(60, 8);
    const auto drag = [&start](wxPoint by) {
        wxUIActionSimulator simulator;
        MovePointer(simulator, start);
        PressLeft(simulator);
        MovePointer(simulator, start + by);
        ReleaseLeft(simulator);
    };
    drag(wxPoint(40, 30));
    // (100 + 40, 80 + 30): the window moves by exactly the pointer's distance.
    EXPECT_EQ(wizard->GetPosition(), wxPoint(140, 110));

    wizard->Maximize(true);
    drag(wxPoint(40, 30));
    EXPECT_EQ(wizard->GetPosition(), wxPoint(0, 0));
}

TEST_F(WizardTest, DoubleClicksOpenAboutOnTheLogoAndMaximiseElsewhere)
{
    // Set up before any dialog can open: it notes the request and answers it, so the about dialog
    // does not wait for a user.
    ModalRecorder recorder(wxID_OK);
    makeDemo();
    // Gives the logo an area of 40 by 24, so the point (10, 10) used below lies on it.
    wizard->SetLogo(wxBitmap(wxImage(40, 24)));
    wizard->Move(50, 50);
    WaitFor([this] { return wizard->GetLogo()->IsShownOnScreen(); });
    Settle();
    wxUIActionSimulator simulator;
    // Each press of the pair starts a caption drag, which grabs the mouse:
    // the grab has to go before the second press, as it does at a user's pace.
    const auto doubleClick = [&simulator] {
        for (int press = 0; press < 2; ++press) {
            PressLeft(simulator);
            ReleaseLeft(simulator);
        }
    };
    MovePointer(simulator, wizard->GetLogo()->GetScreenRect().GetPosition() + wxPoint(10, 10));
    doubleClick();
    EXPECT_TRUE(WaitFor([&] { return !recorder.requests.empty(); }));
    ASSERT_EQ(recorder.requests.size(), 1u);
    EXPECT_EQ(recorder.requests[0].kind, zvkAboutDialogKind);
    EXPECT_EQ(recorder.requests[0].caption, "Information about program");
    EXPECT_FALSE(wizard->IsMaximized());

    // Twenty pixels left of the caption text: still on the title bar, but on neither the text nor
    // the logo.
    MovePointer(simulator, wizard->GetCaption()->GetScreenRect().GetPosition() + wxPoint(-20, 2));
    doubleClick();
    EXPECT_TRUE(WaitFor([this] { return wizard->IsMaximized(); }));
    // Still the one request from the logo, so this double click opened no dialog.
    EXPECT_EQ(recorder.requests.size(), 1u);
}

// ---- Stored geometry ----

std::optional<RegistryData> storedValue(const std::string& path, const std::string& name)
{
    // Used only to work out the key path; the value itself is read with RegistryKey, so the check
    // does not rely on zvkRegFile's own reading. A missing key or value gives nullopt.
    const zvkRegFile file("HKEY_CURRENT_USER", path, 0, "Common");
    const auto key = RegistryKey::open(RegistryRoot::CurrentUser, file.GetKeyPath(false));
    return key ? key->queryValue(name) : std::nullopt;
}

TEST_F(WizardTest, NamedWizardStoresItsGeometry)
{
    makeDemo(skinnedStyle, true, "demo");
    wizard->SetSize(120, 90, 700, 500);
    // Destroying the wizard is what writes the geometry, so the values can be read only after
    // this.
    wizard.reset();
    const auto rectangle = storedValue("wizard_appearance\\demo", "rectangle");
    const auto maximized = storedValue("wizard_appearance\\demo", "is_maximized");
    ASSERT_TRUE(rectangle && maximized);
    EXPECT_EQ(rectangle->bytes.size(), 16u);
    EXPECT_EQ(maximized->bytes, (std::vector<std::uint8_t>{0}));

    // Restored at the next start; a maximised window keeps its old rectangle.
    makeDemo(skinnedStyle, true, "demo");
    EXPECT_EQ(wizard->GetRect(), wxRect(120, 90, 700, 500));
    wizard->Maximize(true);
    wizard.reset();
    // Byte for byte what was stored before maximising. Storing the work area instead would leave
    // nothing to restore to at the next start.
    EXPECT_EQ(storedValue("wizard_appearance\\demo", "rectangle")->bytes, rectangle->bytes);
    EXPECT_EQ(storedValue("wizard_appearance\\demo", "is_maximized")->bytes, (std::vector<std::uint8_t>{1}));
    makeDemo(skinnedStyle, true, "demo");
    EXPECT_TRUE(wizard->IsMaximized());
    EXPECT_EQ(wizard->GetRect(), workArea);
}

TEST_F(WizardTest, UnnamedWizardWritesNothing)
{
    makeDemo();
    // Changes the geometry, so there would be something to store if the wizard had a name.
    wizard->SetSize(120, 90, 600, 420);
    wizard.reset();
    EXPECT_FALSE(storedValue("", "rectangle"));
    EXPECT_FALSE(storedValue("", "is_maximized"));
}

TEST_F(WizardTest, StoredRectangleWithoutWidthGivesTheCentredDefault)
{
    zvkRegFile file("HKEY_CURRENT_USER", "wizard_appearance\\demo", 0, "Common");
    // Only the width is unusable; the position and height are plausible, yet the whole rectangle
    // is expected to be dropped.
    file.AddRectangle("rectangle", zvkRect(10, 10, 0, 300), false, false);
    // Has to reach the registry before makeDemo, whose wizard reads it on construction.
    file.Save();
    makeDemo(skinnedStyle, true, "demo");
    EXPECT_EQ(wizard->GetRect(), wxRect((1024 - 640) / 2, (738 - 440) / 2, 640, 440));
}

TEST_F(WizardTest, Screenshot)
{
    // Page buttons in the colours an owner gives them.
    makeDemo(skinnedStyle, false, "", 1, [this] {
        wizard->pageButtonFaceColour = wxColour(235, 235, 235);
        wizard->pageButtonBorderColour = wxColour(160, 160, 160);
        wizard->SetPagesBackgroundColour(*wxWHITE);
    });
    wizard->SetLogo(wxBitmap(zvkLoadImage("ABOUT_JQF_LOGO", wxBITMAP_TYPE_PNG).Scale(32, 32, wxIMAGE_QUALITY_HIGH)));
    wizard->ShowPageButtonColumn(true);
    wizard->SetPageTitle(first, "Subjects of the register");
    auto* text = new zvkStaticText(first, wxID_ANY, "~B~The first page~#~\nThe second page is switched off.");
    first->SetSizer(new wxBoxSizer(wxVERTICAL));
    first->GetSizer()->Add(text, 0, wxALL, 20);
    wizard->Move(10, 10);
    // Title, logo and text were changed after the window was laid out, so it is arranged again
    // before the picture is taken.
    wizard->Layout();
    const wxImage shot = SaveShot(wizard.get(), "wizard");
    ASSERT_TRUE(shot.IsOk());
    // The page title's accent colour in the menu line.
    const wxPoint title = wizard->GetPageTitleText()->GetPosition() + wxPoint(2, 2);
    EXPECT_EQ(wxColour(shot.GetRed(title.x, title.y), shot.GetGreen(title.x, title.y), shot.GetBlue(title.x, title.y)),
              wxColour(255, 163, 0));
    wizard.release()->Destroy();
    wxTheApp->ProcessIdle();
}

} // namespace
