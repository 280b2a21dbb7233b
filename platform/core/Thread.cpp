/*
 * Runs threadedFunction() on a thread of its own and ends it through a shared flag that sleep()
 * watches too.
 */
#include "core/Thread.h"

#include "core/Log.h"

void ofThread::startThread() {
    // Set before the thread exists, or its loop could see false and end at once.
    running = true;
    thread = std::thread(&ofThread::run, this);
}

void ofThread::stopThread() {
    // Without the lock, the notification could fall between sleep()'s check of the flag and its
    // wait, and be lost.
    const std::scoped_lock lock(sleepMutex);
    running = false;
    stopped.notify_all();
}

void ofThread::waitForThread() {
    stopThread();
    if (thread.joinable()) thread.join();
}

void ofThread::sleep(std::chrono::milliseconds duration) {
    std::unique_lock lock(sleepMutex);
    stopped.wait_for(lock, duration, [this] { return !running; });
}

void ofThread::run() {
    try {
        threadedFunction();
    } catch (const std::exception& error) {
        ofLogFatalError("ofThread") << "thread ended by an error: " << error.what();
    }
    running = false;
}
