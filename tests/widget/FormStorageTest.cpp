// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/tprfrm.h"
#include "core/registry/RegistryChanges.h"
#include "core/registry/UserRegistry.h"
#include "core/settings/Settings.h"
#include "platform/FontconfigFaceSource.h"
#include "platform/FreeTypeFontFiles.h"
#include "platform/RegistryStore.h"
#include "tests/support/FakeWindowSystem.h"
#include "tests/support/MainWindowFixture.h"
#include "widgets/ColorButton.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Runs the main window against a stored registry file and checks what it applies and what it
// writes back. A test puts text in the file, calls start() to make the program, open() to show the
// window, which applies the stored states, and exit() to close it, which writes them. Control
// states are therefore read or changed between open() and exit(), and the file is read after
// exit(). FormStorageTest reaches each control through the window's list of bindings, which ties a
// Settings id to a control and its property.
const QByteArray kHeader =
    "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Quillfen\\Typorama]\n";
// Opens with a line break to leave the blank line between two keys, so it can follow directly on
// the values of the program's key.
const QByteArray kLinesKey = "\n[HKEY_CURRENT_USER\\Software\\Quillfen\\Typorama\\.memSample_Lines]\n";

// The stored file as the program writes it after a first run, and after a run that changed every
// kind of state: the values of a key in the order of their names, each text form as it has always
// been written.
const QByteArray kFirstRun = R"reg(Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Quillfen\Typorama]
"ckbEnableAbout_Checked"="True"
"ckbSampleHorizScroll_Checked"="True"
"ckbStatusbar_Checked"="True"
"ckbTopMost_Checked"="True"
"ckbTray_Checked"="True"
"cmbSampleSize_Text"="24"
"cmbSelectorSize_Text"="14"
"colbtnSampletext_Color"="0"
"Flags"="0"
"height"=dword:000001ae
"MinMaxPos"="-1,-1,-1,-1"
"MinMaxPos(800x800)"="-1,-1,-1,-1"
"NormPos"="30,30,272,460"
"NormPos(800x800)"="30,30,272,460"
"pitAlphaAll_Checked"="False"
"pitAlphaLower_Checked"="False"
"pitAlphaUpper_Checked"="False"
"pitCustom_Checked"="False"
"pitMixed_Checked"="True"
"pitNumbers_Checked"="False"
"PixelsPerInch"="96"
"pnlSample_Height"="85"
"robCustom_Checked"="True"
"robListNames_Checked"="True"
"robListSample_Checked"="False"
"robStandard_Checked"="False"
"RxTrayIcon_Active"=dword:00000000
"scbChar_Position"="65"
"scbCharSize_Position"="72"
"ShowCmd"="1"
"tbbBold_Down"="False"
"tbbItalic_Down"="False"
"tbbUnderline_Down"="False"
"Visible"="0"
"width"=dword:000000f2
"WinRoller_Roller"="False"
"x"=dword:0000001e
"y"=dword:0000001e

