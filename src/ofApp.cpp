/*
 * Turns WebSocket messages and serial key packets into edits of the mapper. Messages are parsed on
 * the server's thread and queued; update() applies them on the main thread, then updates the
 * mapper, checks for idleness and reads the serial port last. Requests and key presses both renew
 * lastInputTime, from which the idle rule counts its five seconds.
 */
#include "ofApp.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "io/XmlMessage.h"

using ofx::lumarq::Mode;

namespace {

constexpr int SERIAL_DEVICE_INDEX = 1;
constexpr int SERIAL_BAUD_RATE = 9600;
constexpr int WEBSOCKET_PORT = 9092;
constexpr float IDLE_TIMEOUT_SECONDS = 5;
/// In pixels.
constexpr float NUDGE_STEP = 5;
/// The key and its state.
constexpr int PACKET_BODY_SIZE = 2;

} // namespace

ofApp::~ofApp() {
    pendingRequests.close(); // the server's thread may be waiting for room
}

void ofApp::setup() {
    serialReady = serialPort.setup(SERIAL_DEVICE_INDEX, SERIAL_BAUD_RATE);
    // Bytes left over from before the start could otherwise be taken for part of a packet.
    if (serialReady) serialPort.flush(true, true);

    auto options = ofxLibwebsockets::defaultServerOptions();
    options.port = WEBSOCKET_PORT;
    options.useTls = false;
    socketServer.addListener(this); // first, so that not even the quickest client goes unheard
    serverReady = socketServer.setup(options);

    ofBackground(0, 255);
    mapper.setup();
    lastInputTime = 0;
}

void ofApp::update() {
    for (const RemoteRequest& request : pendingRequests.takeAll()) apply(request);
    mapper.update();
    applyIdleRule();
    if (serialReady) readSerial();
}

void ofApp::draw() {
    mapper.draw();
}

void ofApp::onConnect(const ofxLibwebsockets::Event&) {
    printLine("onConnect");
}

void ofApp::onOpen(const ofxLibwebsockets::Event&) {
    printLine("onOpen");
}

void ofApp::onClose(const ofxLibwebsockets::Event&) {
    printLine("onClose");
}

void ofApp::onIdle(const ofxLibwebsockets::Event&) {
    printLine("onIdle");
}

void ofApp::onMessage(const ofxLibwebsockets::Event& event) {
    printLine("onMessage: " + event.message);
    ofXml xml;
    if (!xml.loadFromBuffer(event.message)) {
        printLine("Failed to parse XML message.");
        return;
    }
    // Holds up the server's thread while the queue is full, until update() drains it or the
    // destructor closes it.
    pendingRequests.push({.surface = xml.getIntValue("surface"),
                          .vertex = xml.getIntValue("vertex"),
                          .x = xml.getFloatValue("x"),
                          .y = xml.getFloatValue("y")});
}

void ofApp::apply(const RemoteRequest& request) {
    lastInputTime = ofGetElapsedTimef();
    if (mapper.getMode() != Mode::ProjectionMapping) mapper.setMode(Mode::ProjectionMapping);
    // A run of requests for one vertex selects it once and from then on only moves it.
    if (mapper.getSelectedSurface() != request.surface || mapper.getSelectedVertex() != request.vertex) {
        mapper.selectVertex(request.surface, request.vertex);
    }
    mapper.moveSelection({request.x, request.y, 0});
}

void ofApp::applyIdleRule() {
    const float now = ofGetElapsedTimef();
    if (now <= lastInputTime + IDLE_TIMEOUT_SECONDS) return;
    // Starts the wait anew, so the project is saved again after each further five seconds of
    // silence, not in every frame.
    lastInputTime = now;
    mapper.deselect();
    mapper.setMode(Mode::Presentation);
    mapper.saveProject();
}

void ofApp::readSerial() {
    // The count is taken once: bytes that arrive during the loop wait for the next frame.
    for (int count = serialPort.available(); count > 0; --count) serialBuffer.push_back(serialPort.readByte());
    if (std::ssize(serialBuffer) > PACKET_BODY_SIZE) scanSerialBuffer();

    // Only the last values can still become a packet; whatever lies before them is junk.
    if (std::ssize(serialBuffer) > PACKET_BODY_SIZE)
        serialBuffer.erase(serialBuffer.begin(), serialBuffer.end() - PACKET_BODY_SIZE);
}

// With 10, 1, 32 in the buffer, the terminator at index 2 gives Left and Pressed, and all three
// values are erased. A terminator at index 0 or 1 has too few values before it and is dropped
// together with them.
void ofApp::scanSerialBuffer() {
    for (int i = 0; i < std::ssize(serialBuffer); ++i) {
        if (serialBuffer[i] != PACKET_TERMINATOR) continue;
        if (i >= PACKET_BODY_SIZE) {
            // Both enums can hold any int. An unknown code prints as an empty name.
            const ControllerKey key{serialBuffer[i - 2]};
            const ControllerKeyState state{serialBuffer[i - 1]};
            printLine(inputToString(key, state));
            inputToMapper(key, state);
        }
        serialBuffer.erase(serialBuffer.begin(), serialBuffer.begin() + i + 1);
        i = 0; // goes on at 1: the value right after a terminator is never taken for another
    }
}

std::string ofApp::inputToString(ControllerKey key, ControllerKeyState state) {
    return std::string(nameOf(key)) + " " + nameOf(state);
}

void ofApp::inputToMapper(ControllerKey key, ControllerKeyState state) {
    // A release is printed but does not count as input for the idle rule.
    if (state != ControllerKeyState::Pressed) return;
    lastInputTime = ofGetElapsedTimef();
    mapper.setMode(Mode::ProjectionMapping);
    mapper.selectNextSurface();

    switch (key) {
        case ControllerKey::Left: mapper.moveSelection({-NUDGE_STEP, 0, 0}); break;
        case ControllerKey::Right: mapper.moveSelection({NUDGE_STEP, 0, 0}); break;
        case ControllerKey::Up: mapper.moveSelection({0, -NUDGE_STEP, 0}); break;
        case ControllerKey::Down: mapper.moveSelection({0, NUDGE_STEP, 0}); break;
        case ControllerKey::Center: mapper.selectNextVertex(); break;
    }
}
