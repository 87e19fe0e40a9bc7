#pragma once
// The files of the databases this process has open, which no code but the
// database's own connection may open: a POSIX lock belongs to the process,
// and closing any other descriptor of a file drops every lock the process
// holds on it (SQLite's locks among them). A connection registers its
// database's path while it is open; the names with "-wal", "-shm" and
// "-journal" appended go with it.
#include <string>
#include <string_view>

void RegisterDatabaseFile(const std::string& path);
void UnregisterDatabaseFile(const std::string& path);
// The path names a registered database's file or one of its companions:
// the same name once links are resolved, or the same device and inode.
// Looks only at names and their status, never inside a file.
bool IsDatabaseFile(std::string_view path);
