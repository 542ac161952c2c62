// Draws a QZR still with its overlays into a PNG file, to look at what the
// image views show. Without an image it draws the synthetic finger still.
// Settings live in a registry folder of its own for the run, so the user's
// are never read or changed. Needs a display (tools/with_display.sh).
#include "foundation/reg_file.h"
#include "imaging/qzr_image.h"
#include "imaging/qzr_sector_set.h"
#include "tools/synthetic_stills/still_file.h"

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/init.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

// The toolkit starts as for a program with windows, which GTK needs.
wxIMPLEMENT_APP_NO_MAIN(wxApp);

namespace {

int usage()
{
    std::fputs("usage: qzr_render [IMAGE.bmp] OUT.png [--size WxH] [--fit] [--sectors SCHEME:FINGER|N|FILE.sec] "
               "[--selected N] [--all]\n"
               "Draws the still (without IMAGE, a synthetic finger still) with its overlays into a PNG:\n"
               "  --size WxH     the drawing rectangle (default 640x480)\n"
               "  --fit          keep the picture's proportions\n"
               "  --sectors      a built-in scheme (0 or 1) of a finger (0..9), N equal sectors\n"
               "                 from straight up, or the sectors of a sector file\n"
               "  --selected N   the sector (from 0) drawn hatched\n"
               "  --all          the seven display settings on (contours, rectangle, isolines, read-outs)\n",
               stderr);
    return 2;
}

bool parseInt(const std::string& text, int low, int high, int& value)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Trailing characters make the parse fail, so "5x" is no number. When only the range test
    // fails, value has already been overwritten; callers must not use it after false.
    return error == std::errc() && stop == end && value >= low && value <= high;
}

// Owns a fresh temporary folder for the length of the run and names it in ROSTRIX_REGISTRY_DIR,
// which has to happen before settings are opened. The destructor removes the folder with all it
// holds, but leaves the variable set.
class PrivateRegistry {
public:
    PrivateRegistry()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "qzr-render-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so pattern holds the real folder name afterwards.
        // On failure m_path stays empty, which is what IsOk reports, and the environment is not
        // touched.
        if (mkdtemp(pattern.data())) {
            m_path = pattern;
            setenv("ROSTRIX_REGISTRY_DIR", pattern.c_str(), 1);
        }
    }
    ~PrivateRegistry()
    {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    PrivateRegistry(const PrivateRegistry&) = delete;
    PrivateRegistry& operator=(const PrivateRegistry&) = delete;

    bool IsOk() const { return !m_path.empty(); }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

void switchAllDisplaySettingsOn()
{
    zvkRegFile settings;
    settings.Open("HKEY_CURRENT_USER", "qzr_image", 1, "Common");
    for (const char* name : {"show_min_isoline", "show_max_isoline", "show_min_rectangle", "show_inner_contour",
                             "show_outer_contour", "show_area", "show_inner_radius"}) {
        settings.AddBool(name, false);
        settings.SetBool(name, true);
    }
    // Saving has to come before the reload: LoadDisplaySettings is not handed this object, so the
    // values reach it only through the stored settings.
    settings.Save();
    zvkQZRImage::ResetDisplaySettings();
    zvkQZRImage::LoadDisplaySettings();
}

bool readSectors(const std::string& text, zvkQZRSectorSet& sectors)
{
    // The forms are tried from the strictest to the loosest. "1:3" is scheme 1 of finger 3 and "8"
    // is eight equal sectors. "2:3" has no such scheme and "400" is above 360, so both end up as
    // file names. A file whose name is a plain number from 1 to 360 needs a path such as "./8".
    const std::size_t colon = text.find(':');
    int scheme = 0;
    int finger = 0;
    if (colon != std::string::npos && parseInt(text.substr(0, colon), 0, 1, scheme) &&
        parseInt(text.substr(colon + 1), 0, 9, finger)) {
        zvkQZRSectorSet::InitBuiltinSchemes();
        sectors = zvkQZRSectorSet::GetBuiltinScheme(static_cast<std::uint32_t>(finger), scheme);
        return true;
    }
    int count = 0;
    if (parseInt(text, 1, 360, count)) {
        sectors.Divide(static_cast<std::uint32_t>(count), 0, zvkTwoPi);
        return true;
    }
    // The test for a regular file comes first, so a folder or a missing path never reaches the
    // loader.
    return std::filesystem::is_regular_file(text) && sectors.LoadFromTextFile(text);
}

} // namespace

