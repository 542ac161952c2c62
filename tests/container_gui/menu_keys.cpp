#include "tests/container_gui/menu_keys.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <utility>

namespace {

constexpr int pollMilliseconds = 20;

} // namespace

MenuKeys::MenuKeys(std::function<bool()> opened, std::vector<unsigned long> keys)
    : m_opened(std::move(opened)), m_keys(std::move(keys))
{
    Start(pollMilliseconds);
}

void MenuKeys::Notify()
{
    // A shown menu grabs the keyboard; before that the keys would go to the
    // window under it.
    if (m_pressed || !m_opened() || !gtk_grab_get_current())
        return;
    Stop();
    m_pressed = true;
    Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    for (const unsigned long key : m_keys) {
        const KeyCode code = XKeysymToKeycode(display, key);
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
    }
    XFlush(display);
}
