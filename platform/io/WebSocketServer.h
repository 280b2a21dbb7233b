#pragma once

#include <memory>
#include <string>

#include "core/Events.h"

namespace ofxLibwebsockets {

/// Clients need name no subprotocol, and TCP keep-alive is off.
struct ServerOptions {
    int port = 80;
    /// TLS is not offered: a server that is asked for it does not start.
    bool useTls = false;
    /// Where plain HTTP requests find their files, relative to the data folder.
    std::string documentRoot = "web";
};

inline ServerOptions defaultServerOptions() {
    return {};
}

struct Event {
    /// Of a message event: the whole text, its fragments joined.
    std::string message;
};

/// A WebSocket and static-file server on all interfaces. It only receives. Binary messages are ignored; invalid UTF-8
/// or a message above 64 KiB closes the connection. Being quiet does not, until all 255 places are taken and a new
/// client needs one.
class Server {
public:
    Server();
    /// Stops the service thread and waits for it, so no handler may be blocked.
    ~Server();

    /// Starts the service thread. A failure is logged.
    bool setup(const ServerOptions& options);

    /// The handlers run on the service thread. The listener must outlive the server.
    template <typename Listener>
    void addListener(Listener* listener) {
        ofAddListener(connectEvent, listener, &Listener::onConnect);
        ofAddListener(openEvent, listener, &Listener::onOpen);
        ofAddListener(closeEvent, listener, &Listener::onClose);
        ofAddListener(idleEvent, listener, &Listener::onIdle);
        ofAddListener(messageEvent, listener, &Listener::onMessage);
    }

private:
    class Service;

    /// For outgoing connections, of which a server makes none.
    ofEvent<Event> connectEvent;
    ofEvent<Event> openEvent;
    ofEvent<Event> closeEvent;
    /// A connection is ready for writing; at most once for each.
    ofEvent<Event> idleEvent;
    ofEvent<Event> messageEvent;
    std::unique_ptr<Service> service;
};

} // namespace ofxLibwebsockets
