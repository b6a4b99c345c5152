// Reading QR codes back the way a phone would: from the pixels, with a real decoder (zbarimg).
#pragma once

#include <QWidget>

#include <filesystem>
#include <string>
#include <vector>

// Grabs `window` as it is drawn, saves it as a PNG in `dir` and returns the texts of every QR code
// that zbarimg finds in it, sorted. A failure to grab or decode is reported as a test failure and
// yields what was found.
std::vector<std::string> DecodeQrCodes(QWidget& window, const std::filesystem::path& dir);
