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

#include <gtest/gtest.h>
#include <memory>

namespace {

// Ends with the line that opens the program's key, so value lines appended to it belong to that
// key. They must come before kLinesKey, which opens another one.
const QByteArray kHeader =
    "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Quillfen\\Typorama]\n";
// The newline in front leaves an empty line between the keys. Tests also search the written file
// for this text, so it has to match the form in which the store writes a key, not just one that it
// can read.
const QByteArray kLinesKey = "\n[HKEY_CURRENT_USER\\Software\\Quillfen\\Typorama\\.memSample_Lines]\n";

// A store whose first write fails, as on a full disk that then gets room.
class FlakyStore : public SettingsStore
{
public:
    // Keeps a reference and takes no ownership, so the wrapped store must outlive this one.
    explicit FlakyStore(SettingsStore &store) : m_store(store) {}
    RegistryData read() const override { return m_store.read(); }
    // The first call passes nothing on: it notes the failure, fills in the error if one is asked
    // for and returns false. The changes of that call are lost unless the caller hands them in
    // again; later calls go to the wrapped store.
    bool write(const RegistryChanges &changes, QString *error = nullptr) override
    {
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
        // The order matters: the states are written at the window's close query, and a write that
        // failed there is tried again as the window is destroyed. A test reads the stored values
        // after both have had their turn.
        window->closeUnattended();
        finish();
    }
    // The stored text of a value of the program's key; null when there is none.
    QString stored(const QString &name)
    {
        UserRegistry hkcu(store);
        if (!hkcu.openKey(Settings::kProgramKey, false) || !hkcu.valueExists(name))
            return {};
        // A value that is there but cannot be read as a string gives a null text too, so a test
        // cannot tell it from a missing one by this method.
        return hkcu.readString(name).value_or(QString());
    }
};

// A control renamed without its binding would lose its stored state without a word.
TEST_F(FormStorageTest, EveryStoredStateIsBoundToAPropertyOfAControl)
{
    start();
    for (Settings::Id id : Settings::controlStates()) {
        const FormStorage::Binding &binding = FormStorage::binding(id);
        const QObject *control = window->findChild<QObject *>(QLatin1String(binding.control));
        ASSERT_TRUE(control) << binding.control;
        // indexOfProperty() knows the properties declared in the control's class and its bases and
        // gives -1 for others. A property merely set at run time under that name would not pass.
        EXPECT_GE(control->metaObject()->indexOfProperty(binding.property), 0)
            << binding.control << " has no property " << binding.property;
    }
}

TEST_F(FormStorageTest, AFirstRunWritesEveryStateAsItWasMade)
{
    start();
    open();
    exit();
    for (Settings::Id id : Settings::controlStates()) {
        const Settings::Row &row = Settings::row(id);
        // The memo's lines are kept in a subkey, not as one value of the program's key, so there
        // is no single text to compare; the subkey is checked below.
        if (row.form == Settings::Form::Lines)
            continue; // no lines
        EXPECT_EQ(stored(Settings::valueName(id)), QString::fromLatin1(row.initial)) << row.valueName;
    }
    const QByteArray text = file.contents();
    EXPECT_FALSE(text.contains("memSample_Lines")) << "a memo without lines has no subkey";
    EXPECT_TRUE(text.contains("[HKEY_CURRENT_USER\\Software\\typorama]\n")) << "the side key, empty";
    for (const char *name : {"Flags", "ShowCmd", "PixelsPerInch", "MinMaxPos", "NormPos", "Visible"})
        EXPECT_FALSE(stored(QString::fromLatin1(name)).isEmpty()) << name;
    EXPECT_EQ(stored(QStringLiteral("ShowCmd")), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("NormPos")), QStringLiteral("30,30,272,460"));
    EXPECT_EQ(stored(QStringLiteral("Visible")), QStringLiteral("0")) << "written at the close query";
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // Positions are stored twice, under the plain name and under one that carries the screen's
    // size. On a screen of 800 by 600 the second would be "NormPos(800x600)".
    const QString suffix = QStringLiteral("(%1x%2)").arg(screen.width()).arg(screen.height());
    EXPECT_EQ(stored(QStringLiteral("MinMaxPos") + suffix), QStringLiteral("-1,-1,-1,-1"));
    EXPECT_EQ(stored(QStringLiteral("NormPos") + suffix), stored(QStringLiteral("NormPos")));
}

