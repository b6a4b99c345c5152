// The offer: the list of files a browser asks to send, one line each, before any of their bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The most bytes an offer's body may have; a longer one is refused before it is read.
inline constexpr std::size_t kMaxOfferBytes = 65536;

// The most files one offer may announce.
inline constexpr std::size_t kMaxOfferFiles = 1000;

// The largest size a file may be announced with: what a signed 64-bit offset into the file can reach.
inline constexpr std::uint64_t kMaxOfferedFileSize = 0x7FFF'FFFF'FFFF'FFFF;

// One announced file: its name as the browser had it (the decoded bytes, any bytes, possibly empty:
// SafeReceivedName makes it a name) and its size in bytes.
struct OfferedFile {
    std::string name;
    std::uint64_t size = 0;

    bool operator==(const OfferedFile&) const = default;
};

enum class OfferError {
    kNone,
    kEmpty,          // no byte at all
    kTooLarge,       // more than kMaxOfferBytes
    kTooManyFiles,   // more than kMaxOfferFiles lines
    kMalformed,      // a line that is not SIZE SP NAME (see `line`)
    kTotalTooLarge,  // the sizes add up past kMaxOfferedFileSize (see `line`): no disk holds that, and a
                     // total that wrapped would tell the owner a lie

};

// What ParseOffer read: the files when `error` is kNone (then `line` is 0), otherwise no file and, for
// kMalformed, kTooManyFiles and kTotalTooLarge, the 1-based line at which the offer was given up.
struct OfferResult {
    OfferError error = OfferError::kNone;
    std::size_t line = 0;
    std::vector<OfferedFile> files;
};

// Reads an offer's body: one line per file, "SIZE SP NAME" ending in LF (the last LF may be missing; a
// CR is refused, as the page never sends one). SIZE is decimal digits, "0" or without leading zeros, at
// most kMaxOfferedFileSize; NAME is the name's bytes as encodeURIComponent writes them: the unreserved
// characters A-Z a-z 0-9 - _ . ! ~ * ' ( ) as they are and every other byte as %XX (hexadecimal digits of
// either case). An empty NAME is allowed. 1 to kMaxOfferFiles lines in at most kMaxOfferBytes, whose
// sizes add up to at most kMaxOfferedFileSize.
// The first fault in the body's order decides the error. Pure, any thread; the result owns its names.
OfferResult ParseOffer(std::string_view body);
