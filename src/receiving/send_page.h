// The page a browser loads from this computer to send it files (res/send/page.html, built into the
// program), and the whole answer that serves it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The shortest and longest nonce FormatSendPage takes: at least 128 bits in base64, and no more than a
// head field needs.
inline constexpr std::size_t kMinSendPageNonce = 22;
inline constexpr std::size_t kMaxSendPageNonce = 128;

// The whole answer to GET /send/: an HTTP/1.0 200 head and the page, with `nonce` in place of every
// "{{NONCE}}" of the page and in the Content-Security-Policy, which lets only the page's own script and
// style (those that carry the nonce) run, lets them talk to this computer alone, and forbids framing,
// forms, plugins and every other resource. The head also forbids caching (each answer has its own
// nonce), sniffing and the Referer.
//
// `nonce` must be fresh for each answer and unguessable (RandomToken's 32 hexadecimal characters), of
// kMinSendPageNonce to kMaxSendPageNonce characters of CSP's base64-value (RFC 4648 base64 or base64url,
// with up to two '=' at the end). Anything else gives an empty string: nothing to send, as a nonce with
// a quote or a line break in it would rewrite the policy or the head. Pure, any thread.
std::string FormatSendPage(std::string_view nonce);
