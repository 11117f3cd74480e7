// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/FormStorage.h"

#include "core/frame/WindowPlacement.h"
#include "core/registry/UserRegistry.h"
#include "core/settings/StoredText.h"

#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QWidget>

#include <algorithm>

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

// The size fields and the colour button take their stored values without running their handlers.
bool isQuiet(Settings::Id id)
{
    return id == Settings::SelectorSize || id == Settings::SampleSize || id == Settings::SampleColor;
}

} // namespace

FormStorage::FormStorage(QWidget *window, UserRegistry &hkcu) : m_window(window), m_hkcu(hkcu)
{
    // The window's geometry is its outer rectangle, so this limits the outer size; Qt applies it
    // to resize() and setGeometry() as well as to the window manager's interactive sizing.
    window->setMinimumSize(kMinTrackWidth, kMinTrackHeight);
}

void FormStorage::bind(const QList<StoredControl> &controls)
{
    if (const QString error = bindingError(controls); !error.isEmpty())
        qFatal("The stored control states are not bound: %s", qPrintable(error));
    m_controls.clear();
    for (Settings::Id id : Settings::controlStates())
        m_controls.append(*std::ranges::find(controls, id, &StoredControl::id));
}

QString FormStorage::bindingError(const QList<StoredControl> &controls)
{
    const QList<Settings::Id> states = Settings::controlStates();
    for (const StoredControl &bound : controls) {
        const QString name = Settings::valueName(bound.id);
        if (!states.contains(bound.id))
            return QStringLiteral("%1 is no control state").arg(name);
        if (!bound.control)
            return QStringLiteral("%1 is bound to no control").arg(name);
        if (bound.control->metaObject()->indexOfProperty(bound.property) < 0)
            return QStringLiteral("%1 is bound to a %2, which has no property %3")
                .arg(name, QLatin1String(bound.control->metaObject()->className()), QLatin1String(bound.property));
    }
    for (Settings::Id id : states) {
        if (const auto count = std::ranges::count(controls, id, &StoredControl::id); count != 1)
            return QStringLiteral("%1 is bound %2 times").arg(Settings::valueName(id)).arg(count);
    }
    return {};
}

void FormStorage::setDefaults()
{
    for (const StoredControl &bound : m_controls) {
        const Settings::Row &row = Settings::row(bound.id);
        if (row.form != Form::Lines)
            assign(bound, QString::fromLatin1(row.initial));
    }
}

QString FormStorage::currentText(const StoredControl &bound)
{
    const QVariant value = bound.control->property(bound.property);
    switch (Settings::row(bound.id).form) {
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
void FormStorage::assign(const StoredControl &bound, const QString &text)
{
    QObject *control = bound.control;
    const QSignalBlocker quietly(isQuiet(bound.id) ? control : nullptr);
    switch (Settings::row(bound.id).form) {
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
    for (const StoredControl &bound : m_controls) {
        if (Settings::row(bound.id).form == Form::Lines) {
            applyLines(bound);
            continue;
        }
        const QString name = Settings::valueName(bound.id);
        const std::optional<QString> stored =
            opened && m_hkcu.valueExists(name) ? m_hkcu.readString(name) : currentText(bound);
        if (stored)
            assign(bound, StoredText::trimmed(*stored));
    }
}

// The memo's lines replace its text only when the subkey counts more than none; a missing item is
// an empty line.
void FormStorage::applyLines(const StoredControl &bound)
{
    if (!m_hkcu.openKey(Settings::kProgramKey + u'\\' + subkey(bound.id), false))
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
        bound.control->setProperty(bound.property, text.join(u'\n'));
}

bool FormStorage::write(Moment moment, QString *error)
{
    if (!m_applied || (moment == Moment::Destruction && m_written))
        return true;
    m_hkcu.openKey(Settings::kSideKey, true);
    m_hkcu.openKey(Settings::kProgramKey, true);
    writePlacement(moment);
    for (const StoredControl &bound : m_controls) {
        if (Settings::row(bound.id).form == Form::Lines)
            writeLines(bound);
        else
            m_hkcu.writeString(Settings::valueName(bound.id), currentText(bound));
    }
    if (!m_hkcu.save(error))
        return false;
    m_written = true;
    return true;
}

void FormStorage::writeLines(const StoredControl &bound)
{
    m_hkcu.deleteKey(subkey(bound.id));
    const QStringList lines = memoLines(bound.control);
    if (lines.isEmpty())
        return; // a memo without lines has no subkey
    m_hkcu.openKey(subkey(bound.id), true);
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

FormStorage::StartupValues FormStorage::readStartupValues()
{
    const bool opened = m_hkcu.openKey(Settings::kProgramKey, false);
    // A missing key gives every default.
    const auto read = [&](Settings::Id id) {
        const QString name = Settings::valueName(id);
        if (!opened || !m_hkcu.valueExists(name))
            return Settings::fallback(id);
        return m_hkcu.readInteger(name).value_or(Settings::fallback(id));
    };
    const StartupValues values{read(Settings::TrayActive) != 0,
                               WindowPlacement::fromStored(read(Settings::X), read(Settings::Y), read(Settings::Width),
                                                           read(Settings::Height))};
    m_hkcu.closeKey();
    return values;
}

bool FormStorage::writeDirectValues(bool trayIconShown, QString *error)
{
    const QRect r = m_window->geometry();
    const int numbers[] = {trayIconShown, r.x(), r.y(), r.width(), r.height()};
    static_assert(std::size(numbers) == std::size(Settings::kDirectValues));
    bool written = m_hkcu.openKey(Settings::kProgramKey, true, error);
    for (size_t i = 0; written && i < std::size(numbers); ++i)
        written = m_hkcu.writeInteger(Settings::valueName(Settings::kDirectValues[i]), numbers[i], error);
    return written && m_hkcu.save(error);
}
