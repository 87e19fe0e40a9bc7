#pragma once
// The GUI thread and the workers: the queue through which a worker's call
// runs on the GUI thread while the worker waits (TApplication::Synchronize;
// message boxes, modal forms and the file, folder and printer dialogs asked
// for off the GUI thread go this way by themselves), and the check that
// flags windows touched off the GUI thread as a programming error.
#include <functional>
#include <string>

// Puts f into the queue, wakes the GUI thread and waits until f has run
// there; an exception of f comes back to the caller. Call it off the GUI
// thread only (TApplication::Synchronize does the choice).
void RunOnGuiThread(const std::function<void()>& f);
// GUI thread: runs the calls that workers wait for, in their order;
// anywhere else nothing. The event loop drains the queue by itself; a GUI
// thread that waits for a worker calls this while it waits.
void CheckSynchronize();

// Off the GUI thread, while the checks are on: raises EInvalidOperation
// naming What ("A form made off the GUI thread: ..."). On in debug builds;
// tests switch them on.
void CheckGuiThread(const std::string& What);
bool GetGuiThreadChecks();
void SetGuiThreadChecks(bool on);
