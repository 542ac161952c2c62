/*
 * Runs a table of toolkit key codes through the conversion to gallery keys, with arrow and paging
 * codes drawn partly from the number pad to show that they lead to the same gallery keys.
 */
#include "container/gui/container_key_codes.h"

#include <gtest/gtest.h>
#include <wx/defs.h>

TEST(ContainerKeyCodes, ToolkitKeysBecomeGalleryKeys)
{
    struct Case {
        int code;
        zvkGridKey key;
    };
    // The pad's operators have keys of their own, while a typed '+' is Other, like the letter and
    // the function key: a code without a gallery key still gets a result.
    const Case cases[] = {
        {WXK_RETURN, zvkGridKey::Return},
        {WXK_SPACE, zvkGridKey::Space},
        {WXK_ESCAPE, zvkGridKey::Escape},
        {WXK_NUMPAD_LEFT, zvkGridKey::Left},
        {WXK_RIGHT, zvkGridKey::Right},
        {WXK_UP, zvkGridKey::Up},
        {WXK_DOWN, zvkGridKey::Down},
        {WXK_NUMPAD_PAGEUP, zvkGridKey::PageUp},
        {WXK_PAGEDOWN, zvkGridKey::PageDown},
        {WXK_NUMPAD_HOME, zvkGridKey::Home},
        {WXK_END, zvkGridKey::End},
        {WXK_INSERT, zvkGridKey::Insert},
        {WXK_DELETE, zvkGridKey::Delete},
        {WXK_NUMPAD_MULTIPLY, zvkGridKey::PadMultiply},
        {WXK_NUMPAD_ADD, zvkGridKey::PadAdd},
        {WXK_NUMPAD_SUBTRACT, zvkGridKey::PadSubtract},
        {WXK_NUMPAD_DIVIDE, zvkGridKey::PadDivide},
        {'+', zvkGridKey::Other},
        {'A', zvkGridKey::Other},
        {WXK_F1, zvkGridKey::Other},
    };
    for (const Case& test : cases)
        EXPECT_EQ(zvkGridKeyFromKeyCode(test.code), test.key) << test.code;
}
