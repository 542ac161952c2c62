/*
 * Binds typed values to a registry key and converts them to and from bytes. SetKey splits the full
 * key into root, sub-key and value name; Load and Save open that key, and the derived classes'
 * Read and Write work on it through QueryData and WriteData. Form gives the bytes of the value in
 * memory, and comparing it with the form last loaded or saved decides whether SaveIfNeeded writes.
 * Its outcome is only pending until ConfirmSaved, which must follow the commit of the surrounding
 * transaction.
 */
#include "foundation/reg_value.h"

#include "foundation/binary_reader.h"
#include "foundation/trim.h"
#include "foundation/upper_case.h"

#include <algorithm>
#include <cstdint>

namespace {

// Lowest byte first, whatever the byte order of the machine: 258 gives 2, 1, 0, 0. Shifting the
// unsigned bits keeps negative values well defined.
void appendInt32(std::vector<std::uint8_t>& bytes, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
}

} // namespace

RegistryRoot zvkRootKeyFromName(const std::string& name)
{
    if (name == "HKCR" || name == "HKEY_CLASSES_ROOT")
        return RegistryRoot::ClassesRoot;
    if (name == "HKCC" || name == "HKEY_CURRENT_CONFIG")
        return RegistryRoot::CurrentConfig;
    if (name == "HKLM" || name == "HKEY_LOCAL_MACHINE")
        return RegistryRoot::LocalMachine;
    if (name == "HKU" || name == "HKEY_USERS")
        return RegistryRoot::Users;
    return RegistryRoot::CurrentUser;
}

// ---- zvkRegValue ----

zvkRegValue::zvkRegValue(const zvkRegValue& other)
    : m_loaded(other.m_loaded),
      m_set(other.m_set),
      m_root(other.m_root),
      m_subKey(other.m_subKey),
      m_valueName(other.m_valueName),
      m_fullKey(other.m_fullKey),
      m_dir(other.m_dir),
      m_declaredName(other.m_declaredName)
{
}

// For full key "HKCU\Software\App\", dir "Main" and name "Pos\Left", the sub-key becomes
// "Software\App\Main\Pos" and the value name "Left". The declared name stays "Pos\Left", since
// lookups compare that one.
bool zvkRegValue::SetKey(const std::string& fullKey, const std::string& name, const std::string& dir)
{
    Unbind();
    m_fullKey = zvkTrim(fullKey);
    m_dir = zvkTrim(dir);
    m_declaredName = zvkTrim(name);

    const std::size_t rootEnd = m_fullKey.find('\\');
    if (rootEnd == std::string::npos) {
        Unbind();
        return false;
    }

    std::string combinedDir = m_dir;
    const std::size_t nameSplit = m_declaredName.rfind('\\');
    if (nameSplit != std::string::npos) {
        if (!combinedDir.empty())
            combinedDir += '\\';
        combinedDir += m_declaredName.substr(0, nameSplit);
        m_valueName = m_declaredName.substr(nameSplit + 1);
    } else {
        m_valueName = m_declaredName;
    }

    // The root names are matched in upper case only, so the part before the first backslash is
    // raised first.
    m_root = zvkRootKeyFromName(zvkToUpperAscii(m_fullKey.substr(0, rootEnd)));
    m_subKey = m_fullKey.substr(rootEnd + 1);
    if (!combinedDir.empty()) {
        if (!m_subKey.empty() && m_subKey.back() != '\\')
            m_subKey += '\\';
        m_subKey += combinedDir;
    }
    return true;
}

void zvkRegValue::Unbind()
{
    // A non-empty full key is what marks a value as bound. Unbinding leaves the value in memory
    // untouched.
    if (!IsBound())
        return;
    m_key.reset();
    m_fullKey.clear();
    m_dir.clear();
    m_declaredName.clear();
    m_subKey.clear();
    m_valueName.clear();
    m_root.reset();
}

bool zvkRegValue::Load()
{
    if (!IsBound())
        return false;
    // Both marks are dropped before the key is opened, so after a failed load the stored form
    // counts as unknown and a later save looks at the store again.
    m_set = false;
    m_loaded.reset();
    m_key = RegistryKey::open(*m_root, m_subKey);
    if (!m_key)
        return false;
    const bool read = Read();
    m_key.reset();
    // This is the form after the checks in Read. With range 1 to 10 and default 5, a stored 20
    // loads as 5 and the form of 5 is kept, so the replacement alone does not cause a write.
    if (read)
        m_loaded = Form();
    m_set = false; // reading goes through the setters' checks
    return read;
}

bool zvkRegValue::Save()
{
    if (!IsBound())
        return false;
    m_key = RegistryKey::create(*m_root, m_subKey);
    return m_key && Write();
}