TEST_F(FormStorageTest, AppliesEachTextFormAsThePartSays)
{
    // "true" counts in any case and with blanks around it; other text, even "1", clears the state.
    // A dword is no text, so it does not untick ckbTray. Numbers are held to the control's range:
    // 300 becomes 255, -4 becomes 0, and a size of 5 becomes 10. "$20" is read as hexadecimal, 32,
    // and junk as 0. The combo boxes take text that is no number as it is.
    const struct {
        const char *stored;
        const char *control;
        const char *property;
        QVariant value;
    } cases[] = {
        {"\"tbbBold_Down\"=\"true\"", "tbbBold", "checked", true},
        {"\"tbbBold_Down\"=\"1\"", "tbbBold", "checked", false},
        {"\"tbbItalic_Down\"=\" TRUE \"", "tbbItalic", "checked", true},
        {"\"ckbTray_Checked\"=\"False\"", "ckbTray", "checked", false},
        {"\"ckbTray_Checked\"=dword:00000000", "ckbTray", "checked", true},
        {"\"cmbSelectorSize_Text\"=\" 18 \"", "cmbSelectorSize", "currentText", QStringLiteral("18")},
        {"\"cmbSampleSize_Text\"=\"big\"", "cmbSampleSize", "currentText", QStringLiteral("big")},
        {"\"scbChar_Position\"=\"300\"", "scbChar", "value", 255},
        {"\"scbChar_Position\"=\"-4\"", "scbChar", "value", 0},
        {"\"scbCharSize_Position\"=\"5\"", "scbCharSize", "value", 10},
        {"\"scbCharSize_Position\"=\"$20\"", "scbCharSize", "value", 32},
        {"\"pnlSample_Height\"=\"junk\"", "pnlSample", "fixedHeight", 0},
        {"\"pnlSample_Height\"=\"120\"", "pnlSample", "fixedHeight", 120},
        {"\"colbtnSampletext_Color\"=\"255\"", "colbtnSampletext", "color", 255},
        {"\"colbtnSampletext_Color\"=\"-2147483640\"", "colbtnSampletext", "color", -2147483640},
        {"\"colbtnSampletext_Color\"=\"junk\"", "colbtnSampletext", "color", 0},
        {"\"robStandard_Checked\"=\"True\"\n\"robCustom_Checked\"=\"False\"", "robStandard", "checked", true},
        {"\"pitMixed_Checked\"=\"False\"\n\"pitNumbers_Checked\"=\"True\"", "pitNumbers", "checked", true},
        {"\"pitMixed_Checked\"=\"False\"\n\"pitNumbers_Checked\"=\"True\"", "pitMixed", "checked", false},
    };
    for (const auto &c : cases) {
        // Replaces the whole file, so no state of the row before is left. Each row is a full run
        // of the program, since stored states are applied at a window's first show.
        file.write(kHeader + c.stored + "\n");
        start();
        open();
        EXPECT_EQ(control<QObject>(c.control)->property(c.property), c.value) << c.stored;
        exit();
    }
}

TEST_F(FormStorageTest, AppliesTheMemosLinesByTheirCount)
{
    // Count alone decides how many items are read: " 3" with nothing but Item0 gives "one" and two
    // empty lines. With a count of 0, or one that is no number, Item0 is passed over although it
    // is there. A null text marks the rows in which the memo is left as it was.
    const struct {
        const char *what;
        QByteArray lines;
        QString text;
        const char *preset; // the preset chosen afterwards
    } cases[] = {
        {"three lines, verbatim", "\"Count\"=\"3\"\n\"Item0\"=\"one\"\n\"Item1\"=\"  two\"\n\"Item2\"=\"three \"\n",
         QStringLiteral("one\n  two\nthree "), "pitCustom"},
        {"a count of 0 leaves the memo", "\"Count\"=\"0\"\n\"Item0\"=\"one\"\n", QString(), "pitMixed"},
        {"a junk count leaves the memo", "\"Count\"=\"many\"\n\"Item0\"=\"one\"\n", QString(), "pitMixed"},
        {"missing items are empty lines", "\"Count\"=\" 3\"\n\"Item0\"=\"one\"\n", QStringLiteral("one\n\n"),
         "pitCustom"},
    };
    for (const auto &c : cases) {
        file.write(kHeader + "\"pitCustom_Checked\"=\"True\"\n\"pitMixed_Checked\"=\"False\"\n" + kLinesKey + c.lines);
        start();
        open();
        auto *memo = control<QPlainTextEdit>("memSample");
        // Asks for null and not for empty, so that a row could still expect a memo without text.
        // For a null text the check is only that the stored item did not get in.
        if (c.text.isNull())
            EXPECT_NE(memo->toPlainText(), QStringLiteral("one")) << c.what;
        else
            EXPECT_EQ(memo->toPlainText(), c.text) << c.what;
        EXPECT_TRUE(control<QAction>("pitCustom")->isChecked()) << c.what << ": the presets are applied after the memo";
        exit();
    }
}

