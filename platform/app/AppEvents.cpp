#include "app/AppEvents.h"

AppEvents& ofEvents() {
    static AppEvents events;
    return events;
}

void ofSendMessage(const std::string& message) {
    ofNotifyEvent(ofEvents().message, message);
}