int main(int argc, char** argv)
{
    std::string imagePath;
    std::string outPath;
    int width = 640;
    int height = 480;
    bool fit = false;
    bool all = false;
    int selected = -1;
    std::string sectorsText;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // An option that lacks its value fails the hasValue test, falls through to the "--" branch
        // and ends in the usage text.
        const bool hasValue = i + 1 < argc;
        if (argument == "--fit") {
            fit = true;
        } else if (argument == "--all") {
            all = true;
        } else if (argument == "--size" && hasValue) {
            const std::string size = argv[++i];
            const std::size_t cross = size.find('x');
            if (cross == std::string::npos || !parseInt(size.substr(0, cross), 1, 16383, width) ||
                !parseInt(size.substr(cross + 1), 1, 16383, height))
                return usage();
        } else if (argument == "--sectors" && hasValue) {
            sectorsText = argv[++i];
        } else if (argument == "--selected" && hasValue) {
            // 359 is the last index in the largest division readSectors accepts, 360 sectors.
            if (!parseInt(argv[++i], 0, 359, selected))
                return usage();
        } else if (argument.starts_with("--")) {
            return usage();
        } else if (outPath.empty()) {
            outPath = argument;
        } else if (imagePath.empty()) {
            // A lone name is the output. When a second one follows, the first turns out to be the
            // image: "a.bmp b.png" first sets outPath to a.bmp, then moves it to imagePath and
            // takes b.png. A third name is an error.
            imagePath = outPath;
            outPath = argument;
        } else {
            return usage();
        }
    }
    if (outPath.empty())
        return usage();

    // Declared before the toolkit and the image, so the variable is set before either starts, and
    // destroyed after them, so the folder outlives whatever they still write on the way out.
    const PrivateRegistry registry;
    if (!registry.IsOk()) {
        std::fputs("qzr_render: cannot create a temporary folder\n", stderr);
        return 1;
    }
    wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk()) {
        std::fputs("qzr_render: the toolkit cannot start (is there a display?)\n", stderr);
        return 1;
    }
    wxInitAllImageHandlers();

    if (imagePath.empty()) {
        // The synthetic still goes into the private folder and vanishes with it. From here on it
        // is loaded like a file given by the user.
        imagePath = (registry.Path() / "still.bmp").string();
        try {
            if (!WriteStillFile(imagePath, GenerateStill(StandardStill(320, 240)), StandardAttributes())) {
                std::fprintf(stderr, "qzr_render: cannot write %s\n", imagePath.c_str());
                return 1;
            }
        } catch (const std::exception& error) {
            std::fprintf(stderr, "qzr_render: %s\n", error.what());
            return 1;
        }
    }
    if (all)
        switchAllDisplaySettingsOn();
    zvkQZRSectorSet sectors;
    // Without --sectors the set stays as constructed and is still passed to the drawing.
    if (!sectorsText.empty() && !readSectors(sectorsText, sectors)) {
        std::fprintf(stderr, "qzr_render: no sectors in %s\n", sectorsText.c_str());
        return 1;
    }
    zvkQZRImage image;
    if (!image.LoadFromFile(imagePath)) {
        std::fprintf(stderr, "qzr_render: %s is no QZR image\n", imagePath.c_str());
        return 1;
    }

    wxBitmap canvas(width, height, 24);
    {
        // The inner block ends the life of the device context, which releases the bitmap; it must
        // not be selected into a context any more when it is converted below.
        wxMemoryDC dc(canvas);
        dc.SetBackground(*wxWHITE_BRUSH);
        // A new bitmap has undefined content, so it is painted white before the overlays are
        // drawn.
        dc.Clear();
        image.DrawOverlays(dc, zvkRect(0, 0, width, height), sectors, selected, fit, false);
    }
    if (!canvas.ConvertToImage().SaveFile(wxString::FromUTF8(outPath), wxBITMAP_TYPE_PNG)) {
        std::fprintf(stderr, "qzr_render: cannot write %s\n", outPath.c_str());
        return 1;
    }
    return 0;
}
