/*
 * Feeds hand-written HTTP heads through ParseUploadHead and RouteSendRequest and compares the
 * resulting status, route and file index with a table of expected ones. The connection's address
 * and port are passed in as arguments, so no socket, server or batch is set up and a verdict
 * depends on the head and those two values. A status of 0 means the request was routed; another
 * value is the HTTP status to refuse it with, which FormatSendRefusal turns into a complete
 * answer. The remaining tests compare the text of refusals and of successful answers, and check
 * which targets count as being under /send/.
 */
#include "receiving/send_route.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Both values are 32 lowercase hex digits, the form the accepted rows use: a batch of "abc" gives
// 400 and the secret in capitals gives 403. No batch is created here, so these rows test the form
// of the values and not whether they belong together.
const std::string kBatch = "0123456789abcdef0123456789abcdef";
const std::string kSecret = "fedcba9876543210fedcba9876543210";

// A head as the page sends it to 192.168.1.5 on port 80, with `fields` after Host.
std::string Head(const std::string& requestLine, const std::string& fields) {
    // The last CRLF is the blank line that ends the head, so `fields` must be empty or end with a
    // CRLF of its own. With empty fields the text after the Host value is exactly CRLF CRLF.
    return requestLine + " HTTP/1.1\r\nHost: 192.168.1.5\r\n" + fields + "\r\n";
}
// Port 80 is the default for http, so a browser leaves it out of the origin. This constant must
// stay above the two below, which are built from it when the program starts.
const std::string kOrigin = "Origin: http://192.168.1.5\r\n";
// The charset parameter is what a browser adds when a script sends a string as the body, so the
// Offer row also shows that a media type with a parameter is accepted.
const std::string kOfferFields = kOrigin + "Content-Type: text/plain;charset=UTF-8\r\nContent-Length: 20\r\n";
const std::string kFileFields = kOrigin + "X-Halvane-Batch: " + kBatch + "\r\nX-Halvane-Secret: " + kSecret +
                                "\r\nContent-Length: 1000\r\n";

// One row of the table. The route and index have defaults so that a refusal row can stop after its
// status.
struct RouteCase {
    const char* test;
    std::string head;
    int status;
    SendRoute route = SendRoute::kPage;
    std::size_t fileIndex = 0;
};

// A failing row is named, not dumped as bytes.
void PrintTo(const RouteCase& c, std::ostream* os) {
    *os << c.test;
}

// Empty because the rows carry all the state; TEST_P and the instantiation below need the type to
// share its name.
class RouteSendRequestTest : public testing::TestWithParam<RouteCase> {};

TEST_P(RouteSendRequestTest, RoutesOrRefusesFromTheHeadAlone) {
    const RouteCase& c = GetParam();
    // The limit of 8192 bytes is what the TooLarge row runs into: its 9000 letters come without a
    // blank line and give 431. The parser's result goes on unchecked, so the router has to pass on
    // the parser's own failures as statuses, as the Malformed row's 400 shows.
    const SendRequest request = RouteSendRequest(ParseUploadHead(c.head, 8192), "192.168.1.5", 80);
    EXPECT_EQ(request.status, c.status);
    // A refused row still holds the default kPage and 0, which say nothing about the request, so
    // they are compared for routed requests alone.
    if (c.status == 0) {
        EXPECT_EQ(request.route, c.route);
        EXPECT_EQ(request.fileIndex, c.fileIndex);
    }
}

