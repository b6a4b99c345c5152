// The page's protocol under /send/ as a soak client speaks it over a raw socket: the requests the page's
// script makes (and the ones it never would), and what came back.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "client_conn.h"

// An answer as a client reads it: its status (0 when none could be read), its body, and all of it.
struct SendReply {
    int status = 0;
    std::string body;
    std::string whole;
    bool ended = false;  // the server ended the connection within the wait
};

SendReply ReadSendReply(const std::string& whole, bool ended);

// The name as encodeURIComponent writes it in an offer: the UTF-8 bytes, all but A-Z a-z 0-9 - _ . ! ~
// * ' ( ) as %XX.
std::string EncodeOfferName(const std::string& name);

// "127.0.0.1:PORT": the Host the page's own requests carry, and with "http://" their Origin.
std::string SendHost(std::uint16_t port);

// The head of a request of the page: the line, Host and Origin, `fields` (whole lines), a Content-Length of
// `length` and the blank line.
std::string PageHead(std::uint16_t port, const std::string& line, const std::string& fields,
                     std::uint64_t length);
// A request of the page: the line, Host and Origin, `fields` (whole lines), its Content-Length, the blank
// line and the body.
std::string PageRequest(std::uint16_t port, const std::string& line, const std::string& fields,
                        const std::string& body);
// The fields naming a batch and, when given, its secret.
std::string BatchFields(const std::string& id, const std::string& secret = {});

// Sends `request` from 127.0.0.`host` and reads the answer until the server's end or `wait` without a byte.
SendReply ExchangeSend(int host, std::uint16_t port, const std::string& request,
                       std::chrono::milliseconds wait = std::chrono::seconds(30));
