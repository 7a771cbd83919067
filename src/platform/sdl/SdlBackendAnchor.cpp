// Keeps the library non-empty while the window backend has no sources of its own.
