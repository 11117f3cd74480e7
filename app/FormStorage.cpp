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

QString subkey(const Settings::Row &row)
{
    return u'.' + QString::fromLatin1(row.valueName);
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

} // namespace

FormStorage::FormStorage(QWidget *window, SettingsStore &store) : m_window(window), m_store(store)
{
    // The window's geometry is its outer rectangle, so this limits the outer size; Qt applies it
    // to resize() and setGeometry() as well as to the window manager's interactive sizing.
    window->setMinimumSize(kMinTrackWidth, kMinTrackHeight);
}

QObject *FormStorage::control(const Settings::Row &row) const
{
    return m_window->findChild<QObject *>(QLatin1String(row.control));
}

void FormStorage::setDefaults()
{
    for (Settings::Id id : Settings::controlStates()) {
        const Settings::Row &row = Settings::row(id);
        if (QObject *c = control(row); c && row.form != Form::Lines)
            assign(row, c, QString::fromLatin1(row.initial));
    }
}

QString FormStorage::currentText(const Settings::Row &row, const QObject *control) const
{
    const QVariant value = control->property(row.property);
    switch (row.form) {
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
void FormStorage::assign(const Settings::Row &row, QObject *control, const QString &text) const
{
    const QSignalBlocker quietly(row.quiet ? control : nullptr);
    switch (row.form) {
    case Form::Boolean:
        if (const std::optional<bool> value = StoredText::toBoolean(text))
            control->setProperty(row.property, *value);
        break;
    case Form::Integer:
    case Form::Colour:
        control->setProperty(row.property, StoredText::toInteger(text));
        break;
    default:
        control->setProperty(row.property, text);
        break;
    }
}

void FormStorage::apply()
{
    m_applied = true;
    m_written = false;
    UserRegistry hkcu(m_store);
    // A key that cannot be opened reads as if every value were missing.
    const bool opened = hkcu.openKey(Settings::kProgramKey, false);
    for (Settings::Id id : Settings::controlStates()) {
        const Settings::Row &row = Settings::row(id);
        QObject *c = control(row);
        if (!c)
            continue;
        if (row.form == Form::Lines) {
            applyLines(hkcu, row, c);
            continue;
        }
        const QString name = QString::fromLatin1(row.valueName);
        const std::optional<QString> stored =
            opened && hkcu.valueExists(name) ? hkcu.readString(name) : currentText(row, c);
        if (stored)
            assign(row, c, StoredText::trimmed(*stored));
    }
}

// The memo's lines replace its text only when the subkey counts more than none; a missing item is
// an empty line.
void FormStorage::applyLines(UserRegistry &hkcu, const Settings::Row &row, QObject *control) const
{
    if (!hkcu.openKey(Settings::kProgramKey + u'\\' + subkey(row), false))
        return;
    const std::optional<QString> count = hkcu.readString(QStringLiteral("Count"));
    const qint32 lines = count ? qMin(StoredText::toInteger(StoredText::trimmed(*count)), kMaxLines) : 0;
    QStringList text;
    for (qint32 i = 0; i < lines; ++i) {
        const std::optional<QString> line = hkcu.readString(QStringLiteral("Item%1").arg(i));
        if (!line)
            break;
        text.append(*line);
    }
    hkcu.openKey(Settings::kProgramKey, false);
    if (lines > 0 && text.size() == lines)
        control->setProperty(row.property, text.join(u'\n'));
}

bool FormStorage::write(Moment moment, QString *error)
{
    if (!m_applied || (moment == Moment::Destruction && m_written))
        return true;
    UserRegistry hkcu(m_store);
    hkcu.openKey(Settings::kSideKey, true);
    hkcu.openKey(Settings::kProgramKey, true);
    writePlacement(hkcu, moment);
    for (Settings::Id id : Settings::controlStates()) {
        const Settings::Row &row = Settings::row(id);
        if (const QObject *c = control(row); !c)
            continue;
        else if (row.form == Form::Lines)
            writeLines(hkcu, row, c);
        else
            hkcu.writeString(QString::fromLatin1(row.valueName), currentText(row, c));
    }
    if (!hkcu.save(error))
        return false;
    m_written = true;
    return true;
}

void FormStorage::writeLines(UserRegistry &hkcu, const Settings::Row &row, const QObject *control) const
{
    hkcu.deleteKey(subkey(row));
    const QStringList lines = memoLines(control);
    if (lines.isEmpty())
        return; // a memo without lines has no subkey
    hkcu.openKey(subkey(row), true);
    hkcu.writeString(QStringLiteral("Count"), QString::number(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        hkcu.writeString(QStringLiteral("Item%1").arg(i), lines[i]);
    hkcu.openKey(Settings::kProgramKey, false);
}

// The window's placement as the platform's window placement record holds it: the show state, the
// normal rectangle (also while maximised) and, since the window has no icon position on this
// platform, -1 for the minimised position; the screen's size names the values a second time.
void FormStorage::writePlacement(UserRegistry &hkcu, Moment moment) const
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
        hkcu.writeString(name, text);
}
