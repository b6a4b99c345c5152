#include "app/handover.h"

namespace {

constexpr std::string_view kHeader = "halvane-hand-over/1";
constexpr std::size_t kMaxValue = 4096;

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
    HandOver message;
    bool token = false, id = false;
    while (TakePart(bytes, part)) {
        if (part.empty()) {
            return std::nullopt;
        }
        const char kind = part.front();
        const std::string_view value = part.substr(1);
        switch (kind) {
            case 'F':
                if (value.empty() || value.front() != '/') {
                    return std::nullopt;
                }
                message.files.emplace_back(value);
                break;
            case 'A':
            case 'S': {
                bool& seen = kind == 'A' ? token : id;
                if (seen || value.empty() || !IsPrintable(value)) {
                    return std::nullopt;
                }
                seen = true;
                (kind == 'A' ? message.activationToken : message.startupId).assign(value);
                break;
            }
            case 'E':
                if (!value.empty() || !bytes.empty()) {
                    return std::nullopt;
                }
                return message;
            default:
                return std::nullopt;
        }
    }
    return std::nullopt;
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
    return clean.empty() ? "/" : clean;
}
