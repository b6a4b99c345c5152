#include "receiving/send_page.h"

#include <algorithm>

#include "receiving/send_page_html.h"

namespace {

constexpr std::string_view kNoncePlaceholder = "{{NONCE}}";

// CSP's base64-value (CSP Level 3, 2.3.1): 1*( ALPHA / DIGIT / "+" / "/" / "-" / "_" ) *2( "=" ).
bool IsNonce(std::string_view nonce) {
    if (nonce.size() < kMinSendPageNonce || nonce.size() > kMaxSendPageNonce) {
        return false;
    }
    std::string_view value = nonce;
    for (int i = 0; i < 2 && value.ends_with('='); ++i) {
        value.remove_suffix(1);
    }
    return !value.empty() && std::all_of(value.begin(), value.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
               c == '/' || c == '-' || c == '_';
    });
}

std::string WithNonce(std::string_view page, std::string_view nonce) {
    std::string out;
    out.reserve(page.size() + 4 * nonce.size());
    std::size_t from = 0;
    for (std::size_t at = page.find(kNoncePlaceholder); at != std::string_view::npos;
         at = page.find(kNoncePlaceholder, from)) {
        out.append(page.substr(from, at - from));
        out.append(nonce);
        from = at + kNoncePlaceholder.size();
    }
    out.append(page.substr(from));
    return out;
}

}  // namespace

std::string FormatSendPage(std::string_view nonce) {
    if (!IsNonce(nonce)) {
        return {};
    }
    const std::string page = WithNonce(kSendPageHtml, nonce);
    const std::string source = "'nonce-" + std::string(nonce) + "'";
    // The page needs its own script and style, and requests to where it came from; nothing else.
    // form-action and frame-ancestors do not fall back to default-src (CSP Level 3, 6.1), so they are
    // named; base-uri neither, and a <base> injected anywhere would re-point the page's relative paths.
    return "HTTP/1.0 200 OK\r\n"
           "Content-Type: text/html; charset=utf-8\r\n"
           "Content-Length: " +
           std::to_string(page.size()) +
           "\r\n"
           "Cache-Control: no-store\r\n"
           "X-Frame-Options: DENY\r\n"
           "X-Content-Type-Options: nosniff\r\n"
           "Referrer-Policy: no-referrer\r\n"
           "Content-Security-Policy: default-src 'none'; script-src " +
           source + "; style-src " + source +
           "; connect-src 'self'; img-src data:; base-uri 'none'; form-action 'none'; frame-ancestors "
           "'none'\r\n"
           "\r\n" +
           page;
}
