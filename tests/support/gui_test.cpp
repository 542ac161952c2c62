/*
 * Drives the event loop for GUI tests, simulates the pointer and turns windows into images. The
 * helpers build on WaitFor, which alternates one turn of the loop with a check of a predicate.
 * Settle combines draining events with a forced paint, and the pointer helpers call it once the
 * new state is visible. SaveShot has GTK draw a widget off screen, whereas GrabOnScreen reads the
 * window's pixels back. All of it needs the running wx application and its GUI thread.
 */
#include "tests/support/gui_test.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <chrono>
#include <filesystem>
#include <utility>
#include <vector>

namespace {

void runEventLoopOnce()
{
    // With true, a call made while another yield is under way returns quietly instead of raising
    // an assertion.
    wxTheApp->Yield(true);
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
}

// Runs the event loop until the X server has handled every request sent so
// far and nothing is pending any more.
void drainEvents(std::chrono::steady_clock::time_point deadline)
{
    // Three quiet rounds in a row are required, because handling one event can post another; a
    // busy round sets the count back to zero.
    for (int quietRounds = 0; quietRounds < 3 && std::chrono::steady_clock::now() < deadline;) {
        gdk_display_sync(gdk_display_get_default());
        // Read before the loop runs, as running it would consume the very events being asked
        // about.
        const bool busy = gtk_events_pending() || wxTheApp->HasPendingEvents();
        runEventLoopOnce();
        quietRounds = busy ? 0 : quietRounds + 1;
    }
}

// Every shown top-level window goes through one frame of its frame clock, so
// that what was invalidated is painted; a window with nothing invalid paints
// nothing.
void paintPendingFrames()
{
    int pending = 0;
    std::vector<std::pair<GdkFrameClock*, gulong>> handlers;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item; item = item->next) {
        GtkWidget* widget = GTK_WIDGET(item->data);
        GdkFrameClock* clock = gtk_widget_get_mapped(widget) ? gtk_widget_get_frame_clock(widget) : nullptr;
        if (!clock)
            continue;
        ++pending;
        // The reference keeps the clock alive until its handler is disconnected, even if its
        // window is destroyed during the wait.
        g_object_ref(clock);
        const auto painted = +[](GdkFrameClock*, gpointer count) { --*static_cast<int*>(count); };
        handlers.emplace_back(clock, g_signal_connect(clock, "after-paint", G_CALLBACK(painted), &pending));
        gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_PAINT);
    }
    // Frees the list alone; the windows in it belong to GTK.
    g_list_free(windows);
    EXPECT_TRUE(WaitFor([&pending] { return pending <= 0; })) << "a shown window painted no frame";
    // The handlers write to the local counter, so they have to be disconnected before this
    // function returns, also after a failed wait.
    for (const auto& [clock, handler] : handlers) {
        g_signal_handler_disconnect(clock, handler);
        g_object_unref(clock);
    }
}

// Undoes cairo's premultiplication, rounding to nearest. Channel 64 at alpha 128 gives (16320 +
// 64) / 128 = 128. Alpha 0 carries no colour and yields 0, which also avoids a division by zero.
unsigned char unpremultiplied(std::uint32_t channel, std::uint32_t alpha)
{
    return static_cast<unsigned char>(alpha == 0 ? 0 : (channel * 255 + alpha / 2) / alpha);
}

} // namespace

// The loop runs once before the first check, and the predicate is tested before the deadline, so
// even a time of 0 gives it one chance.
bool WaitFor(const std::function<bool()>& predicate, int milliseconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        runEventLoopOnce();
        if (predicate())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        wxMilliSleep(2);
    }
}

void Settle()
{
    // A deadline only against a window that keeps posting events for ever.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    drainEvents(deadline);
    // Painting can itself cause new events, hence a second drain under the same deadline.
    paintPendingFrames();
    drainEvents(deadline);
    EXPECT_LT(std::chrono::steady_clock::now(), deadline) << "Settle: the event loop never became quiet";
}

void MovePointer(wxUIActionSimulator& simulator, const wxPoint& position)
{
    simulator.MouseMove(position);
    // The simulated move arrives asynchronously, so handlers are allowed to settle only after the
    // reported position has changed.
    EXPECT_TRUE(WaitFor([&position] { return wxGetMousePosition() == position; }))
        << "pointer not at " << position.x << "," << position.y;
    Settle();
}

