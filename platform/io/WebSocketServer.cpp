/*
 * Runs a libwebsockets context on its own thread and turns the library's callbacks into the
 * server's events. callback() finds its Service through the context's user pointer; WebSocket data
 * goes to receive(), which joins fragments before messageEvent fires, and HTTP requests go to
 * serveFile(). The clients map needs no lock, because the thread starts after the context is made
 * and has ended before it is destroyed. Listeners belong in place before setup(), since events can
 * arrive before it returns.
 */
#include "io/WebSocketServer.h"

#include <json/json.h>
#include <libwebsockets.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <utility>

#include "core/FileDescriptor.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/Owned.h"
#include "core/Strings.h"
#include "core/Thread.h"
#include "io/WebRoot.h"

namespace ofxLibwebsockets {
namespace {

constexpr std::size_t MAX_MESSAGE_SIZE = std::size_t{64} * 1024;
/// Leaves descriptors for the rest of the program, however many clients call.
constexpr unsigned MAX_CONNECTIONS = 255;
/// For the library's own use, and for the newcomer that finds every place taken.
constexpr unsigned SPARE_SOCKETS = 8;
/// By default the library pings a quiet client, and hangs up on one that does not answer.
constexpr lws_retry_bo_t NEVER_PING{};

// What a callback answers.
constexpr int KEEP_OPEN = 0;
constexpr int CLOSE = -1;

int refuse(lws* connection, http_status status) {
    lws_return_http_status(connection, status, nullptr);
    return CLOSE;
}

/// Without it the library reports success and listens nowhere, unless it is told to use IPv4.
bool kernelHasIpv6() {
    return FileDescriptor(socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0)).isOpen();
}

} // namespace

class Server::Service : private ofThread {
public:
    Service(Server& server, const ServerOptions& options)
        : server(server), documentRoot(ofToDataPath(options.documentRoot)) {
        if (options.useTls) throw std::runtime_error("TLS is not offered");

        protocols[0].name = "default";
        protocols[0].callback = callback;
        lws_context_creation_info info{};
        info.port = options.port;
        info.protocols = protocols.data();
        // The first flag has the library check text messages; the second makes a port that is
        // taken fail the creation of the context, so that setup() can report it.
        info.options = LWS_SERVER_OPTION_VALIDATE_UTF8 | LWS_SERVER_OPTION_FAIL_UPON_UNABLE_TO_BIND;
        if (!kernelHasIpv6()) info.options |= LWS_SERVER_OPTION_DISABLE_IPV6;
        info.fd_limit_per_thread = MAX_CONNECTIONS + SPARE_SOCKETS;
        info.retry_and_idle_policy = &NEVER_PING;
        // -1 asks for no change of group or user, whereas the 0 that info{} leaves is the id of
        // root.
        info.gid = info.uid = -1;
        info.user = this;

        lws_set_log_level(0, nullptr);
        context.reset(lws_create_context(&info));
        if (!context) throw std::runtime_error("Could not listen; is another program using the port?");
        // Last, because threadedFunction() uses the context at once, and a constructor that throws
        // earlier then leaves no thread behind.
        startThread();
    }

    // The order matters. stopThread() comes first, so that the loop sees it when the cancelled
    // service call returns; cancelled earlier, the loop could enter another call and sleep on. The
    // wait keeps the members alive until the thread has left them.
    ~Service() override {
        stopThread();
        lws_cancel_service(context.get()); // the service call ignores its timeout
        waitForThread();
    }

private:
    struct Client {
        std::string unfinishedMessage;
        bool idleReported = false;
        std::chrono::steady_clock::time_point lastHeard;
    };

    void threadedFunction() override {
        // A negative result means that the library cannot go on, and it ends the thread as well.
        while (isThreadRunning() && lws_service(context.get(), 0) >= 0) {
        }
    }

    // A connection has its entry in clients from its admission until LWS_CALLBACK_WSI_DESTROY,
    // whether it speaks HTTP or WebSocket. The open and close events concern WebSocket sessions
    // alone, so they are no measure of the places taken.
    static int callback(lws* connection, lws_callback_reasons reason, void* user, void* data, std::size_t size) {
        const auto service = [&] { return static_cast<Service*>(lws_context_user(lws_get_context(connection))); };
        switch (reason) {
            case LWS_CALLBACK_SERVER_NEW_CLIENT_INSTANTIATED: service()->admit(connection); return KEEP_OPEN;
            case LWS_CALLBACK_WSI_DESTROY: service()->clients.erase(connection); return KEEP_OPEN;
            case LWS_CALLBACK_RECEIVE_PONG: service()->heardFrom(connection); return KEEP_OPEN;
            case LWS_CALLBACK_ESTABLISHED: ofNotifyEvent(service()->server.openEvent, {}); return KEEP_OPEN;
            case LWS_CALLBACK_SERVER_WRITEABLE: service()->reportIdle(connection); return KEEP_OPEN;
            case LWS_CALLBACK_CLOSED: ofNotifyEvent(service()->server.closeEvent, {}); return KEEP_OPEN;
            case LWS_CALLBACK_RECEIVE: return service()->receive(connection, {static_cast<const char*>(data), size});
            case LWS_CALLBACK_HTTP: return service()->serveFile(connection, {static_cast<const char*>(data), size});
            case LWS_CALLBACK_HTTP_FILE_COMPLETION: return CLOSE;
            default: return lws_callback_http_dummy(connection, reason, user, data, size);
        }
    }

