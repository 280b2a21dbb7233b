#pragma once

#include <condition_variable>
#include <mutex>
#include <vector>

/// One decoded WebSocket message: a vertex of a surface, and an offset in window pixels.
struct RemoteRequest {
    int surface = 0;
    int vertex = 0;
    float x = 0;
    float y = 0;
};

/// Hands requests from the server's thread to the main thread. Its bound limits both the memory and the work of one
/// frame, and loses nothing: a fast sender is made to wait.
class RequestQueue {
public:
    static constexpr std::size_t CAPACITY = 1024;

    /// Waits while the queue is full.
    void push(const RemoteRequest& request);
    /// Oldest first.
    std::vector<RemoteRequest> takeAll();
    /// Ends all waiting; later requests are dropped.
    void close();

private:
    std::mutex pendingRequestsMutex;
    std::condition_variable roomOrClosed;
    std::vector<RemoteRequest> requests;
    bool closed = false;
};