[HKEY_CURRENT_USER\Software\typorama]

)reg";
// Follows from kChanges, though not value by value: Numbers is switched on, yet pitCustom ends as
// "True" because the memo's text comes later; " 18 " is stored trimmed; the memo's text ends in a
// line break and so has a third, empty item. The places agree with each other: width f2 is 242, or
// 272 - 30, and height 1ae is 430, or 460 - 30. The names with (800x800) carry the size of the
// screen, so the text holds on a screen of that size.
const QByteArray kChangedRun = R"reg(Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Quillfen\Typorama]
"ckbEnableAbout_Checked"="False"
"ckbSampleHorizScroll_Checked"="False"
"ckbStatusbar_Checked"="False"
"ckbTopMost_Checked"="False"
"ckbTray_Checked"="False"
"cmbSampleSize_Text"="36"
"cmbSelectorSize_Text"="18"
"colbtnSampletext_Color"="-2147483640"
"Flags"="0"
"height"=dword:000001ae
"MinMaxPos"="-1,-1,-1,-1"
"MinMaxPos(800x800)"="-1,-1,-1,-1"
"NormPos"="30,30,272,460"
"NormPos(800x800)"="30,30,272,460"
"pitAlphaAll_Checked"="False"
"pitAlphaLower_Checked"="False"
"pitAlphaUpper_Checked"="False"
"pitCustom_Checked"="True"
"pitMixed_Checked"="False"
"pitNumbers_Checked"="False"
"PixelsPerInch"="96"
"pnlSample_Height"="120"
"robCustom_Checked"="False"
"robListNames_Checked"="False"
"robListSample_Checked"="True"
"robStandard_Checked"="True"
"RxTrayIcon_Active"=dword:00000000
"scbChar_Position"="200"
"scbCharSize_Position"="40"
"ShowCmd"="1"
"tbbBold_Down"="True"
"tbbItalic_Down"="True"
"tbbUnderline_Down"="True"
"Visible"="0"
"width"=dword:000000f2
"WinRoller_Roller"="True"
"x"=dword:0000001e
"y"=dword:0000001e

[HKEY_CURRENT_USER\Software\Quillfen\Typorama\.memSample_Lines]
"Count"="3"
"Item0"="first line"
"Item1"="  second "
"Item2"=""

[HKEY_CURRENT_USER\Software\typorama]

)reg";
// The changes of that run, made while the window shows, in this order: a preset, then a text of
// the user's, which the memo's handler makes the custom text.
const std::pair<Settings::Id, QVariant> kChanges[] = {
    {Settings::Numbers, true},
    {Settings::SampleLines, QStringLiteral("first line\n  second \n")},
    {Settings::SampleHeight, 120},
    {Settings::Bold, true},
    {Settings::Italic, true},
    {Settings::Underline, true},
    {Settings::Roller, true},
    {Settings::CharPosition, 200},
    {Settings::CharSize, 40},
    {Settings::SampleHorizScroll, false},
    {Settings::TopMost, false},
    {Settings::Tray, false},
    {Settings::Statusbar, false},
    {Settings::EnableAbout, false},
    {Settings::SelectorSize, QStringLiteral(" 18 ")},
    {Settings::SampleSize, QStringLiteral("36")},
    {Settings::SampleColor, -2147483640},
    {Settings::StandardFont, true},
    {Settings::ListSample, true},
};

// A store whose first write fails, as on a full disk that then gets room.
class FlakyStore : public SettingsStore
{
public:
    // Keeps a reference and owns nothing, so the wrapped store must outlive this one.
    explicit FlakyStore(SettingsStore &store) : m_store(store) {}
    RegistryData read() const override { return m_store.read(); }
    bool write(const RegistryChanges &changes, QString *error = nullptr) override
    {
        // Once the first write has been refused, every later one goes through to the wrapped
        // store. The refused changes are not kept here; the caller has to send them again.
        if (m_failed)
            return m_store.write(changes, error);
        m_failed = true;
        if (error)
            *error = QStringLiteral("No space left on device");
        return false;
    }

private:
    SettingsStore &m_store;
    bool m_failed = false;
};

