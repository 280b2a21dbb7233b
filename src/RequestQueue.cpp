/*
 * Makes a pushing thread wait while the queue is full, until takeAll() empties it or close() ends
 * the wait.
 */
#include "RequestQueue.h"

#include <utility>

void RequestQueue::push(const RemoteRequest& request) {
    std::unique_lock lock(pendingRequestsMutex);
    roomOrClosed.wait(lock, [this] { return closed || requests.size() < CAPACITY; });
    if (!closed) requests.push_back(request);
}

std::vector<RemoteRequest> RequestQueue::takeAll() {
    const std::scoped_lock lock(pendingRequestsMutex);
    // The woken threads still need the mutex, so they find the queue emptied.
    roomOrClosed.notify_all();
    return std::exchange(requests, {});
}

void RequestQueue::close() {
    const std::scoped_lock lock(pendingRequestsMutex);
    closed = true;
    roomOrClosed.notify_all();
}
