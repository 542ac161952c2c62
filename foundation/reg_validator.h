#pragma once
// Checks that registry values apply to what they read and what they are
// given. A value that fails the check takes the validator's default.

template <class T>
class zvkValidator {
public:
    explicit zvkValidator(const T& defaultValue) : m_default(defaultValue) { }
    virtual ~zvkValidator() = default;

    // True when no value at all can be valid.
    virtual bool IsEmpty() const = 0;
    virtual bool IsValid(const T& value) const = 0;
    T GetDefault() const { return m_default; }

private:
    T m_default;
};

template <class T>
class zvkAnyValueValidator : public zvkValidator<T> {
public:
    explicit zvkAnyValueValidator(const T& defaultValue) : zvkValidator<T>(defaultValue) { }
    bool IsEmpty() const override { return false; }
    bool IsValid(const T&) const override { return true; }
};

template <class T>
class zvkRangeValidator : public zvkValidator<T> {
public:
    zvkRangeValidator(const T& defaultValue, const T& minimum, const T& maximum)
        : zvkValidator<T>(defaultValue), m_minimum(minimum), m_maximum(maximum)
    {
    }
    bool IsEmpty() const override { return m_minimum > m_maximum; }
    bool IsValid(const T& value) const override { return m_minimum <= value && value <= m_maximum; }

private:
    T m_minimum;
    T m_maximum;
};
