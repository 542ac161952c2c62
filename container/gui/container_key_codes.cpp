/*
 * Translates the toolkit's key codes into the gallery's own keys by a plain lookup that keeps no
 * state. Only the code is looked at, so modifiers such as Shift or Ctrl have to be read from the
 * event by the caller.
 */
#include "container/gui/container_key_codes.h"

#include <wx/defs.h>

// The numeric pad's keys without Num Lock count as the keys they stand for.

zvkGridKey zvkGridKeyFromKeyCode(int keyCode)
{
    switch (keyCode) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        return zvkGridKey::Return;
    case WXK_SPACE:
        return zvkGridKey::Space;
    case WXK_ESCAPE:
        return zvkGridKey::Escape;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        return zvkGridKey::Left;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        return zvkGridKey::Right;
    case WXK_UP:
    case WXK_NUMPAD_UP:
        return zvkGridKey::Up;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        return zvkGridKey::Down;
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP:
        return zvkGridKey::PageUp;
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN:
        return zvkGridKey::PageDown;
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
        return zvkGridKey::Home;
    case WXK_END:
    case WXK_NUMPAD_END:
        return zvkGridKey::End;
    case WXK_INSERT:
    case WXK_NUMPAD_INSERT:
        return zvkGridKey::Insert;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
        return zvkGridKey::Delete;
    // The pad's operators have values of their own, so a "*" typed on the main keyboard is not
    // taken for PadMultiply.
    case WXK_NUMPAD_MULTIPLY:
        return zvkGridKey::PadMultiply;
    case WXK_NUMPAD_ADD:
        return zvkGridKey::PadAdd;
    case WXK_NUMPAD_SUBTRACT:
        return zvkGridKey::PadSubtract;
    case WXK_NUMPAD_DIVIDE:
        return zvkGridKey::PadDivide;
    // Letters and digits end here too: 'A' gives Other, and so does the pad's 7 with Num Lock on.
    default:
        return zvkGridKey::Other;
    }
}
