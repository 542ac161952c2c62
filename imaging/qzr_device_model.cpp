/*
 * Turns the two device numbers into a version, a camera kind and a translated name. GetDisplayName
 * first picks the model's text key from type and subtype, then adds the version and camera kind
 * where the model has them. A pair it does not know gets the text for an unknown model.
 */
#include "imaging/qzr_device_model.h"

#include "foundation/translated_string.h"

#include <initializer_list>
#include <iterator>

namespace {

const char* const dictionary = "tr_QZRDeviceModel";

bool isSubtypeIn(std::uint16_t subtype, std::initializer_list<std::uint16_t> subtypes)
{
    for (const std::uint16_t candidate : subtypes) {
        if (subtype == candidate)
            return true;
    }
    return false;
}

} // namespace

bool zvkQZRDeviceModel::IsDaskor() const
{
    return (deviceType == 2 && deviceSubtype == 8) || (deviceType == 1 && deviceSubtype == 9);
}

int zvkQZRDeviceModel::GetVersion() const
{
    // Indexed by subtype alone, whatever the type: 1 to 4 are the Quimet versions, 5, 6 and 10 the
    // Pro versions 1 to 3, 8 and 9 the Daskor versions 1 and 2.
    static const int versions[] = {0, 1, 2, 3, 4, 1, 2, 0, 1, 2, 3};
    return deviceSubtype < std::size(versions) ? versions[deviceSubtype] : 0;
}

bool zvkQZRDeviceModel::HasDigitalCamera() const
{
    if ((deviceType != 1 && deviceType != 2) || deviceSubtype < 1 || deviceSubtype > 10)
        return false;
    if (isSubtypeIn(deviceSubtype, {4, 9, 10}))
        return false;
    return !(deviceType == 1 && deviceSubtype == 7) && !(deviceType == 2 && deviceSubtype == 8);
}

std::string zvkQZRDeviceModel::GetDisplayName() const
{
    const bool knownType = deviceType == 1 || deviceType == 2;
    const char* key = "UnknownDeviceModel";
    // The flags are needed because GetVersion ignores the type: type 1 with subtype 8 has version
    // 1 there but is an unknown model here.
    bool hasVersion = false;
    bool hasCamera = false;
    if (knownType && isSubtypeIn(deviceSubtype, {5, 6, 10})) {
        key = "ModificationPro";
        hasVersion = hasCamera = true;
    } else if (knownType && isSubtypeIn(deviceSubtype, {1, 2, 3, 4})) {
        key = "ModificationQuimet";
        hasVersion = hasCamera = true;
    } else if (deviceType == 1 && deviceSubtype == 7) {
        key = "ModificationPentaro";
    } else if (IsDaskor()) {
        key = "ModificationDaskor";
        hasVersion = true;
    }

    zvkTranslatedString name(dictionary, key);
    if (hasVersion && GetVersion() != 0)
        name.SetArg("Version", GetVersion());
    std::string text = name.GetText();
    // Type 2 with subtype 10, for example, is a Pro of version 3 with the analog camera text.
    if (hasCamera) {
        text += ' ';
        text += zvkTranslate(dictionary,
                             HasDigitalCamera() ? "ModificationWithDigitalCamera" : "ModificationWithAnalogCamera");
    }
    return text;
}
