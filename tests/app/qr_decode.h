// Reading QR codes back the way a phone would: from the pixels, with a real decoder (zbarimg).
#pragma once

#include <gtest/gtest.h>

#include <QWidget>

#include <filesystem>
#include <string>
#include <vector>

// Grabs `window` as it is drawn, saves it as a PNG in `dir` and returns the texts of every QR code
// that zbarimg finds in it, sorted. A failure to grab or decode is reported as a test failure and
// yields what was found.
std::vector<std::string> DecodeQrCodes(QWidget& window, const std::filesystem::path& dir);

// Whether the build found zbarimg when it was configured.
bool HaveQrDecoder();

// Skips the running test, naming the missing decoder, when there is none to read the codes back with.
#define SKIP_WITHOUT_QR_DECODER() \
    if (!HaveQrDecoder())         \
    GTEST_SKIP() << "zbarimg was not found when the build was configured (Debian package zbar-tools)"
