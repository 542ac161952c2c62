/*
 * Checks the helpers around the IPC connection: turning a peer's bytes into valid text, packing an
 * item name into an advise request and getting it back, and building the socket path of a service.
 * The path depends on XDG_RUNTIME_DIR, which the last test points at temporary folders and changes
 * several times.
 */
#include "foundation/ipc_wire.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(IpcWire, PeerTextsAreCutAtTheirEndAndMadeValid)
{
    struct Case {
        std::string bytes;
        std::string text;
    };
    // Text ends at the first zero byte or at the given length. Both bytes of the overlong "/" are
    // replaced separately, so two bad bytes give two U+FFFD characters.
    const Case cases[] = {
        {std::string("plain\0", 6), "plain"},
        {"no zero", "no zero"},
        {std::string("cut\0after", 9), "cut"},
        {"", ""},
        {"\xFF\xFE", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xD0", "\xEF\xBF\xBD"},                 // a character cut off by the end
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"}, // an overlong "/"
        {"Привет", "Привет"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zvkIPCPeerText(c.bytes.data(), c.bytes.size()), c.text) << c.text;
    EXPECT_EQ(zvkIPCPeerText(nullptr, 5), "");
}

TEST(IpcWire, OnlyAnAdviseRequestNamesAnItem)
{
    EXPECT_EQ(zvkIPCAdviseRequest("ZVK QZR IPC ITEM"), "StartAdvise\nZVK QZR IPC ITEM");
    EXPECT_EQ(zvkIPCAdviseRequestItem("StartAdvise\nZVK QZR IPC ITEM"), "ZVK QZR IPC ITEM");
    EXPECT_EQ(zvkIPCAdviseRequestItem("StartAdvise\n"), "");
    // No value means the text is not an advise request; an empty item after the exact prefix is
    // still a request.
    for (const char* other : {"", "StartAdvise", "startadvise\nitem", " StartAdvise\nitem", "Stop\nitem"})
        EXPECT_EQ(zvkIPCAdviseRequestItem(other), std::nullopt) << other;
}

TEST(IpcWire, TheServicePathIsASafeNameInTheRuntimeFolderThatFitsAnAddress)
{
    TempDir runtime;
    setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    const auto path = zvkIPCServicePath("Rostrix");
    ASSERT_TRUE(path);
    EXPECT_EQ(path->parent_path(), runtime / "tamzo");
    EXPECT_EQ(path->filename().string().rfind("Rostrix-", 0), 0u);
    EXPECT_EQ(path->extension(), ".sock");
    const auto hostile = zvkIPCServicePath("../../etc/passwd");
    ASSERT_TRUE(hostile);
    // The slashes and dots in the name must not move the socket to another folder.
    EXPECT_EQ(hostile->parent_path(), runtime / "tamzo");

    // 107 bytes fit with the terminating zero, 108 do not.
    const std::size_t fixed = (runtime / "tamzo").native().size() + 1 + path->filename().native().size();
    // The extra folder adds its name and one separator, so the whole path has fixed + 1 + length
    // bytes. A length of roomLeft - 1 therefore gives exactly 107.
    const auto withFolderOf = [&](std::size_t length) {
        const std::filesystem::path folder = runtime / std::string(length, 'd');
        std::filesystem::create_directory(folder);
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
        return zvkIPCServicePath("Rostrix");
    };
    const std::size_t roomLeft = 107 - fixed;
    ASSERT_GT(roomLeft, 1u);
    const auto fits = withFolderOf(roomLeft - 1);
    ASSERT_TRUE(fits);
    EXPECT_EQ(fits->native().size(), 107u);
    EXPECT_FALSE(withFolderOf(roomLeft));

    setenv("XDG_RUNTIME_DIR", (runtime / "missing" / "deeper").c_str(), 1);
    EXPECT_FALSE(zvkIPCServicePath("Rostrix"));
}
