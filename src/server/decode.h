// Decoders for what a request head carries: Basic credentials and percent-escaped paths.
// Both keep no state and may run on any number of threads at once.
#pragma once

#include <cstddef>

// Decodes the Base64 text `in` (NUL-terminated) into `out`, from its first byte, without a NUL.
// A leading "+ " is skipped; a text that then begins with CR gives 0. Groups of four are decoded until
// NUL, CR or LF follows a group, or a group ends in "=". Returns the number of bytes written, or -1 at
// the first group holding a character that is not allowed (groups before it stay written).
// `out` needs room for three bytes per four characters of `in`; the two must not overlap.
int DecodeBase64(char* out, const char* in);

// Decodes the request target in `path` (NUL-terminated, inside a buffer of `size` bytes) in place to
// the path it names: the query ("?...") and fragment ("#...") are cut off first, then each %xx escape
// becomes the byte it names; a "%" without two hexadecimal digits stays as it is. A target that does
// not begin with "/" names no path: `path` is emptied and false returned. Returns true otherwise.
bool DecodeUrlPath(char* path, std::size_t size);
