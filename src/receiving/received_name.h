// The names that files sent to this computer are given in the folder they arrive in.
#pragma once

#include <string>
#include <string_view>

// `name` for its n-th clash with a name already in the folder: "name (n).ext", the number before the
// last extension ("scan.pdf" -> "scan (2).pdf", "notes" -> "notes (2)"); n == 0 gives `name` itself.
// `name` is a name this program made safe (no leading dot), so a dot at its start is no extension's.
// Adds at most 3 + the digits of n bytes.
std::string NumberedName(std::string_view name, unsigned n);
