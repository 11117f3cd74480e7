// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/system/UserFolders.h"

#include <QByteArray>

#include <gtest/gtest.h>
#include <optional>

namespace {

// The environment as a test leaves it: what it was before.
class UserFoldersTest : public testing::Test
{
protected:
    // Runs after a failed assertion too, so a later test in the same process still finds the
    // variables as they were.
    void TearDown() override
    {
        for (const Saved &variable : m_saved)
            set(variable.name, variable.value);
    }
    // No value removes the variable, while an empty QByteArray leaves it set but empty; the table
    // of values needs both states.
    static void set(const char *name, const std::optional<QByteArray> &value)
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }

private:
    struct Saved {
        const char *name;
        std::optional<QByteArray> value;
    };
    // qgetenv() gives an empty array for an unset variable as well, so the separate check is what
    // keeps unset apart from empty.
    static Saved saved(const char *name)
    {
        return {name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt};
    }
    // Filled while the fixture is constructed, before the test body changes anything. A test that
    // sets a further variable must add it here and raise the array's size, or its value leaks into
    // later tests.
    const Saved m_saved[5] = {saved("HOME"), saved("XDG_CONFIG_HOME"), saved("XDG_DATA_HOME"), saved("XDG_CACHE_HOME"),
                              saved("XDG_RUNTIME_DIR")};
};

// The base directory rules: an absolute value is taken, a relative or empty one is ignored for the
// folder under the home folder (or none, for the runtime folder).
TEST_F(UserFoldersTest, RelativeValuesOfTheXdgVariablesAreIgnored)
{
    set("HOME", QByteArray("/home/ann"));
    const struct {
        const char *variable;
        // Called after every change of its variable, so the function has to read the environment
        // each time and not keep an earlier answer.
        QString (*folder)();
        const char *fallback; // nullptr: none
    } folders[] = {
        {"XDG_CONFIG_HOME", &UserFolders::config, "/home/ann/.config"},
        {"XDG_DATA_HOME", &UserFolders::data, "/home/ann/.local/share"},
        {"XDG_CACHE_HOME", &UserFolders::cache, "/home/ann/.cache"},
        {"XDG_RUNTIME_DIR", &UserFolders::runtime, nullptr},
    };
    const struct {
        std::optional<QByteArray> value;
        bool taken;
    } values[] = {
        {QByteArray("/srv/ann/xdg"), true},
        {QByteArray("/"), true},
        {QByteArray("xdg"), false},
        {QByteArray("./xdg"), false},
        {QByteArray("../xdg"), false},
        {QByteArray("~/xdg"), false},
        {QByteArray(""), false},
        {std::nullopt, false},
    };
    for (const auto &folder : folders) {
        for (const auto &value : values) {
            set(folder.variable, value.value);
            // With "../xdg", XDG_DATA_HOME expects /home/ann/.local/share and XDG_RUNTIME_DIR an
            // empty string; a taken value is expected back unchanged.
            const QString expected = value.taken ? QString::fromUtf8(*value.value)
                                                 : (folder.fallback ? QString::fromUtf8(folder.fallback) : QString());
            EXPECT_EQ(folder.folder(), expected)
                << folder.variable << "=" << value.value.value_or("(unset)").constData();
        }
    }
}

} // namespace