class FormStorageTest : public MainWindowFixture
{
protected:
    // Opens the window from the tray, as the user does: its first show applies the stored states.
    void open() { window->findChild<QAction *>(QStringLiteral("pitOpenApp"))->trigger(); }
    // Closes the window and ends the program as Exit does.
    void exit()
    {
        // The order matters: closing the window runs the close query, which writes the states, and
        // finish() then ends the program, where a write that failed can be made up for.
        window->closeUnattended();
        finish();
    }
    // The stored text of a value of the program's key; null when there is none.
    QString stored(const QString &name)
    {
        UserRegistry hkcu(store);
        // Asks for the value's existence first, so a missing value gives a null string. Qt holds
        // null and empty strings equal, so a test that needs the value to be there checks that the
        // result is not empty.
        if (!hkcu.openKey(Settings::kProgramKey, false) || !hkcu.valueExists(name))
            return {};
        return hkcu.readString(name).value_or(QString());
    }
    // The control that holds a stored state and its property: the window binds every state once.
    StoredControl bound(Settings::Id id) const
    {
        // The list needs a name of its own, since find() returns an iterator into it that would be
        // left without a list if it were a temporary. The id must be bound: for any other the
        // iterator is the end of the list and must not be dereferenced.
        const QList<StoredControl> controls = window->storedControls();
        return *std::ranges::find(controls, id, &StoredControl::id);
    }
    // Gives the control as the class a test needs, or null after a recorded failure if it is of
    // another class. The check is EXPECT because ASSERT cannot be used in a function that returns
    // a value.
    template <typename T = QWidget> T *boundControl(Settings::Id id) const
    {
        T *found = qobject_cast<T *>(bound(id).control);
        EXPECT_TRUE(found) << Settings::valueName(id).toStdString();
        return found;
    }
    QVariant state(Settings::Id id) const
    {
        const StoredControl c = bound(id);
        return c.control->property(c.property);
    }
    // Goes through the Qt property, so the control's own setter runs and its signals reach the
    // window's handlers, as they would for a change by the user.
    void setState(Settings::Id id, const QVariant &value) const
    {
        const StoredControl c = bound(id);
        c.control->setProperty(c.property, value);
    }
};

// A state bound to no control, or to two, would be lost or written twice without a word.
TEST_F(FormStorageTest, TheWindowBindsEveryStoredStateOnceToAPropertyOfAControl)
{
    // The window is not opened here: the bindings must be complete before the first show, which
    // relies on them to apply the states.
    start();
    const QList<StoredControl> controls = window->storedControls();
    EXPECT_EQ(FormStorage::bindingError(controls), QString());

    // Has objectName, like every QObject, but no property checked. That lets it serve both for a
    // binding whose sole fault is its id and for one whose property is missing.
    QObject plain;
    // Each fault is planted in a copy of the valid list, and the exact message is compared, so it
    // must name the value and what is wrong with it.
    const struct {
        const char *what;
        std::function<void(QList<StoredControl> &)> plant;
        QString error;
    } faults[] = {
        {"a state left out", [](auto &list) { list.removeIf([](auto &c) { return c.id == Settings::Bold; }); },
         QStringLiteral("tbbBold_Down is bound 0 times")},
        {"a state bound twice", [&](auto &list) { list.append(bound(Settings::Bold)); },
         QStringLiteral("tbbBold_Down is bound 2 times")},
        {"a value that is no control state",
         [&](auto &list) {
             list.append({Settings::Favourites, &plain, "objectName"});
         },
         QStringLiteral("Favourites is no control state")},
        {"a control not made yet",
         [](auto &list) {
             // Bold is now in the list twice, yet the message expected is about the missing
             // control: a fault of a single binding is told ahead of the count. The same holds for
             // the missing property below.
             list.prepend({Settings::Bold, nullptr, "checked"});
         },
         QStringLiteral("tbbBold_Down is bound to no control")},
        {"a control without the property",
         [&](auto &list) {
             list.prepend({Settings::Bold, &plain, "checked"});
         },
         QStringLiteral("tbbBold_Down is bound to a QObject, which has no property checked")},
    };
    for (const auto &fault : faults) {
        // A fresh copy for each fault, so that one does not hide the next.
        QList<StoredControl> planted = controls;
        fault.plant(planted);
        EXPECT_EQ(FormStorage::bindingError(planted), fault.error) << fault.what;
    }
}

