#include "widgets/ContextHelp.h"

#include "core/HelpFile.h"

#include <QWhatsThis>
#include <QWidget>

namespace ContextHelp {

const QWidget *carrier(const QWidget *widget)
{
    while (widget && helpContext(widget) == 0)
        widget = widget->parentWidget();
    return widget;
}

int helpContext(const QWidget *widget)
{
    return widget->property("helpContext").toInt();
}

bool showPopup(const QString &path, int context, QPoint globalPos)
{
    const QString text = HelpFile::load(path).topic(context);
    if (text.isEmpty())
        return false;
    QWhatsThis::showText(globalPos, text);
    return true;
}

} // namespace ContextHelp