bool zvkRegValue::StoreHoldsReadableForm() const
{
    // Read overwrites the value it is called on, so a clone does the reading and the value in
    // memory survives. The caller has checked that the value is bound, which the root needs.
    const std::unique_ptr<zvkRegValue> probe = Clone();
    probe->m_key = RegistryKey::open(*m_root, m_subKey);
    return probe->m_key && probe->Read();
}

bool zvkRegValue::SaveIfNeeded()
{
    // A result left over from a save whose commit failed must not be confirmed by this one.
    m_pending.reset();
    if (!IsBound())
        return false;
    const RegistryData form = Form();
    // Being set is not enough, the bytes must differ too: loaded 5, set to 7 and back to 5 writes
    // nothing. A set value with no known stored form is written without looking at the store.
    if (m_set && (!m_loaded || form != *m_loaded)) {
        if (!Save())
            return false;
        m_pending = PendingSave{form};
    } else if (!m_loaded) {
        // Another holder may have stored it since: its value stays, and what
        // the store holds is still not known here.
        if (StoreHoldsReadableForm()) {
            // The stored form stays unknown, so later saves check the store again until the value
            // is loaded or set.
            m_pending = PendingSave{std::nullopt};
        } else {
            if (!Save())
                return false;
            m_pending = PendingSave{form};
        }
    } else {
        // Nothing to write, but the pending entry lets ConfirmSaved clear the set mark of a value
        // that was changed back.
        m_pending = PendingSave{m_loaded};
    }
    return true;
}

void zvkRegValue::ConfirmSaved()
{
    // No pending entry means the write failed or none was tried; the set mark then stays for the
    // next save.
    if (!m_pending)
        return;
    m_loaded = std::move(m_pending->loaded);
    m_set = false;
    m_pending.reset();
}

// Load closes the key again, so this gives 0 after a load and the stored size after a successful
// Save. A saved "abc" counts 4 bytes with its NUL.
std::size_t zvkRegValue::GetDataSize() const
{
    const std::optional<RegistryData> data = QueryData();
    return data ? data->bytes.size() : 0;
}

std::optional<RegistryData> zvkRegValue::QueryData() const
{
    if (!m_key)
        return std::nullopt;
    return m_key->queryValue(m_valueName);
}

bool zvkRegValue::WriteData(const RegistryData& data)
{
    return m_key && m_key->setValue(m_valueName, data);
}

// ---- zvkRegString ----

zvkRegString::zvkRegString(const std::string& fullKey, const std::string& name, const std::string& dir,
                           const std::string& defaultValue)
    : m_value(defaultValue), m_validator(std::make_shared<zvkAnyValueValidator<std::string>>(defaultValue))
{
    // The default went straight into the member, not through SetValue, so a new value is not
    // marked as set.
    SetKey(fullKey, name, dir);
}

std::unique_ptr<zvkRegValue> zvkRegString::Clone() const
{
    return std::unique_ptr<zvkRegValue>(new zvkRegString(*this));
}

bool zvkRegString::Read()
{
    // The stored type is not checked, only the bytes count.
    const std::optional<RegistryData> data = QueryData();
    // Data without bytes counts as unreadable, whereas a single NUL is a valid empty text.
    if (!data || data->bytes.empty()) {
        m_value = GetDefault();
        return false;
    }
    const auto& bytes = data->bytes;
    // Text ends at the first NUL, or at the end of the data when there is none.
    const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
    SetValue(std::string(bytes.begin(), end));
    return true;
}

bool zvkRegString::Write()
{
    return WriteData(Form());
}

RegistryData zvkRegString::Form() const
{
    std::vector<std::uint8_t> bytes(m_value.begin(), m_value.end());
    bytes.push_back(0);
    return RegistryData{RegistryType::String, std::move(bytes)};
}

void zvkRegString::SetValue(const std::string& value)
{
    // The default itself is not validated. The value is marked as set even when the default
    // replaces the given text.
    m_value = !m_validator->IsEmpty() && m_validator->IsValid(value) ? value : GetDefault();
    MarkSet();
}

// ---- zvkRegBool ----

zvkRegBool::zvkRegBool(const std::string& fullKey, const std::string& name, const std::string& dir, bool defaultValue)
    : m_value(defaultValue), m_default(defaultValue)
{
    SetKey(fullKey, name, dir);
}

std::unique_ptr<zvkRegValue> zvkRegBool::Clone() const
{
    return std::unique_ptr<zvkRegValue>(new zvkRegBool(*this));
}

bool zvkRegBool::Read()
{
    const std::optional<RegistryData> data = QueryData();
    // Strict on purpose of the fixed form: a four-byte number or a byte of 2 is unreadable and
    // gives the default.
    if (!data || data->bytes.size() != 1 || data->bytes[0] > 1) {
        m_value = m_default;
        return false;
    }
    m_value = data->bytes[0] == 1;
    return true;
}

