// Protocol keywords (a request's keys, the words that begin a notification text, host names) are
// compared without regard to ASCII letter case; every other byte, and all data, exactly. Pure, any thread.
#pragma once

#include <cstddef>
#include <string_view>

// `c` with A-Z made a-z; every other byte as it is (no locale: a byte of 0x80 or more is no letter).
constexpr char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

// Whether `a` and `b` are equal but for the letter case of A-Z.
constexpr bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

// Whether `text` begins with `key`, but for the letter case of A-Z.
constexpr bool StartsWithNoCase(std::string_view text, std::string_view key) {
    return text.size() >= key.size() && EqualsNoCase(text.substr(0, key.size()), key);
}