// Limits are tested from both sides: index 999 routes and 1000 is 404, a length of 65536 passes
// and 65537 is 413. A refusal row should break one rule, or the order of the router's checks
// decides its status. GetAnOffer shows some of that order: it lacks an Origin too, yet expects 405
// and not 403. The names given by the last argument must be unique and hold no spaces or
// punctuation, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    SendRoute, RouteSendRequestTest,
    testing::Values(
        RouteCase{"Page", Head("GET /send/", ""), 0, SendRoute::kPage},
        RouteCase{"PageWithOwnPort", "GET /send/ HTTP/1.1\r\nHost: 192.168.1.5:80\r\n\r\n", 0,
                  SendRoute::kPage},
        RouteCase{"Offer", Head("POST /send/offer", kOfferFields), 0, SendRoute::kOffer},
        RouteCase{
            "Wait",
            Head("POST /send/wait", kOrigin + "X-Halvane-Batch: " + kBatch + "\r\nContent-Length: 0\r\n"), 0,
            SendRoute::kWait},
        RouteCase{"State",
                  Head("POST /send/state", kOrigin + "X-Halvane-Batch: " + kBatch + "\r\nX-Halvane-Secret: " +
                                               kSecret + "\r\nContent-Length: 0\r\n"),
                  0, SendRoute::kState},
        RouteCase{"File", Head("PUT /send/file/0", kFileFields), 0, SendRoute::kFile, 0},
        RouteCase{"LastFile", Head("PUT /send/file/999", kFileFields), 0, SendRoute::kFile, 999},
        // The head itself.
        RouteCase{"Malformed", "GET /send/ HTTP/1.1\r\nHost : 192.168.1.5\r\n\r\n", 400},
        RouteCase{"TooLarge", "GET /send/ HTTP/1.1\r\nX: " + std::string(9000, 'a'), 431},
        // Host: this connection's address alone, DNS rebinding's names and other addresses refused.
        RouteCase{"NoHost", "GET /send/ HTTP/1.0\r\n\r\n", 400},
        RouteCase{"HostByName", "GET /send/ HTTP/1.1\r\nHost: mypc\r\n\r\n", 421},
        RouteCase{"HostOfAnotherAddress", "GET /send/ HTTP/1.1\r\nHost: 192.168.1.50\r\n\r\n", 421},
        RouteCase{"HostWithAnotherPort", "GET /send/ HTTP/1.1\r\nHost: 192.168.1.5:81\r\n\r\n", 421},
        RouteCase{"HostWithAnEmptyPort", "GET /send/ HTTP/1.1\r\nHost: 192.168.1.5:\r\n\r\n", 421},
        // Targets and methods.
        RouteCase{"UnknownTarget", Head("GET /send/x", ""), 404},
        RouteCase{"PageWithQuery", Head("GET /send/?a", ""), 404},
        RouteCase{"FileIndexTooHigh", Head("PUT /send/file/1000", kFileFields), 404},
        RouteCase{"FileIndexLeadingZero", Head("PUT /send/file/01", kFileFields), 404},
        RouteCase{"FileIndexSigned", Head("PUT /send/file/+1", kFileFields), 404},
        RouteCase{"FileWithoutIndex", Head("PUT /send/file/", kFileFields), 404},
        RouteCase{"PostToThePage", Head("POST /send/", kOfferFields), 405},
        RouteCase{"GetAnOffer", Head("GET /send/offer", ""), 405},
        RouteCase{"PostAFile", Head("POST /send/file/0", kFileFields), 405},
        RouteCase{"OtherMethod", Head("DELETE /send/file/0", kFileFields), 405},
        // Another site's page: no Origin, or another one.
        RouteCase{"OfferWithoutOrigin",
                  Head("POST /send/offer", "Content-Type: text/plain\r\nContent-Length: 20\r\n"), 403},
        RouteCase{"OfferFromAnotherSite",
                  Head("POST /send/offer",
                       "Origin: http://evil.example\r\nContent-Type: text/plain\r\nContent-Length: 20\r\n"),
                  403},
        RouteCase{"OriginWithHttps",
                  Head("POST /send/offer",
                       "Origin: https://192.168.1.5\r\nContent-Type: "
                       "text/plain\r\nContent-Length: 20\r\n"),
                  403},
        RouteCase{
            "OriginNull",
            Head("POST /send/offer", "Origin: null\r\nContent-Type: text/plain\r\nContent-Length: 20\r\n"),
            403},
        // Framing.
        RouteCase{"OfferWithoutLength", Head("POST /send/offer", kOrigin + "Content-Type: text/plain\r\n"),
                  411},
        RouteCase{"OfferChunked", Head("POST /send/offer", kOfferFields + "Transfer-Encoding: chunked\r\n"),
                  411},
        RouteCase{"FileChunked", Head("PUT /send/file/0", kFileFields + "Transfer-Encoding: gzip\r\n"), 411},
        RouteCase{"OfferAtItsLimit",
                  Head("POST /send/offer", kOrigin + "Content-Type: text/plain\r\nContent-Length: 65536\r\n"),
                  0, SendRoute::kOffer},
        RouteCase{"OfferOverItsLimit",
                  Head("POST /send/offer", kOrigin + "Content-Type: text/plain\r\nContent-Length: 65537\r\n"),
                  413},
        RouteCase{
            "WaitWithABody",
            Head("POST /send/wait", kOrigin + "X-Halvane-Batch: " + kBatch + "\r\nContent-Length: 1\r\n"),
            413},
        RouteCase{"OfferAsForm",
                  Head("POST /send/offer",
                       kOrigin + "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: "
                                 "20\r\n"),
                  415},
        RouteCase{"OfferWithoutType", Head("POST /send/offer", kOrigin + "Content-Length: 20\r\n"), 415},
        RouteCase{"OfferTypeInCapitals",
                  Head("POST /send/offer", kOrigin + "Content-Type: Text/Plain \r\nContent-Length: 20\r\n"),
                  0, SendRoute::kOffer},
        // The batch and its secret.
        RouteCase{
            "FileWithoutBatch",
            Head("PUT /send/file/0", kOrigin + "X-Halvane-Secret: " + kSecret + "\r\nContent-Length: 1\r\n"),
            400},
        RouteCase{"FileWithAShortBatch",
                  Head("PUT /send/file/0", kOrigin + "X-Halvane-Batch: abc\r\nX-Halvane-Secret: " + kSecret +
                                               "\r\nContent-Length: 1\r\n"),
                  400},
        RouteCase{
            "FileWithoutSecret",
            Head("PUT /send/file/0", kOrigin + "X-Halvane-Batch: " + kBatch + "\r\nContent-Length: 1\r\n"),
            403},
        RouteCase{
            "SecretInCapitals",
            Head("PUT /send/file/0", kOrigin + "X-Halvane-Batch: " + kBatch +
                                         "\r\nX-Halvane-Secret: FEDCBA9876543210FEDCBA9876543210\r\nContent-"
                                         "Length: 1\r\n"),
            403},
        RouteCase{
            "StateWithoutSecret",
            Head("POST /send/state", kOrigin + "X-Halvane-Batch: " + kBatch + "\r\nContent-Length: 0\r\n"),
            403}),
    [](const testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.test); });

