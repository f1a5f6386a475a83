// Finding the scale's port from the system's port list and the `scalePort` setting.

#include "scale/scale_link.hpp"
#include "scale_test_env.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quorvel {
namespace {

using testing::TestScaleSettings;

// The flag is true for a USB port; the maker may be absent even then.
PortInfo usb(std::string name, std::optional<std::string> maker) { return {std::move(name), true, std::move(maker)}; }
PortInfo native_port(std::string name) { return {std::move(name), false, std::nullopt}; }

struct DiscoveryCase {
    const char* label;
    std::vector<PortInfo> ports;
    // Held as JSON because the setting can be something other than a string, such as the number 7
    // below.
    std::optional<nlohmann::json> scale_port;
    std::string expected;
};

TEST(PortDiscovery, AdapterFirstThenSettingThenDefault) {
    // Most cases set COM7 and list other names, so the result tells whether an adapter or the
    // setting won. Prolific matches in any case, FTDI just in capitals, and the first matching
    // port in the list is taken. Without a match a usable string setting is returned unchanged,
    // leading space included; a number or a missing setting gives COM1.
    const DiscoveryCase cases[] = {
        {"list order decides, prolific in any case",
         {usb("COM3", "PROLIFIC Technology"), usb("COM4", "FTDI")},
         "COM7",
         "COM3"},
        {"the FTDI family", {native_port("COM2"), usb("COM4", "FTDI Ltd")}, "COM7", "COM4"},
        {"FTDI compared case-sensitively", {usb("COM5", "ftdi")}, "COM7", "COM7"},
        {"a USB port without manufacturer", {usb("COM5", std::nullopt)}, "COM7", "COM7"},
        {"other adapters", {usb("COM6", "Silicon Labs"), native_port("COM1")}, "COM7", "COM7"},
        {"no ports, setting taken as written", {}, " COM7", " COM7"},
        {"empty setting", {}, "", "COM1"},
        {"a number", {}, 7, "COM1"},
        {"no setting", {}, std::nullopt, "COM1"},
    };
    for (const auto& c : cases) {
        // New settings for each case keep printed lines from carrying over.
        TestScaleSettings settings;
        settings.ports = c.ports;
        settings.scale_port = c.scale_port;
        EXPECT_EQ(find_scale_port(settings.env()), c.expected) << c.label;
        EXPECT_TRUE(settings.lines().empty()) << c.label << ": printed without scaleDebug";
    }
}

TEST(PortDiscovery, DebugLinesNameThePortChosen) {
    TestScaleSettings settings;
    settings.debug = true;
    settings.scale_port = "COM7";
    EXPECT_EQ(find_scale_port(settings.env()), "COM7");
    settings.scale_port = std::nullopt;
    EXPECT_EQ(find_scale_port(settings.env()), "COM1");
    settings.ports = {usb("COM3", "Prolific")};
    EXPECT_EQ(find_scale_port(settings.env()), "COM3");
    // Three searches leave two lines: the one that finds an adapter prints nothing, even with
    // debugging on.
    EXPECT_EQ(settings.lines(), (std::vector<std::string>{"Using port specified in config: COM7",
                                                          "No port specified in config, using default port: COM1"}));
}

TEST(PortDiscovery, FailedListingFallsBackToTheSetting) {
    TestScaleSettings settings;
    // The listing error must not escape the search: it goes on as if no adapter were found, and
    // the error text appears when debugging is on.
    settings.lister = []() -> std::vector<PortInfo> { throw std::runtime_error("udev unavailable"); };
    settings.scale_port = "COM9";
    EXPECT_EQ(find_scale_port(settings.env()), "COM9");
    EXPECT_TRUE(settings.lines().empty());
    settings.debug = true;
    EXPECT_EQ(find_scale_port(settings.env()), "COM9");
    // The first search printed nothing, so these two lines both come from the second one.
    EXPECT_EQ(settings.lines(), (std::vector<std::string>{"Error finding ports: udev unavailable",
                                                          "Using port specified in config: COM9"}));
}

}  // namespace
}  // namespace quorvel
