// The press, hover and toggle states of both owner-drawn buttons, driven by
// mouse events made by hand: the two classes share the same state machine.
#include "uikit/advanced_button.h"
#include "uikit/owner_drawn_button.h"

#include "tests/support/gui_test.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/uiaction.h>

#include <string>

namespace {

const wxPoint inside(40, 15);
const wxPoint outside(-15, -15);

template <class Button>
Button* makeButton(wxWindow* parent, bool toggle);

template <>
zvkAdvancedButton* makeButton<zvkAdvancedButton>(wxWindow* parent, bool toggle)
{
    return new zvkAdvancedButton(parent, wxID_ANY, "Press", wxNullBitmap, toggle ? zvkAdvancedButtonToggle : 0,
                                 wxPoint(30, 30), wxSize(80, 30));
}

template <>
zvkButton* makeButton<zvkButton>(wxWindow* parent, bool toggle)
{
    return new zvkButton(parent, wxID_ANY, "Press", wxPoint(30, 30), wxSize(80, 30),
                         toggle ? zvkButtonToggle : zvkButton3DFrame);
}

void sendMouse(wxWindow* window, wxEventType type, const wxPoint& position, bool leftDown)
{
    wxMouseEvent event(type);
    event.SetPosition(position);
    event.SetEventObject(window);
    event.SetLeftDown(leftDown);
    window->GetEventHandler()->ProcessEvent(event);
}

// Steps: e enter (button up), E enter with the left button down, d left
// down, l leave with the left button down, u left up inside, U left up
// outside, c the capture taken away; P expects the pressed look, R the
// released one.
template <class Button>
void play(Button* button, const std::string& steps)
{
    for (const char step : steps) {
        switch (step) {
        case 'e':
            sendMouse(button, wxEVT_ENTER_WINDOW, inside, false);
            break;
        case 'E':
            sendMouse(button, wxEVT_ENTER_WINDOW, inside, true);
            break;
        case 'd':
            sendMouse(button, wxEVT_LEFT_DOWN, inside, true);
            break;
        case 'l':
            sendMouse(button, wxEVT_LEAVE_WINDOW, outside, true);
            break;
        case 'u':
            sendMouse(button, wxEVT_LEFT_UP, inside, false);
            break;
        case 'U':
            sendMouse(button, wxEVT_LEFT_UP, outside, false);
            break;
        case 'c': {
            // As the system would: the capture goes first, then the news.
            ASSERT_TRUE(button->HasCapture());
            button->ReleaseMouse();
            wxMouseCaptureLostEvent lost(button->GetId());
            lost.SetEventObject(button);
            button->GetEventHandler()->ProcessEvent(lost);
            break;
        }
        case 'P':
            EXPECT_TRUE(button->IsPressed()) << steps;
            break;
        case 'R':
            EXPECT_FALSE(button->IsPressed()) << steps;
            break;
        default:
            FAIL() << "unknown step " << step;
        }
    }
}

template <class Button>
class ButtonStates : public testing::Test {
protected:
    void SetUp() override
    {
        frame.reset(new wxFrame(nullptr, wxID_ANY, "States", wxPoint(100, 100), wxSize(300, 200)));
        // The real pointer stays away from the windows of the test.
        wxUIActionSimulator().MouseMove(1000, 740);
        panel = new wxPanel(frame.get());
        frame->Show();
        ASSERT_TRUE(WaitFor([this] { return panel->IsShownOnScreen() && panel->GetScreenPosition().x >= 100; }));
    }

    ScopedWindow<wxFrame> frame;
    wxPanel* panel = nullptr;
};

using ButtonTypes = testing::Types<zvkAdvancedButton, zvkButton>;
TYPED_TEST_SUITE(ButtonStates, ButtonTypes);

} // namespace

