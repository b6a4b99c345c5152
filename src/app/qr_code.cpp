/*
 * Encodes a text into a square of dark and light modules with libqrencode, and paints such a
 * square as an image. A failed encoding passes through as size 0 and ends as a null image, so the
 * two calls can be chained without a check between them.
 */
#include "app/qr_code.h"

#include <qrencode.h>

#include <QPainter>

#include <memory>

namespace {

struct FreeQrCode {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

}  // namespace

QrModules EncodeQr(const std::string& text) {
    // Version 0 leaves the size to the library. The text is read as a C string, so it ends at its
    // first NUL.
    const std::unique_ptr<QRcode, FreeQrCode> code(QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M));
    QrModules modules;
    if (code == nullptr) {
        return modules;
    }
    modules.size = code->width;
    modules.dark.resize(static_cast<std::size_t>(code->width) * static_cast<std::size_t>(code->width));
    for (std::size_t i = 0; i < modules.dark.size(); ++i) {
        // The lowest bit of each byte is the module's colour; the others say what part it belongs to.
        modules.dark[i] = (code->data[i] & 1) != 0;
    }
    return modules;
}

QImage DrawQr(const QrModules& code, int modulePixels) {
    if (code.size == 0) {
        return {};
    }
    // The quiet zone counts on both sides: 25 modules at 6 pixels make (25 + 8) * 6 = 198.
    const int side = (code.size + 2 * kQrQuietZoneModules) * modulePixels;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < code.size; ++y) {
        for (int x = 0; x < code.size; ++x) {
            if (code.At(x, y)) {
                painter.fillRect((x + kQrQuietZoneModules) * modulePixels,
                                 (y + kQrQuietZoneModules) * modulePixels, modulePixels, modulePixels,
                                 Qt::black);
            }
        }
    }
    return image;
}
