#pragma once
// The pictures of the video controller's buttons, shared by every video
// window and loaded once per run by a toolkit module. The module lives with
// the pictures, so every program that uses them links it.
#include <wx/bitmap.h>
#include <wx/module.h>

class zvkQZRVideoWindowModule : public wxModule {
public:
    // Null before the module starts and after it ends; transparent where the
    // picture is white.
    static wxBitmap StartBitmap;
    static wxBitmap StopBitmap;
    static wxBitmap PrevFrameBitmap;
    static wxBitmap NextFrameBitmap;

    // Loads the four pictures unless they are loaded already.
    bool OnInit() override;
    // Display resources go before the toolkit closes the display.
    void OnExit() override;

private:
    wxDECLARE_DYNAMIC_CLASS(zvkQZRVideoWindowModule);
};
