#pragma once

#include <string>
#include <vector>

#include "Controller.h"
#include "RequestQueue.h"
#include "app/RunLoop.h"
#include "dizEzavur.h"
#include "io/Serial.h"
#include "io/WebSocketServer.h"

/// The program: it feeds the serial controller's and the WebSocket clients' input to the engine, and saves the project
/// whenever they fall silent. It runs on without a control that cannot be started.
class ofApp : public ofBaseApp {
public:
    ~ofApp() override;

    void setup() override;
    void update() override;
    void draw() override;

    // These run on the server's thread, so they touch nothing but the request queue.
    void onConnect(const ofxLibwebsockets::Event& event);
    void onOpen(const ofxLibwebsockets::Event& event);
    void onClose(const ofxLibwebsockets::Event& event);
    void onIdle(const ofxLibwebsockets::Event& event);
    void onMessage(const ofxLibwebsockets::Event& event);

private:
    void apply(const RemoteRequest& request);
    void applyIdleRule();

    void readSerial();
    void scanSerialBuffer();
    static std::string inputToString(ControllerKey key, ControllerKeyState state);
    void inputToMapper(ControllerKey key, ControllerKeyState state);

    ofSerial serialPort;
    bool serialReady = false;
    /// What has been read and awaits its terminator.
    std::vector<int> serialBuffer;
    dizEzavur mapper;
    /// In seconds: the last input, or the last idle action.
    float lastInputTime = 0;
    RequestQueue pendingRequests;
    /// After the queue, so that its thread has stopped before the queue goes.
    ofxLibwebsockets::Server socketServer;
    bool serverReady = false;
};
