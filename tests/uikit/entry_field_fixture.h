#pragma once
// A shown frame with a panel for entry fields, real keyboard focus, and a
// record of the fields' notifications as they reach the panel.
#include "tests/support/gui_test.h"
#include "uikit/text_ctrl.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

class EntryFieldTest : public testing::Test {
protected:
    void SetUp() override
    {
        frame.reset(new wxFrame(nullptr, wxID_ANY, "Fields", wxPoint(0, 0), wxSize(400, 300)));
        panel = new wxPanel(frame.get(), wxID_ANY);
        panel->Bind(zvkEVT_TEXT_CTRL_COMMITTED, [this](wxCommandEvent& event) { record("committed", event); });
        panel->Bind(zvkEVT_TEXT_CTRL_CHANGED, [this](wxCommandEvent& event) { record("changed", event); });
    }

    // Lays the rows of the panel's fields out in a column (which then owns
    // them) and shows the frame.
    void Show()
    {
        auto* column = new wxBoxSizer(wxVERTICAL);
        for (wxWindow* child : panel->GetChildren()) {
            if (wxSizer* row = rowOf(child))
                column->Add(row, 0, wxEXPAND | wxALL, 5);
        }
        panel->SetSizer(column);
        frame->Show();
        ASSERT_TRUE(WaitFor([&] { return frame->IsShownOnScreen() && panel->GetSize().x > 100; }));
        // The pointer inside gives the frame the keyboard without a window manager.
        wxUIActionSimulator().MouseMove(frame->GetScreenPosition() + wxPoint(200, 150));
    }

    static wxSizer* rowOf(wxWindow* window)
    {
        if (auto* text = dynamic_cast<zvkTextCtrl*>(window))
            return text->GetSizer();
        if (auto* choice = dynamic_cast<zvkCtrlWithAttachments<wxChoice>*>(window))
            return choice->GetSizer();
        if (auto* box = dynamic_cast<zvkCtrlWithAttachments<zvkPanel>*>(window))
            return box->GetSizer();
        return nullptr;
    }

    static void Focus(wxWindow* window)
    {
        window->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == window; })) << "no focus";
    }

    static std::string TextOf(wxTextCtrl* field) { return field->wxTextCtrl::GetValue().utf8_string(); }

    // The user replaces the text while the field has the focus, then leaves it
    // for the other window.
    void Edit(zvkTextCtrl* field, const std::string& text, wxWindow* other)
    {
        Focus(field);
        field->ChangeValue(wxString::FromUTF8(text));
        Focus(other);
    }

    // "committed field" for the window named "field".
    void record(const char* what, wxCommandEvent& event)
    {
        auto* sender = dynamic_cast<wxWindow*>(event.GetEventObject());
        ASSERT_NE(sender, nullptr);
        EXPECT_EQ(event.GetId(), sender->GetId()) << what;
        events.push_back(std::string(what) + " " + sender->GetName().utf8_string());
        event.Skip();
    }

    ScopedWindow<wxFrame> frame;
    wxPanel* panel = nullptr;
    std::vector<std::string> events;
};
