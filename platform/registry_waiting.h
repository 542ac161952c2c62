#pragma once
// How long the settings store waits for a database that other processes
// hold. Every statement waits up to the busy timeout; a write that still
// finds the store busy (opening it, taking the write lock or committing) is
// tried again until its tries are used up: 5 s and 12 tries, a minute in all,
// longer than any save takes on a loaded machine.
struct RegistryWaiting {
    int busyTimeoutMs = 5000;
    int writeTries = 12;
};

const RegistryWaiting& registryWaiting();

// Tests shorten the waits, and count how often a write tried again.
void setRegistryWaitingForTesting(const RegistryWaiting& waiting);
int registryWriteRetriesForTesting();
