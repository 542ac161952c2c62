#pragma once
// A marker between processes by name, standing in for a named mutex that is
// never waited on: a lock file in the runtime folder, locked while a holder
// runs. The system drops the lock when the holder ends, however it ends, so
// no stale "running" state outlives it.
#include <string_view>

class NamedMutex {
public:
    // Holds the marker of that name. alreadyExisted reports whether another
    // holder had it. A marker that cannot be made leaves the object empty
    // and alreadyExisted false.
    NamedMutex(std::string_view name, bool& alreadyExisted);
    ~NamedMutex();
    NamedMutex(const NamedMutex&) = delete;
    NamedMutex& operator=(const NamedMutex&) = delete;

    bool IsHeld() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// Whether some process holds the marker of that name; creates nothing.
bool namedMutexExists(std::string_view name);
