#pragma once

#include <cstddef>

// Makes room on the heap of the main thread, before a start's work, in one piece that the kernel
// may back with huge pages: see StartupHeap.cpp. Does nothing where the C library cannot.
void prepareStartupHeap(std::size_t room);
