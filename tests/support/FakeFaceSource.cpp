#include "tests/support/FakeFaceSource.h"

FakeFaceSource FakeFaceSource::fromNames(const QStringList &names)
{
    QList<FaceReport> reports;
    for (const QString &name : names)
        reports.append(FaceReport{name, name, true, QStringLiteral("/fonts/%1.ttf").arg(name), 0, {}, false});
    return FakeFaceSource(reports);
}

QStringList FakeFaceSource::faceNames() const
{
    QStringList names;
    for (const FaceReport &report : m_reports)
        names.append(report.faceName);
    return names;
}

QList<FaceReport> FakeFaceSource::reportsForFace(const QString &faceName) const
{
    ++faceQueries;
    QList<FaceReport> found;
    for (const FaceReport &report : m_reports) {
        if (report.faceName.compare(faceName, Qt::CaseInsensitive) == 0)
            found.append(report);
    }
    return found;
}

QStringList FakeFaceSource::filesForFullName(const QString &fullName, bool trueType) const
{
    QStringList files;
    for (const FaceReport &report : m_reports) {
        if (report.fullName.compare(fullName, Qt::CaseInsensitive) == 0 && report.trueType == trueType &&
            !files.contains(report.file))
            files.append(report.file);
    }
    return files;
}

QHash<QString, FontFile> FakeFaceSource::regularFonts() const
{
    QHash<QString, FontFile> files;
    for (const FaceReport &report : m_reports) {
        if (!files.contains(report.faceName))
            files.insert(report.faceName, FontFile{report.file, report.index});
    }
    return files;
}