bool zvkRegBool::Write()
{
    return WriteData(Form());
}

RegistryData zvkRegBool::Form() const
{
    return RegistryData{RegistryType::Binary, {static_cast<std::uint8_t>(m_value ? 1 : 0)}};
}

// ---- zvkRegInt ----

namespace {

// Without a range the two bounds are ignored. With a minimum above the maximum no number is valid,
// and SetValue then gives the default for any input.
std::shared_ptr<const zvkValidator<int>> makeIntValidator(int defaultValue, bool hasRange, int minimum, int maximum)
{
    if (hasRange)
        return std::make_shared<zvkRangeValidator<int>>(defaultValue, minimum, maximum);
    return std::make_shared<zvkAnyValueValidator<int>>(defaultValue);
}

} // namespace

zvkRegInt::zvkRegInt(const std::string& fullKey, const std::string& name, const std::string& dir, int defaultValue,
                     bool hasRange, int minimum, int maximum)
    : m_value(defaultValue), m_validator(makeIntValidator(defaultValue, hasRange, minimum, maximum))
{
    SetKey(fullKey, name, dir);
}

std::unique_ptr<zvkRegValue> zvkRegInt::Clone() const
{
    return std::unique_ptr<zvkRegValue>(new zvkRegInt(*this));
}

bool zvkRegInt::Read()
{
    const std::optional<RegistryData> data = QueryData();
    std::int32_t stored = 0;
    // The size is checked first because the reader alone would not notice surplus bytes.
    if (!data || data->bytes.size() != 4 || !zvkBinaryReader(data->bytes).ReadI32(stored)) {
        m_value = GetDefault();
        return false;
    }
    // An out-of-range number becomes the default here, yet the read still succeeds, so a save does
    // not take the stored form for unreadable.
    SetValue(stored);
    return true;
}

bool zvkRegInt::Write()
{
    return WriteData(Form());
}

RegistryData zvkRegInt::Form() const
{
    std::vector<std::uint8_t> bytes;
    appendInt32(bytes, m_value);
    return RegistryData{RegistryType::Dword, std::move(bytes)};
}

void zvkRegInt::SetValue(int value)
{
    m_value = !m_validator->IsEmpty() && m_validator->IsValid(value) ? value : GetDefault();
    MarkSet();
}

// ---- zvkRegRectangle ----

zvkRegRectangle::zvkRegRectangle(const std::string& fullKey, const std::string& name, const std::string& dir,
                                 const zvkRect& defaultValue, bool keepOnScreen, bool centerOnWorkArea)
    : m_value(defaultValue), m_default(defaultValue), m_keepOnScreen(keepOnScreen), m_centerOnWorkArea(centerOnWorkArea)
{
    SetKey(fullKey, name, dir);
}

std::unique_ptr<zvkRegValue> zvkRegRectangle::Clone() const
{
    return std::unique_ptr<zvkRegValue>(new zvkRegRectangle(*this));
}

bool zvkRegRectangle::Read()
{
    const std::optional<RegistryData> data = QueryData();
    std::int32_t fields[4] = {};
    bool complete = data && data->bytes.size() == 16;
    if (complete) {
        zvkBinaryReader reader(data->bytes);
        // Once a field fails, the && skips the remaining reads and the whole rectangle is given
        // up.
        for (std::int32_t& field : fields)
            complete = complete && reader.ReadI32(field);
    }
    if (!complete) {
        m_value = m_default;
        return false;
    }
    zvkRect rect(fields[0], fields[1], fields[2], fields[3]);
    // Centring comes first so that the test below judges the final position.
    if (m_centerOnWorkArea)
        rect.CenterOnWorkArea();
    // A window needs a size: one without width or height is as good as lost.
    const auto fits = [&rect] { return rect.size.x > 0 && rect.size.y > 0 && rect.IsOnWorkArea(); };
    // The position is given up before the size: the rectangle is tried at 0, 0, and only if it
    // still does not fit does the default replace it. A width of 0 fails both tests. The lambda
    // holds a reference, so its second call sees the moved rectangle.
    if (m_keepOnScreen && !fits()) {
        rect.position.Set(0, 0);
        if (!fits())
            rect = m_default;
    }
    m_value = rect;
    return true;
}

bool zvkRegRectangle::Write()
{
    return WriteData(Form());
}

RegistryData zvkRegRectangle::Form() const
{
    std::vector<std::uint8_t> bytes;
    // The field order must match the one Read uses, or saved rectangles would come back scrambled.
    for (const int field : {m_value.position.x, m_value.position.y, m_value.size.x, m_value.size.y})
        appendInt32(bytes, field);
    return RegistryData{RegistryType::Binary, std::move(bytes)};
}
