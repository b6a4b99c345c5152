// What the tests of received files share: the content a file is sent with, receiving one whole, and
// looking into the folder without the code under test.
#pragma once

#include <dirent.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "receiving/received_file.h"

// What a file's content is drawn from: a function of its name (FNV-1a).
inline std::uint32_t ContentSeed(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

// The byte at `offset` of the file whose name gave `seed` that a test sends: a function of both, so
// that a byte written at the wrong place, or a file under another's name, differs.
inline char ContentByte(std::uint32_t seed, std::uint64_t offset) {
    return static_cast<char>((seed >> 8) + offset * 131 + (offset >> 9));
}

// The first `size` bytes of the file called `name` (ContentByte).
inline std::string ContentOf(std::string_view name, std::uint64_t size) {
    const std::uint32_t seed = ContentSeed(name);
    std::string bytes(size, '\0');
    for (std::uint64_t i = 0; i < size; ++i) {
        bytes[i] = ContentByte(seed, i);
    }
    return bytes;
}

// The names in `folder`, hidden ones included, sorted; none when it cannot be listed.
inline std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") {
                names.emplace_back(name);
            }
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The whole content of the file at `path`.
inline std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

// Receives `bytes` as one file called `name` into `folder`: the name Finish gave, or "" when a step
// failed.
inline std::string ReceiveWhole(const ReceiveFolder& folder, std::string_view name, std::string_view bytes) {
    IncomingFile file = IncomingFile::Create(folder, bytes.size());
    if (file.Status() != CreateStatus::kReady || !file.Write(0, bytes)) {
        return {};
    }
    return file.Finish(name);
}
