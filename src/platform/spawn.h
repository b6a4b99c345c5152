// Starting a program that outlives the call (a browser), for the window. Plain POSIX, GUI thread.
#pragma once

#include <string>
#include <vector>

// The file that `program` names: itself when it holds a "/", else the first entry of the
// colon-separated `searchPath` that holds an executable file of that name, as execvp searches.
// Returns the path and sets `error` to 0, or returns empty with `error` = EACCES when only files that
// may not be run were found, else ENOENT.
std::string ResolveProgram(const std::string& program, const std::string& searchPath, int& error);

// Runs argv[0] (looked up in `searchPath`) with `argv`, detached: in a session of its own, with no
// signal blocked (this process blocks the ones that end it), not a child of this process, so it is
// never waited for and leaves no zombie. Returns 0 once the program has replaced the new process,
// else the errno of the lookup, fork or execve (ENOEXEC for a file that is no program; no shell is
// tried). Blocks only until that execve has happened or failed.
int SpawnDetached(const std::vector<std::string>& argv, const std::string& searchPath);
