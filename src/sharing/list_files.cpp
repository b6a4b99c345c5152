#include "sharing/list_files.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/unique_fd.h"
#include "sharing/published_tables.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool IsControlByte(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

std::string DirectoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::vector<std::string> SplitListLines(std::string_view bytes) {
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const auto lf = bytes.find('\n');
        std::string_view line = bytes.substr(0, lf);
        bytes.remove_prefix(lf == std::string_view::npos ? bytes.size() : lf + 1);
        if (lf != std::string_view::npos && !line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!line.empty()) {
            lines.emplace_back(line);
        }
    }
    return lines;
}

std::vector<std::string> ReadListFile(const std::string& path) {
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return {};
    }
    std::string bytes;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;) {
        bytes.append(buffer, n);
    }
    return SplitListLines(bytes);
}

bool SaveListFile(const std::string& path, std::string_view content) {
    // A name of its own per save; O_EXCL never takes over a file that is there. The new file replaces
    // the old one mode and all, so a list that an earlier version left readable by others turns private.
    static std::atomic<unsigned> s_counter{0};
    const std::string temp = path + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(++s_counter);
    UniqueFd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (fd.Get() < 0) {
        return false;
    }
    bool written = WriteAll(fd.Get(), content) && ::fsync(fd.Get()) == 0;
    int error = written ? 0 : errno;
    if (fd.Close() != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && ::rename(temp.c_str(), path.c_str()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlink(temp.c_str());
        errno = error;
        return false;
    }
    // The rename itself is on disk only once the folder is.
    UniqueFd dir(::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0)
        ::fsync(dir.Get());
    return true;
}

std::string ReplaceControlBytes(std::string_view text) {
    std::string shown(text);
    std::replace_if(shown.begin(), shown.end(), IsControlByte, '?');
    return shown;
}

namespace {

// The UTF-8 forms of the characters ReplaceControlCharacters takes out besides the control bytes.
constexpr std::string_view kMisleading[] = {
    "\xc2\x85",                      // U+0085 next line
    "\xd8\x9c",                      // U+061C Arabic letter mark
    "\xe2\x80\x8e", "\xe2\x80\x8f",  // U+200E, U+200F
    "\xe2\x80\xa8", "\xe2\x80\xa9",  // U+2028, U+2029
    "\xe2\x80\xaa", "\xe2\x80\xab", "\xe2\x80\xac", "\xe2\x80\xad", "\xe2\x80\xae",  // U+202A-U+202E
    "\xe2\x81\xa6", "\xe2\x81\xa7", "\xe2\x81\xa8", "\xe2\x81\xa9",                  // U+2066-U+2069
};

}  // namespace

std::string ReplaceControlCharacters(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        std::size_t taken = 0;
        for (const std::string_view form : kMisleading) {
            if (text.substr(0, form.size()) == form) {
                taken = form.size();
                break;
            }
        }
        if (taken > 0) {
            shown += '?';
            text.remove_prefix(taken);
        } else {
            shown += IsControlByte(text.front()) ? '?' : text.front();
            text.remove_prefix(1);
        }
    }
    return shown;
}

bool FitsOneLine(std::string_view text) {
    return text.find_first_of("\r\n") == std::string_view::npos;
}

bool IsListablePath(std::string_view path) {
    return !path.empty() && std::none_of(path.begin(), path.end(), IsControlByte);
}

bool IsAllowedStatus(std::string_view status) {
    return status == "Whitelist" || status == "Enabled";
}

namespace {

// A cell as one line of user.txt: a line break in it would start a line, and so an address, of its own.
std::string AsOneLine(const std::string& cell) {
    if (FitsOneLine(cell)) {
        return cell;
    }
    std::string line(cell);
    for (char& c : line) {
        if (c == '\r' || c == '\n') {
            c = '?';
        }
    }
    return line;
}

}  // namespace

UserLine SplitUserLine(std::string_view line) {
    const auto space = line.find(' ');
    if (space == std::string_view::npos) {
        return {std::string(line), {}};
    }
    return {std::string(line.substr(0, space)), std::string(line.substr(space + 1))};
}

UserListSave GatherUserList(const std::vector<UserRow>& rows) {
    UserListSave save;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const UserRow& row = rows[i];
        if (!IsAllowedStatus(row.status)) {
            continue;
        }
        if (save.addrs.size() >= MAX_ALLOWED_ADDRS) {
            save.notAllowed.push_back(i);
            continue;
        }
        const bool whitelist = row.status == "Whitelist";
        // Classic inet_addr rules: 10.1 is 10.0.0.1, 010.0.0.1 is 8.0.0.1; a text that is no address
        // gives INADDR_NONE, which no client has. 0 (0.0.0.0) would end the published list: left out.
        const std::uint32_t addr = ::inet_addr(row.address.c_str());
        if (addr != 0) {
            save.addrs.push_back(addr);
        }
        if (whitelist) {
            save.fileText += AsOneLine(row.address) + " " + AsOneLine(row.info) + "\r\n";
        }
    }
    return save;
}

std::string FormatFileList(const std::vector<std::string>& paths) {
    std::string text;
    for (const std::string& path : paths) {
        if (IsListablePath(path)) {
            text += path + "\r\n";
        }
    }
    return text;
}
