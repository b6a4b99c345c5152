// Small helpers shared by the test programs.
#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

// Polls `done` until it holds, at most `limit`; returns whether it held. For state that another thread
// or process changes and that offers nothing to wait on.
inline bool WaitUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The exit status by which a test program tells ctest that it did not run (its SKIP_RETURN_CODE).
constexpr int kSkipExitCode = 77;

// RUN_ALL_TESTS() for a program that ctest runs as one test: a program in which every test passed but
// some were skipped reports itself skipped, never passed.
inline int RunAllTestsReportingSkips() {
    const int result = RUN_ALL_TESTS();
    if (result == 0 && testing::UnitTest::GetInstance()->skipped_test_count() > 0) {
        std::fprintf(stderr, "%d test(s) skipped: the program counts as skipped\n",
                     testing::UnitTest::GetInstance()->skipped_test_count());
        return kSkipExitCode;
    }
    return result;
}

// Whether ctest named tools this program needs that were not found when the build was configured
// (HALVANE_MISSING_TOOLS); says which when so.
inline bool ToolsMissing() {
    const char* missing = std::getenv("HALVANE_MISSING_TOOLS");
    if (missing == nullptr || *missing == '\0') {
        return false;
    }
    std::fprintf(stderr, "SKIP: not found when the build was configured: %s\n", missing);
    return true;
}

// A new empty folder for the running test, named after it, removed again by the destructor.
inline std::filesystem::path MakeTestDir(const std::string& prefix) {
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    // A parameterised test's name holds a "/": one folder, so that removing it leaves nothing behind.
    std::replace(name.begin(), name.end(), '/', '-');
    const auto dir =
        std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
