/*
 * Turns a hand-over and its answer into bytes and back, with no input or output of its own. The
 * sending side can shorten the file list until the formatted message fits; the receiving side
 * parses strictly, so one missing terminator, unknown kind or misplaced record refuses the whole
 * message. The answer goes the other way as a short run of ASCII digits.
 */
#include "app/handover.h"

#include <string>

namespace {

constexpr std::string_view kHeader = "halvane-hand-over/1";
constexpr std::size_t kMaxValue = 4096;

// Bytes from 0x80 up fail whether char is signed (negative, so below 0x20) or unsigned (above
// 0x7E). An empty value passes, so callers test for that themselves.
bool IsPrintable(std::string_view value) {
    for (const char c : value) {
        if (c < 0x20 || c > 0x7E) {
            return false;
        }
    }
    return value.size() <= kMaxValue;
}

// Takes the next NUL-ended part off `rest`; false when no NUL is left.
bool TakePart(std::string_view& rest, std::string_view& part) {
    // On failure both views stay untouched; on success `part` points into the caller's bytes and
    // lives no longer than they do.
    const std::size_t nul = rest.find('\0');
    if (nul == std::string_view::npos) {
        return false;
    }
    part = rest.substr(0, nul);
    rest.remove_prefix(nul + 1);
    return true;
}

}  // namespace

std::string FormatHandOver(const HandOver& message) {
    std::string bytes(kHeader);
    bytes += '\0';
    const auto record = [&bytes](char kind, const std::string& value) {
        bytes += kind;
        bytes += value;
        bytes += '\0';
    };
    for (const std::string& file : message.files) {
        record('F', file);
    }
    if (!message.activationToken.empty()) {
        record('A', message.activationToken);
    }
    if (!message.startupId.empty()) {
        record('S', message.startupId);
    }
    if (message.background) {
        record('B', {});
    }
    if (message.quit) {
        record('Q', {});
    }
    record('E', {});
    return bytes;
}

std::optional<HandOver> ParseHandOver(std::string_view bytes) {
    if (bytes.size() > kMaxHandOverSize) {
        return std::nullopt;
    }
    std::string_view part;
    if (!TakePart(bytes, part) || part != kHeader) {
        return std::nullopt;
    }
    // The records stand in the order they are written: files, the token, the id, the end. A message
    // is read one way only, and the fuzz target can check that it formats back to the bytes it came from.
    enum Stage { kFiles, kToken, kId, kBackground, kQuit } stage = kFiles;
    HandOver message;
    while (TakePart(bytes, part)) {
        if (part.empty()) {
            return std::nullopt;
        }
        // Each optional record needs an earlier stage and then moves it on, which rules out
        // repeats and wrong order: after an S the stage is kId, so an A or F is refused while a B
        // may still come.
        const char kind = part.front();
        const std::string_view value = part.substr(1);
        if (kind == 'F' && stage == kFiles && !value.empty() && value.front() == '/') {
            message.files.emplace_back(value);
        } else if (kind == 'A' && stage == kFiles && !value.empty() && IsPrintable(value)) {
            message.activationToken.assign(value);
            stage = kToken;
        } else if (kind == 'S' && stage < kId && !value.empty() && IsPrintable(value)) {
            message.startupId.assign(value);
            stage = kId;
        } else if (kind == 'B' && stage < kBackground && value.empty()) {
            message.background = true;
            stage = kBackground;
        } else if (kind == 'Q' && stage < kQuit && value.empty()) {
            message.quit = true;
            stage = kQuit;
        } else if (kind == 'E' && value.empty() && bytes.empty()) {
            return message;
        } else {
            return std::nullopt;
        }
    }
    // The NUL-ended parts ran out before an E record, so the message is incomplete.
    return std::nullopt;
}

std::size_t FitHandOver(HandOver& message) {
    // Formatted once, then kept current by subtraction: dropping "/a" takes off 4 bytes. With no
    // files left the loop ends even if the message is still too long.
    std::size_t size = FormatHandOver(message).size();
    std::size_t taken = 0;
    while (size > kMaxHandOverSize && !message.files.empty()) {
        // A file's record: its kind, its path and the NUL that ends it.
        size -= message.files.back().size() + 2;
        message.files.pop_back();
        ++taken;
    }
    return taken;
}

std::string FormatHandOverAnswer(std::size_t leftOut) {
    return leftOut == 0 ? "1" : "1" + std::to_string(leftOut);
}

std::optional<std::size_t> ParseHandOverAnswer(std::string_view bytes) {
    if (bytes.empty() || bytes.front() != '1') {
        return std::nullopt;
    }
    bytes.remove_prefix(1);
    // A list of files holds far fewer than 10^9: more digits are no count of ours.
    if (bytes.size() > 9 || (!bytes.empty() && bytes.front() == '0')) {
        return std::nullopt;
    }
    // Built from the left: "1250" has left "250" here, which gives 2, 25, then 250. With no digits
    // the count stays 0.
    std::size_t count = 0;
    for (const char c : bytes) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        count = count * 10 + static_cast<std::size_t>(c - '0');
    }
    return count;
}

std::string AbsolutePath(std::string_view path, std::string_view cwd) {
    std::string joined =
        path.empty() || path.front() != '/' ? std::string(cwd) + "/" + std::string(path) : std::string(path);
    std::string clean;
    std::string_view rest(joined);
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        rest.remove_prefix(slash == std::string_view::npos ? rest.size() : slash + 1);
        if (segment.empty() || segment == ".") {
            continue;
        }
        clean += '/';
        clean += segment;
    }
    // With cwd "/home/u", "./a//b" comes out as "/home/u/a/b", and an empty path as "/home/u".
    // When no segment is left, the result is the root.
    return clean.empty() ? "/" : clean;
}
