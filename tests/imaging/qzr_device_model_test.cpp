/*
 * Checks what a device model derives from its pair of type and subtype numbers: a display name in
 * two languages, a version, the kind of camera and membership of one device family. Both tests
 * walk a table of pairs and build a fresh model for each row. The names depend on the language set
 * globally through zvkSetLanguage, so that call has to come before the names are read. The other
 * three properties are checked without setting a language.
 */
#include "imaging/qzr_device_model.h"

#include "foundation/language.h"
#include "tests/support/modal_recorder.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Subtypes 7, 8 and 9 have a name under one type only: 7 and 9 under type 1, 8 under type 2. The
// same subtype under the other type is an unknown device, as are types 0 and 3.
const struct {
    std::uint16_t type, subtype;
    const char* english;
    const char* russian;
} names[] = {
    {1, 1, "Quimet v.1 with digital videocamera", "Quimet вер.1 с цифровой видеокамерой"},
    {2, 1, "Quimet v.1 with digital videocamera", "Quimet вер.1 с цифровой видеокамерой"},
    {1, 2, "Quimet v.2 with digital videocamera", "Quimet вер.2 с цифровой видеокамерой"},
    {2, 3, "Quimet v.3 with digital videocamera", "Quimet вер.3 с цифровой видеокамерой"},
    {1, 4, "Quimet v.4 with analog videocamera", "Quimet вер.4 с аналоговой видеокамерой"},
    {2, 4, "Quimet v.4 with analog videocamera", "Quimet вер.4 с аналоговой видеокамерой"},
    {1, 5, "Brelvo Pro v.1 with digital videocamera", "Brelvo Pro вер.1 с цифровой видеокамерой"},
    {2, 6, "Brelvo Pro v.2 with digital videocamera", "Brelvo Pro вер.2 с цифровой видеокамерой"},
    {1, 10, "Brelvo Pro v.3 with analog videocamera", "Brelvo Pro вер.3 с аналоговой видеокамерой"},
    {2, 10, "Brelvo Pro v.3 with analog videocamera", "Brelvo Pro вер.3 с аналоговой видеокамерой"},
    {1, 7, "Pentaro", "Pentaro"},
    {2, 8, "Daskor v.1", "Daskor вер.1"},
    {1, 9, "Daskor v.2", "Daskor вер.2"},
    {0, 0, "Unknown device", "Неизвестное устройство"},
    {2, 7, "Unknown device", "Неизвестное устройство"},
    {1, 8, "Unknown device", "Неизвестное устройство"},
    {2, 9, "Unknown device", "Неизвестное устройство"},
    {3, 1, "Unknown device", "Неизвестное устройство"},
    {1, 11, "Unknown device", "Неизвестное устройство"},
    {65535, 65535, "Unknown device", "Неизвестное устройство"},
};

} // namespace

TEST(QZRDeviceModel, DisplayNamesInEnglishAndRussian)
{
    for (const int language : {0, 1}) {
        // A new recorder for each language is in place before the language is set, so the check at
        // the end of the round covers the switch as well as the lookups.
        ModalRecorder recorder;
        ASSERT_TRUE(zvkSetLanguage(language));
        for (const auto& n : names) {
            EXPECT_EQ(zvkQZRDeviceModel(n.type, n.subtype).GetDisplayName(), language == 0 ? n.english : n.russian)
                << n.type << " " << n.subtype;
        }
        EXPECT_TRUE(recorder.messages().empty());
    }
}

// A pair without a display name can still have a version. The pair 2, 9 is an unknown device, yet
// its version is 2, and 3, 5 gives version 1: the version follows the subtype whatever the type
// is. The camera and the family need the type too: subtype 8 is digital under type 1 and belongs
// to the family under type 2.
TEST(QZRDeviceModel, VersionCameraAndDaskor)
{
    const struct {
        std::uint16_t type, subtype;
        int version;
        bool digital, daskor;
    } cases[] = {
        {1, 1, 1, true, false},   {2, 2, 2, true, false},  {1, 3, 3, true, false},   {2, 4, 4, false, false},
        {1, 5, 1, true, false},   {2, 6, 2, true, false},  {1, 7, 0, false, false},  {2, 7, 0, true, false},
        {1, 8, 1, true, false},   {2, 8, 1, false, true},  {1, 9, 2, false, true},   {2, 9, 2, false, false},
        {1, 10, 3, false, false}, {1, 0, 0, false, false}, {1, 11, 0, false, false}, {0, 1, 1, false, false},
        {3, 5, 1, false, false},
    };
    for (const auto& c : cases) {
        const zvkQZRDeviceModel model(c.type, c.subtype);
        EXPECT_EQ(model.GetVersion(), c.version) << c.type << " " << c.subtype;
        EXPECT_EQ(model.HasDigitalCamera(), c.digital) << c.type << " " << c.subtype;
        EXPECT_EQ(model.IsDaskor(), c.daskor) << c.type << " " << c.subtype;
    }
}
