// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/fonts/FaceSource.h"

// A face source that reports a fixed list of fonts.
class FakeFaceSource : public FaceSource
{
public:
    FakeFaceSource() = default;
    explicit FakeFaceSource(QList<FaceReport> reports) : m_reports(std::move(reports)) {}

    // One report per name, each a font of its own.
    static FakeFaceSource fromNames(const QStringList &names);

    // The reports' face names; each face's regular font is the first of its fonts nearest the regular style.
    InstalledFaces installedFaces() const override;
    QList<FaceReport> reportsForFace(const QString &faceName) const override;
    QStringList filesForFullName(const QString &fullName, bool trueType) const override;
    QString substituteFamily(const QString &faceName) const override { return faceName; }
    bool bringUpToDate() const override { return false; }
    QStringList fontFolders() const override { return {}; }
    QStringList configurationFiles() const override { return {}; }

    // How often the fonts of a face were asked for.
    mutable int faceQueries = 0;

private:
    QList<FaceReport> m_reports;
};