TEST(SendRoute, OnPort81TheHostNamesThePort) {
    // A Host without a port means port 80 in plain HTTP, so it names another place than a
    // connection on port 81.
    const UploadHeadResult bare = ParseUploadHead("GET /send/ HTTP/1.1\r\nHost: 10.0.0.1\r\n\r\n", 8192);
    const UploadHeadResult ported = ParseUploadHead("GET /send/ HTTP/1.1\r\nHost: 10.0.0.1:81\r\n\r\n", 8192);
    EXPECT_EQ(RouteSendRequest(bare, "10.0.0.1", 81).status, 421);
    EXPECT_EQ(RouteSendRequest(ported, "10.0.0.1", 81).status, 0);
    EXPECT_EQ(RouteSendRequest(ported, "10.0.0.11", 81).status, 421)
        << "an address that begins with this one";
}

TEST(SendRoute, A405NamesTheMethodTheTargetTakes) {
    // The head has no Origin, length, batch or secret, yet the wrong method is what gets reported.
    const SendRequest request =
        RouteSendRequest(ParseUploadHead(Head("GET /send/file/3", ""), 8192), "192.168.1.5", 80);
    // Stops here on another status, since the text below is about the method carried in `allow`.
    ASSERT_EQ(request.status, 405);
    // The length of 41 is the 39 characters of the sentence plus its CRLF.
    EXPECT_EQ(
        FormatSendRefusal(405, request.allow),
        "HTTP/1.0 405 Method Not Allowed\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: 41\r\n"
        "Cache-Control: no-store\r\nX-Frame-Options: DENY\r\nX-Content-Type-Options: nosniff\r\n"
        "Allow: PUT\r\n\r\nThis request is not one the page sends.\r\n");
}

// Every refusal is a whole answer: a status line with the status asked for, one blank line, and a body
// as long as its Content-Length says.
TEST(SendRoute, EachRefusalIsAWholeAnswer) {
    // 299 stands for a status the formatter has no text for; it is expected to come out as 500.
    for (const int status : {400, 403, 404, 405, 409, 410, 411, 413, 415, 421, 431, 500, 503, 507, 299}) {
        // The method is passed for every status, so the last check of the loop can show that it
        // appears with 405 and is left out otherwise.
        const std::string answer = FormatSendRefusal(status, "GET");
        const int shown = status == 299 ? 500 : status;
        EXPECT_TRUE(answer.starts_with("HTTP/1.0 " + std::to_string(shown) + " ")) << answer;
        const std::size_t blank = answer.find("\r\n\r\n");
        ASSERT_NE(blank, std::string::npos) << status;
        // Searching from one past the first match finds a second blank line even if it overlaps
        // the first, as three CRLFs in a row would.
        EXPECT_EQ(answer.find("\r\n\r\n", blank + 1), std::string::npos) << status;
        const std::size_t length = answer.find("Content-Length: ");
        ASSERT_NE(length, std::string::npos) << status;
        // 16 is the length of "Content-Length: ", and stoul stops at the CR after the digits. The
        // 4 takes off the blank line itself, leaving the size of the body.
        EXPECT_EQ(std::stoul(answer.substr(length + 16)), answer.size() - blank - 4) << status;
        EXPECT_NE(answer.find("\r\nCache-Control: no-store\r\n"), std::string::npos) << status;
        EXPECT_EQ(answer.find("Allow:") != std::string::npos, status == 405) << status;
    }
}

TEST(SendRoute, AnAnswerCarriesItsTextAsPlainTextNeverCachedOrFramed) {
    // The length of 8 counts the newline after the seven letters; the body is sent as given, with
    // no CRLF added.
    EXPECT_EQ(FormatSendAnswer("waiting\n"),
              "HTTP/1.0 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: 8\r\n"
              "Cache-Control: no-store\r\nX-Frame-Options: DENY\r\nX-Content-Type-Options: nosniff\r\n\r\n"
              "waiting\n");
}

TEST(SendRoute, OnlyTargetsUnderSendAreTheReceivingSidesOwn) {
    EXPECT_TRUE(IsSendTarget("/send/"));
    EXPECT_TRUE(IsSendTarget("/send/file/1"));
    // The closing slash is part of the prefix, which also keeps /sendfile out.
    EXPECT_FALSE(IsSendTarget("/send"));
    EXPECT_FALSE(IsSendTarget("/sendfile"));
    EXPECT_FALSE(IsSendTarget("/Send/"));
    // %73 is an encoded "s": the target is compared as it was sent, without decoding, and case
    // matters too.
    EXPECT_FALSE(IsSendTarget("/%73end/"));
}

}  // namespace
