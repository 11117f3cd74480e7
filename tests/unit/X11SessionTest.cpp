// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/X11Session.h"

#include <QByteArray>

#include <gtest/gtest.h>
#include <optional>

namespace {

// The environment as a test leaves it: what it was before.
class SessionEnvironment : public testing::Test
{
protected:
    // Runs after the test body even when a check in it failed, so tests that follow in the same
    // process find both variables as they were.
    void TearDown() override
    {
        restore("WAYLAND_DISPLAY", m_wayland);
        restore("QT_QPA_PLATFORM", m_platform);
    }
    static void restore(const char *name, const std::optional<QByteArray> &value)
    {
        // No value stands for a variable that was not set; it is removed again, because an empty
        // string would still count as set.
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    static std::optional<QByteArray> saved(const char *name)
    {
        return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    }

    // Both values are read while the fixture is constructed, before the test body can change them.
    std::optional<QByteArray> m_wayland = saved("WAYLAND_DISPLAY");
    std::optional<QByteArray> m_platform = saved("QT_QPA_PLATFORM");
};

TEST_F(SessionEnvironment, AWaylandSessionRunsThroughXwayland)
{
    const struct {
        const char *wayland;  // nullptr: not set
        const char *platform; // nullptr: not set
        const char *chosen;   // nullptr: left unset
    } cases[] = {
        {"wayland-0", nullptr, "xcb"},
        {"wayland-0", "wayland", "wayland"},
        {nullptr, nullptr, nullptr},
    };
    for (const auto &c : cases) {
        // Each case writes both variables, also the ones it wants unset. Otherwise the third case
        // would still find the "wayland" that the second one left behind.
        restore("WAYLAND_DISPLAY", c.wayland ? std::optional(QByteArray(c.wayland)) : std::nullopt);
        restore("QT_QPA_PLATFORM", c.platform ? std::optional(QByteArray(c.platform)) : std::nullopt);
        X11Session::preferX11();
        if (c.chosen)
            EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray(c.chosen)) << (c.platform ? c.platform : "unset");
        else
            EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    }
}

} // namespace
