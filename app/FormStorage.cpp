// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/FormStorage.h"

#include "core/registry/UserRegistry.h"
#include "core/settings/StoredText.h"

#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QWidget>

using Settings::Form;

namespace {

// More lines than a sample text has; a damaged "Count" cannot make the program read millions.
constexpr qint32 kMaxLines = 100000;
// The placement flag of a window minimised from the maximised state.
constexpr int kRestoreToMaximized = 2;

QString subkey(Settings::Id id)
{
    return u'.' + Settings::valueName(id);
}

QString rectangleText(int left, int top, int right, int bottom)
{
    return QStringLiteral("%1,%2,%3,%4").arg(left).arg(top).arg(right).arg(bottom);
}

QStringList memoLines(const QObject *memo)
{
    const QString text = memo->property("plainText").toString();
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

// In the order of Settings::Id, from the first stored control state on.
constexpr FormStorage::Binding kBindings[] = {
    {Settings::SampleLines, "memSample", "plainText", false},
    {Settings::AlphaAll, "pitAlphaAll", "checked", false},
    {Settings::AlphaLower, "pitAlphaLower", "checked", false},
    {Settings::AlphaUpper, "pitAlphaUpper", "checked", false},
    {Settings::CustomText, "pitCustom", "checked", false},
    {Settings::Mixed, "pitMixed", "checked", false},
    {Settings::Numbers, "pitNumbers", "checked", false},
    {Settings::SampleHeight, "pnlSample", "fixedHeight", false},
    {Settings::Bold, "tbbBold", "checked", false},
    {Settings::Italic, "tbbItalic", "checked", false},
    {Settings::Underline, "tbbUnderline", "checked", false},
    {Settings::Roller, "WinRoller", "roller", false},
    {Settings::CharPosition, "scbChar", "value", false},
    {Settings::CharSize, "scbCharSize", "value", false},
    {Settings::SampleHorizScroll, "ckbSampleHorizScroll", "checked", false},
    {Settings::TopMost, "ckbTopMost", "checked", false},
    {Settings::Tray, "ckbTray", "checked", false},
    {Settings::Statusbar, "ckbStatusbar", "checked", false},
    {Settings::EnableAbout, "ckbEnableAbout", "checked", false},
    {Settings::SelectorSize, "cmbSelectorSize", "currentText", true},
    {Settings::SampleSize, "cmbSampleSize", "currentText", true},
    {Settings::SampleColor, "colbtnSampletext", "color", true},
    {Settings::StandardFont, "robStandard", "checked", false},
    {Settings::OwnFont, "robCustom", "checked", false},
    {Settings::ListNames, "robListNames", "checked", false},
    {Settings::ListSample, "robListSample", "checked", false},
};
constexpr int kFirstState = Settings::SampleLines;

constexpr bool inIdOrder()
{
    for (int i = 0; i < int(std::size(kBindings)); ++i) {
        if (kBindings[i].id != Settings::Id(kFirstState + i))
            return false;
    }
    return kFirstState + int(std::size(kBindings)) == Settings::ListSample + 1;
}
static_assert(inIdOrder(), "one binding for every control state, in the order of Settings::Id");

} // namespace

const FormStorage::Binding &FormStorage::binding(Settings::Id id)
{
    return kBindings[id - kFirstState];
}

FormStorage::FormStorage(QWidget *window, UserRegistry &hkcu) : m_window(window), m_hkcu(hkcu)
{
    // The window's geometry is its outer rectangle, so this limits the outer size; Qt applies it
    // to resize() and setGeometry() as well as to the window manager's interactive sizing.
    window->setMinimumSize(kMinTrackWidth, kMinTrackHeight);
}

QObject *FormStorage::control(Settings::Id id) const
{
    return m_window->findChild<QObject *>(QLatin1String(binding(id).control));
}

void FormStorage::setDefaults()
{
    for (Settings::Id id : Settings::controlStates()) {
        const Settings::Row &row = Settings::row(id);
        if (QObject *c = control(id); c && row.form != Form::Lines)
            assign(id, c, QString::fromLatin1(row.initial));
    }
}

QString FormStorage::currentText(Settings::Id id, const QObject *control)
{
    const QVariant value = control->property(binding(id).property);
    switch (Settings::row(id).form) {
    case Form::Boolean:
        return StoredText::fromBoolean(value.toBool());
    case Form::Integer:
    case Form::Colour:
        return StoredText::fromInteger(value.toInt());
    default:
        return StoredText::trimmed(value.toString());
    }
}

// Assigning a value has the effect that the same assignment by the program has: the handlers of
// the control run as its signals tell, except for the rows that take their values quietly.
void FormStorage::assign(Settings::Id id, QObject *control, const QString &text)
{
    const Binding &bound = binding(id);
    const QSignalBlocker quietly(bound.quiet ? control : nullptr);
    switch (Settings::row(id).form) {
    case Form::Boolean:
        if (const std::optional<bool> value = StoredText::toBoolean(text))
            control->setProperty(bound.property, *value);
        break;
    case Form::Integer:
    case Form::Colour:
        control->setProperty(bound.property, StoredText::toInteger(text));
        break;
    default:
        control->setProperty(bound.property, text);
        break;
    }
}

void FormStorage::apply()
{
    m_applied = true;
    m_written = false;
    // A key that cannot be opened reads as if every value were missing.
    const bool opened = m_hkcu.openKey(Settings::kProgramKey, false);
    for (Settings::Id id : Settings::controlStates()) {
        QObject *c = control(id);
        if (!c)
            continue;
        if (Settings::row(id).form == Form::Lines) {
            applyLines(id, c);
            continue;
        }
        const QString name = Settings::valueName(id);
        const std::optional<QString> stored =
            opened && m_hkcu.valueExists(name) ? m_hkcu.readString(name) : currentText(id, c);
        if (stored)
            assign(id, c, StoredText::trimmed(*stored));
    }
}

// The memo's lines replace its text only when the subkey counts more than none; a missing item is
// an empty line.
void FormStorage::applyLines(Settings::Id id, QObject *control)
{
    if (!m_hkcu.openKey(Settings::kProgramKey + u'\\' + subkey(id), false))
        return;
    const std::optional<QString> count = m_hkcu.readString(QStringLiteral("Count"));
    const qint32 lines = count ? qMin(StoredText::toInteger(StoredText::trimmed(*count)), kMaxLines) : 0;
    QStringList text;
    for (qint32 i = 0; i < lines; ++i) {
        const std::optional<QString> line = m_hkcu.readString(QStringLiteral("Item%1").arg(i));
        if (!line)
            break;
        text.append(*line);
    }
    m_hkcu.openKey(Settings::kProgramKey, false);
    if (lines > 0 && text.size() == lines)
        control->setProperty(binding(id).property, text.join(u'\n'));
}

bool FormStorage::write(Moment moment, QString *error)
{
    if (!m_applied || (moment == Moment::Destruction && m_written))
        return true;
    m_hkcu.openKey(Settings::kSideKey, true);
    m_hkcu.openKey(Settings::kProgramKey, true);
    writePlacement(moment);
    for (Settings::Id id : Settings::controlStates()) {
        if (const QObject *c = control(id); !c)
            continue;
        else if (Settings::row(id).form == Form::Lines)
            writeLines(id, c);
        else
            m_hkcu.writeString(Settings::valueName(id), currentText(id, c));
    }
    if (!m_hkcu.save(error))
        return false;
    m_written = true;
    return true;
}

void FormStorage::writeLines(Settings::Id id, const QObject *control)
{
    m_hkcu.deleteKey(subkey(id));
    const QStringList lines = memoLines(control);
    if (lines.isEmpty())
        return; // a memo without lines has no subkey
    m_hkcu.openKey(subkey(id), true);
    m_hkcu.writeString(QStringLiteral("Count"), QString::number(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        m_hkcu.writeString(QStringLiteral("Item%1").arg(i), lines[i]);
    m_hkcu.openKey(Settings::kProgramKey, false);
}

// The window's placement as the platform's window placement record holds it: the show state, the
// normal rectangle (also while maximised) and, since the window has no icon position on this
// platform, -1 for the minimised position; the screen's size names the values a second time.
void FormStorage::writePlacement(Moment moment)
{
    const Qt::WindowStates state = m_window->windowState();
    const bool minimized = state & Qt::WindowMinimized;
    const bool maximized = state & Qt::WindowMaximized;
    const QRect normal = maximized ? m_window->normalGeometry() : m_window->geometry();
    const QPoint maximizedAt = maximized ? m_window->geometry().topLeft() : QPoint(-1, -1);
    const QScreen *screen = m_window->screen();
    const QString screenSize = QStringLiteral("(%1x%2)").arg(screen->size().width()).arg(screen->size().height());
    const QString minMax = rectangleText(-1, -1, maximizedAt.x(), maximizedAt.y());
    const QString norm =
        rectangleText(normal.left(), normal.top(), normal.left() + normal.width(), normal.top() + normal.height());
    const std::pair<QString, QString> values[] = {
        {QStringLiteral("Flags"), QString::number(minimized && maximized ? kRestoreToMaximized : 0)},
        {QStringLiteral("ShowCmd"), QString::number(minimized   ? 2
                                                    : maximized ? 3
                                                                : 1)},
        {QStringLiteral("PixelsPerInch"), QString::number(qRound(screen->logicalDotsPerInch()))},
        {QStringLiteral("MinMaxPos") + screenSize, minMax},
        {QStringLiteral("MinMaxPos"), minMax},
        {QStringLiteral("NormPos") + screenSize, norm},
        {QStringLiteral("NormPos"), norm},
        {QStringLiteral("Visible"), moment == Moment::Destruction ? QStringLiteral("1") : QStringLiteral("0")},
    };
    for (const auto &[name, text] : values)
        m_hkcu.writeString(name, text);
}
