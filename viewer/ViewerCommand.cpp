#include "viewer/ViewerCommand.h"

namespace {

// Letter case is ignored for the ASCII letters only, every other character must match.
QString asciiUpper(const QString &text)
{
    QString upper = text;
    for (QChar &c : upper) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return upper;
}

QString withoutTrailingSlashes(QString path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

} // namespace

QString ViewerCommand::normalizedFileName(const QString &fileName, const QString &fontsFolder)
{
    const qsizetype slash = fileName.lastIndexOf(u'/');
    if (fontsFolder.isEmpty() || slash < 0)
        return fileName;
    const QString folder = withoutTrailingSlashes(fileName.left(slash + 1));
    if (asciiUpper(folder) != asciiUpper(withoutTrailingSlashes(fontsFolder)))
        return fileName;
    return fileName.mid(slash + 1);
}

ViewerCommand ViewerCommand::make(Purpose purpose, const QString &fontsFolder, const QString &fileName)
{
    ViewerCommand command{QStringLiteral("fontview"), {}};
    if (purpose == Print)
        command.arguments.append(QStringLiteral("/p"));
    command.arguments.append(fileName.startsWith(u'/') ? fileName : fontsFolder + u'/' + fileName);
    return command;
}

QString ViewerCommand::commandLine() const
{
    QStringList words{program};
    words += arguments;
    return words.join(u' ');
}