    // Creates the entry at first contact, which is how admit() registers a newcomer.
    Client& heardFrom(lws* connection) {
        Client& client = clients[connection];
        client.lastHeard = std::chrono::steady_clock::now();
        return client;
    }

    /// A client that left the network is never noticed, so only this frees its place.
    void admit(lws* newcomer) {
        if (clients.size() >= MAX_CONNECTIONS) {
            ofLogWarning("ofxLibwebsockets")
                << MAX_CONNECTIONS << " connections are open; the one that has been quiet longest is closed";
            const auto lastHeard = [](const auto& entry) { return entry.second.lastHeard; };
            // The newcomer has no entry yet, so it cannot be the one chosen.
            lws* quietest = std::ranges::min_element(clients, {}, lastHeard)->first;
            // LWS_TO_KILL_SYNC closes the connection before this call returns. Its entry is erased
            // by callback() meanwhile, so nothing may hold on to that entry across this line, and
            // the newcomer then becomes number 255 again.
            lws_set_timeout(quietest, PENDING_TIMEOUT_USER_OK, LWS_TO_KILL_SYNC);
        }
        heardFrom(newcomer);
    }

    /// Only once, since the library says so again after each answer to a client's keep-alive ping.
    void reportIdle(lws* connection) {
        // heardFrom() runs even when the event is held back, so a client that sends pings counts
        // as heard.
        if (!std::exchange(heardFrom(connection).idleReported, true)) ofNotifyEvent(server.idleEvent, {});
    }

    int receive(lws* connection, std::string_view fragment) {
        std::string& text = heardFrom(connection).unfinishedMessage;
        // Checked before the text grows: with 65000 bytes waiting, a fragment of 536 just fits and
        // one of 537 closes the connection.
        if (text.size() + fragment.size() > MAX_MESSAGE_SIZE) {
            ofLogWarning("ofxLibwebsockets")
                << "a message exceeds " << MAX_MESSAGE_SIZE << " bytes; its connection is closed";
            lws_close_reason(connection, LWS_CLOSE_STATUS_MESSAGE_TOO_LARGE, nullptr, 0);
            return CLOSE;
        }
        text += fragment;
        if (!lws_is_final_fragment(connection)) return KEEP_OPEN;

        // Empties the client's buffer before any of the returns below, or an ignored binary
        // message would become the start of the next one.
        const Event event{std::exchange(text, {})};
        // Binary data is dropped only here, so it counts towards the size limit like text.
        if (lws_frame_is_binary(connection)) return KEEP_OPEN;
        if (!hasWholeUtf8Sequences(event.message)) return CLOSE; // missed by the library before an empty last fragment
        // Merely noted; the listeners get the message all the same.
        if (!isJson(event.message)) ofLogVerbose("ofxLibwebsockets") << "the message is not JSON";
        ofNotifyEvent(server.messageEvent, event);
        return KEEP_OPEN;
    }

    bool isJson(const std::string& text) {
        try {
            Json::Value value;
            return jsonReader->parse(text.data(), text.data() + text.size(), &value, nullptr);
        } catch (const Json::Exception&) {
            return false; // nested too deeply
        }
    }

    int serveFile(lws* connection, const std::string& urlPath) {
        // The library files the URL under its method, so a length above 0 tells which method was
        // used. A POST has neither and is refused.
        const bool wantsBody = lws_hdr_total_length(connection, WSI_TOKEN_GET_URI) > 0;
        if (!wantsBody && lws_hdr_total_length(connection, WSI_TOKEN_HEAD_URI) == 0)
            return refuse(connection, HTTP_STATUS_METHOD_NOT_ALLOWED);
        const auto file = findWebFile(documentRoot, urlPath);
        if (!file) return refuse(connection, HTTP_STATUS_NOT_FOUND);

        static constexpr std::string_view HEADER = "connection: close\r\n";
        const bool unfinished =
            lws_serve_http_file(connection, file->c_str(), contentTypeOf(*file), HEADER.data(), HEADER.size()) == 0;
        // Zero from the library means that the body is still to be sent by later service calls. A
        // GET therefore stays open until LWS_CALLBACK_HTTP_FILE_COMPLETION closes it, while a HEAD
        // ends here without a body.
        return unfinished && wantsBody ? KEEP_OPEN : CLOSE;
    }

    Server& server;
    const std::string documentRoot;
    const std::unique_ptr<Json::CharReader> jsonReader{Json::CharReaderBuilder().newCharReader()};
    std::map<lws*, Client> clients;
    /// Ours, and the empty one that ends the list.
    std::array<lws_protocols, 2> protocols{};
    /// Last, since its destruction closes the connections and so calls back.
    Owned<lws_context, lws_context_destroy> context;
};

// Defined here, as is the destructor, because the unique_ptr needs the complete Service, which the
// header only declares.
Server::Server() = default;

Server::~Server() = default;

bool Server::setup(const ServerOptions& options) {
    try {
        // The constructor throws unless the port is open, so only a listening Service is ever
        // stored.
        service = std::make_unique<Service>(*this, options);
    } catch (const std::runtime_error& error) {
        ofLogError() << "[ofxLibwebsockets] libwebsockets init failed";
        ofLogError("ofxLibwebsockets") << "no server on port " << options.port << ": " << error.what();
        return false;
    }
    ofLogNotice("ofxLibwebsockets") << "listening on port " << options.port;
    return true;
}

} // namespace ofxLibwebsockets
