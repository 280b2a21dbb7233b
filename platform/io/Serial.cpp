/*
 * Finds serial devices under /dev, opens one in raw mode and reads it a byte at a time without
 * waiting. setup() picks from a fresh device list; after that, available() and readByte() pass a
 * failed system call to disconnect(), which closes the port, so that later calls return the error
 * at once until setup() succeeds again.
 */
#include "io/Serial.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <algorithm>
#include <filesystem>

#include "core/Log.h"
#include "core/Strings.h"

namespace {

std::vector<std::string> devicesNamed(std::initializer_list<std::string> prefixes) {
    std::vector<std::string> devices;
    for (const std::string& prefix : prefixes) {
        std::vector<std::pair<int, std::string>> numbered;
        std::error_code ignored;
        // If /dev cannot be opened, the error code leaves an end iterator and the list stays
        // empty.
        for (const auto& entry : std::filesystem::directory_iterator("/dev", ignored)) {
            const std::string name = entry.path().filename();
            if (name.starts_with(prefix)) numbered.emplace_back(leadingInt(name.substr(prefix.size())), entry.path());
        }
        // Sorting by number first puts ttyUSB2 before ttyUSB10, which plain text order would
        // reverse.
        std::ranges::sort(numbered);
        for (const auto& [number, path] : numbered) devices.push_back(path);
    }
    return devices;
}

std::string describe(const std::vector<std::string>& devices) {
    std::string text;
    for (std::size_t i = 0; i < devices.size(); ++i) text += (i > 0 ? ", " : "") + std::to_string(i) + " " + devices[i];
    return devices.empty() ? "none" : text;
}

FileDescriptor openRaw(const std::string& device, int baudRate) {
    // O_NONBLOCK keeps both this call and later reads from waiting, and O_NOCTTY keeps the device
    // from becoming the controlling terminal.
    FileDescriptor port(orThrow(open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)));
    termios settings{};
    orThrow(tcgetattr(port.get(), &settings));
    cfmakeraw(&settings);
    // cfmakeraw() sets eight data bits without parity, but leaves these flags as the port's last
    // user set them.
    settings.c_iflag &= ~IXOFF;
    settings.c_cflag &= ~(CSTOPB | CRTSCTS);
    settings.c_cflag |= CLOCAL | CREAD;
    orThrow(cfsetspeed(&settings, baudRate)); // unlike its siblings, this call also takes the plain number
    orThrow(tcsetattr(port.get(), TCSANOW, &settings));
    return port;
}

} // namespace

std::vector<std::string> ofSerial::getDeviceList() {
    auto devices = devicesNamed({"ttyAMA", "ttyS"});
    const auto pluggedIn = devicesNamed({"ttyACM", "ttyUSB", "rfcomm"});
    // With ttyS0, ttyS1 and ttyUSB0 the result is ttyS0, ttyUSB0, ttyS1. Without a built-in port
    // there is no first place to skip, hence the 0.
    devices.insert(devices.begin() + (devices.empty() ? 0 : 1), pluggedIn.begin(), pluggedIn.end());
    return devices;
}

bool ofSerial::setup(int deviceIndex, int baudRate) {
    const auto devices = getDeviceList();
    try {
        if (deviceIndex < 0 || deviceIndex >= std::ssize(devices)) throw std::runtime_error("No such device");
        device = devices[deviceIndex];
        port = openRaw(device, baudRate);
    } catch (const std::runtime_error& error) {
        ofLogError("ofSerial") << "could not open device " << deviceIndex << ": " << error.what()
                               << "; the devices are: " << describe(devices);
        return false;
    }
    ofLogNotice("ofSerial") << "opened " << device << " at " << baudRate << " baud";
    return true;
}

int ofSerial::available() {
    if (!port.isOpen()) return OF_SERIAL_ERROR;
    int count = 0;
    return ioctl(port.get(), FIONREAD, &count) == 0 ? count : disconnect();
}

int ofSerial::readByte() {
    if (!port.isOpen()) return OF_SERIAL_ERROR;
    unsigned char byte = 0;
    const auto count = read(port.get(), &byte, 1);
    if (count == 1) return byte;
    // The count is tested first because errno has a meaning only after a read that returned -1.
    return count == 0 || errno == EAGAIN ? OF_SERIAL_NO_DATA : disconnect();
}

void ofSerial::flush(bool input, bool output) {
    if (input) tcflush(port.get(), TCIFLUSH);
    if (output) tcflush(port.get(), TCOFLUSH);
}

int ofSerial::disconnect() {
    // Taken before anything is logged, since logging may itself change errno.
    const std::string reason = std::generic_category().message(errno);
    ofLogError("ofSerial") << "lost " << device << ": " << reason << "; it is not read again until the next start";
    port = {};
    return OF_SERIAL_ERROR;
}
