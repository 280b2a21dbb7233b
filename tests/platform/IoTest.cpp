/*
 * Feeds XML files, XML messages and serial ports through the public calls and checks both the
 * results and the log. The table tests build a fresh XML object for each row, so nothing carries
 * over from one row to the next. Settings files are written to the data folder before loading;
 * serial devices are plain files or a pseudo-terminal under /dev. Failures run inside logOf(),
 * which captures the message while the return value is checked.
 */
#include "io/Serial.h"
#include "io/XmlMessage.h"
#include "io/XmlSettings.h"
#include "support/Fixtures.h"

namespace {

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

using XmlFiles = FileTest;

TEST_F(XmlFiles, DamageIsRefusedWithItsLine) {
    using namespace std::string_literals;
    const struct {
        // A std::string, since the row with zero bytes has to keep its length; a plain pointer
        // would end at the first of them.
        std::string text;
        const char* reason;
    } cases[] = {
        {"", "empty"},
        {"<!-- only this -->", "no element"},
        {"<a>\n<b>\n</a>\n</b>", "line 3"},
        {"<a>\n<b x=", "line 2"},
        {"<a/>\n<", "line 2"},
        {"<a>\n<b/>", "line 2: The file ends inside an element"},
        {"<a/>\njunk <a/>", "line 2: Text outside any element"},
        {"<a/>\n<!- 'left -> right' ->\n<a/>", "line 2: Text outside any element"},
        {"<a/>\n<b/>\n</a>", "line 3: Closing tag without an opening tag"},
        {"<a/>\n<!-- <a/>", "line 2: <!-- without -->"},
        {"<a/>\n\0\0\0"s, "line 2: Zero byte"},
        {"<a>Tom & Jerry</a>", "line 1: A plain &"},
        {repeated("<a>", 300'000), "nested too deeply"},
        {repeated("<a b='/>'>", 300'000), "nested too deeply"},
        {repeated("<a><!-- </a> --><?xml \" version=\"></a>\"?>", 100'000), "nested too deeply"},
        {repeated("<a>&#x</a>#x41;", 100'000), "A plain &"},
    };
    for (const auto& c : cases) {
        writeFile("a.xml", c.text);
        EXPECT_THAT(logOf([] { EXPECT_FALSE(ofxXmlSettings().loadFile("a.xml")); }),
                    AllOf(HasSubstr("data/a.xml: "), HasSubstr(c.reason)));
    }
}

TEST_F(XmlFiles, WhatEditorsAddIsAccepted) {
    writeFile("a.xml",
              "\xef\xbb\xbf<?xml version=\"1.0\"?>\r\n<!DOCTYPE a>\r\n<!-- a & <b> -->\r\n"
              "<a>\r\n caf&#233;<!-- c -->  <![CDATA[<&>]]>\r\n</a><b> </b>");
    ofxXmlSettings xml;
    ASSERT_TRUE(xml.loadFile("a.xml"));
    // Spaces at both ends and between the comment and the CDATA section are dropped, &#233;
    // becomes é, and the CDATA text is joined on unescaped.
    EXPECT_EQ(xml.getValue("a", ""), "café<&>");
    // An element holding only a space counts as having no value, so the default 7 comes back.
    EXPECT_EQ(xml.getValue("b", 7), 7);
}

// Numbers are read from the front of the text, so -4px gives -4. A CDATA 1 followed by &#50; joins
// to 12. The first x directly under the root decides, so an empty one gives 0 even with a 5 after
// it. For 1e39 the integer stops at the e and gives 1, while the value is too large for a float
// and gives 0.
TEST(XmlMessages, GiveTheFirstChildOfANameUnderTheRoot) {
    const struct {
        std::string text;
        int asInt;
        float asFloat;
    } cases[] = {
        {"<m><x>3.5</x><x>9</x></m>", 3, 3.5},
        {"<?xml version='1.0'?><!-- c --><?p?><n:m n:a='1'><x> -4px</x></n:m>", -4, -4},
        {"<m><x><![CDATA[1]]>&#50;</x></m>", 12, 12},
        {"<m><y><x>5</x></y><X>5</X><n:x>5</n:x></m>", 0, 0},
        {"<m><x/><x>5</x></m>", 0, 0},
        {"<x>5</x>", 0, 0},
        {"<m><x>1e39</x></m>", 1, 0},
        {"<!DOCTYPE m SYSTEM '/dev/zero'><m><x>6</x></m>", 6, 6},
        {"<m>" + repeated("<a>", 9000) + repeated("</a>", 9000) + "<x>7</x></m>", 7, 7},
    };
    for (const auto& c : cases) {
        ofXml xml;
        ASSERT_TRUE(xml.loadFromBuffer(c.text)) << c.text;
        EXPECT_EQ(xml.getIntValue("x"), c.asInt) << c.text;
        EXPECT_EQ(xml.getFloatValue("x"), c.asFloat) << c.text;
    }
}

TEST(XmlMessages, MustBeWellFormedAndDeclareNoEntity) {
    for (const char* text :
         {"", "words", "{\"x\":1}", "<m>", "<m/><m/>", "<m a=1/>", "<m>&x;</m>", "<!DOCTYPE m [<!ENTITY e '1'>]><m/>",
          "<!DOCTYPE m [<!ENTITY e SYSTEM '/etc/passwd'>]><m>&e;</m>", "<?xml version='1.0' encoding='x'?><m/>"}) {
        EXPECT_THAT(logOf([&] { EXPECT_FALSE(ofXml().loadFromBuffer(text)) << text; }), HasSubstr("[error] ofXml"));
    }
}

using SerialPorts = FileTest;

TEST_F(SerialPorts, PluggedInDevicesFollowTheFirstBuiltInPort) {
    const Strings orders[] = {
        {"/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyS2", "/dev/ttyS10"},
        {"/dev/ttyAMA0", "/dev/ttyACM2", "/dev/ttyACM10", "/dev/ttyUSB0", "/dev/rfcomm0", "/dev/ttyS0"},
        {"/dev/ttyUSB0"},
    };
    for (const Strings& order : orders) {
        emptyFolders();
        for (const auto& device : order) writeFile(device, "");
        EXPECT_EQ(ofSerial::getDeviceList(), order);
    }
    // Relies on the last row, which leaves /dev/ttyUSB0 as the only device, so index 1 is out of
    // range.
    EXPECT_THAT(logOf([] { EXPECT_FALSE(ofSerial().setup(1, 9600)); }), HasSubstr("the devices are: 0 /dev/ttyUSB0"));
}

TEST_F(SerialPorts, ControlCharactersArriveAsSentAndAnUnpluggedDeviceIsReportedOnce) {
    FakeController controller;
    ofSerial serial;
    EXPECT_THAT(logOf([&] { ASSERT_TRUE(serial.setup(1, 9600)); }), HasSubstr("opened /dev/ttyACM0"));
    shell("stty -F /dev/ttyACM0 speed | grep -qx 9600");

    // A terminal outside raw mode would act on or translate several of these, and 255 must not
    // turn into a negative number.
    const std::vector<unsigned char> bytes{3, 8, 10, 13, 17, 19, 0, 255};
    controller.send(bytes);
    ASSERT_EQ(serial.available(), std::ssize(bytes));
    for (const int byte : bytes) EXPECT_EQ(serial.readByte(), byte);
    EXPECT_EQ(serial.readByte(), OF_SERIAL_NO_DATA);

    controller.unplug();
    const std::string log = logOf([&] {
        // Each of the five calls returns the error, yet the loss may be logged only once.
        for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(serial.available(), OF_SERIAL_ERROR);
    });
    EXPECT_EQ(countOf("lost /dev/ttyACM0", log), 1);
}

} // namespace
