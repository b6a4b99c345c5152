/*
 * Builds the page's requests as plain text and takes the raw answers apart. BatchFields yields
 * header lines that PageHead places before Content-Length, PageRequest appends the body, and
 * ExchangeSend carries the result over one fresh connection and hands what came back to
 * ReadSendReply.
 */
#include "send_client.h"

#include <cstdio>

SendReply ReadSendReply(const std::string& whole, bool ended) {
    SendReply reply;
    reply.whole = whole;
    reply.ended = ended;
    // "HTTP/1.1 200" is 12 characters, with the space at index 8 and the code from index 9;
    // anything shorter or different leaves the status 0.
    if (whole.size() >= 12 && whole.starts_with("HTTP/1.") && whole[8] == ' ') {
        int status = 0;
        if (std::sscanf(whole.c_str() + 9, "%3d", &status) == 1)
            reply.status = status;
    }
    const std::size_t end = whole.find("\r\n\r\n");
    if (end != std::string::npos)
        reply.body = whole.substr(end + 4);
    return reply;
}

std::string EncodeOfferName(const std::string& name) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : name) {
        // Where char is signed, a UTF-8 byte above 0x7F would be negative and index kHex out of
        // range. Byte 0xC3 becomes %C3.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') ||
                                std::string_view("-_.!~*'()").find(c) != std::string_view::npos;
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

std::string SendHost(std::uint16_t port) {
    return "127.0.0.1:" + std::to_string(port);
}

// The length is the caller's word, so a head can announce more than is then sent. Each line in
// `fields` must end in CRLF, or Content-Length would run into it.
std::string PageHead(std::uint16_t port, const std::string& line, const std::string& fields,
                     std::uint64_t length) {
    return line + " HTTP/1.1\r\nHost: " + SendHost(port) + "\r\nOrigin: http://" + SendHost(port) + "\r\n" +
           fields + "Content-Length: " + std::to_string(length) + "\r\n\r\n";
}

std::string PageRequest(std::uint16_t port, const std::string& line, const std::string& fields,
                        const std::string& body) {
    return PageHead(port, line, fields, body.size()) + body;
}

std::string BatchFields(const std::string& id, const std::string& secret) {
    return "X-Halvane-Batch: " + id + "\r\n" + (secret.empty() ? "" : "X-Halvane-Secret: " + secret + "\r\n");
}

// A failed connection returns the default reply: status 0, empty texts, `ended` false.
SendReply ExchangeSend(int host, std::uint16_t port, const std::string& request,
                       std::chrono::milliseconds wait) {
    ClientConn conn;
    if (!conn.Connect(host, port))
        return {};
    // An early refusal may end the connection before the whole request is sent: the answer still counts.
    conn.Send(request);
    std::string answer;
    const bool ended = conn.ReceiveAll(answer, wait);
    return ReadSendReply(answer, ended);
}
