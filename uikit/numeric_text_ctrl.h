#pragma once
// Entry fields for numbers: a range, a default for text that is no number, a
// display normalised whenever the edit is finished, and an optional spin
// button. The value is always read from the text; there is no other store.
#include "uikit/text_ctrl.h"

#include <cstdint>

class wxSpinEvent;

// Each field's GetValue and SetValue take its numbers; the text control's
// stay reachable: GetValue on a const field gives the text.
class zvkNumericTextCtrl : public zvkTextCtrl {
public:
    using zvkTextCtrl::zvkTextCtrl;

    // One step up or down, taken only when the value stays in range; the
    // display is normalised and zvkEVT_TEXT_CTRL_CHANGED sent in any case.
    // The spin button's arrows call them.
    virtual void Increment();
    virtual void Decrement();

protected:
    // Normalises the display, then notifies.
    void OnValueChanged() override;
    // Shows the value the text gives, in its normal form.
    virtual void ShowValue() = 0;
    virtual void StepValue(bool up) = 0;

private:
    void OnSpinUp(wxSpinEvent& event);
    void OnSpinDown(wxSpinEvent& event);

    wxDECLARE_EVENT_TABLE();
};

class zvkULongTextCtrl : public zvkNumericTextCtrl {
public:
    using zvkNumericTextCtrl::GetValue;
    using zvkNumericTextCtrl::SetValue;

    // With the style flag Hexadecimal the number is read and written in base
    // 16 (upper-case digits, no prefix).
    zvkULongTextCtrl(wxWindow* parent, wxWindowID id, unsigned styleFlags = 0);

    // The text's number limited to the range; the default when the text is
    // no number.
    std::uint32_t GetValue();
    // Shows the value as GetValue reads it back.
    void SetValue(std::uint32_t value);
    // Either order.
    void SetRange(std::uint32_t a, std::uint32_t b);
    void SetDefault(std::uint32_t value);
    void SetIncrement(std::uint32_t increment);

protected:
    void ShowValue() override;
    void StepValue(bool up) override;

private:
    int radix() const;

    std::uint32_t m_increment = 1;
    std::uint32_t m_minimum = 0;
    std::uint32_t m_maximum = 4294967295u;
    std::uint32_t m_default = 0;
};

class zvkLongTextCtrl : public zvkNumericTextCtrl {
public:
    using zvkNumericTextCtrl::GetValue;
    using zvkNumericTextCtrl::SetValue;

    zvkLongTextCtrl(wxWindow* parent, wxWindowID id, unsigned styleFlags = 0);

    // As zvkULongTextCtrl's, in decimal with an optional sign.
    std::int32_t GetValue();
    void SetValue(std::int32_t value);
    void SetRange(std::int32_t a, std::int32_t b);

protected:
    void ShowValue() override;
    void StepValue(bool up) override;

private:
    std::int32_t m_increment = 1;
    // -2147483648 is left out, so that every value has a negation.
    std::int32_t m_minimum = -2147483647;
    std::int32_t m_maximum = 2147483647;
    std::int32_t m_default = 0;
};

class zvkDoubleTextCtrl : public zvkNumericTextCtrl {
public:
    using zvkNumericTextCtrl::GetValue;
    using zvkNumericTextCtrl::SetValue;

    // Typed numbers use the C library's current decimal point.
    zvkDoubleTextCtrl(wxWindow* parent, wxWindowID id, unsigned styleFlags = 0);

    // The text's number limited to the range; the default when the text is
    // no finite number.
    double GetValue();
    // Shown with the precision's digits after the point, or in the general
    // form with 10 significant digits when the precision is negative.
    void SetValue(double value);
    // Stored as given.
    void SetRange(double minimum, double maximum);
    void SetDefault(double value);
    void SetIncrement(double increment);
    void SetPrecision(int digits);

protected:
    void ShowValue() override;
    void StepValue(bool up) override;

private:
    std::string format(double value) const;

    double m_increment = 1.0;
    double m_default = 0.0;
    double m_minimum = -1e30;
    double m_maximum = 1e30;
    int m_precision = -1;
};
