#pragma once

#include <cstddef>

// Room on the calling thread's heap for a start's work, in one piece that the kernel may back with
// huge pages: see StartupHeap.cpp. While the object lives, the thread's allocations are made there.
// Does nothing where the C library cannot.
class StartupHeap {
public:
    explicit StartupHeap(std::size_t room);
    ~StartupHeap();
    StartupHeap(const StartupHeap&) = delete;
    StartupHeap& operator=(const StartupHeap&) = delete;

private:
    // The part of the heap below the room, held so that allocations start in the room.
    void* m_below = nullptr;
};