TEST_F(FormStorageTest, AFirstRunWritesEveryStateAsItWasMade)
{
    start();
    open();
    exit();
    for (Settings::Id id : Settings::controlStates()) {
        const Settings::Row &row = Settings::row(id);
        // The memo's lines live in a subkey of their own, so there is no value under this name to
        // compare.
        if (row.form == Settings::Form::Lines)
            continue; // no lines
        // Compares the stored text with the initial text in the settings table, so a new state
        // with a default is covered here without a change to the test.
        EXPECT_EQ(stored(Settings::valueName(id)), QString::fromLatin1(row.initial)) << row.valueName;
    }
    const QByteArray text = file.contents();
    EXPECT_FALSE(text.contains("memSample_Lines")) << "a memo without lines has no subkey";
    EXPECT_TRUE(text.contains("[HKEY_CURRENT_USER\\Software\\typorama]\n")) << "the side key, empty";
    // These values belong to the window and the tray and not to a control, so the loop over the
    // control states does not reach them.
    for (const char *name : {"Flags", "ShowCmd", "PixelsPerInch", "MinMaxPos", "NormPos", "Visible"})
        EXPECT_FALSE(stored(QString::fromLatin1(name)).isEmpty()) << name;
    EXPECT_EQ(stored(QStringLiteral("ShowCmd")), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("NormPos")), QStringLiteral("30,30,272,460"));
    EXPECT_EQ(stored(QStringLiteral("Visible")), QStringLiteral("0")) << "written at the close query";
    // The position is stored twice, once plainly and once under a name that ends in the screen's
    // size, such as (800x800). The suffix is built from the actual screen, so these checks hold on
    // any size.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const QString suffix = QStringLiteral("(%1x%2)").arg(screen.width()).arg(screen.height());
    EXPECT_EQ(stored(QStringLiteral("MinMaxPos") + suffix), QStringLiteral("-1,-1,-1,-1"));
    EXPECT_EQ(stored(QStringLiteral("NormPos") + suffix), stored(QStringLiteral("NormPos")));
}

TEST_F(FormStorageTest, WritesTheStoredFileAsItAlwaysHas)
{
    // The third case feeds the result of the second back in and expects the same bytes, which
    // shows that reading and writing are exact inverses for these states: a form that is read
    // loosely and written otherwise would drift with each run.
    const struct {
        const char *what;
        QByteArray before; // the stored file at the start
        bool change;       // kChanges are made while the window shows
        const QByteArray &written;
    } cases[] = {
        {"a first run", {}, false, kFirstRun},
        {"a run that changes every kind of state", {}, true, kChangedRun},
        {"a run that applies the changed states and changes nothing", kChangedRun, false, kChangedRun},
    };
    for (const auto &c : cases) {
        // The file is replaced for each case, with nothing for the first two, so no case sees what
        // the one before it wrote.
        file.write(c.before);
        start();
        open();
        if (c.change) {
            // Changes come after open(), since the first show applies the stored states and would
            // overwrite anything set earlier.
            for (const auto &[id, value] : kChanges)
                setState(id, value);
        }
        exit();
        EXPECT_EQ(file.contents(), c.written) << c.what;
    }
}

