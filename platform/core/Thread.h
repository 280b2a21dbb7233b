#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

/// An object with a thread of its own. The derived class's destructor must call waitForThread(), because the thread
/// uses that class's members.
class ofThread {
public:
    virtual ~ofThread() = default;

    void startThread();
    /// Clears the running flag and cuts a sleep() short.
    void stopThread();
    /// Stops the thread, if there is one, and waits for its end.
    void waitForThread();
    bool isThreadRunning() const { return running; }

protected:
    /// Should return soon after isThreadRunning() turns false. An exception is logged and ends only the thread.
    virtual void threadedFunction() = 0;
    void sleep(std::chrono::milliseconds duration);

private:
    void run();

    std::atomic<bool> running{false};
    std::mutex sleepMutex;
    std::condition_variable stopped;
    std::thread thread;
};
