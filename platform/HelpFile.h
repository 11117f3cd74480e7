#pragma once

#include <QMap>
#include <QPoint>
#include <QString>

class QWidget;

// The program's help file: topics introduced by a line "[N]" (N the context number, 0 the
// contents), each followed by its text in Qt's rich-text subset.
class HelpFile
{
public:
    static HelpFile load(const QString &path);
    static HelpFile parse(const QString &text);

    // The text of topic context; empty when the file has no such topic.
    QString topic(int context) const { return m_topics.value(context); }

    // The control whose help context applies to widget: the widget itself or its nearest
    // ancestor with a non-zero "helpContext" property; null when none has one.
    static const QWidget *contextCarrier(const QWidget *widget);
    static int helpContext(const QWidget *widget);

    // Shows topic context in a pop-up at globalPos; false when there is no such topic.
    static bool showContextPopup(const QString &path, int context, QPoint globalPos);

private:
    QMap<int, QString> m_topics;
};