TEST_F(FormStorageTest, AppliesEachTextFormAsTheSettingsTableSays)
{
    // The rows show the rules of each form. Truth values ignore case and outer spaces, and other
    // text is false; a value of the wrong type, like the dword for ckbTray_Checked, leaves the
    // default, here true. Numbers are held to the control's range, so 300 becomes 255 and 5
    // becomes 10; "$20" is read as hexadecimal, 32; junk becomes 0. The size fields take any text,
    // trimmed.
    const struct {
        // Whole lines of registry text. Radio buttons and presets need two, one to switch the
        // default off and one to switch the other on, as a single line would leave both stored as
        // true.
        const char *stored;
        Settings::Id id;
        QVariant value;
    } cases[] = {
        {"\"tbbBold_Down\"=\"true\"", Settings::Bold, true},
        {"\"tbbBold_Down\"=\"1\"", Settings::Bold, false},
        {"\"tbbItalic_Down\"=\" TRUE \"", Settings::Italic, true},
        {"\"ckbTray_Checked\"=\"False\"", Settings::Tray, false},
        {"\"ckbTray_Checked\"=dword:00000000", Settings::Tray, true},
        {"\"cmbSelectorSize_Text\"=\" 18 \"", Settings::SelectorSize, QStringLiteral("18")},
        {"\"cmbSampleSize_Text\"=\"big\"", Settings::SampleSize, QStringLiteral("big")},
        {"\"scbChar_Position\"=\"300\"", Settings::CharPosition, 255},
        {"\"scbChar_Position\"=\"-4\"", Settings::CharPosition, 0},
        {"\"scbCharSize_Position\"=\"5\"", Settings::CharSize, 10},
        {"\"scbCharSize_Position\"=\"$20\"", Settings::CharSize, 32},
        {"\"pnlSample_Height\"=\"junk\"", Settings::SampleHeight, 0},
        {"\"pnlSample_Height\"=\"120\"", Settings::SampleHeight, 120},
        {"\"colbtnSampletext_Color\"=\"255\"", Settings::SampleColor, 255},
        {"\"colbtnSampletext_Color\"=\"-2147483640\"", Settings::SampleColor, -2147483640},
        {"\"colbtnSampletext_Color\"=\"junk\"", Settings::SampleColor, 0},
        {"\"robStandard_Checked\"=\"True\"\n\"robCustom_Checked\"=\"False\"", Settings::StandardFont, true},
        {"\"pitMixed_Checked\"=\"False\"\n\"pitNumbers_Checked\"=\"True\"", Settings::Numbers, true},
        {"\"pitMixed_Checked\"=\"False\"\n\"pitNumbers_Checked\"=\"True\"", Settings::Mixed, false},
    };
    for (const auto &c : cases) {
        file.write(kHeader + c.stored + "\n");
        start();
        open();
        // Read while the window is open, after the first show has applied the file.
        EXPECT_EQ(state(c.id), c.value) << c.stored;
        exit();
    }
}

TEST_F(FormStorageTest, AppliesTheMemosLinesByTheirCount)
{
    // Count decides how many lines are read, not the items present: a count of 3 with Item0 alone
    // gives "one" and two empty lines. With a count of 0 or one that is no number, Item0 is
    // ignored.
    const struct {
        const char *what;
        QByteArray lines;
        // Null means that the memo keeps the text it had; it is tested with isNull(), as an empty
        // string would be a text to expect.
        QString text;
    } cases[] = {
        {"three lines, verbatim", "\"Count\"=\"3\"\n\"Item0\"=\"one\"\n\"Item1\"=\"  two\"\n\"Item2\"=\"three \"\n",
         QStringLiteral("one\n  two\nthree ")},
        {"a count of 0 leaves the memo", "\"Count\"=\"0\"\n\"Item0\"=\"one\"\n", QString()},
        {"a junk count leaves the memo", "\"Count\"=\"many\"\n\"Item0\"=\"one\"\n", QString()},
        {"missing items are empty lines", "\"Count\"=\" 3\"\n\"Item0\"=\"one\"\n", QStringLiteral("one\n\n")},
    };
    for (const auto &c : cases) {
        // The custom text is switched on and the default preset off, so that no preset puts its
        // own text over the lines under test.
        file.write(kHeader + "\"pitCustom_Checked\"=\"True\"\n\"pitMixed_Checked\"=\"False\"\n" + kLinesKey + c.lines);
        start();
        open();
        auto *memo = boundControl<QPlainTextEdit>(Settings::SampleLines);
        if (c.text.isNull())
            EXPECT_NE(memo->toPlainText(), QStringLiteral("one")) << c.what;
        else
            EXPECT_EQ(memo->toPlainText(), c.text) << c.what;
        EXPECT_TRUE(state(Settings::CustomText).toBool()) << c.what << ": the presets are applied after the memo";
        exit();
    }
}

