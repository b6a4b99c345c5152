// The window's test program. The window keeps file.txt and user.txt beside the program: here, in a
// folder of the test run's own.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app_dir.h"
#include "widget_tests.h"

int main(int argc, char** argv) {
    char dir[] = "/tmp/halvane-app-tests-XXXXXX";
    if (::mkdtemp(dir) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    UseListsFolder(dir);
    const int result = RunWidgetTests(argc, argv);
    std::filesystem::remove_all(dir);
    return result;
}
