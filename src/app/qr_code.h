// QR codes of the public URLs, as pictures a phone can scan from arm's length.
#pragma once

#include <QImage>

#include <string>
#include <vector>

// The light border every side of a QR code needs to be found, in modules (ISO/IEC 18004: four modules).
inline constexpr int kQrQuietZoneModules = 4;
// Screen pixels per module: at 6 a URL's code (25 modules and the quiet zone) is about 5 cm wide at
// 96 dpi, enough for a phone camera at arm's length.
inline constexpr int kQrModulePixels = 6;

// The modules of one QR code, row by row.
struct QrModules {
    int size = 0;            // modules per side; 0 when the text could not be encoded
    std::vector<bool> dark;  // size * size values, true for a dark module

    bool At(int x, int y) const { return dark[static_cast<std::size_t>(y * size + x)]; }
};

// Encodes the bytes of `text` in 8-bit mode with error correction level M (about 15 % of the code may
// be damaged or covered), in the smallest version that holds them.
QrModules EncodeQr(const std::string& text);

// Draws `code` black on white with a quiet zone of kQrQuietZoneModules, `modulePixels` pixels per
// module. A null image for a code of size 0.
QImage DrawQr(const QrModules& code, int modulePixels = kQrModulePixels);