TEST_F(FormStorageTest, AssignedValuesRunTheHandlersTheirControlsRun)
{
    // The test sets no control itself, so the effects checked below must come from the stored
    // states as the first show applies them.
    file.write(kHeader + "\"ckbSampleHorizScroll_Checked\"=\"False\"\n\"robStandard_Checked\"=\"True\"\n"
                         "\"robCustom_Checked\"=\"False\"\n\"cmbSelectorSize_Text\"=\"x\"\n");
    start();
    open();
    EXPECT_EQ(control<QPlainTextEdit>("memSample")->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff)
        << "ckbSampleHorizScrollClick ran";
    EXPECT_TRUE(control<QWidget>("cmbSampleSize")->isEnabled()) << "handleSampleControls ran";
    EXPECT_TRUE(control<QWidget>("pnlSample")->isVisible()) << "the first show drew the standard mode";
    EXPECT_EQ(control<QComboBox>("cmbSelectorSize")->currentText(), QStringLiteral("x"))
        << "the size field takes its text quietly, to be repaired when the Options page is entered";
    exit();
}

TEST_F(FormStorageTest, ARunWithoutTheWindowLeavesTheStoredStatesAsTheyWere)
{
    // Several values are not in the form the program writes: a checked button is stored as "True",
    // not "true", and "junk" would not survive being read and written back. Had the run rewritten
    // the states, the comparison below would notice.
    const std::pair<const char *, const char *> states[] = {
        {"pitMixed_Checked", "False"}, {"tbbBold_Down", "true"}, {"Flags", "7"},
        {"ckbTray_Checked", "junk"},   {"NormPos", "1,2,3,4"},   {"Visible", "1"}};
    QByteArray text = kHeader;
    for (const auto &[name, value] : states)
        text += QByteArray("\"") + name + "\"=\"" + value + "\"\n";
    file.write(text + kLinesKey + "\"Count\"=\"1\"\n\"Item0\"=\"kept\"\n");
    start();
    // There is no open() before this, so the window is never shown and the stored states are never
    // applied. Writing the controls' states now would replace the user's values with the initial
    // ones.
    exit();
    for (const auto &[name, value] : states)
        EXPECT_EQ(stored(QString::fromLatin1(name)), QString::fromLatin1(value)) << name;
    EXPECT_TRUE(file.contents().contains(kLinesKey + "\"Count\"=\"1\"\n\"Item0\"=\"kept\"\n"));
    EXPECT_TRUE(file.contents().contains("\"RxTrayIcon_Active\"=dword:00000001\n"))
        << "only the direct values are written";
}

TEST_F(FormStorageTest, EmptyingTheMemoDeletesItsSubkey)
{
    file.write(kHeader + "\"pitCustom_Checked\"=\"True\"\n" + kLinesKey + "\"Count\"=\"1\"\n\"Item0\"=\"text\"\n");
    start();
    open();
    control<QPlainTextEdit>("memSample")->clear();
    exit();
    // Searches the whole file, so the heading of the subkey must be gone along with its values.
    EXPECT_FALSE(file.contents().contains("memSample_Lines"));
}

TEST_F(FormStorageTest, AWriteThatFailsAtTheCloseQueryIsTriedAgainAtTheEnd)
{
    // Only the program goes through the flaky store. stored() reads the one beneath, so it sees
    // just what got through.
    FlakyStore flaky(store);
    start(flaky);
    open();
    control<QToolButton>("tbbBold")->setChecked(true);
    exit();
    EXPECT_EQ(stored(QStringLiteral("tbbBold_Down")), QStringLiteral("True"));
    // In a run without a failure Visible is "0", written while the window closes. The "1" shows
    // that this value comes from the second write and not from the first.
    EXPECT_EQ(stored(QStringLiteral("Visible")), QStringLiteral("1")) << "written at the window's destruction";
}

} // namespace
