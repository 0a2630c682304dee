#pragma once

#include <string>

// The new files not yet put in place, so that a program stopped by a signal
// in the middle of a long write (a batch of millions of rows, ended by
// Ctrl+C) leaves no hidden file behind it.
namespace files {

// Kept by OutputFile from the moment a new file is made until it is renamed
// or removed. Gives the slot to forget it by, or -1 when none was free.
int RememberUnfinished(const std::string& path);
void ForgetUnfinished(int slot);

// Removes every new file still remembered; safe in a signal handler.
void RemoveUnfinishedFiles();

// Makes SIGINT, SIGTERM and SIGHUP remove the unfinished files before they
// end the program as they would have: for a program of its own, such as
// manning-flow, never for one whose signals belong to a toolkit.
void RemoveUnfinishedFilesOnSignals();

}  // namespace files
