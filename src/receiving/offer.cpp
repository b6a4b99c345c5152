#include "receiving/offer.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

namespace {

// The bytes encodeURIComponent leaves as they are (ECMA-262's uriUnreserved); the page sends every other
// byte escaped, so a raw one means the body was not made by it.
bool IsUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view("-_.!~*'()").find(c) != std::string_view::npos;
}

// The size in `digits`, or nothing when it has a sign, a space, a leading zero or another byte that is not
// a digit, or is above kMaxOfferedFileSize.
std::optional<std::uint64_t> ParseSize(std::string_view digits) {
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0') || digits.front() < '0' ||
        digits.front() > '9') {
        return std::nullopt;
    }
    std::uint64_t size = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, size, 10);
    if (error != std::errc() || stop != end || size > kMaxOfferedFileSize) {
        return std::nullopt;
    }
    return size;
}

// The bytes `encoded` names, or nothing when it holds a byte encodeURIComponent would have escaped or a
// '%' without two hexadecimal digits after it.
std::optional<std::string> DecodeName(std::string_view encoded) {
    std::string name;
    for (std::size_t at = 0; at < encoded.size(); ++at) {
        if (encoded[at] != '%') {
            if (!IsUnreserved(encoded[at])) {
                return std::nullopt;
            }
            name += encoded[at];
            continue;
        }
        // Two digits exactly: from_chars takes no sign for an unsigned value, and must stop after both.
        unsigned byte = 0;
        const char* digits = encoded.data() + at + 1;
        const char* end = digits + std::min<std::size_t>(2, encoded.size() - at - 1);
        const auto [stop, error] = std::from_chars(digits, end, byte, 16);
        if (error != std::errc() || stop != digits + 2) {
            return std::nullopt;
        }
        name += static_cast<char>(byte);
        at += 2;
    }
    return name;
}

// The file one line (without its LF) announces, or nothing when it is not SIZE SP NAME.
std::optional<OfferedFile> ParseLine(std::string_view line) {
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::uint64_t> size = ParseSize(line.substr(0, space));
    std::optional<std::string> name = DecodeName(line.substr(space + 1));
    if (!size || !name) {
        return std::nullopt;
    }
    return OfferedFile{std::move(*name), *size};
}

OfferResult Refused(OfferError error, std::size_t line) {
    return OfferResult{error, line, {}};
}

}  // namespace

OfferResult ParseOffer(std::string_view body) {
    if (body.size() > kMaxOfferBytes) {
        return Refused(OfferError::kTooLarge, 0);
    }
    if (body.empty()) {
        return Refused(OfferError::kEmpty, 0);
    }
    // The LF ends a line rather than separating two, so a body ending in LF has no empty line after it.
    if (body.back() == '\n') {
        body.remove_suffix(1);
    }
    OfferResult offer;
    std::uint64_t total = 0;
    std::size_t lineNumber = 0;
    for (std::size_t start = 0; start <= body.size();) {
        ++lineNumber;
        if (lineNumber > kMaxOfferFiles) {
            return Refused(OfferError::kTooManyFiles, lineNumber);
        }
        const std::size_t end = std::min(body.find('\n', start), body.size());
        std::optional<OfferedFile> file = ParseLine(body.substr(start, end - start));
        if (!file) {
            return Refused(OfferError::kMalformed, lineNumber);
        }
        // Both are at most kMaxOfferedFileSize, so the sum cannot wrap before it is compared.
        total += file->size;
        if (total > kMaxOfferedFileSize) {
            return Refused(OfferError::kTotalTooLarge, lineNumber);
        }
        offer.files.push_back(std::move(*file));
        start = end + 1;
    }
    return offer;
}
