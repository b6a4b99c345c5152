/*
 * Two independent decoders that check as they go: DecodeBase64 turns groups of four characters
 * into up to three bytes through a table built at compile time, and DecodeUrlPath rewrites a
 * request target in place.
 */
#include "server/decode.h"

#include <array>
#include <cstring>

namespace {

constexpr unsigned char kNotAllowed = 255;

constexpr std::array<unsigned char, 128> MakeBase64Table() {
    std::array<unsigned char, 128> table{};
    for (auto& entry : table) {
        entry = kNotAllowed;
    }
    const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i) {
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<unsigned char>(i);
    }
    return table;
}

constexpr std::array<unsigned char, 128> kBase64 = MakeBase64Table();

unsigned char ValueOf(char c) {
    const auto u = static_cast<unsigned char>(c);
    // NUL, "=" and bytes of 128 or more all give kNotAllowed, so the end of the text fails the
    // alphabet test like a wrong character.
    return u < 128 ? kBase64[u] : kNotAllowed;
}

bool IsAlphabet(char c) {
    return ValueOf(c) != kNotAllowed;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

int DecodeBase64(char* out, const char* in) {
    if (in[0] == '+' && in[1] == ' ') {
        in += 2;
    }
    if (*in == '\r') {
        return 0;
    }
    int written = 0;
    for (;;) {
        // All four are tested before anything of the group is written; the && chain never reads past
        // the NUL that fails a test.
        const char c1 = in[0];
        if (!IsAlphabet(c1))
            return -1;
        const char c2 = in[1];
        if (!IsAlphabet(c2))
            return -1;
        const char c3 = in[2];
        if (!IsAlphabet(c3) && c3 != '=')
            return -1;
        const char c4 = in[3];
        if (!IsAlphabet(c4) && c4 != '=')
            return -1;

        // "TWFu" has the values 19, 22, 5 and 46, which give 77, 97 and 110: "Man". For "=" the
        // value is 255, but the branches below keep it out of the output.
        const unsigned t1 = ValueOf(c1), t2 = ValueOf(c2), t3 = ValueOf(c3), t4 = ValueOf(c4);
        out[written++] = static_cast<char>(((t1 << 2) | (t2 >> 4)) & 0xFF);
        if (c3 != '=') {
            out[written++] = static_cast<char>(((t2 << 4) | (t3 >> 2)) & 0xFF);
            if (c4 != '=') {
                out[written++] = static_cast<char>(((t3 << 6) | t4) & 0xFF);
            }
        }
        in += 4;
        if (*in == '\0' || *in == '\r' || *in == '\n' || c4 == '=') {
            return written;
        }
    }
}

bool DecodeUrlPath(char* path, std::size_t size) {
    if (size == 0) {
        return false;
    }
    path[size - 1] = '\0';
    if (path[0] != '/') {
        path[0] = '\0';
        return false;
    }
    // Cut before decoding, so an escaped %3F or %23 stays part of the path.
    path[std::strcspn(path, "?#")] = '\0';
    char* write = path;
    // An escape takes three characters and writes one, so `write` never overtakes `read`. Decoded
    // bytes are not looked at again: "%2541" becomes "%41", not "A".
    for (const char* read = path; *read != '\0'; ++read) {
        const int hi = read[0] == '%' ? HexValue(read[1]) : -1;
        // The second digit is looked at only after a valid first one, so a "%" at the very end
        // does not read past the NUL.
        const int lo = hi >= 0 ? HexValue(read[2]) : -1;
        if (lo >= 0) {
            *write++ = static_cast<char>(hi * 16 + lo);
            read += 2;
        } else {
            *write++ = *read;
        }
    }
    *write = '\0';
    return true;
}
