#pragma once

#include <string>
#include <vector>

#include "core/FileDescriptor.h"

inline constexpr int OF_SERIAL_ERROR = -1;
inline constexpr int OF_SERIAL_NO_DATA = -2;

/// A serial port in raw mode, 8N1, that never blocks. A device that goes away is logged once and closed.
class ofSerial {
public:
    /// The first built-in port (ttyAMA*, else ttyS*), then ttyACM*, ttyUSB* and rfcomm*, then the other built-in ports,
    /// each group by number. On an ordinary machine a single USB device is thereby at index 1.
    static std::vector<std::string> getDeviceList();

    /// Logs the device that it opened, or the reason and the list.
    bool setup(int deviceIndex, int baudRate);

    /// The number of bytes waiting, or OF_SERIAL_ERROR.
    int available();
    /// 0 to 255, OF_SERIAL_NO_DATA or OF_SERIAL_ERROR.
    int readByte();
    /// Discards what waits to be read or sent.
    void flush(bool input, bool output);

private:
    int disconnect();

    FileDescriptor port;
    std::string device;
};