void PressLeft(wxUIActionSimulator& simulator)
{
    simulator.MouseDown();
    EXPECT_TRUE(WaitFor([] { return wxGetMouseState().LeftIsDown(); }));
    Settle();
}

void ReleaseLeft(wxUIActionSimulator& simulator)
{
    simulator.MouseUp();
    EXPECT_TRUE(WaitFor([] { return !wxGetMouseState().LeftIsDown(); }));
    Settle();
}

wxImage SaveShot(wxWindow* window, const std::string& name)
{
    // Pending size and paint events first, so that the picture shows the
    // window as the user would see it now.
    for (int i = 0; i < 5; ++i)
        runEventLoopOnce();

    GtkWidget* widget = window->GetHandle();
    // A resize queued by the last events is laid out now: GTK refuses to
    // draw a widget whose allocation is still pending.
    if (GTK_IS_CONTAINER(widget))
        gtk_container_check_resize(GTK_CONTAINER(widget));
    const int width = gtk_widget_get_allocated_width(widget);
    const int height = gtk_widget_get_allocated_height(widget);
    if (!gtk_widget_get_realized(widget) || width <= 1 || height <= 1) {
        ADD_FAILURE() << "SaveShot(" << name << "): the window is not shown";
        return {};
    }

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* context = cairo_create(surface);
    gtk_widget_draw(widget, context);
    cairo_destroy(context);
    // Needed before the pixel memory is read directly, so that pending drawing has reached it.
    cairo_surface_flush(surface);

    // Cairo keeps premultiplied native-endian ARGB words.
    wxImage image(width, height, false);
    const unsigned char* rows = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        // The stride is in bytes and may exceed four times the width, so the row is located in
        // bytes before being read as words.
        const auto* row = reinterpret_cast<const std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = row[x];
            const std::uint32_t alpha = pixel >> 24;
            image.SetRGB(x, y, unpremultiplied((pixel >> 16) & 0xFF, alpha),
                         unpremultiplied((pixel >> 8) & 0xFF, alpha), unpremultiplied(pixel & 0xFF, alpha));
        }
    }
    cairo_surface_destroy(surface);
    SaveScreenshot(image, name);
    return image;
}

void SaveScreenshot(const wxImage& image, const std::string& name)
{
    const std::filesystem::path folder = std::filesystem::path(ROSTRIX_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / (name + ".png")).string();
    EXPECT_TRUE(image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG)) << path;
}

// Copies what the window currently holds, without running the event loop first. A window that is
// not viewable, or whose pixels can't be fetched, gives an empty image.
wxImage GrabOnScreen(wxWindow* window)
{
    GdkWindow* drawn = gtk_widget_get_window(window->GetHandle());
    if (!drawn || !gdk_window_is_viewable(drawn))
        return {};
    GdkPixbuf* pixels = gdk_pixbuf_get_from_window(drawn, 0, 0, gdk_window_get_width(drawn),
                                                   gdk_window_get_height(drawn));
    if (!pixels)
        return {};
    const int width = gdk_pixbuf_get_width(pixels);
    const int height = gdk_pixbuf_get_height(pixels);
    const int channels = gdk_pixbuf_get_n_channels(pixels);
    const int stride = gdk_pixbuf_get_rowstride(pixels);
    const guchar* rows = gdk_pixbuf_read_pixels(pixels);
    wxImage image(width, height, false);
    for (int y = 0; y < height; ++y) {
        // Rows may be padded, and a pixel may have a fourth byte for alpha, so rows advance by the
        // stride and pixels by the channel count; alpha is ignored.
        const guchar* pixel = rows + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width; ++x, pixel += channels)
            image.SetRGB(x, y, pixel[0], pixel[1], pixel[2]);
    }
    // The row pointer belongs to the pixbuf, so this release comes after the copying.
    g_object_unref(pixels);
    return image;
}

void WindowDestroyer::operator()(wxWindow* window) const
{
    window->Destroy();
    wxTheApp->ProcessIdle(); // deletes the windows that Destroy queued
}