TYPED_TEST(ButtonStates, ClickOnlyOnAReleaseOverTheButton)
{
    const struct {
        const char* what;
        bool toggle;
        std::string steps;
        int clicks;
        bool toggled;
    } cases[] = {
        {"a click", false, "edPuR", 1, false},
        {"press, leave, release outside", false, "edPlRUR", 0, false},
        {"back in while held: pressed again", false, "edlREPuR", 1, false},
        {"a release after the capture was lost", false, "edPcRuR", 0, false},
        {"toggle down", true, "edPuP", 1, true},
        {"toggle down and up", true, "eduPdPuR", 2, false},
        {"toggle: press, leave, release outside", true, "edPlRUR", 0, false},
        {"toggle: back in while held", true, "edlREPuP", 1, true},
        {"toggled: press, leave, release outside", true, "eduPdlUP", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TypeParam* button = makeButton<TypeParam>(this->panel, c.toggle);
        int clicks = 0;
        button->Bind(wxEVT_BUTTON, [&clicks, button](wxCommandEvent& event) {
            EXPECT_EQ(event.GetEventObject(), button);
            EXPECT_EQ(event.GetId(), button->GetId());
            ++clicks;
        });
        play(button, c.steps);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(button->IsToggled(), c.toggled);
        EXPECT_FALSE(button->HasCapture());
        button->Destroy();
    }
}

TYPED_TEST(ButtonStates, HoverFollowsTheButtonsOwnPointerEvents)
{
    TypeParam* button = makeButton<TypeParam>(this->panel, false);
    // A window made later over the button's rectangle decides nothing: the
    // system sends the pointer's events to the window it is really over.
    new wxPanel(this->panel, wxID_ANY, wxPoint(20, 20), wxSize(200, 100));
    sendMouse(button, wxEVT_MOTION, inside, false);
    EXPECT_TRUE(button->IsHovered());
    sendMouse(button, wxEVT_LEAVE_WINDOW, outside, false);
    EXPECT_FALSE(button->IsHovered());
    sendMouse(button, wxEVT_ENTER_WINDOW, inside, false);
    EXPECT_TRUE(button->IsHovered());

    // While the button holds the mouse, every motion comes to it and its own
    // area decides.
    sendMouse(button, wxEVT_LEFT_DOWN, inside, true);
    ASSERT_TRUE(button->HasCapture());
    sendMouse(button, wxEVT_MOTION, outside, true);
    EXPECT_FALSE(button->IsHovered());
    sendMouse(button, wxEVT_MOTION, inside, true);
    EXPECT_TRUE(button->IsHovered());
    sendMouse(button, wxEVT_LEFT_UP, inside, false);
    EXPECT_FALSE(button->HasCapture());
}

// The group box of a form is made after the controls it surrounds and
// covers them; the system still sends the pointer to the button on top.
TYPED_TEST(ButtonStates, ALaterWindowAroundTheButtonLeavesItsClicks)
{
    TypeParam* button = makeButton<TypeParam>(this->panel, false);
    new wxStaticBox(this->panel, wxID_ANY, "Group", wxPoint(10, 5), wxSize(200, 100));
    int clicks = 0;
    button->Bind(wxEVT_BUTTON, [&clicks](wxCommandEvent&) { ++clicks; });
    ASSERT_TRUE(WaitFor([&] { return button->IsShownOnScreen(); }));
    wxUIActionSimulator simulator;
    simulator.MouseMove(button->ClientToScreen(inside));
    ASSERT_TRUE(WaitFor([&] { return button->IsHovered(); }));
    simulator.MouseClick();
    EXPECT_TRUE(WaitFor([&] { return clicks == 1; }));
}

TYPED_TEST(ButtonStates, TheRealPointerClicksOnlyWhenReleasedOverTheButton)
{
    TypeParam* button = makeButton<TypeParam>(this->panel, false);
    int clicks = 0;
    button->Bind(wxEVT_BUTTON, [&clicks](wxCommandEvent&) { ++clicks; });
    ASSERT_TRUE(WaitFor([&] { return button->IsShownOnScreen(); }));
    const wxPoint over = button->ClientToScreen(inside);
    const wxPoint away = button->ClientToScreen(wxPoint(inside.x, 100));
    wxUIActionSimulator simulator;

    simulator.MouseMove(over);
    ASSERT_TRUE(WaitFor([&] { return button->IsHovered(); }));
    simulator.MouseDown();
    ASSERT_TRUE(WaitFor([&] { return button->IsPressed(); }));
    simulator.MouseMove(away);
    EXPECT_TRUE(WaitFor([&] { return !button->IsPressed() && !button->IsHovered(); }));
    simulator.MouseUp();
    Settle();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->HasCapture());

    simulator.MouseMove(over);
    ASSERT_TRUE(WaitFor([&] { return button->IsHovered(); }));
    simulator.MouseClick();
    EXPECT_TRUE(WaitFor([&] { return clicks == 1; }));
    Settle();
    EXPECT_EQ(clicks, 1);
}
