// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/FakeFaceSource.h"

// Answers font queries from a list of reports held in memory, so no font file has to exist. The
// list comes from the test or is made here from bare names, with paths such as /fonts/Abc.ttf, and
// the queries scan it in order, so their answers keep the reports' order.
FakeFaceSource FakeFaceSource::fromNames(const QStringList &names)
{
    QList<FaceReport> reports;
    for (const QString &name : names)
        reports.append(FaceReport{name, name, true, QStringLiteral("/fonts/%1.ttf").arg(name), 0, {}, false});
    return FakeFaceSource(reports);
}

InstalledFaces FakeFaceSource::installedFaces() const
{
    InstalledFaces installed;
    QHash<QString, int> distances; // of each face's most regular font so far
    for (const FaceReport &report : m_reports) {
        installed.faceNames.append(report.faceName);
        const auto regular = distances.constFind(report.faceName);
        // On equal distances the earlier font stays: distances 5, 0, 0 leave the second font. The
        // name was appended before this, so faceNames still has an entry for the skipped report.
        if (regular != distances.cend() && *regular <= report.regularDistance)
            continue;
        distances.insert(report.faceName, report.regularDistance);
        installed.regularFonts.insert(report.faceName, FontFile{report.file, report.index});
    }
    return installed;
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
        // Several reports may share a file, which is listed once.
        if (report.fullName.compare(fullName, Qt::CaseInsensitive) == 0 && report.trueType == trueType &&
            !files.contains(report.file))
            files.append(report.file);
    }
    return files;
}
