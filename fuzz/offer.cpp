// The offer: any bytes parse without harm, a refused offer carries no file, and the files of an accepted
// one, written again as the page writes them, read back as the same files.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "receiving/offer.h"

namespace {

void Check(bool ok) {
    if (!ok)
        std::abort();
}

// `name` as encodeURIComponent writes its bytes: the unreserved characters as they are, every other byte
// as %XX. Written here, not taken from the parser, so that the two are checked against each other.
std::string EncodeName(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
            (u != 0 && std::string_view("-_.!~*'()").find(c) != std::string_view::npos)) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[u >> 4];
            encoded += kHex[u & 15];
        }
    }
    return encoded;
}

// The files as the page sends them, without the last LF (which may be missing): never longer than a body
// they were read from, since an escape only shortens to a byte or stays three.
std::string EncodeOffer(const OfferResult& offer) {
    std::string body;
    for (const OfferedFile& file : offer.files) {
        if (!body.empty())
            body += '\n';
        body += std::to_string(file.size) + " " + EncodeName(file.name);
    }
    return body;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const OfferResult offer = ParseOffer(body);
    if (offer.error != OfferError::kNone) {
        Check(offer.files.empty());
        const bool hasLine = offer.error == OfferError::kMalformed ||
                             offer.error == OfferError::kTooManyFiles ||
                             offer.error == OfferError::kTotalTooLarge;
        Check(hasLine == (offer.line > 0));
        Check(offer.error != OfferError::kTooManyFiles || offer.line == kMaxOfferFiles + 1);
        Check(offer.error != OfferError::kEmpty || body.empty());
        Check(offer.error != OfferError::kTooLarge || body.size() > kMaxOfferBytes);
        return 0;
    }
    Check(offer.line == 0 && body.size() <= kMaxOfferBytes);
    Check(!offer.files.empty() && offer.files.size() <= kMaxOfferFiles);
    std::uint64_t total = 0;
    for (const OfferedFile& file : offer.files) {
        Check(file.size <= kMaxOfferedFileSize);
        total += file.size;
        Check(total <= kMaxOfferedFileSize);
    }
    const std::string again = EncodeOffer(offer);
    Check(again.size() <= body.size());
    const OfferResult reread = ParseOffer(again);
    Check(reread.error == OfferError::kNone && reread.files == offer.files);
    if (again.size() < kMaxOfferBytes)
        Check(ParseOffer(again + "\n").files == offer.files);
    return 0;
}
