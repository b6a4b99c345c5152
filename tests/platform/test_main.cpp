// The test program of the platform layer's widgets: the list view and the window's end of the
// notification channel.
#include "widget_tests.h"

int main(int argc, char** argv) {
    return RunWidgetTests(argc, argv);
}
