#include "foundation/named_parameters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A set like the container's: two values declared and loaded in the
// constructor, and extra saving that looks at what the registry holds then.
class ViewParameters : public zvkNamedParameters {
public:
    explicit ViewParameters(const std::string& name) : zvkNamedParameters("views", name, 0, "Common")
    {
        m_registryFile.AddInt("zoom", 100, true, 10, 400);
        m_registryFile.AddString("title", "none");
        m_registryFile.Load();
    }

    int GetZoom() const { return m_registryFile.GetInt("zoom"); }
    std::string GetTitle() const { return m_registryFile.GetString("title"); }
    void Set(int zoom, const std::string& title)
    {
        m_registryFile.SetInt("zoom", zoom);
        m_registryFile.SetString("title", title);
    }
    std::string GetFullKey() const { return m_registryFile.GetKeyPath(true); }

    int zoomSeenBySaveExtra = -1;

private:
    void SaveExtra() override
    {
        zvkRegFile stored("HKCU", GetKeyPath(), 0, "");
        stored.AddInt("zoom", -1);
        stored.Load();
        zoomSeenBySaveExtra = stored.GetInt("zoom");
    }
};

} // namespace

TEST(NamedParameters, KeyPathBelowTheCurrentUser)
{
    ViewParameters named("static");
    EXPECT_EQ(named.GetName(), "static");
    EXPECT_EQ(named.GetKeyPath(), "views\\static");
    EXPECT_EQ(named.GetFullKey(), "HKEY_CURRENT_USER\\Software\\Tamzo\\Tamzo Software\\Rostrix\\views\\static\\");

    ViewParameters unnamed("");
    EXPECT_EQ(unnamed.GetKeyPath(), "views");
    EXPECT_EQ(unnamed.GetFullKey(), "HKEY_CURRENT_USER\\Software\\Tamzo\\Tamzo Software\\Rostrix\\views\\");
}

TEST(NamedParameters, SavedSetLoadsBackUnderItsKey)
{
    {
        ViewParameters named("static");
        EXPECT_EQ(named.GetZoom(), 100);
        named.Set(250, "Fingers");
        named.Save();
        // The values were in the registry before the extra saving ran.
        EXPECT_EQ(named.zoomSeenBySaveExtra, 250);

        ViewParameters changedOnly("dynamic");
        changedOnly.Set(50, "not saved");
    }
    ViewParameters again("static");
    EXPECT_EQ(again.GetZoom(), 250);
    EXPECT_EQ(again.GetTitle(), "Fingers");

    // Each name has a key of its own, and nothing is saved without Save.
    ViewParameters other("dynamic");
    EXPECT_EQ(other.GetZoom(), 100);
    EXPECT_EQ(other.GetTitle(), "none");
}

TEST(NamedParameters, CopyHasItsOwnValues)
{
    ViewParameters original("copied");
    ViewParameters copy(original);
    copy.Set(300, "copy");
    EXPECT_EQ(original.GetZoom(), 100);
    EXPECT_EQ(copy.GetZoom(), 300);
    EXPECT_EQ(copy.GetKeyPath(), "views\\copied");
}
