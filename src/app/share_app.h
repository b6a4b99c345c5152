// Start-up and end of the halvane program.
#pragma once

class CShareApp {
public:
    // Runs the program: the window, modal, for the whole life of the process; the server from the
    // window's start to the end. Returns the process's exit status. Main thread, once.
    int InitInstance(int argc, char** argv);
};
