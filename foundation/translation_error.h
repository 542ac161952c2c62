#pragma once
// Every translation fault (missing dictionary or key, argument faults,
// dictionary syntax errors) is shown here.

// The box's kind in modal requests (foundation/modal_hook.h); the box
// answers wxYES or wxNO.
inline constexpr const char* zvkTranslationErrorBoxKind = "translation error box";

// Formats the message with printf rules and shows it in the box "Translation
// error", asking whether to continue; No ends the program at once. Without a
// running GUI the message goes to standard error and the program continues.
void zvkTranslationError(const char* format, ...) __attribute__((format(printf, 1, 2)));
