#include "receiving/received_name.h"

#include <unictype.h>
#include <uninorm.h>
#include <unistr.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {

using CodePoints = std::vector<ucs4_t>;

// Characters that would hide or disguise what a name is in a file manager or a terminal: controls (C0,
// DEL, C1), format characters (a U+202E makes "gpj.exe" show as "exe.jpg"; zero-width ones make two names
// look the same) and the separators that break a line.
bool IsRemoved(ucs4_t c) {
    return uc_is_general_category(c, UC_CATEGORY_Cc) || uc_is_general_category(c, UC_CATEGORY_Cf) ||
           uc_is_general_category(c, UC_CATEGORY_Zl) || uc_is_general_category(c, UC_CATEGORY_Zp);
}

// Characters that other systems refuse in a name (or take as wildcards and redirections): a file that is
// copied on from this folder to a memory card or a shared drive keeps its name.
bool IsReplaced(ucs4_t c) {
    return c < 0x80 && c != 0 &&
           std::string_view("<>:\"|?*").find(static_cast<char>(c)) != std::string_view::npos;
}

// Characters that show as nothing but room: the spaces (general category Zs) and the letters and signs
// that draw blank (the Hangul fillers, the Braille blank, the Khmer inherent vowels). A run of them pads a
// name until its real ending falls outside what a dialog shows ("holiday.jpg      .desktop"); each run
// becomes one plain space.
bool IsBlank(ucs4_t c) {
    switch (c) {
        case 0x115F:  // HANGUL CHOSEONG FILLER
        case 0x1160:  // HANGUL JUNGSEONG FILLER
        case 0x17B4:  // KHMER VOWEL INHERENT AQ
        case 0x17B5:  // KHMER VOWEL INHERENT AA
        case 0x2800:  // BRAILLE PATTERN BLANK
        case 0x3164:  // HANGUL FILLER
        case 0xFFA0:  // HALFWIDTH HANGUL FILLER
            return true;
        default:
            return uc_is_general_category(c, UC_CATEGORY_Zs);
    }
}

// Whether `c` may stand in a name SafeReceivedName makes ('/' and '\\' end the components it drops).
bool IsKept(ucs4_t c) {
    return !IsRemoved(c) && !IsReplaced(c) && c != '/' && c != '\\' && (c == ' ' || !IsBlank(c));
}

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

// The code points of `bytes`, each ill-formed sequence (a stray continuation byte, an overlong form, a
// surrogate, a sequence cut short) read as one U+FFFD, the removed characters left out, the replaced
// ones made '_' and each run of blanks one space (a removed character inside a run does not split it).
CodePoints KeptCodePoints(std::string_view bytes) {
    CodePoints kept;
    const auto* s = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::size_t left = bytes.size();
    while (left > 0) {
        ucs4_t c = 0;
        const int length = u8_mbtouc(&c, s, left);
        s += length;
        left -= static_cast<std::size_t>(length);
        if (IsReplaced(c)) {
            kept.push_back('_');
        } else if (IsBlank(c)) {
            if (kept.empty() || kept.back() != ' ') {
                kept.push_back(' ');
            }
        } else if (!IsRemoved(c)) {
            kept.push_back(c);
        }
    }
    return kept;
}

// `text` in NFC as UTF-8. Removing characters first matters: "e" ZWJ U+0301 only composes once the
// joiner is gone.
std::string NfcUtf8(const CodePoints& text) {
    if (text.empty()) {
        return {};
    }
    std::size_t length = 0;
    const std::unique_ptr<std::uint32_t, FreeDeleter> nfc(
        u32_normalize(UNINORM_NFC, text.data(), text.size(), nullptr, &length));
    if (!nfc) {
        throw std::bad_alloc();
    }
    std::string utf8;
    for (std::size_t i = 0; i < length; ++i) {
        std::uint8_t bytes[6];
        const int n = u8_uctomb(bytes, nfc.get()[i], sizeof bytes);
        utf8.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(n));
    }
    return utf8;
}

// `name` (valid UTF-8) without the spaces at its end.
void StripTrailingSpaces(std::string& name) {
    const std::size_t last = name.find_last_not_of(' ');
    name.erase(last == std::string::npos ? 0 : last + 1);
}

// The byte offset at or below `at` where a character of the valid UTF-8 `text` begins.
std::size_t CharacterStartAtOrBefore(std::string_view text, std::size_t at) {
    while (at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
        --at;
    }
    return at;
}

// `name` (valid UTF-8, longer than kMaxReceivedNameBytes) cut to at most that many bytes, its extension
// kept when it is short, since that is what tells the desktop which program opens the file.
std::string CutToLength(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    const bool keepExtension =
        dot != std::string::npos && dot > 0 && name.size() - dot <= kMaxKeptExtensionBytes;
    const std::size_t extensionBytes = keepExtension ? name.size() - dot : 0;
    const std::size_t stemEnd = CharacterStartAtOrBefore(name, kMaxReceivedNameBytes - extensionBytes);
    std::string cut = name.substr(0, stemEnd);
    if (keepExtension) {
        cut += name.substr(dot);
    } else {
        StripTrailingSpaces(cut);
    }
    return cut;
}

}  // namespace

std::string SafeReceivedName(std::string_view offered) {
    const std::size_t slash = offered.find_last_of("/\\");
    if (slash != std::string_view::npos) {
        offered.remove_prefix(slash + 1);
    }
    std::string name = NfcUtf8(KeptCodePoints(offered));
    // A leading dot hides the file from the owner (and "." and ".." name folders); a leading or trailing
    // space is easily missed when the name is read or typed.
    name.erase(0, std::min(name.find_first_not_of(". "), name.size()));
    StripTrailingSpaces(name);
    if (name.size() > kMaxReceivedNameBytes) {
        name = CutToLength(name);
    }
    return name.empty() ? "file" : name;
}

bool IsSafeReceivedName(std::string_view name) {
    if (name.empty() || name.size() > kMaxReceivedNameBytes || name.front() == '.' || name.front() == ' ' ||
        name.back() == ' ') {
        return false;
    }
    const auto* s = reinterpret_cast<const std::uint8_t*>(name.data());
    if (u8_check(s, name.size()) != nullptr) {
        return false;
    }
    std::size_t length = 0;
    const std::unique_ptr<std::uint8_t, FreeDeleter> nfc(
        u8_normalize(UNINORM_NFC, s, name.size(), nullptr, &length));
    if (!nfc) {
        throw std::bad_alloc();
    }
    if (std::string_view(reinterpret_cast<const char*>(nfc.get()), length) != name) {
        return false;
    }
    ucs4_t previous = 0;
    for (std::size_t at = 0; at < name.size();) {
        ucs4_t c = 0;
        at += static_cast<std::size_t>(u8_mbtouc(&c, s + at, name.size() - at));
        if (!IsKept(c) || (c == ' ' && previous == ' ')) {
            return false;
        }
        previous = c;
    }
    return true;
}

std::string NumberedName(std::string_view name, unsigned n) {
    if (n == 0) {
        return std::string(name);
    }
    const std::size_t dot = name.rfind('.');
    const std::size_t stemEnd = dot == std::string_view::npos || dot == 0 ? name.size() : dot;
    std::string numbered(name.substr(0, stemEnd));
    numbered += " (" + std::to_string(n) + ")";
    numbered += name.substr(stemEnd);
    return numbered;
}
