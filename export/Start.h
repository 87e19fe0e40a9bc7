#pragma once
// The program entry every edition shares: the application with the
// edition's title, the forms the edition creates (its main window first, then
// the folder chooser), the message loop, and an exception that escapes shown
// by the application.
#include <functional>

// Runs the program; utworzFormy creates the edition's forms after the
// application is initialised. Answers the program's exit code.
int UruchomProgram(int argc, char** argv, const char* tytul, const std::function<void()>& utworzFormy);
