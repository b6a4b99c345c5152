/*
 * Runs the program through a temporary CShareApp; InitInstance's result is the exit code.
 */
#include "app/share_app.h"

int main(int argc, char** argv) {
    return CShareApp().InitInstance(argc, argv);
}
