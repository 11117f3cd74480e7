/*
 * Splits help text into numbered topics and shows one as a What's This pop-up. showContextPopup()
 * loads and parses the file anew on each call, keeping no topics between calls. contextCarrier()
 * climbs the parent chain to find the widget that supplies the number.
 */
#include "platform/HelpFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QWhatsThis>
#include <QWidget>

HelpFile HelpFile::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return parse(QString::fromUtf8(file.readAll()));
}

HelpFile HelpFile::parse(const QString &text)
{
    static const QRegularExpression heading(QStringLiteral("^\\[(\\d+)\\]\\s*$"));
    HelpFile help;
    // Stays -1 until the first heading, so finish() drops any text before it.
    int current = -1;
    QStringList lines;
    const auto finish = [&] {
        // A repeated number replaces the earlier topic.
        if (current >= 0)
            help.m_topics.insert(current, lines.join(u'\n').trimmed());
        lines.clear();
    };
    for (const QString &line : text.split(u'\n')) {
        const QRegularExpressionMatch match = heading.match(line);
        if (match.hasMatch()) {
            finish();
            current = match.captured(1).toInt();
        } else {
            lines.append(line);
        }
    }
    // The last topic has no heading after it to trigger its storing.
    finish();
    return help;
}

const QWidget *HelpFile::contextCarrier(const QWidget *widget)
{
    while (widget && helpContext(widget) == 0)
        widget = widget->parentWidget();
    return widget;
}

int HelpFile::helpContext(const QWidget *widget)
{
    // An unset property converts to 0, so contextCarrier() climbs past such a widget.
    return widget->property("helpContext").toInt();
}

bool HelpFile::showContextPopup(const QString &path, int context, QPoint globalPos)
{
    const QString text = load(path).topic(context);
    if (text.isEmpty())
        return false;
    QWhatsThis::showText(globalPos, text);
    return true;
}
