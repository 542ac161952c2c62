#pragma once
// The printf-style trace of the program's own code: each text becomes one
// message-level entry of the toolkit's logging, which the logbook window
// shows while it exists.

// Nothing happens while the toolkit's logging is off. Outside text belongs
// among the values, never in the format.
void zvkPrintMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
