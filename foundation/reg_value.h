#pragma once
// One typed registry setting: where it lives (root, key, name), its current
// value and its default. It reads itself from and writes itself to the
// registry in one of four fixed byte forms, and falls back to its default
// whenever what it reads or is given is not valid.
#include "foundation/geometry.h"
#include "foundation/reg_validator.h"
#include "platform/registry_store.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The registry root that an upper-case root name ("HKCU",
// "HKEY_LOCAL_MACHINE", ...) names; the current user's for any other text.
RegistryRoot zvkRootKeyFromName(const std::string& name);

class zvkRegValue {
public:
    virtual ~zvkRegValue() = default;
    zvkRegValue& operator=(const zvkRegValue&) = delete;

    // A new value of the same type and contents, sharing the validator and
    // holding no open key.
    virtual std::unique_ptr<zvkRegValue> Clone() const = 0;
    // Read from / write to the open key; false when no key is open.
    virtual bool Read() = 0;
    virtual bool Write() = 0;

    // Binds the value to full key (root element first, levels joined by
    // "\"), name and dir; false, leaving it unbound, when the full key has no
    // "\". A name holding "\" adds the part before its last "\" to the dir.
    bool SetKey(const std::string& fullKey, const std::string& name, const std::string& dir);
    void Unbind();
    bool IsBound() const { return !m_fullKey.empty(); }
    bool IsKeyOpen() const { return m_key.has_value(); }

    // Opens the key for the call only and reads; false (the value left as it
    // is) when the key does not exist.
    bool Load();
    // Creates or opens the key and writes; the key stays open until the value
    // is next loaded, saved, unbound or destroyed.
    bool Save();

    // A save of the registry file writes only what its holder changed, so
    // that holders of the same key in other programs keep their values: a
    // value set to something new since it was last loaded or saved, or one
    // of which the store held no form it could read (written then only when
    // the store still holds none). Whether a save may write this value:
    bool MayNeedSaving() const { return m_set || !m_loaded; }
    // Inside the save's transaction: writes the value when it needs it; false
    // when that write failed.
    bool SaveIfNeeded();
    // Once the save's transaction is committed: what SaveIfNeeded did counts
    // as stored.
    void ConfirmSaved();
    // Bytes of the stored value; 0 when no key is open or there is no value.
    std::size_t GetDataSize() const;

    const std::string& GetFullKey() const { return m_fullKey; }
    const std::string& GetDir() const { return m_dir; }
    const std::string& GetDeclaredName() const { return m_declaredName; }
    const std::string& GetSubKey() const { return m_subKey; }
    const std::string& GetValueName() const { return m_valueName; }

protected:
    zvkRegValue() = default;
    // Copies the binding and what was loaded, not the open key.
    zvkRegValue(const zvkRegValue& other);

    // The value in memory in its stored form.
    virtual RegistryData Form() const = 0;
    // Every setter calls this.
    void MarkSet() { m_set = true; }

    std::optional<RegistryData> QueryData() const;
    bool WriteData(const RegistryData& data);

private:
    bool StoreHoldsReadableForm() const;

    // The value's form when it was last loaded or saved; none when the store
    // held no form of it that could be read, or when that is not known.
    std::optional<RegistryData> m_loaded;
    bool m_set = false;
    // What the running save leaves stored of the value, once it commits.
    struct PendingSave {
        std::optional<RegistryData> loaded;
    };
    std::optional<PendingSave> m_pending;

    std::optional<RegistryRoot> m_root;
    std::optional<RegistryKey> m_key;
    std::string m_subKey;
    std::string m_valueName;
    std::string m_fullKey;
    std::string m_dir;
    std::string m_declaredName;
};

// Text, stored with its terminating NUL.
class zvkRegString : public zvkRegValue {
public:
    zvkRegString(const std::string& fullKey, const std::string& name, const std::string& dir,
                 const std::string& defaultValue);

    std::unique_ptr<zvkRegValue> Clone() const override;
    bool Read() override;
    bool Write() override;

    const std::string& GetValue() const { return m_value; }
    // Takes the default when the validator rejects the text.
    void SetValue(const std::string& value);
    std::string GetDefault() const { return m_validator->GetDefault(); }

private:
    RegistryData Form() const override;

    std::string m_value;
    std::shared_ptr<const zvkValidator<std::string>> m_validator;
};

// Boolean, stored as one byte 0 or 1.
class zvkRegBool : public zvkRegValue {
public:
    zvkRegBool(const std::string& fullKey, const std::string& name, const std::string& dir, bool defaultValue);

    std::unique_ptr<zvkRegValue> Clone() const override;
    bool Read() override;
    bool Write() override;

    bool GetValue() const { return m_value; }
    void SetValue(bool value)
    {
        m_value = value;
        MarkSet();
    }
    bool GetDefault() const { return m_default; }

private:
    RegistryData Form() const override;

    bool m_value;
    bool m_default;
};

// 32-bit signed integer, stored as a little-endian DWORD; optionally limited
// to a range.
class zvkRegInt : public zvkRegValue {
public:
    zvkRegInt(const std::string& fullKey, const std::string& name, const std::string& dir, int defaultValue,
              bool hasRange, int minimum, int maximum);

    std::unique_ptr<zvkRegValue> Clone() const override;
    bool Read() override;
    bool Write() override;

    int GetValue() const { return m_value; }
    // Takes the default, not the nearest bound, when the value is out of range.
    void SetValue(int value);
    int GetDefault() const { return m_validator->GetDefault(); }

private:
    RegistryData Form() const override;

    int m_value;
    std::shared_ptr<const zvkValidator<int>> m_validator;
};

// Window rectangle, stored as 16 bytes (x, y, width, height). When asked it
// is centred on the work area, or kept on it, as it is read.
class zvkRegRectangle : public zvkRegValue {
public:
    zvkRegRectangle(const std::string& fullKey, const std::string& name, const std::string& dir,
                    const zvkRect& defaultValue, bool keepOnScreen, bool centerOnWorkArea);

    std::unique_ptr<zvkRegValue> Clone() const override;
    bool Read() override;
    bool Write() override;

    const zvkRect& GetValue() const { return m_value; }
    void SetValue(const zvkRect& value)
    {
        m_value = value;
        MarkSet();
    }
    const zvkRect& GetDefault() const { return m_default; }

private:
    RegistryData Form() const override;

    zvkRect m_value;
    zvkRect m_default;
    bool m_keepOnScreen;
    bool m_centerOnWorkArea;
};
