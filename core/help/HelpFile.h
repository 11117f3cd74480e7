// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMap>
#include <QString>

// The program's help file: topics introduced by a line "[N]" (N the context number, 0 the
// contents), each followed by its text in Qt's rich-text subset.
class HelpFile
{
public:
    // Where the help file of the program in programFolder is: beside it in the build, in
    // ../share/typorama once installed.
    static QString locate(const QString &programFolder);

    static HelpFile load(const QString &path);
    static HelpFile parse(const QString &text);

    // The text of topic context; empty when the file has no such topic.
    QString topic(int context) const { return m_topics.value(context); }

private:
    QMap<int, QString> m_topics;
};
