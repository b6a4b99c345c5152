// Which request of the page's protocol a head under /send/ is, and the refusals that need nothing but
// the head: a pure decision, apart from the batches, the disk and the socket.
//
// Only a client the owner allowed, while receiving is switched on, is routed here; everybody else is
// answered under /send/ as under any other path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "receiving/upload_head.h"

enum class SendRoute {
    kPage,   // GET /send/: the page
    kOffer,  // POST /send/offer: the files a browser offers, in its body (ParseOffer)
    kWait,   // POST /send/wait: how the owner answered an offer
    kState,  // POST /send/state: how much of each file of an accepted batch has come
    kFile,   // PUT /send/file/INDEX: the rest of one file
};

struct SendRequest {
    // 0: serve `route`; otherwise the status to answer with (FormatSendRefusal) and nothing else.
    int status = 0;
    SendRoute route = SendRoute::kPage;
    std::size_t fileIndex = 0;  // kFile: which file of the batch, below kMaxOfferFiles
    std::string_view allow;     // 405: the one method the target takes, for the Allow field
};

// Routes `head` (from ParseUploadHead) of a connection that reached `localAddress` (dotted) on
// `localPort`. Refuses, in this order:
//  - 400 a malformed head, 431 one too large;
//  - 400 no Host, 421 a Host that is not this connection's own address (with its port, or without it
//    on port 80): a name, even this computer's, could be re-pointed at it by another site (DNS rebinding);
//  - 404 a target that is none of the protocol's, 405 a method that the target does not take;
//  - 403 a request that writes (POST, PUT) without an Origin equal to "http://" + its Host: another
//    site's page may make a browser send it, and only the browser's Origin says so;
//  - 411 a request that writes without a Content-Length, or with any Transfer-Encoding;
//  - 413 an offer over kMaxOfferBytes, or a body where wait and state take none;
//  - 415 an offer that is not text/plain;
//  - 400 no batch id (32 lowercase hex characters) where one is needed, 403 no secret of that form.
// Pure, any thread.
SendRequest RouteSendRequest(const UploadHeadResult& head, std::string_view localAddress,
                             std::uint16_t localPort);

// Whether `target` (as sent, undecoded) is under /send/: the requests the receiving side answers.
bool IsSendTarget(std::string_view target);

// The whole answer for a refusal `status` (one of RouteSendRequest's, or 404, 409, 410, 500, 503 and
// 507 that the batches and the disk give): an HTTP/1.0 head that forbids caching and framing, and one line of
// plain text that the page shows; for 405 an Allow field naming `allow` (RFC 9110 15.5.6). An unknown
// status gives 500's.
std::string FormatSendRefusal(int status, std::string_view allow = {});

// The whole answer 200 to a request of the page's protocol: `text` (lines the page's script reads) as
// plain text, with the same fields as a refusal.
std::string FormatSendAnswer(std::string_view text);
