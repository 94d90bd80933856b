// Single instance: a lock file and a listening Unix socket in a private
// folder of the user's runtime folder.  The first copy holds the lock (flock,
// released by the system when the process ends, so a crash leaves nothing
// stale) and listens; a second copy finds the lock taken, connects and asks
// the first to come to the front.  Plain POSIX, no SDL.
#pragma once
#include <cstddef>

enum InstResult {
    INST_FIRST,     // we hold the lock
    INST_RUNNING,   // another copy holds it and has been asked to come forward
    INST_UNCHECKED, // no safe folder or lock: run without the check
};

// The folder for the lock and the socket: `xdg_runtime`/sandmere when that
// is an absolute path to a folder of ours that only we may write, else
// /tmp/sandmere-UID.  False when the name does not fit.
bool inst_folder_for(const char *xdg_runtime, unsigned uid, char *out, size_t size);
// Makes `folder` (user-only) if missing and checks it is a real folder of
// ours, never following a symlink; then takes the lock or asks the holder.
InstResult inst_claim(const char *folder);
// True when a raise request arrived since the last call (never blocks).
bool inst_poll();
// The listening socket, readable when a request waits; -1 when there is none.
int inst_listen_fd();
// Closes the socket and removes its file, and drops the lock.
void inst_release();
