// The names that files sent to this computer are given in the folder they arrive in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The most bytes a name SafeReceivedName makes may have: room below the file systems' 255 for the
// " (n)" that NumberedName adds on a clash.
inline constexpr std::size_t kMaxReceivedNameBytes = 240;

// The longest extension (from the last dot, the dot included) that a cut keeps at the end of a long name.
inline constexpr std::size_t kMaxKeptExtensionBytes = 16;

// The name under which a file a client offered as `offered` (any bytes) may be written into the owner's
// folder: its last component (after the last '/' or '\\'), as valid UTF-8 (each ill-formed sequence
// becomes U+FFFD) in NFC, without control characters (C0, DEL, C1), format characters (general category
// Cf: the bidirectional marks, embeddings, overrides and isolates, zero-width characters) and the line
// and paragraph separators; each of <>:"|?* becomes '_'; each run of blanks (the spaces of general
// category Zs and the characters that draw blank: the Hangul fillers U+115F, U+1160, U+3164, U+FFA0, the
// Braille blank U+2800, the Khmer inherent vowels U+17B4, U+17B5) becomes one ' '; leading dots and
// spaces and trailing spaces are stripped. A name longer than kMaxReceivedNameBytes is cut on a character
// boundary before its extension, which is kept when it is at most kMaxKeptExtensionBytes, or at the end
// otherwise. "file" when nothing is left. The result is never empty and satisfies IsSafeReceivedName; applied
// to its own result it gives it back. Pure, any thread.
std::string SafeReceivedName(std::string_view offered);

// Whether `name` is a name SafeReceivedName could have made: non-empty, at most kMaxReceivedNameBytes,
// valid UTF-8 in NFC, with none of the removed or replaced characters above (so no '/', '\\' or NUL),
// no blank but ' ' and never two of those in a row, no leading dot or space and no trailing space; so that a
// name is checked again where it reaches the folder. Pure, any thread.
bool IsSafeReceivedName(std::string_view name);

// `name` for its n-th clash with a name already in the folder: "name (n).ext", the number before the
// last extension ("scan.pdf" -> "scan (2).pdf", "notes" -> "notes (2)"); n == 0 gives `name` itself.
// `name` is a name this program made safe (no leading dot), so a dot at its start is no extension's.
// Adds at most 3 + the digits of n bytes.
std::string NumberedName(std::string_view name, unsigned n);
