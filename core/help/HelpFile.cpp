// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/help/HelpFile.h"

#include "core/system/ProgramData.h"

#include <QFile>
#include <QRegularExpression>

// Turns help text into a map from context number to topic text: load reads the file and hands it
// to parse, which cuts it at the heading lines. A file that cannot be opened gives no topics.
QString HelpFile::locate(const QString &programFolder)
{
    return programData(programFolder, QStringLiteral("tpr.hlp"));
}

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
    int current = -1;
    QStringList lines;
    // Text before the first heading is dropped, as current is still -1; a repeated number replaces
    // the earlier topic.
    const auto finish = [&] {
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
    // No heading follows the last topic to store it.
    finish();
    return help;
}
