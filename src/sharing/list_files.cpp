#include "sharing/list_files.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "sharing/published_tables.h"
#include "sharing/user_rows.h"

namespace {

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

// The whole content of `fd`; false, with errno, when a read fails.
bool ReadAll(int fd, std::string& bytes) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

// The mode bits as chmod and ls -l give them in octal, the sticky, set-id bits included.
std::string OctalMode(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

}  // namespace

std::string WhyNotUsersAlone(const struct stat& info, uid_t uid) {
    if (info.st_uid != uid) {
        return "it belongs to uid " + std::to_string(info.st_uid);
    }
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return "other users may write it (mode " + OctalMode(info.st_mode) + ")";
    }
    return {};
}

UniqueFd OpenUsersFolder(const std::string& dir, std::string& refused) {
    refused.clear();
    UniqueFd fd(::open(dir.empty() ? "/" : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat info {};
    if (!fd.IsOpen() || ::fstat(fd.Get(), &info) != 0) {
        return {};
    }
    refused = WhyNotUsersAlone(info, ::getuid());
    if (!refused.empty()) {
        errno = EPERM;
        return {};
    }
    return fd;
}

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

ListFileRead ReadListFile(const std::string& folder, const char* name) {
    ListFileRead read;
    std::string refused;
    const UniqueFd dir = OpenUsersFolder(folder, refused);
    if (!dir.IsOpen()) {
        read.outcome = ListFileRead::kNoFolder;
        read.why = refused.empty() ? std::strerror(errno) : refused;
        return read;
    }
    // O_NOFOLLOW: a link could name any file the owner may read (a private key) as the list. O_NONBLOCK:
    // a FIFO would hold the open until someone writes to it. O_NOCTTY: a terminal never becomes ours.
    const UniqueFd file(::openat(dir.Get(), name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen()) {
        const int error = errno;
        read.outcome = error == ENOENT ? ListFileRead::kAbsent : ListFileRead::kNotLoaded;
        if (error != ENOENT) {
            read.why = error == ELOOP ? "it is a symbolic link"
                                      : "it cannot be opened: " + std::string(std::strerror(error));
        }
        return read;
    }
    read.outcome = ListFileRead::kNotLoaded;
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) {
        read.why = "it cannot be read: " + std::string(std::strerror(errno));
        return read;
    }
    read.why = S_ISREG(info.st_mode) ? WhyNotUsersAlone(info, ::getuid()) : "it is not a regular file";
    if (!read.why.empty()) {
        return read;
    }
    std::string bytes;
    if (!ReadAll(file.Get(), bytes)) {
        read.why = "it cannot be read: " + std::string(std::strerror(errno));
        return read;
    }
    read.outcome = ListFileRead::kLoaded;
    read.lines = SplitListLines(bytes);
    return read;
}

bool SaveListFile(const std::string& folder, const char* name, std::string_view content) {
    std::string refused;
    const UniqueFd dir = OpenUsersFolder(folder, refused);
    if (!dir.IsOpen()) {
        return false;
    }
    // A name of its own per save; O_EXCL never takes over a file (or a link) that is there. The new file
    // replaces the old one mode and all, so a list that an earlier version left readable by others turns
    // private.
    static std::atomic<unsigned> s_counter{0};
    const std::string temp =
        std::string(name) + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(++s_counter);
    UniqueFd fd(
        ::openat(dir.Get(), temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.Get() < 0) {
        return false;
    }
    bool written = WriteAll(fd.Get(), content) && ::fsync(fd.Get()) == 0;
    int error = written ? 0 : errno;
    if (fd.Close() != 0 && written) {
        written = false;
        error = errno;
    }
    // renameat replaces the name itself: a link planted there is replaced, never written through.
    if (written && ::renameat(dir.Get(), temp.c_str(), dir.Get(), name) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlinkat(dir.Get(), temp.c_str(), 0);
        errno = error;
        return false;
    }
    // The rename itself is on disk only once the folder is.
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
        const bool whitelist = row.status == STATUS_WHITELIST;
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