TEST_F(FormStorageTest, AssignedValuesRunTheHandlersTheirControlsRun)
{
    // Each value differs from its default, so the effects checked below can come only from
    // handlers that ran when the stored states were assigned.
    file.write(kHeader + "\"ckbSampleHorizScroll_Checked\"=\"False\"\n\"robStandard_Checked\"=\"True\"\n"
                         "\"robCustom_Checked\"=\"False\"\n\"cmbSelectorSize_Text\"=\"x\"\n");
    start();
    open();
    EXPECT_EQ(boundControl<QPlainTextEdit>(Settings::SampleLines)->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff)
        << "ckbSampleHorizScrollClick ran";
    EXPECT_TRUE(boundControl(Settings::SampleSize)->isEnabled()) << "handleSampleControls ran";
    EXPECT_TRUE(boundControl(Settings::SampleHeight)->isVisible()) << "the first show drew the standard mode";
    EXPECT_EQ(boundControl<QComboBox>(Settings::SelectorSize)->currentText(), QStringLiteral("x"))
        << "the size field takes its text quietly, to be repaired when the Options page is entered";
    exit();
}

TEST_F(FormStorageTest, ARunWithoutTheWindowLeavesTheStoredStatesAsTheyWere)
{
    // Several of these are texts the program would not write itself, such as "true" in small
    // letters or "junk" for a truth value. If the states were read and written back, they would
    // come out changed and the test would notice.
    const std::pair<const char *, const char *> states[] = {
        {"pitMixed_Checked", "False"}, {"tbbBold_Down", "true"}, {"Flags", "7"},
        {"ckbTray_Checked", "junk"},   {"NormPos", "1,2,3,4"},   {"Visible", "1"}};
    QByteArray text = kHeader;
    for (const auto &[name, value] : states)
        text += QByteArray("\"") + name + "\"=\"" + value + "\"\n";
    file.write(text + kLinesKey + "\"Count\"=\"1\"\n\"Item0\"=\"kept\"\n");
    // There is no open() between start() and exit(), so the stored states are never applied to the
    // controls. Writing the controls now would replace the user's values with defaults.
    start();
    exit();
    for (const auto &[name, value] : states)
        EXPECT_EQ(stored(QString::fromLatin1(name)), QString::fromLatin1(value)) << name;
    EXPECT_TRUE(file.contents().contains(kLinesKey + "\"Count\"=\"1\"\n\"Item0\"=\"kept\"\n"));
    // Shows that the run did write to the file, so the unchanged values above are not just the
    // result of a run that wrote nothing.
    EXPECT_TRUE(file.contents().contains("\"RxTrayIcon_Active\"=dword:00000001\n"))
        << "only the direct values are written";
}

TEST_F(FormStorageTest, EmptyingTheMemoDeletesItsSubkey)
{
    // The subkey is there at the start, so its absence at the end means that it was deleted and
    // not merely left unwritten.
    file.write(kHeader + "\"pitCustom_Checked\"=\"True\"\n" + kLinesKey + "\"Count\"=\"1\"\n\"Item0\"=\"text\"\n");
    start();
    open();
    // Must follow open(), which fills the memo from the file; cleared earlier, it would be filled
    // again.
    boundControl<QPlainTextEdit>(Settings::SampleLines)->clear();
    exit();
    EXPECT_FALSE(file.contents().contains("memSample_Lines"));
}

TEST_F(FormStorageTest, AWriteThatFailsAtTheCloseQueryIsTriedAgainAtTheEnd)
{
    // Wraps the fixture's own store, so stored() reads what really arrived there. It is made
    // before start() and lives past exit(), as the program writes through it until its end.
    FlakyStore flaky(store);
    start(flaky);
    open();
    // Gives the run a change that would be lost if the refused write were not repeated.
    boundControl<QToolButton>(Settings::Bold)->setChecked(true);
    exit();
    EXPECT_EQ(stored(QStringLiteral("tbbBold_Down")), QStringLiteral("True"));
    // A run whose first write succeeds leaves "0" here, as the first-run test shows. The "1" tells
    // that the value came from the later write and not from the one at the close query.
    EXPECT_EQ(stored(QStringLiteral("Visible")), QStringLiteral("1")) << "written at the window's destruction";
}

} // namespace
