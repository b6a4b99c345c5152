#include "qr_decode.h"

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>

namespace {

struct ClosePipe {
    void operator()(FILE* pipe) const { ::pclose(pipe); }
};

}  // namespace

bool HaveQrDecoder() {
    return HALVANE_ZBARIMG[0] != '\0';
}

std::vector<std::string> DecodeQrCodes(QWidget& window, const std::filesystem::path& dir) {
    const std::filesystem::path png = dir / "qr-window.png";
    std::vector<std::string> texts;
    if (!window.grab().save(QString::fromStdString(png.string()))) {
        ADD_FAILURE() << "cannot save " << png;
        return texts;
    }
    // --raw: each symbol's data alone on a line. zbarimg exits 4 when it finds no symbol.
    const std::string command =
        std::string(HALVANE_ZBARIMG) + " --quiet --raw -Sdisable -Sqrcode.enable '" + png.string() + "'";
    std::unique_ptr<FILE, ClosePipe> pipe(::popen(command.c_str(), "r"));
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run zbarimg";
        return texts;
    }
    std::string out;
    char buffer[512];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe.get())) {
        out.append(buffer, got);
    }
    // Anything but "found codes" (0) and "found none" (4), such as a shell's 127, is no reading at all.
    const int status = ::pclose(pipe.release());
    if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 4)) {
        ADD_FAILURE() << "zbarimg did not read " << png << " (wait status " << status << "): " << out;
        return texts;
    }
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        texts.push_back(line);
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}
