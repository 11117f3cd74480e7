// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/X11Session.h"

#include <QByteArray>

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// The environment as a test leaves it: what it was before.
class SessionEnvironment : public testing::Test
{
protected:
    void TearDown() override
    {
        for (const auto &[name, value] : m_saved)
            restore(name, value);
    }
    static void restore(const char *name, const std::optional<QByteArray> &value)
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    // An unset variable comes back as nullopt and an empty one as an empty array, so restore() can
    // bring back either state.
    static std::optional<QByteArray> saved(const char *name)
    {
        return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    }

    // Read while the fixture is constructed, before a case sets anything. QT_QPA_PLATFORM belongs
    // here also because preferX11() changes it itself.
    std::vector<std::pair<const char *, std::optional<QByteArray>>> m_saved{
        {"WAYLAND_DISPLAY", saved("WAYLAND_DISPLAY")},
        {"QT_QPA_PLATFORM", saved("QT_QPA_PLATFORM")},
        {"DISPLAY", saved("DISPLAY")}};
};

TEST_F(SessionEnvironment, TheX11PlatformIsTakenWhileAnXDisplayIsAtHand)
{
    // An X display can come from DISPLAY or from a -display or --display argument. In the last row
    // "-display" follows "--" and no longer counts as an option, so the call returns false.
    const struct {
        const char *wayland;  // nullptr: not set
        const char *platform; // nullptr: not set
        const char *display;  // nullptr: not set
        std::vector<const char *> arguments;
        // Checked where the call returns false too: those rows still end with xcb.
        const char *chosen; // nullptr: left unset
        bool runs;
    } cases[] = {
        {"wayland-0", nullptr, ":0", {}, "xcb", true},
        {"wayland-0", "wayland", ":0", {}, "xcb", true},
        {"wayland-0", "wayland-egl", ":0", {}, "xcb", true},
        {nullptr, nullptr, ":0", {}, "xcb", true},
        {nullptr, "xcb", ":1", {}, "xcb", true},
        {nullptr, "offscreen", nullptr, {}, "offscreen", true},
        {nullptr, nullptr, nullptr, {"-platform", "offscreen"}, nullptr, true},
        {nullptr, nullptr, nullptr, {"-display", ":3"}, "xcb", true},
        {nullptr, nullptr, nullptr, {"--display", ":3"}, "xcb", true},
        {nullptr, nullptr, nullptr, {}, "xcb", false},
        {nullptr, "xcb", "", {}, "xcb", false},
        {"wayland-0", "wayland", nullptr, {}, "xcb", false},
        {nullptr, nullptr, nullptr, {"--", "-display"}, "xcb", false},
    };
    for (const auto &c : cases) {
        // All three are set or removed for every case, since the round before leaves its own
        // values behind, with QT_QPA_PLATFORM as preferX11() left it.
        restore("WAYLAND_DISPLAY", c.wayland ? std::optional(QByteArray(c.wayland)) : std::nullopt);
        restore("QT_QPA_PLATFORM", c.platform ? std::optional(QByteArray(c.platform)) : std::nullopt);
        restore("DISPLAY", c.display ? std::optional(QByteArray(c.display)) : std::nullopt);
        // The program's name takes the first place, as in main(), so a case without arguments
        // passes a count of 1. No null pointer ends the array, and the strings are literals, which
        // must not be written to.
        std::vector<char *> argv{const_cast<char *>("typorama")};
        for (const char *argument : c.arguments)
            argv.push_back(const_cast<char *>(argument));
        const std::string shown = std::string(c.platform ? c.platform : "unset") + ", " +
                                  (c.display ? c.display : "no display") + ", " + std::to_string(c.arguments.size()) +
                                  " arguments";
        // GoogleTest allows one capture of stderr at a time, so each round has to end its own
        // before the next begins.
        testing::internal::CaptureStderr();
        EXPECT_EQ(X11Session::preferX11("typorama", int(argv.size()), argv.data()), c.runs) << shown;
        const std::string said = testing::internal::GetCapturedStderr();
        // A DISPLAY that is set but empty expects the same message as one that is not set.
        EXPECT_EQ(said, c.runs ? "" : "typorama needs an X display (DISPLAY is not set)\n") << shown;
        // qgetenv() can't tell unset from empty, so a variable that must stay unset is checked by
        // its presence.
        if (c.chosen)
            EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray(c.chosen)) << shown;
        else
            EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) << shown;
    }
}

} // namespace
